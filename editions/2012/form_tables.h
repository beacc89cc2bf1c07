// File: editions/2012/form_tables.h
//
// Edition 2012's form as data (accounting year 2012). Two pages addressed
// by field number (no box map): page 1 with 39 fields, the identification
// only (the payer with an address), page 2 with 49, every row of amounts,
// the contributions and the signer, drawn from the templates "PIT11-19-1"
// and "PIT11-19-2". FormData: page-1 field n in slot n, page-2 field n in
// slot 50 + n, ORD-ZU field n in slot 103 + n; slots 40 to 50, 100 to 103
// and 119 to 151 belong to no field. The stored form is the runtime's
// serialisation of FormData, read without trimming and written once.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/field_number_forms/amount_page_2009_to_2012.h"
#include "editions/common/exported_names.h"
#include "editions/common/two_page_forms/form.h"

namespace taxslip::e2012 {

inline constexpr std::string_view kLabel = "2012";
inline constexpr double kPit5Wersja = 2012;
inline constexpr double kFormWersja = 10;
inline constexpr int kEntrySlots = 100;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many

inline constexpr int kPage1Fields = 39, kPage2Fields = 49;
inline constexpr std::array<std::string_view, 2> kTemplates = {"PIT11-19-1", "PIT11-19-2"};
inline constexpr std::array<std::string_view, 2> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2"};

// FormData slots of the pages' fields: field n in slot base + n.
inline constexpr int kPage1SlotBase = 0;   // fields 1 to 39
inline constexpr int kPage2SlotBase = 50;  // fields 1 to 49

// The fields of page 2 by what they hold.
namespace page2 {
inline constexpr int kSocial = 41, kHealth = 43;
inline constexpr int kYesNo = 47;                      // the fill sets "2"
inline constexpr int kSignerFirstName = 48;  // the surname in the next field
inline constexpr int kAmountsFirst = 1, kAmountsLast = 46;
}  // namespace page2

// Where page 1 keeps each part: those of every two-page form, the payer's
// address and the signer on page 2.
inline constexpr editions::DeclarationPlaces kPlaces = [] {
  editions::DeclarationPlaces p = editions::twoPagePlacesSignedAt(page2::kSignerFirstName);
  p.payerAddress = {.first = {.page = 1, .field = 10}, .count = 10};
  return p;
}();

// The derived fields and zero-entry flags of page 2 are those of editions
// 2009 and 2011 (editions/common/field_number_forms/amount_page_2009_to_2012.h); page 1 has none.
using editions::page2_2009_to_2012::kPage2Rules;
using editions::page2_2009_to_2012::kPage2ZeroRows;

// What the two-page forms' handlers and reading run with: page 1 (no rules)
// switches the taxpayer's NIP/PESEL before its one change check.
inline constexpr editions::TwoPageRules kTwoPageRules{
    .page1Rules = {},
    .page1ZeroRows = {},
    .page1ReadZeroRows = {},
    .page2Rules = kPage2Rules,
    .page2ZeroRows = kPage2ZeroRows,
    .page1SwitchesBeforeCheck = true,
};

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;

}  // namespace taxslip::e2012
