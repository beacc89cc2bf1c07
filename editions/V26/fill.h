// File: editions/V26/fill.h
//
// The summing tables of edition V26's fill from payroll (accounting year
// 2020), which the shared fill of editions/common/collective_forms/fill_run.h runs with: boxes
// 29 to 88 emptied at the start, income rows 1 to 7 with row 8 as the
// catch-all row (no rows for employment of the income kinds "P" and "Ż",
// which reach the catch-all row), and edition V25's placement of the sums
// into boxes 29 to 91.
#pragma once

#include "editions/common/collective_forms/fill_sums.h"

namespace taxslip::v26 {

extern const editions::fill::SumsTables kV26Sums;

}  // namespace taxslip::v26
