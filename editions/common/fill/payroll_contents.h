// File: editions/common/fill/payroll_contents.h
//
// The part of a fill run's tables check (fill/run_tables.h) that reads what
// the payroll tables of one year directory hold, not only that they can be
// read: a fill that trusted them would write a wrong form without a word.
//   - Every employee record of PRACOW has an ID of its own: the payroll finds
//     an employee's pays by the ID, so two records with one ID would each get
//     the other's pay.
//   - Every value of PLACE's numeric fields is a number: one stored as text
//     ("6 252,00", "abc") or as bytes is read as 0 or as its leading digits
//     and summed so. A text that is a number in the spelling an amount field
//     holds ("6252.00") is read whole and passes.
#pragma once

#include <string>

#include "editions/common/fill/table_problem.h"

namespace taxslip::editions::fill {

// Whether the payroll tables PRACOW and PLACE of `directory` hold what a fill
// can sum; the problem names the table, the records and the field. Both
// tables must be readable whole (checked before).
TableProblem checkPayrollContents(const std::string& directory);

}  // namespace taxslip::editions::fill
