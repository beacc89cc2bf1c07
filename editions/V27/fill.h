// File: editions/V27/fill.h
//
// `PIT11V27AKTUALIZACJA`, the fill of the open V27 form from the host's
// data: the shared fill of editions/common/fill_run.h (its arguments are
// described there) with V27's tables (payroll_sums.h) and functions.
//
// Lines traced into Diagnostyka: "Pit11v27Aktualizacja wielu <count>" for a
// list, and " + <year> id:<ID> p:<first name> <surname>" for each employee
// record taken in.
#pragma once

#include <string_view>

#include "editions/common/fill_run.h"

namespace taxslip::v27 {

using editions::fill::FillArguments;

void PIT11V27AKTUALIZACJA(const FillArguments& a);
void PIT11V27AKTUALIZACJA(host::Args& args);

// The trace text of a run over a list.
inline constexpr std::string_view kTraceMany = "Pit11v27Aktualizacja wielu ";

}  // namespace taxslip::v27
