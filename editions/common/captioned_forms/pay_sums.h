// File: editions/common/captioned_forms/pay_sums.h
//
// The summing rules by income kind (field_number_forms/income_kind_sums.h) as editions 2009
// and 2011 use them: page-2 fields 1 to 46 set to 0 before the walk; a pay's
// revenue is its basic pay, other pay and refund from the workplace, and no
// pay is passed over for its tax rate; a blank RODZ_PRZ takes all employment
// pay into fields 1, 2 and 5, the contract rows go into 21/22/24 ("L", "B",
// "D", "Z", "K", "-"), 25/26/28 ("S"), 29/30/32 ("A") and 33/34/36 ("W"),
// rows "I" and "O" together into 37 and 40 (their costs nowhere), the social
// contributions into 41 and the health contributions into 43.
#pragma once

#include "editions/common/field_number_forms/income_kind_sums.h"

namespace taxslip::editions::captioned {

extern const fill::IncomeKindScheme kPaySums;

}  // namespace taxslip::editions::captioned
