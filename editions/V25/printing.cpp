// File: editions/V25/printing.cpp
//
// The print menu and the two print runs of edition V25 (printing.h).
#include "editions/V25/printing.h"

#include "editions/V25/update_dialog.h"

namespace taxslip::v25 {

void DRUKUJFORMULARZPIT11V25() { editions::printMenu(fillEdition()); }
void DRUKUJFORMULARZPIT11V25DLAWIELU() { editions::printMany(fillEdition()); }
void DRUKUJFORMULARZPIT11V25DLAWIELUPODGLAD() { editions::printManyPreview(fillEdition()); }

}  // namespace taxslip::v25
