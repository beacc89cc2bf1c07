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
#include "editions/common/field_number_forms/single_declaration.h"

namespace taxslip::e2012 {

using editions::NamespaceDecl;

inline constexpr std::string_view kNote = "";
inline constexpr std::string_view kStatement =
    "Oświadczam, że są mi znane przepisy Kodeksu karnego skarbowego o odpowiedzialności za uchybienie "
    "obowiązkom płatnika.";

// The root's namespaces, in the order they are set, under the namespace
// base address; a single declaration only.
inline constexpr NamespaceDecl kNamespaces[] = {
    // attribute     path
    {"xmlns",     "/wzor/2011/12/12/725/", ""},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/", ""},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/", ""},
};

// Groups 1 to 13 of page-2 fields, referred to by number below, as 2009's
// and 2011's (group 1: P_34 to P_41, the cost-kind cells do not count; group
// 13: P_79 to P_81).
using editions::page2_2009_to_2012::kPositionGroups;

using editions::FieldPosition;
using namespace editions::positions;

// In the order they are added.
inline constexpr FieldPosition kPositions[] = {
    // P   page field kind  flag   target group
    // The first non-zero of the four cost-kind cells.
    {34, kPlaces.costChoice.page, kPlaces.costChoice.field, kChoice, false, true, 1},
    {35, 2, 1,  kAmount, true,  true, 1},
    {36, 2, 2,  kAmount, false, true, 1},
    {37, 2, 3,  kAmount, true,  true, 1},
    {38, 2, 4,  kAmount, false, true, 1},
    {39, 2, 5,  kWhole,  true,  true, 1},
    {40, 2, 6,  kAmount, false, true, 1},
    {41, 2, 7,  kAmount, false, true, 1},
    {42, 2, 8,  kAmount, true,  true, 2},
    {43, 2, 9,  kAmount, true,  true, 2},
    {44, 2, 10, kWhole,  true,  true, 2},
    {45, 2, 11, kAmount, true,  true, 3},
    {46, 2, 12, kAmount, true,  true, 3},
    {47, 2, 13, kAmount, false, true, 3},
    {48, 2, 14, kWhole,  true,  true, 3},
    {49, 2, 15, kAmount, true,  true, 4},
    {50, 2, 16, kAmount, true,  true, 4},
    {51, 2, 17, kWhole,  true,  true, 4},
    {52, 2, 18, kAmount, true,  true, 5},
    {53, 2, 19, kAmount, true,  true, 5},
    {54, 2, 20, kWhole,  true,  true, 5},
    {55, 2, 21, kAmount, true,  true, 6},
    {56, 2, 22, kAmount, false, true, 6},
    {57, 2, 23, kAmount, true,  true, 6},
    {58, 2, 24, kWhole,  true,  true, 6},
    {59, 2, 25, kAmount, true,  true, 7},
    {60, 2, 26, kAmount, false, true, 7},
    {61, 2, 27, kAmount, true,  true, 7},
    {62, 2, 28, kWhole,  true,  true, 7},
    {63, 2, 29, kAmount, true,  true, 8},
    {64, 2, 30, kAmount, false, true, 8},
    {65, 2, 31, kAmount, true,  true, 8},
    {66, 2, 32, kWhole,  true,  true, 8},
    {67, 2, 33, kAmount, true,  true, 9},
    {68, 2, 34, kAmount, false, true, 9},
    {69, 2, 35, kAmount, true,  true, 9},
    {70, 2, 36, kWhole,  true,  true, 9},
    {71, 2, 37, kAmount, true,  true, 10},
    {72, 2, 38, kAmount, true,  true, 10},
    {73, 2, 39, kAmount, false, true, 10},
    {74, 2, 40, kWhole,  true,  true, 10},
    {75, 2, 41, kAmount, true,  true, 11},
    {76, 2, 42, kAmount, false, true, 11},
    {77, 2, 43, kAmount, true,  true, 12},
    {78, 2, 44, kAmount, false, true, 12},
    {79, 2, 45, kAmount, false, true, 13},
    {80, 2, 46, kAmount, false, true, 13},
    {81, 2, 47, kYesNo,  true,  true, 13},
};

// The whole declaration as the declaration by page field takes it.
inline constexpr editions::FieldDeclaration kDeclaration{
    .formCode = "PIT-11",
    .systemCode = "PIT-11 (19)",
    .taxCode = "PIT",
    .obligationKind = "Z",
    .schemaVersion = "1-0E",
    .variant = "19",
    .purposePosition = "P_6",
    .taxpayerPosition = "P_20A",
    .note = kNote,
    .statement = kStatement,
    .places = &kPlaces,  // with the payer's address
    .namespaces = kNamespaces,
    .positions = kPositions,
    .groups = kPositionGroups,
};

}  // namespace taxslip::e2012
