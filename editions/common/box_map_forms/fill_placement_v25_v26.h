// File: editions/common/box_map_forms/fill_placement_v25_v26.h
//
// Where the fill from payroll puts the income rows and yearly sums in
// editions V25 and V26, which number their amount boxes alike: rows 1 to 8
// into boxes 29 to 68, the contributions into 69 to 74, the exempt income
// into 86 to 88, and the fixed texts of boxes 89 to 91. Boxes 75 to 82 are
// not placed (the fill has emptied them); box 90 cell 1, the signer, is the
// fill's own.
#pragma once

#include "editions/common/collective_forms/fill_sums.h"

namespace taxslip::editions::v25_v26 {

namespace fill = editions::fill;

inline constexpr fill::Placement kFillPlacement[] = {
    fill::rc(29, 1, 1), fill::rc(30, 1, 3), fill::zero(31), fill::zero(32), fill::rc(33, 1, 5),
    fill::rc(34, 1, 2), fill::rc(35, 1, 4),
    fill::rc(36, 2, 1), fill::rc(37, 2, 3), fill::zero(38), fill::zero(39), fill::rc(40, 2, 5),
    fill::rc(41, 2, 2), fill::rc(42, 2, 4),
    fill::rc(43, 3, 1), fill::zero(44), fill::zero(45), fill::rc(46, 3, 5),
    fill::rc(47, 4, 1), fill::rc(48, 4, 3), fill::zero(49), fill::rc(50, 4, 5),
    fill::rc(51, 5, 1), fill::rc(52, 5, 3), fill::zero(53), fill::rc(54, 5, 5),
    fill::rc(55, 6, 1), fill::rc(56, 6, 3), fill::zero(57), fill::rc(58, 6, 5),
    fill::rc(59, 7, 1), fill::zero(60), fill::rc(61, 7, 5), fill::rc(62, 7, 2), fill::rc(63, 7, 4),
    fill::rc(64, 8, 1), fill::rc(65, 8, 3), fill::zero(66), fill::zero(67), fill::rc(68, 8, 5),
    fill::sum(69, fill::kSocial), fill::sum(70, fill::kSocialTaxedShare), fill::sum(71, fill::kSocialExempt),
    fill::sum(72, fill::kHealth), fill::sum(73, fill::kHealthTaxedShare), fill::sum(74, fill::kHealthExempt),
    fill::zero(83), fill::zero(84), fill::zero(85),
    {86, 0, fill::Source::ExemptTotal, 0, 0, ""},
    fill::sum(87, fill::kExemptEmployment), fill::sum(88, fill::kExemptMandate),
    fill::text(89, 0, "2"),
    fill::text(90, 2, ""),
    fill::text(91, 1, ""), fill::text(91, 2, ""),
};

// The signer's box (cell 1) and the last amount box the fill empties.
inline constexpr int kFillSignerBox = 90;
inline constexpr int kFillLastClearedBox = 88;

}  // namespace taxslip::editions::v25_v26
