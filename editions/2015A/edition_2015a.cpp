// File: editions/2015A/edition_2015a.cpp
//
// Edition 2015A as data, from its tables (form_tables.h): pages of 53 and
// 40 fields, page 1 in FormData slots 1-49 and 130-133, page 2 in 51-90,
// the ORD-ZU attachment in 104-118; the two-page forms' handlers, reading
// and ORD-ZU steps with its rules (pages.h); the runtime's serialisation of
// 151 slots, read back after every write; the five-field update dialog and
// the older editions' fill with its tables (fill_tables.h); its
// e-declaration classes (edeclaration.h), made at once by the e-declaration
// button, without menu, collective declaration or printing.
#include "editions/2015A/edition_2015a.h"

#include "editions/2015A/edeclaration.h"
#include "editions/2015A/fill_tables.h"
#include "editions/2015A/form_tables.h"
#include "editions/2015A/pages.h"
#include "editions/common/older_update.h"
#include "editions/common/storage_policy.h"
#include "editions/common/two_page_handlers.h"

namespace taxslip::v2015a {
namespace {

using editions::Edition;
using editions::PageLayout;

// The handlers address the page fields by number and run their own rules.
constexpr PageLayout kPages[] = {
    {.fields = kPage1Fields,
     .templateName = kPage1Template,
     .slots = {{{kPage1Slots[0], kPage1Slots[1], kPage1Slots[2]},
                {kPage1LateSlots[0], kPage1LateSlots[1], kPage1LateSlots[2]}}},
     .onChange = editions::twoPagePage1<kTwoPageRules>},
    {.fields = kPage2Fields,
     .templateName = kPage2Template,
     .slots = {{{kPage2Slots[0], kPage2Slots[1], kPage2Slots[2]}}},
     .onChange = editions::twoPagePage2<kTwoPageRules>},
};

constexpr Edition k2015A{
    .label = kLabel,
    .codecKey = "",
    .pit5Wersja = kPit5Wersja,
    .entrySlots = kEntrySlots,
    .formDataSlots = kFormDataSlots,
    .pages = kPages,
    .ordZuSlotBase = kOrdZuSlotBase,
    .ordZuFields = kOrdZuFields,
    .boxMap = {},
    .searchesFirstEmployee = false,
    .updateEntry = kUpdateEntry,
    .edeclEntry = kEDeclarationEntry,
    .printEntry = "",
    .showPayerByKind = showPayerFields,
    .afterRead = editions::twoPageRead<kTwoPageRules>,
    .copyIntoOrdZu = editions::twoPageCopyIntoOrdZu,
    .ordZuChange = editions::twoPageOrdZuChange,
    .updateDialog = editions::older::olderUpdateDialog,
    .fill = editions::older::olderFillEntry,
    .sums = nullptr,
    .lastClearedBox = 0,
    .dialogCallsFillByName = true,
    .okTraceHead = "",
    .dialog = editions::fiveFieldDialogTexts(editions::kFiveFieldCaptions2015),
    .printName = {},
    .edeclaration = nullptr,
    .edeclarationClasses = {EDEKLARACJAPIT112015A, EDEKLARACJANAGLOWEKPIT112015A, nullptr, registerTemplates},
    .edeclarationMenu = false,
    .collectiveDeclarations = false,
    .storage = &editions::kSerialisedVerifiedStorage,
    .olderUpdate = &kUpdate,
};

}  // namespace

const editions::Edition& edition() { return k2015A; }

}  // namespace taxslip::v2015a
