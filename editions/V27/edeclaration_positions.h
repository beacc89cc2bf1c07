// File: editions/V27/edeclaration_positions.h
//
// The positions P_5 to P_96 of edition V27's e-declaration, in the order
// they are added, with the boxes whose amounts decide whether a group is
// added. V27 numbers its amount boxes 29 to 96 (V25 and V26: 29 to 89): it
// has more groups between 64 and 74, six positions 75 to 80 always added,
// the deductions 81 to 88 added when box 88 is not zero, 89 to 91 always,
// 92 to 95 when box 92 is not zero, and the yes/no of P_96.
#pragma once

#include "editions/common/edeclaration_tables.h"

namespace taxslip::v27 {

using editions::PozycjaFormularza;
using editions::RodzajPozycji;

inline constexpr RodzajPozycji kNr = RodzajPozycji::Numer;
inline constexpr RodzajPozycji kNrN = RodzajPozycji::NumerNieujemny;
inline constexpr RodzajPozycji kWyb = RodzajPozycji::Wybor;
inline constexpr RodzajPozycji kTxt = RodzajPozycji::Tekst;
inline constexpr RodzajPozycji kK2 = RodzajPozycji::Kwota2;
inline constexpr RodzajPozycji kKC = RodzajPozycji::KwotaC;
inline constexpr RodzajPozycji kTN = RodzajPozycji::TakNie;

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
    {64, kK2,  true,  true,  {64, 66}, {}},
    {65, kK2,  true,  true,  {64, 66}, {}},
    {66, kKC,  true,  true,  {64, 66}, {}},
    {67, kK2,  true,  true,  {67, 69}, {}},
    {68, kK2,  true,  true,  {67, 69}, {}},
    {69, kKC,  true,  true,  {67, 69}, {}},
    {70, kK2,  true,  true,  {70, 74}, {}},
    {71, kK2,  false, true,  {70, 74}, {}},
    {72, kK2,  true,  true,  {70, 74}, {}},
    {73, kK2,  false, true,  {70, 74}, {}},
    {74, kKC,  true,  true,  {70, 74}, {}},
    {75, kK2,  false, true,  {},       {}},
    {76, kK2,  false, true,  {},       {}},
    {77, kK2,  false, true,  {},       {}},
    {78, kK2,  false, true,  {},       {}},
    {79, kK2,  false, true,  {},       {}},
    {80, kK2,  false, true,  {},       {}},
    {81, kK2,  true,  true,  {88, 88}, {81, 81}},
    {82, kTxt, true,  true,  {88, 88}, {83, 83}},
    {83, kK2,  true,  true,  {88, 88}, {83, 83}},
    {84, kTxt, true,  true,  {88, 88}, {85, 85}},
    {85, kK2,  true,  true,  {88, 88}, {85, 85}},
    {86, kTxt, true,  true,  {88, 88}, {87, 87}},
    {87, kK2,  true,  true,  {88, 88}, {87, 87}},
    {88, kK2,  true,  true,  {88, 88}, {}},
    {89, kK2,  false, true,  {},       {}},
    {90, kK2,  false, true,  {},       {}},
    {91, kK2,  false, true,  {},       {}},
    {92, kK2,  true,  true,  {92, 92}, {}},
    {93, kK2,  false, true,  {92, 92}, {}},
    {94, kK2,  false, true,  {92, 92}, {}},
    {95, kK2,  false, true,  {92, 92}, {}},
    {96, kTN,  true,  true,  {},       {}},
};

}  // namespace taxslip::v27
