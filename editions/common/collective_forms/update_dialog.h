// File: editions/common/collective_forms/update_dialog.h
//
// The two modal windows around the fill from payroll that editions V24 to
// V27 share, driven by an edition's tables (editions/common/edition.h):
//
// - `updateDialog`, the update dialog "Aktualizacja" behind the form
//   window's update button: for whom to fill (one listed employee, or
//   "<wielu>", the employees chosen with "Wybierz wielu"), who pays (the firm
//   or a partner) and how pay is counted. Its "OK" saves the open form
//   (writeForm), writes the edition's trace line if it has one, runs the
//   edition's fill with the dialog's choice (fill/fill_choice.h; as the eight
//   arguments of its exported name PIT11<label>AKTUALIZACJA where the
//   edition says so) and closes.
// - `chooseManyEmployees`, the many-employee chooser: a window around the
//   employee selection list in which the user marks employees; its "OK"
//   hands the marks over (aPit11WieluPracownikow, in preview
//   aPit11WieluPracownikowPodglad) and the chooser answers true.
//
// Positions are dialog units with y counted upward from the bottom.
#pragma once

#include <string_view>

#include "editions/common/edition.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// Returns when the dialog is closed. An employee table without records: the
// failure "Nie ma wprowadzonych żadnych pracowników." and no dialog.
void updateDialog(const Edition& edition);

// (title: "Wybór pracowników" when nothing; a drop-down field whose item 1
// is selected on "OK", or nothing; the merge, pay-rule and still-employed
// flags, logical or nothing, by reference: the list's reading replaces a
// nothing by its own flag and takes the three). True when closed with "OK".
bool chooseManyEmployees(const host::Value& title, const host::Value& employeeField, host::Value& merge,
                         host::Value& payRules, host::Value& stillEmployed);
// The exported form: arguments 3 to 5 by reference.
bool chooseManyEmployees(host::Args& args);

inline constexpr std::string_view kUpdateTitle = "Aktualizacja";
inline constexpr std::string_view kManyItem = "<wielu>";
inline constexpr std::string_view kChooserTitle = "Wybór pracowników";
inline constexpr std::string_view kChooserTitleForUpdate = "Wybór pracowników do aktualizacji";

}  // namespace taxslip::editions
