// File: editions/common/box_map_forms/amount_rows.h
//
// The first seven income rows of page 2 (boxes 29 to 63), which editions
// V25, V26 and V27 number and compute alike: the result of each row and its
// zero-entry flags. Each edition joins its own rows after them (joinRows).
#pragma once

#include "editions/common/edition.h"

namespace taxslip::editions::v25_v27 {

inline constexpr BoxRule kIncomeRowRules[] = {
    // kind                  box  plus                 minus      limit
    {RuleKind::Difference, 31, {29, 34, 0, 0},       {30, 35},  0},
    {RuleKind::Difference, 38, {36, 41, 0, 0},       {37, 42},  0},
    {RuleKind::Sum,        44, {43, 0, 0, 0},        {0, 0},    0},
    {RuleKind::Difference, 49, {47, 0, 0, 0},        {48, 0},   0},
    {RuleKind::Difference, 53, {51, 0, 0, 0},        {52, 0},   0},
    {RuleKind::Difference, 57, {55, 0, 0, 0},        {56, 0},   0},
    {RuleKind::Difference, 60, {59, 62, 0, 0},       {63, 0},   0},
};

inline constexpr ZeroRow kIncomeRowZeroRows[] = {
    // boxes           sources
    {{31, 32, 33},   {29, 34}},
    {{38, 39, 40},   {36, 41}},
    {{44, 45, 46},   {43, 0}},
    {{49, 50, 0},    {47, 0}},
    {{53, 54, 0},    {51, 0}},
    {{57, 58, 0},    {55, 0}},
    {{60, 61, 0},    {59, 62}},
};

}  // namespace taxslip::editions::v25_v27
