// File: editions/2012/edition_2012.cpp
//
// Edition 2012 as data, from its tables (form_tables.h): pages of 39 and 49
// fields: page 1 in FormData slots 1-39, page 2 in 51-99; the ORD-ZU
// attachment in slots 104-118. The pages, the reading and the attachment are
// the two-page forms' (editions/common/two_page_forms/edition_value.h) with its rules; the dialog and
// fill are the two-page forms' (editions/common/two_page_forms/update.h) with its dialog texts,
// the payer's address in page-1 fields 10 to 19, page 2's handler alone at
// the closing, the paying partner as the signer; the stored form read as
// stored and written once.
#include "editions/2012/edition_2012.h"

#include "editions/2012/dialog_texts.h"
#include "editions/2012/edeclaration.h"
#include "editions/2012/form_tables.h"
#include "editions/2012/pay_sums.h"
#include "editions/common/two_page_forms/edition_value.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/stored_form/stored_layout.h"
#include "editions/common/two_page_forms/handlers.h"
#include "editions/common/two_page_forms/update.h"

namespace taxslip::e2012 {
namespace {

using editions::Edition;
using editions::PageLayout;

constexpr PageLayout kPages[] = {
    {.fields = kPage1Fields,
     .templateName = kTemplates[0],
     .slots = {{{1, kPage1Fields, kPage1SlotBase}}},
     .onChange = editions::twoPagePage1<kTwoPageRules>},
    {.fields = kPage2Fields,
     .templateName = kTemplates[1],
     .slots = {{{1, kPage2Fields, kPage2SlotBase}}},
     .onChange = editions::twoPagePage2<kTwoPageRules>},
};

constexpr editions::one_employee::OneEmployeeUpdate kUpdate = editions::twoPageUpdate({
    .captions = kDialogCaptions,
    .page1CopiedFields = kPage1Fields,
    .page2Fields = kPage2Fields,
    .yesNoField = page2::kYesNo,
    .page1HandlerField = 0,
    .signer = editions::fill::HostSigner::Never,
    .sums = &kPaySums,
});

// The layout mark "2012", numbers in the slots of page 2's amounts, and its
// yes/no choice; no text where no field lies (the layout's one edition).
constexpr editions::SlotCheck kSlotChecks[] = {
    {kPage2SlotBase + page2::kAmountsFirst, kPage2SlotBase + page2::kAmountsLast, editions::SlotKind::Amount},
    {kPage2SlotBase + page2::kYesNo, kPage2SlotBase + page2::kYesNo, editions::SlotKind::Choice},
};
constexpr editions::StoredLayout kStoredLayout{.name = kLabel, .checks = kSlotChecks, .unusedSlotsEmpty = true};

constexpr Edition k2012 = editions::twoPageEdition<kTwoPageRules>({
    .label = kLabel,
    .pit5Wersja = kPit5Wersja,
    .entrySlots = kEntrySlots,
    .formDataSlots = kFormDataSlots,
    .pages = kPages,
    .updateEntry = kUpdateEntry,
    .edeclEntry = kEDeclarationEntry,
    .classes = {EDEKLARACJAPIT112012, EDEKLARACJANAGLOWEKPIT112012, nullptr, nullptr},
    .storage = &editions::kSerialisedSingleWriteStorage,
    .layout = &kStoredLayout,
    .update = &kUpdate,
    .places = &kPlaces,
    .dialogCaptions = kDialogCaptions,
});

}  // namespace

const editions::Edition& edition() { return k2012; }

}  // namespace taxslip::e2012
