// File: editions/2015A/form_tables.h
//
// Edition 2015A's form as data: the two-page form of variant 21 that serves
// the accounting year 2014. Page 1 has 53 fields, page 2 has 40, drawn from
// the templates "PIT11-21-1" and "PIT11-21-2"; fields are addressed by
// number (there is no box map). FormData: page-1 fields 1 to 49 in slots 1
// to 49 and fields 50 to 53 in slots 130 to 133, page-2 field n in slot
// 50 + n, ORD-ZU field n in slot 103 + n; slots 50, 91 to 103, 119 to 129
// and 134 to 151 belong to no field. The stored form is the runtime's value
// serialisation of those 151 texts; one of fewer slots reads as 151 empty
// ones.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/ordzu_by_field.h"
#include "editions/common/page_field_rules.h"

namespace taxslip::v2015a {

inline constexpr std::string_view kLabel = "2015A";
inline constexpr double kPit5Wersja = 2014;
inline constexpr double kFormWersja = 10;
inline constexpr int kEntrySlots = 150;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many

inline constexpr int kPage1Fields = 53, kPage2Fields = 40;
inline constexpr std::string_view kPage1Template = "PIT11-21-1";
inline constexpr std::string_view kPage2Template = "PIT11-21-2";
inline constexpr std::array<std::string_view, 2> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2"};

// Where the page fields lie in FormData: {first field, last field, slot of
// field n minus n}.
inline constexpr std::array<int, 3> kPage1Slots = {1, 49, 0};
inline constexpr std::array<int, 3> kPage1LateSlots = {50, 53, 80};  // 50 to 53 in 130 to 133
inline constexpr std::array<int, 3> kPage2Slots = {1, 40, 50};
inline constexpr int kOrdZuSlotBase = 103;
inline constexpr int kOrdZuFields = 15;

// The fields of page 1 by what they hold.
namespace page1 {
inline constexpr int kPayerNip = 1;
inline constexpr int kYear = 2;
inline constexpr int kTaxOffice = 3;
inline constexpr int kPurpose = 4;       // "2" a correction
inline constexpr int kPayerKind = 5;     // "1" not a natural person, "2" a natural person
inline constexpr int kFullName = 6;
inline constexpr int kRegon = 7;
inline constexpr std::array<int, 2> kFirmFields = {6, 7};  // shown for a firm, 8 and 9 otherwise
inline constexpr int kPayerName = 8;     // surname, one blank, first name
inline constexpr int kPayerBirth = 9;
inline constexpr int kTaxpayerChoice = 20;  // "0" NIP, "1" PESEL
inline constexpr int kNip = 21;
inline constexpr int kPesel = 22;
inline constexpr int kSurname = 23;
inline constexpr int kFirstName = 24;
inline constexpr int kBirth = 25;
// The address: country, voivodeship, county, commune, street, house, flat,
// town, postal code, post office.
inline constexpr int kCountry = 26, kProvince = 27, kCounty = 28, kCommune = 29, kStreet = 30, kHouse = 31,
                     kFlat = 32, kTown = 33, kPostalCode = 34, kPostOffice = 35;
// The four cells of the cost-kind choice; nothing keeps them exclusive.
inline constexpr int kCostFirst = 36, kCostLast = 39;
inline constexpr int kAmountsFirst = 40, kAmountsLast = 49;
inline constexpr int kReference = 50;    // grey; a previewed declaration's reference number
}  // namespace page1

// The fields of page 2 by what they hold.
namespace page2 {
inline constexpr int kAmountsFirst = 1, kAmountsLast = 37;
inline constexpr int kYesNo = 38;  // the fill sets "2"
inline constexpr int kSignerFirstName = 39;
inline constexpr int kSignerSurname = 40;
}  // namespace page2

// The fill's calls of the change handlers name these fields, which start
// none of the page-1 handler's field-specific steps.
inline constexpr int kFillPage1Field = 49;
inline constexpr int kFillPage2Field = 26;

using editions::FieldRule;
using editions::FieldRuleKind;
using editions::FieldZeroRow;

// The derived fields of page 1, after every processed edit.
inline constexpr FieldRule kPage1Rules[] = {
    // kind                        target  plus            minus
    {FieldRuleKind::Difference,  42, {40, 45, 0, 0},   {41, 46}},
    {FieldRuleKind::Sum,         48, {47, 0, 0, 0},    {}},
};
// The zero-entry flags page 1's handler sets (those of 42 and 43 only the
// reading does).
inline constexpr FieldZeroRow kPage1ZeroRows[] = {
    // fields        sources
    {{47, 0, 0},    {47, 48, 49}},
    {{48, 49, 0},   {47, 0, 0}},
};
// The zero-entry flags of page 1 set when a stored form is read into it.
inline constexpr FieldZeroRow kPage1ReadZeroRows[] = {
    {{42, 43, 0},   {40, 41, 45, 46}},
    {{48, 49, 0},   {47, 0, 0}},
};

// The derived fields of page 2, in the order they run, then the caps of the
// two contribution parts.
inline constexpr FieldRule kPage2Rules[] = {
    {FieldRuleKind::Sum,         2,  {1, 0, 0, 0},     {}},
    {FieldRuleKind::Sum,         6,  {5, 0, 0, 0},     {}},
    {FieldRuleKind::Sum,         9,  {8, 0, 0, 0},     {}},
    {FieldRuleKind::Difference,  13, {11, 0, 0, 0},    {12, 0}},
    {FieldRuleKind::Difference,  17, {15, 0, 0, 0},    {16, 0}},
    {FieldRuleKind::Difference,  20, {19, 22, 0, 0},   {23, 0}},
    {FieldRuleKind::Difference,  26, {24, 0, 0, 0},    {25, 0}},
    {FieldRuleKind::Sum,         29, {28, 0, 0, 0},    {}},
    {FieldRuleKind::CapAtField,  33, {32, 0, 0, 0},    {}},
    {FieldRuleKind::CapAtField,  35, {34, 0, 0, 0},    {}},
};
// The zero-entry flags of page 2, set by its handler and by the reading
// alike.
inline constexpr FieldZeroRow kPage2ZeroRows[] = {
    {{2, 3, 4},     {1, 0, 0}},
    {{6, 7, 0},     {5, 0, 0}},
    {{9, 10, 0},    {8, 0, 0}},
    {{13, 14, 0},   {11, 12, 0}},
    {{17, 18, 0},   {15, 16, 0}},
    {{20, 21, 0},   {19, 22, 23}},
    {{26, 27, 0},   {24, 25, 0}},
    {{29, 30, 31},  {28, 0, 0}},
};

// The ORD-ZU attachment's identification from page 1; the user's fields 3
// and 15 are not copied.
using editions::OrdZuCopy;
using editions::OrdZuFrom;
inline constexpr OrdZuCopy kOrdZuCopy[] = {
    // attachment  natural person                          other payer
    {1,  OrdZuFrom::Text,        0,                   OrdZuFrom::Text,  0,                "0"},
    {2,  OrdZuFrom::Field,       page1::kPayerNip,    OrdZuFrom::Field, page1::kPayerNip},
    {7,  OrdZuFrom::SurnameOf,   page1::kPayerName,   OrdZuFrom::Field, page1::kFullName},
    {8,  OrdZuFrom::FirstNameOf, page1::kPayerName,   OrdZuFrom::Field, page1::kFullName},
    {9,  OrdZuFrom::Field,       page1::kPayerBirth,  OrdZuFrom::Empty, 0},
    {10, OrdZuFrom::Empty,       0,                   OrdZuFrom::Field, page1::kRegon},
    {4,  OrdZuFrom::Text,        0,                   OrdZuFrom::Text,  0,                "1"},
    {5,  OrdZuFrom::Field,       page1::kNip,         OrdZuFrom::Field, page1::kNip},
    {6,  OrdZuFrom::Field,       page1::kPesel,       OrdZuFrom::Field, page1::kPesel},
    {11, OrdZuFrom::Field,       page1::kSurname,     OrdZuFrom::Field, page1::kSurname},
    {12, OrdZuFrom::Field,       page1::kFirstName,   OrdZuFrom::Field, page1::kFirstName},
    {13, OrdZuFrom::Field,       page1::kBirth,       OrdZuFrom::Field, page1::kBirth},
    {14, OrdZuFrom::Empty,       0,                   OrdZuFrom::Empty, 0},
};
// The copy stores attachment fields 1 to this one (slot 118, field 15, only
// an edit of the attachment stores).
inline constexpr int kOrdZuCopyStoresUpTo = 14;

// The exported functions the host's form buttons run; the edition has no
// printing.
inline constexpr std::string_view kUpdateEntry = "AKTUALIZUJPIT112015A";
inline constexpr std::string_view kEDeclarationEntry = "URUCHOMPIT112015AED";

}  // namespace taxslip::v2015a
