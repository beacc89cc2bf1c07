// File: editions/V25/update_dialog.h
//
// The update dialog `AKTUALIZUJPIT11V25` and the many-employee chooser
// `PIT11V25WYBIERZWIELUPRACOWNIKOW` of edition V25: the shared windows of
// editions/common/update_dialog.h run with V25's table (fillEdition()). The
// dialog's "OK" saves through PIT11V25ZAPISZ and runs the fill
// PIT11V25AKTUALIZACJA by its exported name.
#pragma once

#include "editions/common/update_dialog.h"
#include "host/runtime/value.h"

namespace taxslip::v25 {

// Returns when the dialog is closed. An employee table without records: the
// failure "Nie ma wprowadzonych żadnych pracowników." and no dialog.
void AKTUALIZUJPIT11V25();

// (title, employee field, merge, pay-rule and still-employed flags by
// reference): editions::chooseManyEmployees. True when closed with "OK".
bool PIT11V25WYBIERZWIELUPRACOWNIKOW(const host::Value& title, const host::Value& employeeField, host::Value& merge,
                                     host::Value& payRules, host::Value& stillEmployed);
// The exported form: arguments 3 to 5 by reference.
bool PIT11V25WYBIERZWIELUPRACOWNIKOW(host::Args& args);

// V25's table for the shared update dialog, chooser and printing.
const editions::FillEdition& fillEdition();

}  // namespace taxslip::v25
