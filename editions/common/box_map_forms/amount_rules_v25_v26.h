// File: editions/common/box_map_forms/amount_rules_v25_v26.h
//
// The derived boxes of the amount pages of editions V25 and V26, which number
// their boxes alike, by box number: the result of each income row of page 2
// with its zero-entry flags (rows 1 to 7 as in V27 too), the sum of the exempt incomes in box 82, and the
// limit of box 83 and the sum in box 86 of page 3. Only the page that holds
// box 82 differs between the two editions.
#pragma once

#include "editions/common/box_map_forms/amount_rows.h"
#include "editions/common/edition.h"
#include "editions/common/joined_rows.h"

namespace taxslip::editions::v25_v26 {

using editions::BoxRule;
using editions::RuleKind;
using editions::ZeroRow;

// Page 2: the rows the editions from V25 on share, then row 8 and the sum
// of the exempt incomes.
inline constexpr BoxRule kOwnPage2Rules[] = {
    // kind                  box  plus                 minus      limit
    {RuleKind::Difference, 66, {64, 0, 0, 0},        {65, 0},   0},
    {RuleKind::Sum,        82, {75, 77, 79, 81},     {0, 0},    0},   // exempt incomes, not limited
};
inline constexpr auto kPage2Rules = joinRows(v25_v27::kIncomeRowRules, kOwnPage2Rules);

inline constexpr ZeroRow kOwnPage2ZeroRows[] = {
    // boxes           sources
    {{66, 67, 68},   {64, 65}},
};
inline constexpr auto kPage2ZeroRows = joinRows(v25_v27::kIncomeRowZeroRows, kOwnPage2ZeroRows);

inline constexpr BoxRule kPage3Rules[] = {
    {RuleKind::Limit,      83, {0, 0, 0, 0},         {0, 0},    3800},
    {RuleKind::Sum,        86, {87, 88, 0, 0},       {0, 0},    0},
};

}  // namespace taxslip::editions::v25_v26
