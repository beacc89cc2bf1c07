// File: editions/2012/pay_sums.h
//
// Edition 2012's use of the summing rules by income kind
// (editions/common/field_number_forms/income_kind_sums.h). It places the sums as 2009 and 2011
// do (editions/common/field_number_forms/pay_placement_2009_to_2012.h). A pay's revenue is its
// basic pay, other pay and the employer's refund; no pay is passed over for its tax rate; employment pay
// is one sum whatever its costs; "I" is summed without its costs.
#pragma once

#include "editions/common/field_number_forms/income_kind_sums.h"
#include "editions/common/field_number_forms/pay_placement_2009_to_2012.h"

namespace taxslip::e2012 {

using namespace editions::fill;

inline constexpr IncomeKindScheme kPaySums{
    .rules = kIncomeKindRules2015,
    .zeroed = kPayZeroed2009To2012,
    .emptied = {},
    .placement = kPayPlacement2009To2012,
    .revenue = PayRevenue::PayParts,
    .skipsFlatRateTax = false,
    .splitsFiftyPercentCosts = false,
};

}  // namespace taxslip::e2012
