// File: editions/V27/printing.cpp
//
// The print menu and the two print runs of edition V27 (printing.h).
#include "editions/V27/printing.h"

#include "editions/V27/update_dialog.h"

namespace taxslip::v27 {

void DRUKUJFORMULARZPIT11V27() { editions::printMenu(fillEdition()); }
void DRUKUJFORMULARZPIT11V27DLAWIELU() { editions::printMany(fillEdition()); }
void DRUKUJFORMULARZPIT11V27DLAWIELUPODGLAD() { editions::printManyPreview(fillEdition()); }

}  // namespace taxslip::v27
