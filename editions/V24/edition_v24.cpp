// File: editions/V24/edition_v24.cpp
//
// Edition V24 as data, from its tables (form_tables.h): pages of 49, 53 and
// 8 fields in FormData slots 1-49, 50-102 and 103-110, the ORD-ZU
// attachment in slots 111-122; slots 123-151 belong to no field.
#include "editions/V24/edition_v24.h"

#include "editions/V24/dialog_texts.h"
#include "editions/V24/edeclaration.h"
#include "editions/V24/edeclaration_tables.h"
#include "editions/V24/fill.h"
#include "editions/V24/form_tables.h"
#include "editions/V24/page_handlers.h"

namespace taxslip::v24 {
namespace {

using editions::Edition;
using editions::PageLayout;

// The handlers address the page fields by number and run their own rules.
constexpr PageLayout kPages[] = {
    {.fields = 49, .templateName = "PIT11-24-1", .slots = {{{1, 49, 0}}}, .onChange = page1Change},
    {.fields = 53, .templateName = "PIT11-24-2", .slots = {{{1, 53, 49}}}, .onChange = page2Change},
    {.fields = 8, .templateName = "PIT11-24-3", .slots = {{{1, 8, 102}}}, .onChange = page3Change},
};

constexpr Edition kV24{
    .label = kLabel,
    .codecKey = kCodecKey,
    .pit5Wersja = kPit5Wersja,
    .entrySlots = kEntrySlots,
    .formDataSlots = kFormDataSlots,
    .pages = kPages,
    .ordZuSlotBase = kOrdZuSlotBase,
    .ordZuFields = kOrdZuFields,
    .boxMap = {},
    .places = &kPlaces,
    .updateEntry = kUpdateEntry,
    .edeclEntry = kEDeclarationEntry,
    .printEntry = kPrintEntry,
    .showPayerByKind = showPayerFields,
    .keepChoiceConsistent = settleCostMarks,
    .afterRead = afterPagesRead,
    .copyIntoOrdZu = copyIntoOrdZu,
    .fill = fillFromPayroll,
    .sums = nullptr,
    .chooser = true,
    .lastClearedBox = 0,
    .dialogCallsFillByName = true,
    .okTraceHead = kOkTraceHead,
    .dialog = {.title = "Aktualizacja",
               .employeeLabel = "Pracownik",
               .manyItem = "<wielu>",
               .chooseMany = "Wybierz wielu",
               .partnerLabel = "Płatnik podatku",
               .december = kDecemberCaption,
               .decemberHelp = kDecemberHelp,
               .merge = kMergeCaption,
               .mergeHelp = kMergeHelp,
               .payRule = "Wypłata",
               .allSameNip = kSameNipCaption,
               .allAnyNip = kAnyNipCaption,
               .allBusinessesHelp = kAllBusinessesHelp},
    // The many-employee print names each form " surname first-name NIP".
    .printName = {kPlaces.surname, kPlaces.firstName, kPlaces.taxpayerNip},
    .edeclaration = &kEDeclaration,
    .edeclarationClasses = {EDEKLARACJAPIT11V24, EDEKLARACJANAGLOWEKPIT11V24,
                            EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V24, registerTemplates},
    .edeclarationUnavailable = "",
    .edeclarationMenu = true,
};

}  // namespace

const editions::Edition& edition() { return kV24; }

}  // namespace taxslip::v24
