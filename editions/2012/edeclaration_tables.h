// File: editions/2012/edeclaration_tables.h
//
// Edition 2012's e-declaration as data: PIT-11 (19), variant "19", the
// namespaces of its root (no "zr" types), the texts, the payer as a subject
// with an address (page-1 fields 10 to 19), the taxpayer at "P_20A", and
// positions P_34 to P_81 read from the page fields: P_34 from the cost-kind
// cells of page 1, P_35 to P_81 from page-2 fields 1 to 47 (field n as
// P_(n + 34)), each group of positions added whole when its test holds.
#pragma once

#include <string_view>

#include "editions/2012/form_tables.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_positions.h"
#include "editions/common/two_page_edeclaration.h"

namespace taxslip::e2012 {

using editions::PrzestrzenNazw;

inline constexpr std::string_view kPouczenie = "";
inline constexpr std::string_view kOswiadczenie =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za uchybienie "
    "obowiązkom płatnika.";

// The root's namespaces, in the order they are set, under the namespace
// base address; a single declaration only.
inline constexpr PrzestrzenNazw kNamespaces[] = {
    // attribute     path
    {"xmlns",     "/wzor/2011/12/12/725/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

using editions::GroupTest;
using editions::PositionGroup;

// Groups 1 to 13, referred to by number below; each tests page-2 fields.
inline constexpr PositionGroup kPositionGroups[] = {
    {GroupTest::AnyAmount, 2, 1,  7},   // 1: P_34 to P_41 (the cost-kind cells do not count)
    {GroupTest::AnyAmount, 2, 8,  10},  // 2
    {GroupTest::AnyAmount, 2, 11, 14},  // 3
    {GroupTest::AnyAmount, 2, 15, 17},  // 4
    {GroupTest::AnyAmount, 2, 18, 20},  // 5
    {GroupTest::AnyAmount, 2, 21, 24},  // 6
    {GroupTest::AnyAmount, 2, 25, 28},  // 7
    {GroupTest::AnyAmount, 2, 29, 32},  // 8
    {GroupTest::AnyAmount, 2, 33, 36},  // 9
    {GroupTest::AnyAmount, 2, 37, 40},  // 10
    {GroupTest::AnyAmount, 2, 41, 42},  // 11
    {GroupTest::AnyAmount, 2, 43, 44},  // 12
    {GroupTest::Always,    2, 45, 47},  // 13: P_79 to P_81
};

using editions::FieldPosition;
using namespace editions::pozycje;

// In the order they are added.
inline constexpr FieldPosition kPositions[] = {
    // P   page field kind  flag   target group
    {34, 1, 36, kWyb, false, true, 1},  // the first non-zero cost-kind cell of 36 to 39
    {35, 2, 1,  kK2,  true,  true, 1},
    {36, 2, 2,  kK2,  false, true, 1},
    {37, 2, 3,  kK2,  true,  true, 1},
    {38, 2, 4,  kK2,  false, true, 1},
    {39, 2, 5,  kKC,  true,  true, 1},
    {40, 2, 6,  kK2,  false, true, 1},
    {41, 2, 7,  kK2,  false, true, 1},
    {42, 2, 8,  kK2,  true,  true, 2},
    {43, 2, 9,  kK2,  true,  true, 2},
    {44, 2, 10, kKC,  true,  true, 2},
    {45, 2, 11, kK2,  true,  true, 3},
    {46, 2, 12, kK2,  true,  true, 3},
    {47, 2, 13, kK2,  false, true, 3},
    {48, 2, 14, kKC,  true,  true, 3},
    {49, 2, 15, kK2,  true,  true, 4},
    {50, 2, 16, kK2,  true,  true, 4},
    {51, 2, 17, kKC,  true,  true, 4},
    {52, 2, 18, kK2,  true,  true, 5},
    {53, 2, 19, kK2,  true,  true, 5},
    {54, 2, 20, kKC,  true,  true, 5},
    {55, 2, 21, kK2,  true,  true, 6},
    {56, 2, 22, kK2,  false, true, 6},
    {57, 2, 23, kK2,  true,  true, 6},
    {58, 2, 24, kKC,  true,  true, 6},
    {59, 2, 25, kK2,  true,  true, 7},
    {60, 2, 26, kK2,  false, true, 7},
    {61, 2, 27, kK2,  true,  true, 7},
    {62, 2, 28, kKC,  true,  true, 7},
    {63, 2, 29, kK2,  true,  true, 8},
    {64, 2, 30, kK2,  false, true, 8},
    {65, 2, 31, kK2,  true,  true, 8},
    {66, 2, 32, kKC,  true,  true, 8},
    {67, 2, 33, kK2,  true,  true, 9},
    {68, 2, 34, kK2,  false, true, 9},
    {69, 2, 35, kK2,  true,  true, 9},
    {70, 2, 36, kKC,  true,  true, 9},
    {71, 2, 37, kK2,  true,  true, 10},
    {72, 2, 38, kK2,  true,  true, 10},
    {73, 2, 39, kK2,  false, true, 10},
    {74, 2, 40, kKC,  true,  true, 10},
    {75, 2, 41, kK2,  true,  true, 11},
    {76, 2, 42, kK2,  false, true, 11},
    {77, 2, 43, kK2,  true,  true, 12},
    {78, 2, 44, kK2,  false, true, 12},
    {79, 2, 45, kK2,  false, true, 13},
    {80, 2, 46, kK2,  false, true, 13},
    {81, 2, 47, kTN,  true,  true, 13},
};

// The whole declaration as the two-page forms' classes take it.
inline constexpr editions::TwoPageDeclaration kDeclaration{
    .formCode = "PIT-11",
    .systemCode = "PIT-11 (19)",
    .taxCode = "PIT",
    .obligationKind = "Z",
    .schemaVersion = "1-0E",
    .variant = "19",
    .purposePosition = "P_6",
    .taxpayerPosition = "P_20A",
    .pouczenie = kPouczenie,
    .oswiadczenie = kOswiadczenie,
    .payerAddressFirst = page1::kPayerAddressFirst,  // the payer's address in page-1 fields 10 to 19
    .namespaces = kNamespaces,
    .positions = kPositions,
    .groups = kPositionGroups,
};

}  // namespace taxslip::e2012
