// File: editions/V27/edeclaration_positions.h
//
// The positions P_5 to P_96 of edition V27's e-declaration, in the order
// they are added, with the boxes whose amounts decide whether a group is
// added: the rows up to P_63 that editions V25 to V27 share
// (editions/common/edeclaration_tables.h), then this edition's from P_64.
// V27 numbers its amount boxes 29 to 96 (V25 and V26: 29 to 89): it has
// more groups between 64 and 74, six positions 75 to 80 always added, the
// deductions 81 to 88 added when box 88 is not zero, 89 to 91 always, 92 to
// 95 when box 92 is not zero, and the yes/no of P_96.
#pragma once

#include "editions/common/edeclaration_tables.h"

namespace taxslip::v27 {

using editions::PositionRow;
using namespace editions::positions;

// This edition's rows after those the editions share.
inline constexpr PositionRow kOwnPositions[] = {
    // box kind     flag   target  added when any of      and any of
    {64, kAmount, true,  true,  {64, 66}, {}},
    {65, kAmount, true,  true,  {64, 66}, {}},
    {66, kWhole,  true,  true,  {64, 66}, {}},
    {67, kAmount, true,  true,  {67, 69}, {}},
    {68, kAmount, true,  true,  {67, 69}, {}},
    {69, kWhole,  true,  true,  {67, 69}, {}},
    {70, kAmount, true,  true,  {70, 74}, {}},
    {71, kAmount, false, true,  {70, 74}, {}},
    {72, kAmount, true,  true,  {70, 74}, {}},
    {73, kAmount, false, true,  {70, 74}, {}},
    {74, kWhole,  true,  true,  {70, 74}, {}},
    {75, kAmount, false, true,  {},       {}},
    {76, kAmount, false, true,  {},       {}},
    {77, kAmount, false, true,  {},       {}},
    {78, kAmount, false, true,  {},       {}},
    {79, kAmount, false, true,  {},       {}},
    {80, kAmount, false, true,  {},       {}},
    {81, kAmount, true,  true,  {88, 88}, {81, 81}},
    {82, kText,   true,  true,  {88, 88}, {83, 83}},
    {83, kAmount, true,  true,  {88, 88}, {83, 83}},
    {84, kText,   true,  true,  {88, 88}, {85, 85}},
    {85, kAmount, true,  true,  {88, 88}, {85, 85}},
    {86, kText,   true,  true,  {88, 88}, {87, 87}},
    {87, kAmount, true,  true,  {88, 88}, {87, 87}},
    {88, kAmount, true,  true,  {88, 88}, {}},
    {89, kAmount, false, true,  {},       {}},
    {90, kAmount, false, true,  {},       {}},
    {91, kAmount, false, true,  {},       {}},
    {92, kAmount, true,  true,  {92, 92}, {}},
    {93, kAmount, false, true,  {92, 92}, {}},
    {94, kAmount, false, true,  {92, 92}, {}},
    {95, kAmount, false, true,  {92, 92}, {}},
    {96, kYesNo,  true,  true,  {},       {}},
};

inline constexpr auto kPositions = editions::joinRows(editions::kPositionsToP63, kOwnPositions);

}  // namespace taxslip::v27
