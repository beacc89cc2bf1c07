// File: editions/common/box_map_forms/edeclaration_positions_v25_v26.h
//
// The positions P_5 to P_89 of the e-declarations of editions V25 and V26,
// which number their boxes alike, in the order
// they are added, with the boxes whose amounts decide whether a group is
// added: the rows up to P_63 that editions V25 to V27 share
// (editions/common/edeclaration_tables.h), then this edition's from P_64:
// one group of boxes 64 to 68, six positions 69 to 74 always added, the
// reliefs 75 to 82 added when box 82 is not zero, 83 to 85 always, 86 to 88
// when box 86 is not zero, and the yes/no of P_89.
#pragma once

#include "editions/common/edeclaration_tables.h"

namespace taxslip::editions::v25_v26 {

using editions::PositionRow;
using namespace editions::positions;

// This edition's rows after those the editions share.
inline constexpr PositionRow kOwnPositions[] = {
    // box kind     flag   target  added when any of      and any of
    {64, kAmount, true,  true,  {64, 68}, {}},
    {65, kAmount, false, true,  {64, 68}, {}},
    {66, kAmount, true,  true,  {64, 68}, {}},
    {67, kAmount, false, true,  {64, 68}, {}},
    {68, kWhole,  true,  true,  {64, 68}, {}},
    {69, kAmount, false, true,  {},       {}},
    {70, kAmount, false, true,  {},       {}},
    {71, kAmount, false, true,  {},       {}},
    {72, kAmount, false, true,  {},       {}},
    {73, kAmount, false, true,  {},       {}},
    {74, kAmount, false, true,  {},       {}},
    {75, kAmount, true,  true,  {82, 82}, {75, 75}},
    {76, kText,   true,  true,  {82, 82}, {77, 77}},
    {77, kAmount, true,  true,  {82, 82}, {77, 77}},
    {78, kText,   true,  true,  {82, 82}, {79, 79}},
    {79, kAmount, true,  true,  {82, 82}, {79, 79}},
    {80, kText,   true,  true,  {82, 82}, {81, 81}},
    {81, kAmount, true,  true,  {82, 82}, {81, 81}},
    {82, kAmount, true,  true,  {82, 82}, {}},
    {83, kAmount, false, true,  {},       {}},
    {84, kAmount, false, true,  {},       {}},
    {85, kAmount, false, true,  {},       {}},
    {86, kAmount, true,  true,  {86, 86}, {}},
    {87, kAmount, false, true,  {86, 86}, {}},
    {88, kAmount, false, true,  {86, 86}, {}},
    {89, kYesNo,  true,  true,  {},       {}},
};

inline constexpr auto kPositions = editions::joinRows(editions::kPositionsToP63, kOwnPositions);

}  // namespace taxslip::editions::v25_v26
