// File: editions/2016/edition_2016.cpp
//
// Edition 2016 as data, from its tables (edition_tables.h) and the twins'
// (twins_2015b_2016.h): pages of 47, 50 and no fields, page-1 fields 1 to 43
// in slots 1 to 43 and 44 to 47 in slots 130 to 133, page 2 in slots 45 to
// 94, the ORD-ZU attachment in slots 96 to 110. Not in the library's list
// yet: its e-declaration classes are not built.
#include "editions/2016/edition_2016.h"

#include "editions/2016/edition_tables.h"
#include "editions/common/older_update.h"
#include "editions/common/storage_policy.h"
#include "editions/common/twin_pages.h"

namespace taxslip::e2016 {
namespace {

using editions::Edition;
using editions::PageLayout;
namespace pages = editions::twins_2015b_2016;

constexpr PageLayout kPages[] = {
    {.fields = twins::kPage1Fields, .templateName = kTemplates[0], .slots = twins::kPage1Slots,
     .onChange = pages::page1ChangeBy<pages::CostMarks::MarkedClearsOthers>},
    {.fields = twins::kPage2Fields, .templateName = kTemplates[1], .slots = twins::kPage2Slots,
     .onChange = pages::page2Change},
    {.fields = twins::kPage3Fields, .templateName = kTemplates[2], .slots = {}, .onChange = pages::page3Change},
};

constexpr Edition k2016{
    .label = kLabel,
    .codecKey = "",
    .pit5Wersja = kPit5Wersja,
    .entrySlots = twins::kEntrySlots,
    .formDataSlots = twins::kFormDataSlots,
    .pages = kPages,
    .ordZuSlotBase = kOrdZuSlotBase,
    .ordZuFields = twins::kOrdZuFields,
    .boxMap = {},
    .updateEntry = kUpdateEntry,
    .edeclEntry = kEDeclarationEntry,
    .printEntry = "",
    .showPayerByKind = pages::showPayerFields,
    .keepChoiceConsistent = pages::settleCostMarks,
    .afterRead = pages::afterPagesRead,
    .copyIntoOrdZu = pages::copyIntoOrdZu,
    .updateDialog = editions::older::olderUpdateDialog,
    .fill = editions::older::olderFillEntry,
    .sums = nullptr,
    .lastClearedBox = 0,
    .dialogCallsFillByName = false,
    .okTraceHead = "",
    .printName = {},
    .edeclaration = nullptr,
    .edeclarationClasses = {},
    .edeclarationMenu = false,
    .collectiveDeclarations = false,
    .storage = &editions::kSerialisedVerifiedStorage,
    .olderUpdate = &kUpdate,
};

}  // namespace

const editions::Edition& edition() { return k2016; }

}  // namespace taxslip::e2016
