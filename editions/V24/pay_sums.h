// File: editions/V24/pay_sums.h
//
// Edition V24's use of the summing rules by income kind
// (editions/common/field_number_forms/income_kind_sums.h): the amount fields its fill sets to 0
// before the walk, and where the rows and the contribution sums go on
// page 2.
#pragma once

#include "editions/common/field_number_forms/income_kind_sums.h"

namespace taxslip::v24 {

extern const editions::fill::IncomeKindScheme kPaySums;

}  // namespace taxslip::v24
