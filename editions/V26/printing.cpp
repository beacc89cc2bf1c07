// File: editions/V26/printing.cpp
//
// The print menu and the two print runs of edition V26 (printing.h).
#include "editions/V26/printing.h"

#include "editions/V26/update_dialog.h"

namespace taxslip::v26 {

void DRUKUJFORMULARZPIT11V26() { editions::printMenu(fillEdition()); }
void DRUKUJFORMULARZPIT11V26DLAWIELU() { editions::printMany(fillEdition()); }
void DRUKUJFORMULARZPIT11V26DLAWIELUPODGLAD() { editions::printManyPreview(fillEdition()); }

}  // namespace taxslip::v26
