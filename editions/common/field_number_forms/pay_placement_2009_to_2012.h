// File: editions/common/field_number_forms/pay_placement_2009_to_2012.h
//
// Where editions 2009, 2011 and 2012 put the sums by income kind, all on
// page 2: fields 1 to 46 become 0 before the walk; the employment row goes
// into fields 1, 2 and 5; the contract rows "L-B-D-Z-K", "S", "A" and "W"
// into their revenue, costs and advance fields; rows "I" and "O" together
// into 37 and 40, their costs nowhere; the social contributions into 41 and
// the health contributions into 43.
#pragma once

#include "editions/common/field_number_forms/income_kind_sums.h"

namespace taxslip::editions::fill {

inline constexpr FieldRange kPayZeroed2009To2012[] = {
    {2, 1, 46},
};

inline constexpr FieldPlacement kPayPlacement2009To2012[] = {
    // page field  row              column
    fromRow(2, 1,  kRowEmployment, kRevenue),
    fromRow(2, 2,  kRowEmployment, kCosts),
    fromRow(2, 5,  kRowEmployment, kAdvance),
    fromRow(2, 21, kRowContracts,  kRevenue),
    fromRow(2, 22, kRowContracts,  kCosts),
    fromRow(2, 24, kRowContracts,  kAdvance),
    fromRow(2, 25, kRowS,          kRevenue),
    fromRow(2, 26, kRowS,          kCosts),
    fromRow(2, 28, kRowS,          kAdvance),
    fromRow(2, 29, kRowA,          kRevenue),
    fromRow(2, 30, kRowA,          kCosts),
    fromRow(2, 32, kRowA,          kAdvance),
    fromRow(2, 33, kRowW,          kRevenue),
    fromRow(2, 34, kRowW,          kCosts),
    fromRow(2, 36, kRowW,          kAdvance),
    fromRows(2, 37, kRowI, kRowO,  kRevenue),
    fromRows(2, 40, kRowI, kRowO,  kAdvance),
    fromSocial(2, 41),
    fromHealth(2, 43),
};

}  // namespace taxslip::editions::fill
