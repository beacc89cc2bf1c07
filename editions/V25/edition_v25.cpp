// File: editions/V25/edition_v25.cpp
//
// Edition V25 as data. Page 2 has 54 fields (boxes 29 to 82, the sum of the
// exempt incomes in box 82 last), page 3 has 11 (boxes 83 to 91). Pages 2 and
// 3 are not chained: boxes 83 and 86 follow page-3 edits only.
//
// FormData: the window entry empties 150 slots; a read leaves 151. Page-1
// field i in slot i, page-2 field i in slot 38 + i, page-3 field i in slot
// 92 + i, ORD-ZU field i in slot 110 + i; slots 104-110 and 123-151 belong to
// no field. A stored form of fewer than 151 slots is read with its slots kept
// and padded, so that the next save keeps what it held.
#include "editions/V25/edition_v25.h"

#include "editions/V25/edeclaration.h"
#include "editions/V25/fill.h"
#include "editions/common/box_map_forms/amount_rules_v25_v26.h"
#include "editions/common/exported_names.h"
#include "editions/common/box_map_forms/fill_placement_v25_v26.h"
#include "editions/common/box_map_forms/edition_value.h"
#include "editions/common/box_map_forms/page1_boxes.h"
#include "editions/common/page_handlers.h"

namespace taxslip::v25 {
namespace {

constexpr std::string_view kLabel = "V25";

using editions::BoxBinding;
using editions::Edition;

// Box -> page field: page 1 as in the other editions from V25 on, then the
// boxes of pages 2 and 3; page 4 has no fields.
constexpr auto kBoxMap = editions::v25_v27::withPage1Boxes(std::array<BoxBinding, 4>{{
    // boxes   page first  cells
    {29,  82,  2,   1,     0},
    {83,  89,  3,   1,     0},
    {90,  90,  3,   8,     2},   // signer
    {91,  91,  3,   10,    2},
}});

// Pages 2 and 3 are not chained: boxes 83 and 86 follow page-3 edits only.
constexpr auto kPages = editions::boxMapPages(
    {"PIT11-25-1", "PIT11-25-2", "PIT11-25-3", "PIT11-25-4"},
    {.fields = 54, .slots = {{{1, 54, 38}}}, .onChange = editions::amountsPageChange,
     .rules = editions::v25_v26::kPage2Rules, .zeroRows = editions::v25_v26::kPage2ZeroRows},
    {.fields = 11, .slots = {{{1, 11, 92}}}, .onChange = editions::rulesFirstPageChange,
     .rules = editions::v25_v26::kPage3Rules});

constexpr Edition kV25 = editions::boxMapEdition({
    .label = kLabel,
    .codecKey = "25",
    .pit5Wersja = 2019,
    .entrySlots = 150,
    .pages = kPages,
    .ordZuSlotBase = 110,
    .boxMap = kBoxMap,
    .updateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>,
    .edeclEntry = editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>,
    .printEntry = editions::kExportedName<kLabel, editions::Exported::PrintMenu>,
    .sums = &kV25Sums,
    .lastClearedBox = editions::v25_v26::kFillLastClearedBox,
    .partnerSignsWithoutEitherName = true,
    .dialogCallsFillByName = true,
    .okTraceHead = "Aktualizuj ",
    .edeclaration = &kEDeclaration,
    .edeclarationClasses = {EDEKLARACJAPIT11V25, EDEKLARACJANAGLOWEKPIT11V25,
                            EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V25, registerTemplates},
});

}  // namespace

const editions::Edition& edition() { return kV25; }

}  // namespace taxslip::v25
