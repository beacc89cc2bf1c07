// File: editions/V25/edeclaration_positions.h
//
// The positions P_5 to P_89 of edition V25's e-declaration, in the order
// they are added, with the boxes whose amounts decide whether a group is
// added. Edition V26 numbers its boxes as V25 does and uses this table as it
// stands.
#pragma once

#include "editions/common/edeclaration_tables.h"

namespace taxslip::v25 {

using editions::PozycjaFormularza;
using editions::RodzajPozycji;

// Short names that keep each table row on one line. Four of the kinds serve a single row each: kNr
// box 5, kNrN box 11, kWyb box 28 and kTN box 89.
inline constexpr RodzajPozycji kNr = RodzajPozycji::Numer;
inline constexpr RodzajPozycji kNrN = RodzajPozycji::NumerNieujemny;
inline constexpr RodzajPozycji kWyb = RodzajPozycji::Wybor;
inline constexpr RodzajPozycji kTxt = RodzajPozycji::Tekst;
inline constexpr RodzajPozycji kK2 = RodzajPozycji::Kwota2;
// Closes the unconditional part of each income group, as in boxes 33, 40 and 46; the other amounts
// use kK2.
inline constexpr RodzajPozycji kKC = RodzajPozycji::KwotaC;
inline constexpr RodzajPozycji kTN = RodzajPozycji::TakNie;

// Ranges include both ends, both conditions must hold, and an empty pair sets no condition, so box
// 69 is added whatever the amounts are. With an amount in box 29 alone, boxes 28 to 33 are added,
// 34 and 35 fail their second range, and 36 to 42 fail their first. With one in box 36 alone, 28
// to 33 are still added, because their range runs to 42, and so are 36 to 40.
inline constexpr PozycjaFormularza kPozycje[] = {
    // box kind  flag   target  added when any of      and any of
    {5,  kNr,  true,  true,  {5, 5},   {}},
    {11, kNrN, true,  true,  {},       {}},
    {28, kWyb, false, false, {29, 42}, {}},
    {29, kK2,  true,  true,  {29, 42}, {}},
    {30, kK2,  false, true,  {29, 42}, {}},
    {31, kK2,  true,  true,  {29, 42}, {}},
    {32, kK2,  false, true,  {29, 42}, {}},
    {33, kKC,  true,  true,  {29, 42}, {}},
    {34, kK2,  true,  true,  {29, 42}, {34, 35}},
    {35, kK2,  true,  true,  {29, 42}, {34, 35}},
    {36, kK2,  true,  true,  {36, 42}, {}},
    {37, kK2,  false, true,  {36, 42}, {}},
    {38, kK2,  true,  true,  {36, 42}, {}},
    {39, kK2,  false, true,  {36, 42}, {}},
    {40, kKC,  true,  true,  {36, 42}, {}},
    {41, kK2,  true,  true,  {36, 42}, {41, 42}},
    {42, kK2,  true,  true,  {36, 42}, {41, 42}},
    {43, kK2,  true,  true,  {43, 46}, {}},
    {44, kK2,  true,  true,  {43, 46}, {}},
    {45, kK2,  false, true,  {43, 46}, {}},
    {46, kKC,  true,  true,  {43, 46}, {}},
    {47, kK2,  true,  true,  {47, 50}, {}},
    {48, kK2,  false, true,  {47, 50}, {}},
    {49, kK2,  true,  true,  {47, 50}, {}},
    {50, kKC,  true,  true,  {47, 50}, {}},
    {51, kK2,  true,  true,  {51, 54}, {}},
    {52, kK2,  false, true,  {51, 54}, {}},
    {53, kK2,  true,  true,  {51, 54}, {}},
    {54, kKC,  true,  true,  {51, 54}, {}},
    {55, kK2,  true,  true,  {55, 58}, {}},
    {56, kK2,  false, true,  {55, 58}, {}},
    {57, kK2,  true,  true,  {55, 58}, {}},
    {58, kKC,  true,  true,  {55, 58}, {}},
    {59, kK2,  true,  true,  {59, 63}, {}},
    {60, kK2,  true,  true,  {59, 63}, {}},
    {61, kKC,  true,  true,  {59, 63}, {}},
    {62, kK2,  true,  true,  {59, 63}, {62, 63}},
    {63, kK2,  true,  true,  {59, 63}, {62, 63}},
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

}  // namespace taxslip::v25
