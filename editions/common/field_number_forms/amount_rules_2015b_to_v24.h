// File: editions/common/field_number_forms/amount_rules_2015b_to_v24.h
//
// The first 45 amount fields of page 2 as editions 2015B, 2016 and V24
// compute them, field for field: the income of each row from its revenue
// and costs (the first row with its 50%-costs pair), the copies, the two
// limits, and the zero-entry flags that follow the rows.
#pragma once

#include "editions/common/field_number_forms/income_rows.h"
#include "editions/common/joined_rows.h"
#include "editions/common/field_number_forms/page_field_rules.h"

namespace taxslip::editions::amounts_2015b_to_v24 {

using editions::FieldRule;
using editions::FieldRuleKind;
using editions::FieldZeroRow;

// The derived fields of page 2, in the order they run (the limits last):
// rows 1 to 7 as in editions 2009 to 2012 (field_number_forms/income_rows.h), then
// this page's.
inline constexpr FieldRule kOwnPage2Rules[] = {
    // kind                         target  plus            minus
    {FieldRuleKind::Difference,  30, {29, 32, 0, 0},   {33, 0}},
    {FieldRuleKind::Difference,  36, {34, 0, 0, 0},    {35, 0}},
    {FieldRuleKind::Sum,         39, {38, 0, 0, 0},    {}},
    {FieldRuleKind::CapAtField,  43, {42, 0, 0, 0},    {}},
    {FieldRuleKind::CapAtField,  45, {44, 0, 0, 0},    {}},
};
inline constexpr auto kPage2Rules = joinRows(income_rows::kRules, kOwnPage2Rules);

// The zero-entry flags of page 2, set after the rules, and on reading.
inline constexpr FieldZeroRow kPage2ZeroRows[] = {
    // fields        sources
    {{8, 0, 0},     {8, 9, 10}},
    {{9, 10, 0},    {8, 0, 0}},
    {{12, 13, 14},  {11, 0, 0}},
    {{16, 17, 0},   {15, 0, 0}},
    {{19, 20, 0},   {18, 0, 0}},
    {{23, 24, 0},   {21, 22, 0}},
    {{27, 28, 0},   {25, 26, 0}},
    {{30, 31, 0},   {29, 32, 33}},
    {{36, 37, 0},   {34, 35, 0}},
    {{39, 40, 41},  {38, 0, 0}},
};

}  // namespace taxslip::editions::amounts_2015b_to_v24
