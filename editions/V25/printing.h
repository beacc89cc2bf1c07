// File: editions/V25/printing.h
//
// Printing of edition V25: the print menu behind the form window's print
// button, the print run over chosen employees and, in the read-only preview
// of a collective e-declaration, over its chosen positions. These are the
// shared printing of editions/common/printing.h run with V25's table: a run
// over employees saves the open form first and ends its printer choice.
#pragma once

#include "editions/common/printing.h"

namespace taxslip::v25 {

// Opens the menu and returns; the chosen item's action runs later.
void DRUKUJFORMULARZPIT11V25();
// The print run over employees chosen in the many-employee chooser.
void DRUKUJFORMULARZPIT11V25DLAWIELU();
// The print run over chosen positions of the collective e-declaration in
// preview.
void DRUKUJFORMULARZPIT11V25DLAWIELUPODGLAD();

}  // namespace taxslip::v25
