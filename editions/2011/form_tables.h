// File: editions/2011/form_tables.h
//
// Edition 2011's form as data (accounting year 2011): edition 2009's form
// with one year field (2) where 2009 holds the period from and to, so every
// page-1 field from 2009's field 4 on is one lower: page 1 with 46 fields,
// page 2 with 49, drawn from "PIT11-18-1" and "PIT11-18-2". FormData: page-1
// fields 1 to 46 packed into slots 1 to 42 but for fields 4, 9, 10 and 32,
// kept in slots 100 to 103 (slot 43 is unused); page 2 and the ORD-ZU
// attachment as in 2009. The header carries the year, variant 18 with schema
// version "1-0", and page-2 field n is position n + 34.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/captioned_forms/form.h"
#include "editions/common/exported_names.h"

namespace taxslip::e2011 {

using namespace editions::captioned;

inline constexpr std::string_view kLabel = "2011";
inline constexpr double kPit5Wersja = 2011;
inline constexpr std::array<std::string_view, 2> kTemplates = {"PIT11-18-1", "PIT11-18-2"};

inline constexpr FieldSlots kPage1Slots[] = {
    // fields   first slot
    {1,  3,  1},
    {4,  4,  100},
    {5,  8,  4},
    {9,  9,  101},
    {10, 10, 102},
    {11, 31, 8},
    {32, 32, 103},
    {33, 46, 29},
};

// Where page 1 keeps each part.
inline constexpr editions::DeclarationPlaces kPlaces = editions::withAddressFrom(
    {
        .year = {.page = 1, .field = 2},
        .office = {.page = 1, .field = 3},
        .purpose = {.page = 1, .field = 4},
        .payerKind = {.page = 1, .field = 7},
        .payerNip = {.page = 1, .field = 1},
        .payerPesel = {.page = 1, .field = 15},
        .payerFullName = {.page = 1, .field = 11},
        .payerRegon = {.page = 1, .field = 14},
        .payerName = {.page = 1, .field = 12},
        .payerBirthDate = {.page = 1, .field = 13},
        .payerAddress = {.first = {.page = 1, .field = 18}, .count = 10},
        .taxpayerNip = {.page = 1, .field = 28},
        .taxpayerPesel = {.page = 1, .field = 32},
        .surname = {.page = 1, .field = 29},
        .firstName = {.page = 1, .field = 30},
        .birthDate = {.page = 1, .field = 31},
        .costChoice = {.page = 1, .field = 43},
        .signerFirstName = {.page = 2, .field = 48},
        .signerSurname = {.page = 2, .field = 49},
    },
    {.page = 1, .field = 33});

inline constexpr Caption kCaptions[] = {
    {5,  kIdentificationCaption},
    {6,  kIdentificationCaption},
    {8,  "8. Nazwa pełna, REGON */ Nazwisko, pierwsze imię, data urodzenia, PESEL **"},
    {9,  "8. Nazwa pełna, REGON */ Nazwisko, pierwsze imię, data urodzenia, PESEL **"},
    {10, kPersonOnlyCaption},
    {16, kAddressCaption},
    {17, kAddressCaption},
};

// Edition 2009's payer block, each field one lower.
inline constexpr PayerKinds kPayerKinds[] = {
    // field firm person
    {5,  -1, -2},
    {6,  -2, -1},
    {8,  -1, -2},
    {9,  -2, -1},
    {10, -2, -1},
    {11, 0,  -2},
    {12, -2, 0},
    {13, -2, 4},
    {14, 0,  -2},
    {15, -2, 0},
    {16, -1, -2},
    {17, -2, -1},
};

inline constexpr CaptionedForm kForm{
    .label = kLabel,
    .period = PeriodField::Year,
    .page1Fields = 46,
    .page2Fields = 49,
    .page1Slots = kPage1Slots,
    .places = &kPlaces,
    .captions = kCaptions,
    .payerKinds = kPayerKinds,
    .declaration =
        {
            .systemCode = "PIT-11 (18)",
            .schemaVersion = "1-0",
            .variant = "18",
            .purposePosition = "P_6",
            .periodFromPosition = "",
            .periodToPosition = "",
            .schemaPath = "/Repozytorium/Deklaracje/PIT/PIT-11(18)_v1-1.xsd",
            .positionBase = 34,
        },
};

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;

}  // namespace taxslip::e2011
