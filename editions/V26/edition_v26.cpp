// File: editions/V26/edition_v26.cpp
//
// Edition V26 as data. Boxes 1 to 91 mean what they mean in edition V25; only
// box 82 sits elsewhere: page 2 has 53 fields (boxes 29 to 81) and page 3 12
// (box 82 first, then 83 to 91), so the page-2 handler, which sums box 82,
// stores page 3 as well. Pages 2 and 3 are not chained: boxes 83 and 86
// follow page-3 edits only.
//
// FormData: the window entry empties 150 slots; a read leaves 151. Page-1
// field i in slot i, page-2 field i in slot 38 + i, page-3 field i in slot
// 92 + i, ORD-ZU field i in slot 110 + i; slots 92, 105-110 and 123-151
// belong to no field. A stored form of fewer than 151 slots is read with its
// slots kept and padded, so that the next save keeps what it held.
#include "editions/V26/edition_v26.h"

#include "editions/V26/edeclaration.h"
#include "editions/V26/fill.h"
#include "editions/common/box_map_forms/amount_rules_v25_v26.h"
#include "editions/common/exported_names.h"
#include "editions/common/box_map_forms/fill_placement_v25_v26.h"
#include "editions/common/box_map_forms/edition_value.h"
#include "editions/common/box_map_forms/page1_boxes.h"
#include "editions/common/page_handlers.h"

namespace taxslip::v26 {
namespace {

constexpr std::string_view kLabel = "V26";

using editions::BoxBinding;
using editions::Edition;

// Box -> page field: page 1 as in the other editions from V25 on, then the
// boxes of pages 2 and 3; page 4 has no fields.
constexpr auto kBoxMap = editions::v25_v27::withPage1Boxes(std::array<BoxBinding, 4>{{
    // boxes   page first  cells
    {29,  81,  2,   1,     0},
    {82,  89,  3,   1,     0},   // box 82 opens page 3
    {90,  90,  3,   9,     2},   // signer
    {91,  91,  3,   11,    2},
}});

// Box 82, which the page-2 rules sum, opens page 3: the page-2 handler
// stores page 3 too. Pages 2 and 3 are not chained.
constexpr auto kPages = editions::boxMapPages(
    {"PIT11-26-1", "PIT11-26-2", "PIT11-26-3", "PIT11-26-4"},
    {.fields = 53, .slots = {{{1, 53, 38}}}, .onChange = editions::amountsPageChange,
     .rules = editions::v25_v26::kPage2Rules, .zeroRows = editions::v25_v26::kPage2ZeroRows, .alsoStores = 3},
    {.fields = 12, .slots = {{{1, 12, 92}}}, .onChange = editions::rulesFirstPageChange,
     .rules = editions::v25_v26::kPage3Rules});

constexpr Edition kV26 = editions::boxMapEdition({
    .label = kLabel,
    .codecKey = "26",
    .pit5Wersja = 2019,           // the same value as edition V25's
    .entrySlots = 150,
    .pages = kPages,
    .ordZuSlotBase = 110,
    .boxMap = kBoxMap,
    .updateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>,
    .edeclEntry = editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>,
    .printEntry = editions::kExportedName<kLabel, editions::Exported::PrintMenu>,
    .sums = &kV26Sums,
    .lastClearedBox = editions::v25_v26::kFillLastClearedBox,
    .dialogCallsFillByName = true,
    .okTraceHead = "",  // no line of its own at "OK": what is traced belongs to the fill
    .edeclaration = &kEDeclaration,
    .edeclarationClasses = {EDEKLARACJAPIT11V26, EDEKLARACJANAGLOWEKPIT11V26,
                            EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V26, registerTemplates},
});

}  // namespace

const editions::Edition& edition() { return kV26; }

}  // namespace taxslip::v26
