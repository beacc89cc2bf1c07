// File: editions/V24/form_tables.h
//
// Edition V24's form as data. Three pages addressed by field number (the
// edition has no box map): page 1 with 49 fields, page 2 with 53, page 3
// with 8, drawn from the templates "PIT11-24-1" to "PIT11-24-3". FormData:
// page-1 field n in slot n, page-2 field n in slot 49 + n, page-3 field n in
// slot 102 + n, ORD-ZU field n in slot 110 + n; slots 123 to 151 belong to
// no field. The stored form goes through the codec under "PIT11" and key
// "24".
#pragma once

#include <array>
#include <string_view>

#include "editions/common/field_number_forms/amount_rules_2015b_to_v24.h"
#include "editions/common/edition.h"
#include "editions/common/exported_names.h"
#include "editions/common/ordzu_copy.h"
#include "editions/common/field_number_forms/page_field_rules.h"

namespace taxslip::v24 {

inline constexpr std::string_view kLabel = "V24";
inline constexpr std::string_view kCodecKey = "24";
inline constexpr double kPit5Wersja = 2019;
inline constexpr int kEntrySlots = 150;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many

inline constexpr std::array<std::string_view, 3> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2",
                                                                 "PIT-11 strona 3"};
inline constexpr int kOrdZuSlotBase = 110;
inline constexpr int kOrdZuFields = 12;

// The fields of page 3 by what they hold.
namespace page3 {
inline constexpr int kYesNo = 4;          // the fill sets "2"
inline constexpr int kSigner = 5;         // the fill: first name, a blank, surname; the preview: first name
inline constexpr int kSignerSurname = 6;  // the fill empties it; the preview: surname
inline constexpr std::array<int, 3> kEmptiedByFill = {6, 7, 8};
}  // namespace page3

// Page-2 fields 1 to 7 (the first row of amounts) decide the cost marks.
inline constexpr int kFirstRowFirst = 1, kFirstRowLast = 7;

using editions::FieldRule;
using editions::FieldRuleKind;
using editions::FieldZeroRow;

// The derived fields and zero-entry flags of page 2 are those of 2015B and
// 2016; the sum field 53 is derived after them.
using editions::amounts_2015b_to_v24::kPage2Rules;
using editions::amounts_2015b_to_v24::kPage2ZeroRows;
inline constexpr FieldRule kPage2Sum[] = {
    {FieldRuleKind::Sum, 53, {46, 48, 50, 52}, {}},
};

// The ORD-ZU attachment's identification from page 1 (the user's fields 11
// and 12 are not copied).
inline constexpr auto kOrdZuCopy = [] {
  using enum editions::OrdZuFrom;
  using P = editions::DeclarationPlaces;
  return std::array<editions::OrdZuCopy, 10>{{
      // attachment  natural person            other payer
      {1,  Field,       &P::payerNip,       Field, &P::payerNip},
      {3,  SurnameOf,   &P::payerName,      Field, &P::payerFullName},
      {4,  FirstNameOf, &P::payerName,      Field, &P::payerFullName},
      {5,  Field,       &P::payerBirthDate, Empty, nullptr},
      {6,  Field,       &P::payerPesel,     Field, &P::payerRegon},
      {2,  Field,       &P::taxpayerNip,    Field, &P::taxpayerNip},
      {7,  Field,       &P::surname,        Field, &P::surname},
      {8,  Field,       &P::firstName,      Field, &P::firstName},
      {9,  Field,       &P::birthDate,      Field, &P::birthDate},
      {10, Field,       &P::taxpayerPesel,  Field, &P::taxpayerPesel},
  }};
}();

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;
inline constexpr std::string_view kPrintEntry = editions::kExportedName<kLabel, editions::Exported::PrintMenu>;

}  // namespace taxslip::v24
