// File: editions/V25/fill.h
//
// The summing tables of edition V25's fill from payroll (accounting year
// 2019), which the shared fill of editions/common/collective_forms/fill_run.h runs with. What
// differs from the later editions:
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
// editions/common/box_map_forms/fill_placement_v25_v26.h.
#pragma once

#include "editions/common/collective_forms/fill_sums.h"

namespace taxslip::v25 {

extern const editions::fill::SumsTables kV25Sums;

}  // namespace taxslip::v25
