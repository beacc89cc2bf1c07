// File: editions/2013/edition_2013.cpp
//
// Edition 2013 as data, from its tables (form_tables.h): pages of 53 and 40
// fields: page 1 in FormData slots 1-49 and 130-133, page 2 in 51-90; the ORD-ZU
// attachment in slots 104-118. The pages, the reading and the attachment are
// the two-page forms' (editions/common/two_page_forms/edition_value.h) with the rules of the two-page
// forms with amounts; the dialog and fill are the two-page forms'
// (editions/common/two_page_forms/update.h) with the check boxes of 2015A's dialog, both page handlers run at the
// closing, the host's signer names first; the stored form trimmed on
// reading and verified when written.
#include "editions/2013/edition_2013.h"

#include "editions/2013/edeclaration.h"
#include "editions/2013/form_tables.h"
#include "editions/common/two_page_forms/edition_value.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/two_page_forms/handlers.h"
#include "editions/common/two_page_forms/update.h"

namespace taxslip::e2013 {
namespace {

using editions::Edition;

constexpr auto kPages = editions::twoPageAmountPages(kTemplates);

constexpr editions::one_employee::OneEmployeeUpdate kUpdate = editions::twoPageUpdate({
    .captions = editions::kFiveFieldCaptions2015,
    .page1CopiedFields = kPage1AmountsLast,
    .page2Fields = kPage2Fields,
    .yesNoField = page2::kYesNo,
    .page1HandlerField = kPage1AmountsLast,
    .signer = editions::fill::HostSigner::BothNamesSet,
    .sums = &editions::kTwoPageAmountPaySums,
});

constexpr Edition k2013 = editions::twoPageEdition<kTwoPageRules>({
    .label = kLabel,
    .pit5Wersja = kPit5Wersja,
    .entrySlots = kEntrySlots,
    .formDataSlots = kFormDataSlots,
    .pages = kPages,
    .updateEntry = kUpdateEntry,
    .edeclEntry = kEDeclarationEntry,
    .classes = {EDEKLARACJAPIT112013, EDEKLARACJANAGLOWEKPIT112013, nullptr, nullptr},
    .storage = &editions::kSerialisedVerifiedStorage,
    .layout = &editions::kTwoPageAmountLayout,
    .update = &kUpdate,
    .places = &kPlaces,
    .dialogCaptions = editions::kFiveFieldCaptions2015,
});

}  // namespace

const editions::Edition& edition() { return k2013; }

}  // namespace taxslip::e2013
