// File: editions/common/collective_forms/fill_run.h
//
// The fill of an open form from the host's data, shared by editions V24 to
// V27 (V24 with its own fill of one employee) and driven by each edition's
// tables (Edition::sums and the form tables): the payer's and taxpayer's
// identification (fill/fill_identity.h) and the amounts of the accounting year
// from the person's payroll records, month by month, under one of the two
// pay rules (collective_forms/fill_sums.h sums them into the boxes). Given one employee it
// makes that employee the open one, reads the stored form, fills, recomputes
// the derived boxes and saves; given a list it does so for each listed
// employee in turn under a progress window.
//
// Lines traced into Diagnostyka: "Pit11<label in lower case>Aktualizacja
// wielu <count>" for a list ("Pit11v27Aktualizacja wielu 3"), and
// " + <year> id:<ID> p:<first name> <surname>" for each employee record
// taken in.
#pragma once

#include <string>
#include <string_view>

#include "editions/common/edition.h"
#include "editions/common/fill/fill_choice.h"
#include "editions/common/fill/run_tables.h"
#include "host/runtime/status.h"
#include "host/runtime/value.h"

namespace taxslip::editions::fill {

struct SumsTables;

// The fill as described above, driven by an edition's tables; the exported
// fill runs it with FillChoice::of(args, kRunLeftOut) and answers nothing.
// It shows no message of its own; the 50%-costs question may come once per
// filled employee. When a table it reads cannot be read (fill/run_tables.h)
// nothing is filled or saved and the user is told.
void fillFromPayroll(const Edition& e, const FillChoice& c);

// The fill of one employee (c.employees one record number).
using EmployeeFill = void (*)(const Edition& e, const FillChoice& c);
// The same run, each employee filled by `fillOne`: an edition's own fill of
// one employee under the shared list run and tables check.
void fillFromPayroll(const Edition& e, const FillChoice& c, EmployeeFill fillOne);

// The trace text of a run over a list: "Pit11v27Aktualizacja wielu ".
std::string traceManyOf(const Edition& e);

// The run of fillFromPayroll(e, c) once its caller has found its tables
// readable (runTablesReadable(e, c)): the update dialog, which checks them
// before it saves the open form.
void fillWithTablesChecked(const Edition& e, const FillChoice& c);

}  // namespace taxslip::editions::fill
