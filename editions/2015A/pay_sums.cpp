// File: editions/2015A/pay_sums.cpp
//
// Edition 2015A's tables for the summing rules by income kind. A pay's
// revenue is its basic pay, other pay and the employer's refund; no pay is
// passed over for its tax rate and employment pay is one sum, whatever its
// costs. Before the walk page-1 fields 40 to 49 and page-2 fields 1 to 37
// become 0. After it: the employment row into page-1 fields 40, 41 and 44;
// the contract rows "L-B-D-Z-K", "S", "A" and "W" into their revenue, costs
// and advance fields of page 2 (the "A" row's advance in 21, before its
// revenue in 22); rows "I" and "O" together into 28 and 31, their costs
// nowhere; the social contributions into 32 and the health contributions
// into 34.
#include "editions/2015A/pay_sums.h"

namespace taxslip::v2015a {
namespace {

using namespace editions::fill;

constexpr FieldRange kZeroed[] = {
    {1, 40, 49}, {2, 1, 37},
};

constexpr FieldPlacement kPlacement[] = {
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

}  // namespace

const IncomeKindScheme kPaySums{
    .rules = kIncomeKindRules2015,
    .zeroed = kZeroed,
    .emptied = {},
    .placement = kPlacement,
    .revenue = PayRevenue::PayParts,
    .skipsFlatRateTax = false,
    .splitsFiftyPercentCosts = false,
};

}  // namespace taxslip::v2015a
