// File: editions/common/amount_rules_v25_v26.h
//
// The derived boxes of the amount pages of editions V25 and V26, which number
// their boxes alike, by box number: the result of each income row of page 2
// with its zero-entry flags, the sum of the exempt incomes in box 82, and the
// limit of box 83 and the sum in box 86 of page 3. Only the page that holds
// box 82 differs between the two editions.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::editions::v25_v26 {

using editions::BoxRule;
using editions::RuleKind;
using editions::ZeroRow;

inline constexpr BoxRule kPage2Rules[] = {
    // kind                  box  plus                 minus      limit
    {RuleKind::Difference, 31, {29, 34, 0, 0},       {30, 35},  0},
    {RuleKind::Difference, 38, {36, 41, 0, 0},       {37, 42},  0},
    {RuleKind::Sum,        44, {43, 0, 0, 0},        {0, 0},    0},
    {RuleKind::Difference, 49, {47, 0, 0, 0},        {48, 0},   0},
    {RuleKind::Difference, 53, {51, 0, 0, 0},        {52, 0},   0},
    {RuleKind::Difference, 57, {55, 0, 0, 0},        {56, 0},   0},
    {RuleKind::Difference, 60, {59, 62, 0, 0},       {63, 0},   0},
    {RuleKind::Difference, 66, {64, 0, 0, 0},        {65, 0},   0},
    {RuleKind::Sum,        82, {75, 77, 79, 81},     {0, 0},    0},   // exempt incomes, not limited
};

inline constexpr ZeroRow kPage2ZeroRows[] = {
    // boxes           sources
    {{31, 32, 33},   {29, 34}},
    {{38, 39, 40},   {36, 41}},
    {{44, 45, 46},   {43, 0}},
    {{49, 50, 0},    {47, 0}},
    {{53, 54, 0},    {51, 0}},
    {{57, 58, 0},    {55, 0}},
    {{60, 61, 0},    {59, 62}},
    {{66, 67, 68},   {64, 65}},
};

inline constexpr BoxRule kPage3Rules[] = {
    {RuleKind::Limit,      83, {0, 0, 0, 0},         {0, 0},    3800},
    {RuleKind::Sum,        86, {87, 88, 0, 0},       {0, 0},    0},
};

}  // namespace taxslip::editions::v25_v26
