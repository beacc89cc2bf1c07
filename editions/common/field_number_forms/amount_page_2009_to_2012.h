// File: editions/common/field_number_forms/amount_page_2009_to_2012.h
//
// Page 2 of editions 2009, 2011 and 2012 (49 fields: every row of amounts,
// the contributions and the signer), which the three lay out alike: its
// derived fields, its zero-entry flags and the groups of the e-declaration's
// positions read from it. Rows 1 to 7 are those of field_number_forms/income_rows.h.
#pragma once

#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_number_forms/income_rows.h"
#include "editions/common/joined_rows.h"
#include "editions/common/field_number_forms/page_field_rules.h"

namespace taxslip::editions::page2_2009_to_2012 {

// The derived fields, in the order they run on every processed edit: the
// incomes of the rows with costs never below 0, those of the rows without
// costs the revenue unchanged, fields 42 and 44 kept within 41 and 43.
inline constexpr FieldRule kOwnRules[] = {
    // kind                       target  plus           minus
    {FieldRuleKind::Difference,  31, {29, 0, 0, 0},  {30, 0}},
    {FieldRuleKind::Difference,  35, {33, 0, 0, 0},  {34, 0}},
    {FieldRuleKind::Sum,         38, {37, 0, 0, 0},  {}},
    {FieldRuleKind::CapAtField,  42, {41, 0, 0, 0},  {}},
    {FieldRuleKind::CapAtField,  44, {43, 0, 0, 0},  {}},
};
inline constexpr auto kPage2Rules = joinRows(income_rows::kRules, kOwnRules);

// The zero-entry flags, on reading and after every processed edit.
inline constexpr FieldZeroRow kPage2ZeroRows[] = {
    // fields        sources
    {{3, 4, 5},     {1, 2, 6, 7}},
    {{9, 10, 0},    {8, 0, 0, 0}},
    {{12, 13, 14},  {11, 0, 0, 0}},
    {{16, 17, 0},   {15, 0, 0, 0}},
    {{19, 20, 0},   {18, 0, 0, 0}},
    {{23, 24, 0},   {21, 22, 0, 0}},
    {{27, 28, 0},   {25, 26, 0, 0}},
    {{31, 32, 0},   {29, 30, 0, 0}},
    {{35, 36, 0},   {33, 34, 0, 0}},
    {{38, 39, 40},  {37, 0, 0, 0}},
};

// The groups of the e-declaration's positions, 1 to 13: the rows added
// whole when one of their fields is not 0 (group 1 with the cost-kind choice
// of page 1), fields 45 to 47 always.
inline constexpr PositionGroup kOwnGroups[] = {
    {GroupTest::AnyAmount, 2, 29, 32},  // 8
    {GroupTest::AnyAmount, 2, 33, 36},  // 9
    {GroupTest::AnyAmount, 2, 37, 40},  // 10
    {GroupTest::AnyAmount, 2, 41, 42},  // 11
    {GroupTest::AnyAmount, 2, 43, 44},  // 12
    {GroupTest::Always,    2, 45, 47},  // 13
};
inline constexpr auto kPositionGroups = joinRows(income_rows::kGroups, kOwnGroups);

}  // namespace taxslip::editions::page2_2009_to_2012
