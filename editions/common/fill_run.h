// File: editions/common/fill_run.h
//
// The fill of an open form from the host's data, shared by editions V24 to
// V27 (V24 with its own fill of one employee) and driven by each edition's
// tables (Edition::sums and the form tables): the payer's and taxpayer's
// identification (fill_identity.h) and the amounts of the accounting year
// from the person's payroll records, month by month, under one of the two
// pay rules (fill_sums.h sums them into the boxes). Given one employee it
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
#include "editions/common/run_tables.h"
#include "host/runtime/status.h"
#include "host/runtime/value.h"

namespace taxslip::editions::fill {

struct SumsTables;

// The arguments, by position:
//   1 the employee: a record number in PRACOW, or an array of them
//   2 the partner who pays: record number in WSPOLNIK (0: the firm pays)
//   3 the firm is the payer (nothing: true)
//   4 take in the December pay of an employee still employed at the year's end
//   5 take in every employee record of the same person (NIP, PESEL or name)
//   6 pay rule: 1 by the payroll rules, 2 (any value above 1) the month entered
//   7 gather from all businesses of the same NIP (nothing: false)
//   8 gather from all businesses of any NIP (nothing: false)
//   9 quiet, handed to the employee enumerator (nothing: false)
// Answers nothing. Shows no message of its own; the 50%-costs question may
// come once per filled employee.
struct FillArguments {
  host::Value employees;
  double payerRecord = 0;
  bool payerIsFirm = true;
  bool december = false;
  bool mergePerson = false;
  double payRule = 1;
  bool allBusinessesSameNip = false;
  bool allBusinessesAnyNip = false;
  bool quiet = false;

  // From a call's arguments, with the defaults above for nothing (only the
  // logical true counts as true).
  static FillArguments of(const host::Args& args);
};

// The fill as described above, driven by an edition's tables. When a table
// it reads cannot be read (run_tables.h) nothing is filled or saved and the
// user is told.
void fillFromPayroll(const Edition& e, const FillArguments& a);

// The fill of one employee (a.employees one record number).
using EmployeeFill = void (*)(const Edition& e, const FillArguments& a);
// The same run, each employee filled by `fillOne`: an edition's own fill of
// one employee under the shared list run and tables check.
void fillFromPayroll(const Edition& e, const FillArguments& a, EmployeeFill fillOne);

// The trace text of a run over a list: "Pit11v27Aktualizacja wielu ".
std::string traceManyOf(const Edition& e);

// The choices of `a` that decide which tables its run reads, by the reach
// of edition `e`'s walk (run_tables.h).
RunTables runTablesOf(const Edition& e, const FillArguments& a);

// The run of fillFromPayroll(e, a) once its caller has found its tables
// readable (runTablesReadable(runTablesOf(e, a))): the update dialog, which
// checks them before it saves the open form.
void fillWithTablesChecked(const Edition& e, const FillArguments& a);

// The per-record trace texts.
inline constexpr std::string_view kTraceRecord = " + ";
inline constexpr std::string_view kTraceId = " id:";
inline constexpr std::string_view kTracePerson = " p:";

}  // namespace taxslip::editions::fill
