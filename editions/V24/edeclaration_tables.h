// File: editions/V24/edeclaration_tables.h
//
// Edition V24's e-declaration as data: the codes, schema versions and
// variant of PIT-11 (24) and PIT-11Z (24), the namespaces of its root, the
// page fields it reads (no box map) and the position names of the
// taxpayer's parts, and its positions read from the page fields: P_10 from
// page-1 field 26, P_28 from the cost marks of page-1 fields 46 to 49,
// page-2 field n as P_(n + 28) and page-3 field n as P_(n + 81), each group
// of positions added whole when its test holds.
#pragma once

#include <string_view>

#include "editions/V24/form_tables.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/field_number_forms/income_rows.h"
#include "editions/common/joined_rows.h"

namespace taxslip::v24 {

using editions::NamespaceDecl;

inline constexpr std::string_view kFormCode = "PIT-11";
inline constexpr std::string_view kCollectiveFormCode = "PIT-11Z";
// The system code of both headers; PobierzKodSystemowy of a collective
// declaration answers the second.
inline constexpr std::string_view kSystemCode = "PIT-11 (24)";
inline constexpr std::string_view kCollectiveSystemCode = "PIT-11Z (24)";
inline constexpr std::string_view kSchemaVersion = "1-0E";
inline constexpr std::string_view kCollectiveSchemaVersion = "2-0E";
inline constexpr std::string_view kVariant = "24";
inline constexpr std::string_view kOrdZuSchemaVersion = "2-0E";

// The root's namespaces, in the order they are set, under the namespace
// base address.
inline constexpr NamespaceDecl kNamespaces[] = {
    // attribute     single                       collective
    {"xmlns",     "/wzor/2018/12/06/6319/", "/wzor/2018/12/10/6357/"},
    {"xmlns:tns", "/wzor/2018/12/06/6319/", "/wzor/2018/12/10/6357/"},
    {"xmlns:etd", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/",
                  "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/"},
    {"xmlns:zr",  "/xml/schematy/dziedzinowe/mf/2018/12/03/eD/PITR/",
                  "/xml/schematy/dziedzinowe/mf/2018/12/03/eD/PITR/"},
    {"xmlns:zzu", "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/",
                  "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/"},
};

// The payer's identifier, a person or a firm alike: "etd:" on its element and
// on its children (etd:OsobaFizyczna / etd:NIP, etd:OsobaNiefizyczna / etd:NIP).
inline constexpr editions::PayerPrefixes kPayerPrefixes = editions::kPayerV24;

// Where page 1 keeps each part, and the signer on page 3: the declaration
// reads the form there, the preview writes it back, the page handlers and
// the fill read and write it.
inline constexpr editions::DeclarationPlaces kPlaces = editions::withAddressFrom(
    {
        .year = {.page = 1, .field = 8},
        .office = {.page = 1, .field = 9},
        .purpose = {.page = 1, .field = 10},          // "1" first filing, "2" correction
        .informationNumber = {},
        .payerKind = {.page = 1, .field = 11},        // "1" not a natural person, "2" natural person
        .payerChoice = {.page = 1, .field = 1},       // "0" NIP, "1" PESEL
        .payerNip = {.page = 1, .field = 2},
        .payerPesel = {.page = 1, .field = 3},
        .payerFullName = {.page = 1, .field = 12},
        .payerRegon = {.page = 1, .field = 13},
        .payerName = {.page = 1, .field = 14},        // surname, one blank, first name
        .payerBirthDate = {.page = 1, .field = 15},
        .taxpayerChoice = {.page = 1, .field = 27},
        .taxpayerNip = {.page = 1, .field = 28},
        .taxpayerPesel = {.page = 1, .field = 29},
        .surname = {.page = 1, .field = 33},
        .firstName = {.page = 1, .field = 34},
        .birthDate = {.page = 1, .field = 35},
        .obligationKind = {.page = 1, .field = 26},   // "1" unlimited, "2" limited
        .foreignId = {.page = 1, .field = 30},
        .foreignIdKind = {.page = 1, .field = 31},
        .foreignIdCountry = {.page = 1, .field = 32},
        .costChoice = {.page = 1, .field = 46},       // the four exclusive cost marks 46 to 49
        .greyFields = {.first = {.page = 1, .field = 4}, .count = 4},  // four grey fields
        .referenceNumber = {.page = 1, .field = 4},
        .signerFirstName = {.page = 3, .field = page3::kSigner},
        .signerSurname = {.page = 3, .field = page3::kSignerSurname},
    },
    {.page = 1, .field = 36});  // the address in fields 36 to 45: country .. post office

inline constexpr editions::TaxpayerPositionNames kTaxpayerPositions{
    .obligationKind = "P_10",
    .foreignId = "P_12",
    .foreignIdKind = "P_13",
    .foreignIdCountry = "P_14A",
    .country = "P_18A",
    .street = "P_22",
    .houseNumber = "P_23",
    .flatNumber = "P_24",
    .town = "P_25",
    .postalCode = "P_26",
};

using editions::GroupTest;
using editions::PositionGroup;

// Groups 1 to 18, referred to by number below: rows 1 to 7 as in editions
// 2009 to 2012 (editions/common/field_number_forms/income_rows.h; group 1: P_28 to P_35), then
// this edition's.
inline constexpr PositionGroup kOwnPositionGroups[] = {
    {GroupTest::AnyAmount,    2, 29, 33},   // 8
    {GroupTest::AnyAmount,    2, 34, 37},   // 9
    {GroupTest::AnyAmount,    2, 38, 41},   // 10
    {GroupTest::AnyAmount,    2, 42, 43},   // 11
    {GroupTest::AnyAmount,    2, 44, 45},   // 12
    {GroupTest::Always,       2, 46, 46},   // 13: P_74
    {GroupTest::TextOrAmount, 2, 47, 48},   // 14: P_75, P_76
    {GroupTest::TextOrAmount, 2, 49, 50},   // 15: P_77, P_78
    {GroupTest::TextOrAmount, 2, 51, 52},   // 16: P_79, P_80
    {GroupTest::Always,       2, 53, 53},   // 17: P_81
    {GroupTest::Always,       3, 1,  4},    // 18: P_82 to P_85
};
inline constexpr auto kPositionGroups = editions::joinRows(editions::income_rows::kGroups, kOwnPositionGroups);

using editions::FieldPosition;
using namespace editions::positions;

// In the order they are added.
inline constexpr FieldPosition kPositions[] = {
    // P   page field kind  flag   target group
    {10, 1, 26, kTextNonNeg,true, true,  0},  // the kind of tax obligation, always
    {28, 1, 46, kChoice, false, false, 1},  // the first marked cost cell of 46 to 49
    {29, 2, 1,  kAmount, true,  true,  1},
    {30, 2, 2,  kAmount, false, true,  1},
    {31, 2, 3,  kAmount, true,  true,  1},
    {32, 2, 4,  kAmount, false, true,  1},
    {33, 2, 5,  kWhole,  true,  true,  1},
    {34, 2, 6,  kAmount, false, true,  1},
    {35, 2, 7,  kAmount, false, true,  1},
    {36, 2, 8,  kAmount, true,  true,  2},
    {37, 2, 9,  kAmount, true,  true,  2},
    {38, 2, 10, kWhole,  true,  true,  2},
    {39, 2, 11, kAmount, true,  true,  3},
    {40, 2, 12, kAmount, true,  true,  3},
    {41, 2, 13, kAmount, false, true,  3},
    {42, 2, 14, kWhole,  true,  true,  3},
    {43, 2, 15, kAmount, true,  true,  4},
    {44, 2, 16, kAmount, true,  true,  4},
    {45, 2, 17, kWhole,  true,  true,  4},
    {46, 2, 18, kAmount, true,  true,  5},
    {47, 2, 19, kAmount, true,  true,  5},
    {48, 2, 20, kWhole,  true,  true,  5},
    {49, 2, 21, kAmount, true,  true,  6},
    {50, 2, 22, kAmount, false, true,  6},
    {51, 2, 23, kAmount, true,  true,  6},
    {52, 2, 24, kWhole,  true,  true,  6},
    {53, 2, 25, kAmount, true,  true,  7},
    {54, 2, 26, kAmount, false, true,  7},
    {55, 2, 27, kAmount, true,  true,  7},
    {56, 2, 28, kWhole,  true,  true,  7},
    {57, 2, 29, kAmount, true,  true,  8},
    {58, 2, 30, kAmount, true,  true,  8},
    {59, 2, 31, kWhole,  true,  true,  8},
    {60, 2, 32, kAmount, true,  true,  8},
    {61, 2, 33, kAmount, true,  true,  8},
    {62, 2, 34, kAmount, true,  true,  9},
    {63, 2, 35, kAmount, false, true,  9},
    {64, 2, 36, kAmount, true,  true,  9},
    {65, 2, 37, kWhole,  true,  true,  9},
    {66, 2, 38, kAmount, true,  true,  10},
    {67, 2, 39, kAmount, true,  true,  10},
    {68, 2, 40, kAmount, false, true,  10},
    {69, 2, 41, kWhole,  true,  true,  10},
    {70, 2, 42, kAmount, true,  true,  11},
    {71, 2, 43, kAmount, false, true,  11},
    {72, 2, 44, kAmount, true,  true,  12},
    {73, 2, 45, kAmount, false, true,  12},
    {74, 2, 46, kAmount, false, false, 13},
    {75, 2, 47, kText,   true,  true,  14},
    {76, 2, 48, kAmount, true,  true,  14},
    {77, 2, 49, kText,   true,  true,  15},
    {78, 2, 50, kAmount, true,  true,  15},
    {79, 2, 51, kText,   true,  true,  16},
    {80, 2, 52, kAmount, true,  true,  16},
    {81, 2, 53, kAmount, false, false, 17},
    {82, 3, 1,  kAmount, false, false, 18},
    {83, 3, 2,  kAmount, false, false, 18},
    {84, 3, 3,  kAmount, false, false, 18},
    {85, 3, 4,  kYesNo,  true,  true,  18},
};

}  // namespace taxslip::v24
