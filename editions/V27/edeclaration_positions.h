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

using editions::PozycjaFormularza;
using namespace editions::pozycje;

// This edition's rows after those the editions share.
inline constexpr PozycjaFormularza kPozycjeWlasne[] = {
    // box kind  flag   target  added when any of      and any of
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

inline constexpr auto kPozycje = editions::polaczPozycje(editions::kPozycjeDoP63, kPozycjeWlasne);

}  // namespace taxslip::v27
