// File: editions/common/edeclaration_positions_v25_v26.h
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

using editions::PozycjaFormularza;
using namespace editions::pozycje;

// This edition's rows after those the editions share.
inline constexpr PozycjaFormularza kPozycjeWlasne[] = {
    // box kind  flag   target  added when any of      and any of
    {64, kK2,  true,  true,  {64, 68}, {}},
    {65, kK2,  false, true,  {64, 68}, {}},
    {66, kK2,  true,  true,  {64, 68}, {}},
    {67, kK2,  false, true,  {64, 68}, {}},
    {68, kKC,  true,  true,  {64, 68}, {}},
    {69, kK2,  false, true,  {},       {}},
    {70, kK2,  false, true,  {},       {}},
    {71, kK2,  false, true,  {},       {}},
    {72, kK2,  false, true,  {},       {}},
    {73, kK2,  false, true,  {},       {}},
    {74, kK2,  false, true,  {},       {}},
    {75, kK2,  true,  true,  {82, 82}, {75, 75}},
    {76, kTxt, true,  true,  {82, 82}, {77, 77}},
    {77, kK2,  true,  true,  {82, 82}, {77, 77}},
    {78, kTxt, true,  true,  {82, 82}, {79, 79}},
    {79, kK2,  true,  true,  {82, 82}, {79, 79}},
    {80, kTxt, true,  true,  {82, 82}, {81, 81}},
    {81, kK2,  true,  true,  {82, 82}, {81, 81}},
    {82, kK2,  true,  true,  {82, 82}, {}},
    {83, kK2,  false, true,  {},       {}},
    {84, kK2,  false, true,  {},       {}},
    {85, kK2,  false, true,  {},       {}},
    {86, kK2,  true,  true,  {86, 86}, {}},
    {87, kK2,  false, true,  {86, 86}, {}},
    {88, kK2,  false, true,  {86, 86}, {}},
    {89, kTN,  true,  true,  {},       {}},
};

inline constexpr auto kPozycje = editions::polaczPozycje(editions::kPozycjeDoP63, kPozycjeWlasne);

}  // namespace taxslip::editions::v25_v26
