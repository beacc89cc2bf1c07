// File: editions/2015A/fill_tables.h
//
// Edition 2015A's update dialog and fill from payroll: those of the two-page
// forms with amounts (editions/common/two_page_forms/update.h
// `kTwoPageAmountUpdate`): 2015A's check boxes, page 1 copied up to its last
// amount field 49, page 2's 40 fields, the yes/no field and the signer on
// page 2, both page handlers run at the closing, the host's signer names
// first, the pay summed as the two-page forms with amounts sum it.
#pragma once

#include "editions/common/field_number_forms/income_kind_sums.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/two_page_forms/amounts.h"
#include "editions/common/two_page_forms/update.h"

namespace taxslip::e2015a {

inline constexpr const editions::fill::IncomeKindScheme& kPaySums = editions::kTwoPageAmountPaySums;
inline constexpr const editions::one_employee::OneEmployeeUpdate& kUpdate = editions::kTwoPageAmountUpdate;

}  // namespace taxslip::e2015a
