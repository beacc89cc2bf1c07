// File: editions/2015A/pay_sums.cpp
//
// Edition 2015A's summing rules by income kind: those of editions 2015A
// and 2015B, a pay's revenue its basic pay, other pay and the employer's
// refund, no pay passed over for its tax rate, employment pay one sum
// whatever its costs; placed as the two-page forms with amounts place them
// (editions/common/two_page_amounts.h).
#include "editions/2015A/pay_sums.h"

#include "editions/common/two_page_amounts.h"

namespace taxslip::v2015a {

using namespace editions::fill;

const IncomeKindScheme kPaySums{
    .rules = kIncomeKindRules2015,
    .zeroed = editions::kTwoPagePayZeroed,
    .emptied = {},
    .placement = editions::kTwoPagePayPlacement,
    .revenue = PayRevenue::PayParts,
    .skipsFlatRateTax = false,
    .splitsFiftyPercentCosts = false,
};

}  // namespace taxslip::v2015a
