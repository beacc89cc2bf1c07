// File: editions/V24/pay_sums.cpp
//
// Edition V24's tables for the summing rules by income kind. Before the walk
// page-2 fields 1 to 46, 48, 50, 52 and 53 and page-3 fields 1 to 3 become
// 0 and the descriptions 47, 49 and 51 empty. After it: the employment row
// into fields 1, 2, 5 and its 50%-costs part into 6, 7; the contract rows
// "L-B-D-Z-K", "S", "A" and "W" into their revenue, costs and advance
// fields (the "A" row's advance in 31, before its revenue in 32); rows "I"
// and "O" together into 38 and 41, their costs nowhere; the social
// contributions into 42 and the health contributions into 44.
#include "editions/V24/pay_sums.h"

namespace taxslip::v24 {
namespace {

using namespace editions::fill;

constexpr FieldRange kZeroed[] = {
    {2, 1, 46}, {2, 48, 48}, {2, 50, 50}, {2, 52, 53}, {3, 1, 3},
};
constexpr FieldRange kEmptied[] = {
    {2, 47, 47}, {2, 49, 49}, {2, 51, 51},
};

constexpr FieldPlacement kPlacement[] = {
    // page field  row                column
    fromRow(2, 1,  kRowEmployment,   kRevenue),
    fromRow(2, 2,  kRowEmployment,   kCosts),
    fromRow(2, 5,  kRowEmployment,   kAdvance),
    fromRow(2, 6,  kRowEmployment50, kRevenue),
    fromRow(2, 7,  kRowEmployment50, kCosts),
    fromRow(2, 21, kRowContracts,    kRevenue),
    fromRow(2, 22, kRowContracts,    kCosts),
    fromRow(2, 24, kRowContracts,    kAdvance),
    fromRow(2, 25, kRowS,            kRevenue),
    fromRow(2, 26, kRowS,            kCosts),
    fromRow(2, 28, kRowS,            kAdvance),
    fromRow(2, 32, kRowA,            kRevenue),
    fromRow(2, 33, kRowA,            kCosts),
    fromRow(2, 31, kRowA,            kAdvance),
    fromRow(2, 34, kRowW,            kRevenue),
    fromRow(2, 35, kRowW,            kCosts),
    fromRow(2, 37, kRowW,            kAdvance),
    fromRows(2, 38, kRowI, kRowO,    kRevenue),
    fromRows(2, 41, kRowI, kRowO,    kAdvance),
    fromSocial(2, 42),
    fromHealth(2, 44),
};

}  // namespace

const IncomeKindScheme kPaySums{
    .rules = kIncomeKindRules,
    .zeroed = kZeroed,
    .emptied = kEmptied,
    .placement = kPlacement,
};

}  // namespace taxslip::v24
