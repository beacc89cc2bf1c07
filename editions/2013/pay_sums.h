// File: editions/2013/pay_sums.h
//
// Edition 2013's use of the summing rules by income kind
// (editions/common/income_kind_sums.h). Before the walk page-1 fields 40 to
// 49 and page-2 fields 1 to 37 become 0. After it: the employment row into
// page-1 fields 40, 41 and 44; the contract rows "L-B-D-Z-K", "S", "A" and
// "W" into their revenue, costs and advance fields of page 2 (the "A" row's
// advance in 21, before its revenue in 22); rows "I" and "O" together into
// 28 and 31, their costs nowhere; the social contributions into 32 and the
// health contributions into 34.
#pragma once

#include "editions/common/income_kind_sums.h"

namespace taxslip::e2013 {

using namespace editions::fill;

inline constexpr FieldRange kPayZeroed[] = {
    {1, 40, 49}, {2, 1, 37},
};

inline constexpr FieldPlacement kPayPlacement[] = {
    // page field  row                column
    fromRow(1, 40, kRowEmployment,   kRevenue),
    fromRow(1, 41, kRowEmployment,   kCosts),
    fromRow(1, 44, kRowEmployment,   kAdvance),
    fromRow(2, 11, kRowContracts,    kRevenue),
    fromRow(2, 12, kRowContracts,    kCosts),
    fromRow(2, 14, kRowContracts,    kAdvance),
    fromRow(2, 15, kRowS,            kRevenue),
    fromRow(2, 16, kRowS,            kCosts),
    fromRow(2, 18, kRowS,            kAdvance),
    fromRow(2, 22, kRowA,            kRevenue),
    fromRow(2, 23, kRowA,            kCosts),
    fromRow(2, 21, kRowA,            kAdvance),
    fromRow(2, 24, kRowW,            kRevenue),
    fromRow(2, 25, kRowW,            kCosts),
    fromRow(2, 27, kRowW,            kAdvance),
    fromRows(2, 28, kRowI, kRowO,    kRevenue),
    fromRows(2, 31, kRowI, kRowO,    kAdvance),
    fromSocial(2, 32),
    fromHealth(2, 34),
};

}  // namespace taxslip::e2013
