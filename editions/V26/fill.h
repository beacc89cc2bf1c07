// File: editions/V26/fill.h
//
// `PIT11V26AKTUALIZACJA`, the fill of the open V26 form (accounting year 2020)
// from the host's data. It is the shared fill of editions/common/fill_run.h
// (the nine arguments and defaults described there, as edition V27 has them)
// run with this edition's tables: its own read,
// save, payer-visibility and page-2 functions, boxes 29 to 88 emptied at the
// start, income rows 1 to 7 with row 8 as the catch-all row (no rows for
// employment of the income kinds "P" and "Ż", which reach the catch-all row),
// and edition V25's placement of the sums into boxes 29 to 91.
//
// Traced into Diagnostyka: "Pit11v26Aktualizacja wielu <count>" for a list,
// and the shared per-record line.
#pragma once

#include <string_view>

#include "editions/common/fill_run.h"

namespace taxslip::v26 {

using editions::fill::FillArguments;

void PIT11V26AKTUALIZACJA(const FillArguments& a);
void PIT11V26AKTUALIZACJA(host::Args& args);

inline constexpr std::string_view kTraceMany = "Pit11v26Aktualizacja wielu ";

// The summing tables, for the tests of the rules.
extern const editions::fill::SumsEdition kV26Sums;

}  // namespace taxslip::v26
