// File: editions/2015A/pay_sums.h
//
// Edition 2015A's use of the summing rules by income kind
// (editions/common/income_kind_sums.h): the amount fields its fill sets to
// 0 before the walk, and where the rows and the contribution sums go on
// pages 1 and 2.
#pragma once

#include "editions/common/income_kind_sums.h"

namespace taxslip::v2015a {

extern const editions::fill::IncomeKindScheme kPaySums;

}  // namespace taxslip::v2015a
