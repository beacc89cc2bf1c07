// File: editions/common/field_number_forms/income_rows.h
//
// The first seven income rows of page 2 (fields 1 to 28), which the editions
// that keep every row on page 2 (2009, 2011, 2012, 2015B, 2016 and V24)
// number alike: the income of each row from its revenue and costs (the first
// row with its 50%-costs pair) and the e-declaration's groups of them, each
// row's positions added whole when one of its fields is not 0. Each edition
// joins its own rows after them (joinRows).
#pragma once

#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_number_forms/page_field_rules.h"

namespace taxslip::editions::income_rows {

inline constexpr FieldRule kRules[] = {
    // kind                         target  plus            minus
    {FieldRuleKind::Difference,  3,  {1, 6, 0, 0},     {2, 7}},
    {FieldRuleKind::Sum,         9,  {8, 0, 0, 0},     {}},
    {FieldRuleKind::Sum,         12, {11, 0, 0, 0},    {}},
    {FieldRuleKind::Sum,         16, {15, 0, 0, 0},    {}},
    {FieldRuleKind::Sum,         19, {18, 0, 0, 0},    {}},
    {FieldRuleKind::Difference,  23, {21, 0, 0, 0},    {22, 0}},
    {FieldRuleKind::Difference,  27, {25, 0, 0, 0},    {26, 0}},
};

// Groups 1 to 7.
inline constexpr PositionGroup kGroups[] = {
    {GroupTest::AnyAmount, 2, 1,  7},
    {GroupTest::AnyAmount, 2, 8,  10},
    {GroupTest::AnyAmount, 2, 11, 14},
    {GroupTest::AnyAmount, 2, 15, 17},
    {GroupTest::AnyAmount, 2, 18, 20},
    {GroupTest::AnyAmount, 2, 21, 24},
    {GroupTest::AnyAmount, 2, 25, 28},
};

}  // namespace taxslip::editions::income_rows
