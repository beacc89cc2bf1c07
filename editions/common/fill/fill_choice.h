// File: editions/common/fill/fill_choice.h
//
// What the user chose in an update dialog, as one value that the dialog
// makes once and hands whole to the fill: for whom to fill, who pays, and
// how the pay is gathered. The fill bodies, the payroll walks and the check
// of the tables a run reads all take it; the exported fill
// PIT11<label>AKTUALIZACJA takes the same choice as positional arguments,
// read by `FillChoice::of`:
//   1 the employee: a record number in PRACOW, or an array of them
//   2 the partner who pays: record number in WSPOLNIK (0: the firm pays)
//   3 the firm is the payer
//   4 take in the December pay of an employee still employed at the year's end
//   5 take in every employee record of the same person (NIP, PESEL or name)
//   6 pay rule: 1 by the payroll rules, 2 (any value above 1) the month entered
//   7 gather from all businesses of the same NIP
//   8 gather from all businesses of any NIP
//   9 quiet, handed to the employee enumerator
// An edition reads only the members its dialog offers: the editions before
// V24 fill one employee and have neither the any-NIP option nor quiet, and
// 2009 and 2011 stop at argument 5.
#pragma once

#include <cstddef>
#include <vector>

#include "host/runtime/value.h"

namespace taxslip::editions {

// What the exported fill takes for an argument left out: a nothing as
// argument 3, anything but a number as argument 6.
struct LeftOut {
  bool payerIsFirm;
  double payRule;
};
// The run of V24 to V27 (collective_forms/fill_run.h).
inline constexpr LeftOut kRunLeftOut{.payerIsFirm = true, .payRule = 0};
// The fills of the editions before V24 (field_number_forms/one_employee_fill.h, captioned_forms/fill.h).
inline constexpr LeftOut kOneEmployeeLeftOut{.payerIsFirm = false, .payRule = 2};

struct FillChoice {
  host::Value employees;   // a record number, or the array of "<wielu>"
  double payerRecord = 0;  // the paying partner's record in WSPOLNIK; 0 when the firm pays
  bool payerIsFirm = true;
  bool december = false;
  bool samePerson = false;
  double payRule = 2;  // 1 "Zgodnie z zasadami płac", 2 "Rozliczana w miesiącu wprowadzenia"
  bool allSameNip = false;
  bool allAnyNip = false;
  bool quiet = false;

  // The one employee's record number (0 when `employees` is none or a list).
  double employee() const { return employees.numberOr(0); }

  // Arguments 1 to `count` of the exported fill (1 to 8 at most: quiet is
  // the run's own).
  std::vector<host::Value> arguments(size_t count = 8) const;

  // From the exported fill's arguments: a logical counts as true only when
  // it is the logical true, and `leftOut` stands for argument 3 when it is
  // nothing and for argument 6 when it is no number.
  static FillChoice of(const host::Args& args, const LeftOut& leftOut);
};

}  // namespace taxslip::editions
