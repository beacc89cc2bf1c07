// File: editions/V25/fill.h
//
// `PIT11V25AKTUALIZACJA`, the fill of the open V25 form (accounting year 2019)
// from the host's data: the shared fill of editions/common/fill_run.h (its
// nine arguments and defaults) run with this edition's tables. What differs
// from the later editions:
// - the exemption limit of 2019 is 35636.67 (the exemption began in August);
//   other years keep the full limit;
// - a refund of contributions is not taken off the income;
// - income kind "E" counts only for a record with a blank contract kind,
//   and shows its income and advance without costs (row 3);
// - the income kinds of specific work (row 4) and mandate (rows 5 and 6) are
//   "LBDSOKW" and "LBZSOKW";
// - income kind "A" (row 7) takes the employment, mandate and specific-work
//   groups but not the exempt mandate group;
// - the catch-all row 8 shows every cost.
// Boxes 29 to 88 are emptied at the start; the placement is
// editions/V25/fill_placement.h.
//
// Traced into Diagnostyka: "Pit11v25Aktualizacja wielu <count>" for a list,
// and the shared per-record line.
#pragma once

#include <string_view>

#include "editions/common/fill_run.h"

namespace taxslip::v25 {

using editions::fill::FillArguments;

void PIT11V25AKTUALIZACJA(const FillArguments& a);
void PIT11V25AKTUALIZACJA(host::Args& args);

inline constexpr std::string_view kTraceMany = "Pit11v25Aktualizacja wielu ";

// The summing tables, for the tests of the rules.
extern const editions::fill::SumsEdition kV25Sums;

}  // namespace taxslip::v25
