// File: editions/common/collective_forms/printing.h
//
// Printing shared by editions V24 to V27, driven by an edition's tables. The
// form window's print button opens a pop-up menu: "Dla tego pracownika"
// prints the open form through the form library; "Dla większej liczby
// pracowników" lets the user choose employees and prints one
// form for each, in one run, on one printer chosen once. While a collective
// e-declaration is shown in read-only preview, the second item prints chosen
// positions of that declaration instead.
//
// A run over employees saves the open form (writeForm) before it reads the
// first chosen employee into the window (readEmployee), so that unsaved edits
// of the open employee are kept; the window then ends on
// the last employee printed. When a run ends the printer choice ends with
// it, so its file is complete and a later print asks for its printer again.
#pragma once

#include <string_view>

#include "editions/common/collective_forms/update_dialog.h"

namespace taxslip::editions {

// Opens the menu and returns; the chosen item's action runs later.
void printMenu(const Edition& edition);
// The print run over employees chosen in the many-employee chooser; in
// read-only preview only the failure message kNotInPreview.
void printMany(const Edition& edition);
// The print run over chosen positions of the collective e-declaration in
// preview (FormPodgladZbiorczyPozycje), each refilled by FormWypelnijPodglad.
void printManyPreview(const Edition& edition);

inline constexpr std::string_view kPrintThisEmployee = "Dla tego pracownika";
inline constexpr std::string_view kPrintMany = "Dla większej liczby pracowników";
inline constexpr std::string_view kPrintChooserTitle = "Wybór pracowników do wydruku deklaracji";
inline constexpr std::string_view kChooseAtLeastOne = "Poproszę wybrać przynajmniej jednego pracownika";

}  // namespace taxslip::editions
