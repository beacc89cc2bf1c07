// File: editions/2013/form_tables.h
//
// Edition 2013's form as data (accounting year 2013, and 2014 while today's
// date lies before 2014). Two pages addressed by field number (no box map):
// page 1 with 53 fields, the identification and the first two rows of
// amounts, page 2 with 40, the other rows, the contributions and the
// signer, drawn from the templates "PIT11-20-1" and "PIT11-20-2". FormData:
// page-1 fields 1 to 49 in slots 1 to 49 and 50 to 53 in 130 to 133, page-2
// field n in slot 50 + n, ORD-ZU field n in slot 103 + n; slots 50, 91 to
// 103, 119 to 129 and 134 to 151 belong to no field. The stored form is the
// runtime's serialisation of FormData, trimmed on reading and verified by
// reading it back when written.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/exported_names.h"
#include "editions/common/two_page_forms/amounts.h"
#include "editions/common/two_page_forms/form.h"

namespace taxslip::e2013 {

inline constexpr std::string_view kLabel = "2013";
inline constexpr double kPit5Wersja = 2013;
inline constexpr double kFormWersja = 10;
inline constexpr int kEntrySlots = 150;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many
// The accounting year whose form this edition opens only while today's date
// lies in an earlier year.
inline constexpr double kNextYear = 2014;

// The pages are those of the two-page forms with amounts (twoPageAmountPages).
inline constexpr int kPage1Fields = editions::kTwoPageAmountPage1Fields;
inline constexpr int kPage2Fields = editions::kTwoPageAmountPage2Fields;
inline constexpr std::array<std::string_view, 2> kTemplates = {"PIT11-20-1", "PIT11-20-2"};
inline constexpr std::array<std::string_view, 2> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2"};

// Page 1's first two rows of amounts, after the parts of every two-page
// form (kPlaces).
inline constexpr int kPage1AmountsFirst = 40, kPage1AmountsLast = 49;

// The fields of page 2 by what they hold.
namespace page2 {
inline constexpr int kSocial = 32, kHealth = 34;
inline constexpr int kYesNo = 38;                      // the fill sets "2"
inline constexpr int kSignerFirstName = 39;  // the surname in the next field
inline constexpr int kAmountsFirst = 1, kAmountsLast = 37;
}  // namespace page2

// Where page 1 keeps each part: those of every two-page form, and the signer
// on page 2.
inline constexpr editions::DeclarationPlaces kPlaces = editions::twoPagePlacesSignedAt(page2::kSignerFirstName);

// The pages' derived fields, zero-entry flags and change checks are those of
// the two-page forms with amounts, which 2015A shares
// (editions/common/two_page_forms/amounts.h).
inline constexpr const editions::TwoPageRules& kTwoPageRules = editions::kTwoPageAmountRules;

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;

}  // namespace taxslip::e2013
