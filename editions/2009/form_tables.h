// File: editions/2009/form_tables.h
//
// Edition 2009's form as data (accounting years up to 2010). Two pages
// addressed by field number: page 1 with 47 fields, page 2 with 49, drawn
// from the templates "PIT11-17-1" and "PIT11-17-2". Page 1 holds the period
// from and to in fields 2 and 3. FormData: page-1 fields 1 to 47 packed into
// slots 1 to 43 but for fields 5, 10, 11 and 33, kept in slots 100 to 103;
// page-2 field n in slot 50 + n; the ORD-ZU attachment in slots 104 to 113
// and 118 to 122.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/captioned_forms/form.h"
#include "editions/common/exported_names.h"

namespace taxslip::e2009 {

using namespace editions::captioned;

inline constexpr std::string_view kLabel = "2009";
inline constexpr double kPit5Wersja = 2009;
inline constexpr std::array<std::string_view, 2> kTemplates = {"PIT11-17-1", "PIT11-17-2"};

inline constexpr FieldSlots kPage1Slots[] = {
    // fields   first slot
    {1,  4,  1},
    {5,  5,  100},
    {6,  9,  5},
    {10, 10, 101},
    {11, 11, 102},
    {12, 32, 9},
    {33, 33, 103},
    {34, 47, 30},
};

// Where page 1 keeps each part.
inline constexpr editions::DeclarationPlaces kPlaces = editions::withAddressFrom(
    {
        .year = {.page = 1, .field = 2},
        .periodTo = {.page = 1, .field = 3},
        .office = {.page = 1, .field = 4},
        .purpose = {.page = 1, .field = 5},
        .payerKind = {.page = 1, .field = 8},
        .payerNip = {.page = 1, .field = 1},
        .payerPesel = {.page = 1, .field = 16},
        .payerFullName = {.page = 1, .field = 12},
        .payerRegon = {.page = 1, .field = 15},
        .payerName = {.page = 1, .field = 13},
        .payerBirthDate = {.page = 1, .field = 14},
        .payerAddress = {.first = {.page = 1, .field = 19}, .count = 10},
        .taxpayerNip = {.page = 1, .field = 29},
        .taxpayerPesel = {.page = 1, .field = 33},
        .surname = {.page = 1, .field = 30},
        .firstName = {.page = 1, .field = 31},
        .birthDate = {.page = 1, .field = 32},
        .costChoice = {.page = 1, .field = 44},
        .signerFirstName = {.page = 2, .field = 48},
        .signerSurname = {.page = 2, .field = 49},
    },
    {.page = 1, .field = 34});

inline constexpr Caption kCaptions[] = {
    {6,  kIdentificationCaption},
    {7,  kIdentificationCaption},
    {9,  "9. Nazwa pełna, REGON */ Nazwisko, pierwsze imię, data urodzenia, PESEL **"},
    {10, "9. Nazwa pełna, REGON */ Nazwisko, pierwsze imię, data urodzenia, PESEL **"},
    {11, kPersonOnlyCaption},
    {17, kAddressCaption},
    {18, kAddressCaption},
};

// The payer block by payer kind: a firm shows its full name and REGON and
// the firm copies of the captions, a natural person the name, the birth date
// as a date field, the PESEL, field 11 and the person copies.
inline constexpr PayerKinds kPayerKinds[] = {
    // field firm person
    {6,  -1, -2},
    {7,  -2, -1},
    {9,  -1, -2},
    {10, -2, -1},
    {11, -2, -1},
    {12, 0,  -2},
    {13, -2, 0},
    {14, -2, 4},
    {15, 0,  -2},
    {16, -2, 0},
    {17, -1, -2},
    {18, -2, -1},
};

inline constexpr CaptionedForm kForm{
    .label = kLabel,
    .period = PeriodField::FromTo,
    .page1Fields = 47,
    .page2Fields = 49,
    .page1Slots = kPage1Slots,
    .places = &kPlaces,
    .captions = kCaptions,
    .payerKinds = kPayerKinds,
    .declaration =
        {
            .systemCode = "PIT-11 (17)",
            .schemaVersion = "",
            .variant = "17",
            .purposePosition = "P_7",
            .periodFromPosition = "P_4",
            .periodToPosition = "P_5",
            .schemaPath = "/Repozytorium/Deklaracje/PIT/PIT-11(17)_v1-1.xsd",
            .positionBase = 35,
        },
};

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;

}  // namespace taxslip::e2009
