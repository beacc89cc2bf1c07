// File: editions/V24/fill.h
//
// Edition V24's fill from payroll for one employee: the stored form read
// into the pages, the payer's and the taxpayer's fields of page 1 (and of
// the ORD-ZU attachment when one is open), the year's pay summed by income
// kind into page 2, the closing fields of page 3, the page handlers run as
// after an edit of page-1 field 46 and page-2 field 42, the pages into
// FormData, and the save.
//
// When the employee's record cannot be read the employee is neither filled
// nor saved: the user is told, and the window shows the stored form again.
#pragma once

#include <string>

#include "editions/common/edition.h"
#include "editions/common/fill/fill_choice.h"
#include "host/runtime/value.h"

namespace taxslip::v24 {

void fillEmployee(const editions::Edition& e, const editions::FillChoice& c);

// PIT11V24AKTUALIZACJA: one employee, or each of a list, by fillEmployee.
void fillFromPayroll(const editions::Edition& e, host::Args& args);

}  // namespace taxslip::v24
