// File: editions/2013/edeclaration_tables.h
//
// Edition 2013's e-declaration as data: PIT-11 (20), variant "20", the
// namespaces of its root (with the "zr" types), the texts, the payer as a
// subject without an address, the taxpayer at "P_10A", and positions P_24
// to P_72 read from the page fields: P_24 from the cost-kind cells of page
// 1, P_25 to P_34 from page-1 fields 40 to 49, P_35 to P_72 from page-2
// fields 1 to 38, each group of positions added whole when its test holds.
#pragma once

#include <string_view>

#include "editions/2013/form_tables.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_positions.h"
#include "editions/common/two_page_edeclaration.h"

namespace taxslip::e2013 {

using editions::PrzestrzenNazw;

inline constexpr std::string_view kPouczenie =
    "Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym skarbowym.";
inline constexpr std::string_view kOswiadczenie = "";

// The root's namespaces, in the order they are set, under the namespace
// base address; a single declaration only.
inline constexpr PrzestrzenNazw kNamespaces[] = {
    // attribute     path
    {"xmlns",     "/wzor/2013/10/11/1327/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:zr",  "/xml/schematy/dziedzinowe/mf/2013/09/18/eD/PITR/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

using editions::GroupTest;
using editions::PositionGroup;

// Groups 1 to 13, referred to by number below.
inline constexpr PositionGroup kPositionGroups[] = {
    {GroupTest::AnyAmount, 1, 40, 46},  // 1: P_24 to P_31 (the cost-kind cells do not count)
    {GroupTest::AnyAmount, 1, 47, 49},  // 2: P_32 to P_34
    {GroupTest::AnyAmount, 2, 1,  4},   // 3
    {GroupTest::AnyAmount, 2, 5,  7},   // 4
    {GroupTest::AnyAmount, 2, 8,  10},  // 5
    {GroupTest::AnyAmount, 2, 11, 14},  // 6
    {GroupTest::AnyAmount, 2, 15, 18},  // 7
    {GroupTest::AnyAmount, 2, 19, 23},  // 8
    {GroupTest::AnyAmount, 2, 24, 27},  // 9
    {GroupTest::AnyAmount, 2, 28, 31},  // 10
    {GroupTest::AnyAmount, 2, 32, 33},  // 11
    {GroupTest::AnyAmount, 2, 34, 35},  // 12
    {GroupTest::Always,    2, 36, 38},  // 13: P_70 to P_72
};

using editions::FieldPosition;
using namespace editions::pozycje;

// In the order they are added.
inline constexpr FieldPosition kPositions[] = {
    // P   page field kind  flag   target group
    {24, 1, 36, kWyb, false, true, 1},  // the first non-zero cost-kind cell of 36 to 39
    {25, 1, 40, kK2,  true,  true, 1},
    {26, 1, 41, kK2,  false, true, 1},
    {27, 1, 42, kK2,  true,  true, 1},
    {28, 1, 43, kK2,  false, true, 1},
    {29, 1, 44, kKC,  true,  true, 1},
    {30, 1, 45, kK2,  false, true, 1},
    {31, 1, 46, kK2,  false, true, 1},
    {32, 1, 47, kK2,  true,  true, 2},
    {33, 1, 48, kK2,  true,  true, 2},
    {34, 1, 49, kKC,  true,  true, 2},
    {35, 2, 1,  kK2,  true,  true, 3},
    {36, 2, 2,  kK2,  true,  true, 3},
    {37, 2, 3,  kK2,  false, true, 3},
    {38, 2, 4,  kKC,  true,  true, 3},
    {39, 2, 5,  kK2,  true,  true, 4},
    {40, 2, 6,  kK2,  true,  true, 4},
    {41, 2, 7,  kKC,  true,  true, 4},
    {42, 2, 8,  kK2,  true,  true, 5},
    {43, 2, 9,  kK2,  true,  true, 5},
    {44, 2, 10, kKC,  true,  true, 5},
    {45, 2, 11, kK2,  true,  true, 6},
    {46, 2, 12, kK2,  false, true, 6},
    {47, 2, 13, kK2,  true,  true, 6},
    {48, 2, 14, kKC,  true,  true, 6},
    {49, 2, 15, kK2,  true,  true, 7},
    {50, 2, 16, kK2,  false, true, 7},
    {51, 2, 17, kK2,  true,  true, 7},
    {52, 2, 18, kKC,  true,  true, 7},
    {53, 2, 19, kK2,  true,  true, 8},
    {54, 2, 20, kK2,  false, true, 8},
    {55, 2, 21, kKC,  true,  true, 8},
    {56, 2, 22, kK2,  true,  true, 8},
    {57, 2, 23, kK2,  true,  true, 8},
    {58, 2, 24, kK2,  true,  true, 9},
    {59, 2, 25, kK2,  false, true, 9},
    {60, 2, 26, kK2,  true,  true, 9},
    {61, 2, 27, kKC,  true,  true, 9},
    {62, 2, 28, kK2,  true,  true, 10},
    {63, 2, 29, kK2,  true,  true, 10},
    {64, 2, 30, kK2,  false, true, 10},
    {65, 2, 31, kKC,  true,  true, 10},
    {66, 2, 32, kK2,  true,  true, 11},
    {67, 2, 33, kK2,  false, true, 11},
    {68, 2, 34, kK2,  true,  true, 12},
    {69, 2, 35, kK2,  false, true, 12},
    {70, 2, 36, kK2,  false, true, 13},
    {71, 2, 37, kK2,  false, true, 13},
    {72, 2, 38, kTN,  true,  true, 13},
};

// The whole declaration as the two-page forms' classes take it.
inline constexpr editions::TwoPageDeclaration kDeclaration{
    .formCode = "PIT-11",
    .systemCode = "PIT-11 (20)",
    .taxCode = "PIT",
    .obligationKind = "Z",
    .schemaVersion = "1-0E",
    .variant = "20",
    .purposePosition = "P_6",
    .taxpayerPosition = "P_10A",
    .pouczenie = kPouczenie,
    .oswiadczenie = kOswiadczenie,
    .payerAddressFirst = 0,  // a payer without an address
    .namespaces = kNamespaces,
    .positions = kPositions,
    .groups = kPositionGroups,
};

}  // namespace taxslip::e2013
