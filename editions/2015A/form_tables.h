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

#include "editions/common/exported_names.h"
#include "editions/common/two_page_forms/amounts.h"
#include "editions/common/two_page_forms/form.h"

namespace taxslip::e2015a {

inline constexpr std::string_view kLabel = "2015A";
inline constexpr double kPit5Wersja = 2014;
inline constexpr double kFormWersja = 10;
inline constexpr int kEntrySlots = 150;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many

// The pages are those of the two-page forms with amounts (twoPageAmountPages).
inline constexpr int kPage1Fields = editions::kTwoPageAmountPage1Fields;
inline constexpr int kPage2Fields = editions::kTwoPageAmountPage2Fields;
inline constexpr std::array<std::string_view, 2> kTemplates = {"PIT11-21-1", "PIT11-21-2"};
inline constexpr std::array<std::string_view, 2> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2"};

inline constexpr int kOrdZuSlotBase = 103;
inline constexpr int kOrdZuFields = 15;

// The fields of page 2 by what they hold.
namespace page2 {
inline constexpr int kAmountsFirst = 1, kAmountsLast = 37;
inline constexpr int kYesNo = 38;  // the fill sets "2"
inline constexpr int kSignerFirstName = 39;  // the surname in the next field
}  // namespace page2

// Where page 1 keeps each part: those of every two-page form, the reference
// number, and the signer on page 2.
inline constexpr editions::DeclarationPlaces kPlaces = [] {
  editions::DeclarationPlaces p = editions::twoPagePlacesSignedAt(page2::kSignerFirstName);
  p.referenceNumber = {.page = 1, .field = 50};  // grey
  return p;
}();

// The fill's calls of the change handlers name these fields, which start
// none of the page-1 handler's field-specific steps.
inline constexpr int kFillPage1Field = 49;
inline constexpr int kFillPage2Field = 26;

// The pages' derived fields and zero-entry flags are those of the two-page
// forms with amounts (editions/common/two_page_forms/amounts.h), the ORD-ZU copy
// that of every two-page form (editions/common/two_page_forms/form.h).

// The exported functions the host's form buttons run; the edition has no
// printing.
inline constexpr std::string_view kUpdateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>;
inline constexpr std::string_view kEDeclarationEntry =
    editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>;

}  // namespace taxslip::e2015a
