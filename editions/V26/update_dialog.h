// File: editions/V26/update_dialog.h
//
// The update dialog `AKTUALIZUJPIT11V26` and the many-employee chooser
// `PIT11V26WYBIERZWIELUPRACOWNIKOW` of edition V26: the shared windows of
// editions/common/update_dialog.h run with V26's table (fillEdition()). The
// dialog's "OK" saves through PIT11V26ZAPISZ and runs the fill
// PIT11V26AKTUALIZACJA by its exported name.
#pragma once

#include "editions/common/update_dialog.h"
#include "host/runtime/value.h"

namespace taxslip::v26 {

// Returns when the dialog is closed. An employee table without records: the
// failure "Nie ma wprowadzonych żadnych pracowników." and no dialog.
void AKTUALIZUJPIT11V26();

// (title, employee field, merge, pay-rule and still-employed flags by
// reference): editions::chooseManyEmployees. True when closed with "OK".
bool PIT11V26WYBIERZWIELUPRACOWNIKOW(const host::Value& title, const host::Value& employeeField, host::Value& merge,
                                     host::Value& payRules, host::Value& stillEmployed);
// The exported form: arguments 3 to 5 by reference.
bool PIT11V26WYBIERZWIELUPRACOWNIKOW(host::Args& args);

// V26's table for the shared update dialog, chooser and printing.
const editions::FillEdition& fillEdition();

}  // namespace taxslip::v26
