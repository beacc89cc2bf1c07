// File: editions/common/fill/fill_choice.cpp
//
// The dialog's choice to and from the exported fill's arguments
// (fill/fill_choice.h).
#include "editions/common/fill/fill_choice.h"

#include <algorithm>

namespace taxslip::editions {

std::vector<host::Value> FillChoice::arguments(size_t count) const {
  std::vector<host::Value> all = {employees, payerRecord, payerIsFirm, december, samePerson, payRule, allSameNip, allAnyNip};
  // The cap at eight means resize can only shorten the list, since a larger count would pad it
  // with nothings. A count of 5 keeps employees to samePerson.
  all.resize(std::min(count, all.size()));
  return all;
}

FillChoice FillChoice::of(const host::Args& args, const LeftOut& leftOut) {
  FillChoice c;
  c.employees = args[1];
  c.payerRecord = args[2].numberOr(0);
  // Only a nothing takes the default here; argument 6 also falls back for a value that is no
  // number.
  c.payerIsFirm = args[3].isNothing() ? leftOut.payerIsFirm : args[3].isTrue();
  c.december = args[4].isTrue();
  c.samePerson = args[5].isTrue();
  c.payRule = args[6].numberOr(leftOut.payRule);
  c.allSameNip = args[7].isTrue();
  c.allAnyNip = args[8].isTrue();
  c.quiet = args[9].isTrue();
  return c;
}

}  // namespace taxslip::editions
