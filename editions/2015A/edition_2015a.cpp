// File: editions/2015A/edition_2015a.cpp
//
// Edition 2015A as data, from its tables (form_tables.h): pages of 53 and
// 40 fields, page 1 in FormData slots 1-49 and 130-133, page 2 in 51-90,
// the ORD-ZU attachment in 104-118; a two-page form (editions/common/two_page_forms/edition_value.h)
// with the rules of the two-page forms with amounts, the runtime's
// serialisation of 151 slots read back after every write, the two-page
// forms' dialog and fill (fill_tables.h), its payer-field rule (pages.h) and
// its e-declaration classes (edeclaration.h), made at once by the
// e-declaration button, without menu, collective declaration or printing.
#include "editions/2015A/edition_2015a.h"

#include "editions/2015A/edeclaration.h"
#include "editions/2015A/fill_tables.h"
#include "editions/2015A/form_tables.h"
#include "editions/2015A/pages.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/two_page_forms/amounts.h"
#include "editions/common/two_page_forms/edition_value.h"
#include "editions/common/two_page_forms/handlers.h"

namespace taxslip::e2015a {
namespace {

using editions::Edition;

constexpr auto kPages = editions::twoPageAmountPages(kTemplates);

constexpr Edition k2015A = editions::twoPageEdition<editions::kTwoPageAmountRules>({
    .label = kLabel,
    .pit5Wersja = kPit5Wersja,
    .entrySlots = kEntrySlots,
    .formDataSlots = kFormDataSlots,
    .pages = kPages,
    .updateEntry = kUpdateEntry,
    .edeclEntry = kEDeclarationEntry,
    .classes = {EDEKLARACJAPIT112015A, EDEKLARACJANAGLOWEKPIT112015A, nullptr, registerTemplates},
    .storage = &editions::kSerialisedVerifiedStorage,
    .layout = &editions::kTwoPageAmountLayout,
    .update = &kUpdate,
    .places = &kPlaces,
    .dialogCaptions = editions::kFiveFieldCaptions2015,
    .showPayerByKind = showPayerFields,
});

}  // namespace

const editions::Edition& edition() { return k2015A; }

}  // namespace taxslip::e2015a
