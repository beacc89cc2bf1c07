// File: editions/V27/printing.h
//
// Printing of edition V27. The form window's print button opens a pop-up
// menu: "Dla tego pracownika" prints the open form through the form
// library; "Dla większej liczby pracowników" lets the user choose employees
// and prints one form for each, in one run, on one printer chosen once. While
// a collective e-declaration is shown in read-only preview, the second item
// prints chosen positions of that declaration instead.
//
// A run over employees saves the open form before it reads the first chosen
// employee into the window, so that unsaved edits of the open employee are
// kept; the window then ends on the last employee printed. When a run ends
// the printer choice ends with it, so its file is complete and a later print
// asks for its printer again. All three are the shared printing of
// editions/common/printing.h run with V27's table.
#pragma once

#include "editions/common/printing.h"

namespace taxslip::v27 {

// Opens the menu and returns; the chosen item's action runs later.
void DRUKUJFORMULARZPIT11V27();
// The print run over employees chosen in the many-employee chooser.
void DRUKUJFORMULARZPIT11V27DLAWIELU();
// The print run over chosen positions of the collective e-declaration in
// preview (FormPodgladZbiorczyPozycje), each refilled by FormWypelnijPodglad.
void DRUKUJFORMULARZPIT11V27DLAWIELUPODGLAD();

}  // namespace taxslip::v27
