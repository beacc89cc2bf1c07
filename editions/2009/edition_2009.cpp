// File: editions/2009/edition_2009.cpp
//
// Edition 2009 as data, from its tables (form_tables.h): two pages of 47
// and 49 fields by field number, no box map, the reading, ORD-ZU steps and
// fill of editions 2009 and 2011 (editions/common/early_form_edition.h), the
// single e-declaration without a menu, no printing and no chooser.
#include "editions/2009/edition_2009.h"

#include "editions/2009/edeclaration.h"
#include "editions/2009/form_tables.h"
#include "editions/common/early_form_edition.h"

namespace taxslip::ed2009 {
namespace {

using namespace editions;
using namespace editions::early;

constexpr PageLayout kPageLayouts[] = {
    {.fields = kForm.page1Fields, .templateName = kTemplates[0], .slots = slotRangesOf(kPage1Slots),
     .onChange = earlyPage1Change<kForm>},
    {.fields = kForm.page2Fields, .templateName = kTemplates[1], .slots = kPage2SlotRanges,
     .onChange = earlyPage2Change},
};

constexpr Edition kEdition{
    .label = kLabel,
    .codecKey = "",
    .pit5Wersja = kPit5Wersja,
    .entrySlots = kFormDataSlots,
    .formDataSlots = kFormDataSlots,
    .pages = kPageLayouts,
    .ordZuSlotBase = 0,
    .ordZuFields = 0,
    .boxMap = {},
    .searchesFirstEmployee = false,
    .updateEntry = kUpdateEntry,
    .edeclEntry = kEDeclarationEntry,
    .printEntry = "",
    .afterRead = earlyAfterRead<kForm>,
    .copyIntoOrdZu = earlyCopyIntoOrdZu<kForm>,
    .fillOrdZu = earlyFillOrdZu,
    .ordZuChange = earlyOrdZuChange,
    .fill = earlyFill<kForm>,
    .sums = nullptr,
    .lastClearedBox = 0,
    .dialogCallsFillByName = true,
    .okTraceHead = "",
    .printName = {},
    .edeclaration = nullptr,
    .edeclarationClasses = {EDEKLARACJAPIT112009, EDEKLARACJANAGLOWEKPIT112009, nullptr, nullptr},
};

}  // namespace

const Edition& edition() { return kEdition; }

}  // namespace taxslip::ed2009
