// File: editions/V27/update_dialog.h
//
// The two modal windows of edition V27 around the fill from payroll:
//
// - `AKTUALIZUJPIT11V27`, the update dialog "Aktualizacja" behind the form
//   window's update button: for whom to fill (one listed employee, or
//   "<wielu>", the employees chosen with "Wybierz wielu"), who pays (the firm
//   or a partner) and how pay is counted. Its "OK" saves the open form, runs
//   PIT11V27AKTUALIZACJA with the dialog's eight values and closes.
// - `PIT11V27WYBIERZWIELUPRACOWNIKOW`, the many-employee chooser: a window
//   around the employee selection list in which the user marks employees;
//   its "OK" hands the marks over (aPit11WieluPracownikow, in preview
//   aPit11WieluPracownikowPodglad) and the chooser answers true.
//
// Both are the shared windows of editions/common/update_dialog.h, run with
// V27's table (fillEdition()).
#pragma once

#include "editions/common/update_dialog.h"
#include "host/runtime/value.h"

namespace taxslip::v27 {

// Returns when the dialog is closed. An employee table without records: the
// failure "Nie ma wprowadzonych żadnych pracowników." and no dialog.
void AKTUALIZUJPIT11V27();

// (title: "Wybór pracowników" when nothing; a drop-down field whose item 1
// is selected on "OK", or nothing; the merge, pay-rule and still-employed
// flags, logical or nothing, by reference: the list's reading replaces a
// nothing by its own flag and takes the three). True when closed with "OK".
bool PIT11V27WYBIERZWIELUPRACOWNIKOW(const host::Value& title, const host::Value& employeeField, host::Value& merge,
                                     host::Value& payRules, host::Value& stillEmployed);
// The exported form: arguments 3 to 5 by reference.
bool PIT11V27WYBIERZWIELUPRACOWNIKOW(host::Args& args);

// V27's table for the shared update dialog, chooser and printing: its own
// save, read and fill, no trace line at "OK", the person named by boxes 16
// and 17.
const editions::FillEdition& fillEdition();

}  // namespace taxslip::v27
