// File: editions/V27/edition_v27.cpp
//
// Edition V27 as data. FormData has 151 slots: page-1 field i in slot i,
// page-2 field i in slot 38 + i, page-3 field i in slot 94 + i, ORD-ZU field
// i in slot 114 + i; slots 94, 112-114 and 127-151 belong to no field.
#include "editions/V27/edition_v27.h"

#include "editions/V27/edeclaration.h"
#include "editions/V27/payroll_sums.h"
#include "editions/common/box_map_forms/amount_rows.h"
#include "editions/common/exported_names.h"
#include "editions/common/box_map_forms/edition_value.h"
#include "editions/common/joined_rows.h"
#include "editions/common/box_map_forms/page1_boxes.h"
#include "editions/common/page_handlers.h"

namespace taxslip::v27 {
namespace {

constexpr std::string_view kLabel = "V27";

using editions::BoxBinding;
using editions::BoxRule;
using editions::Edition;
using editions::RuleKind;
using editions::ZeroRow;

// Box -> page field: page 1 as in the other editions from V25 on, then the
// boxes of pages 2 and 3; page 4 has no fields.
constexpr auto kBoxMap = editions::v25_v27::withPage1Boxes(std::array<BoxBinding, 4>{{
    // boxes   page first  cells
    {29,  83,  2,   1,     0},
    {84,  96,  3,   1,     0},
    {97,  97,  3,   14,    2},   // signer
    {98,  98,  3,   16,    2},
}});

// Page 2: the income rows V25 and V26 have too, then rows 8 to 10.
constexpr BoxRule kOwnPage2Rules[] = {
    // kind                  box  plus                 minus      limit
    {RuleKind::Difference, 65, {64, 0, 0, 0},        {0, 0},    0},
    {RuleKind::Difference, 68, {67, 0, 0, 0},        {0, 0},    0},
    {RuleKind::Difference, 72, {70, 0, 0, 0},        {71, 0},   0},
};
constexpr auto kPage2Rules = editions::joinRows(editions::v25_v27::kIncomeRowRules, kOwnPage2Rules);

constexpr ZeroRow kOwnPage2ZeroRows[] = {
    // boxes           sources
    {{65, 66, 0},    {64, 0}},
    {{68, 69, 0},    {67, 0}},
    {{72, 73, 74},   {70, 71}},
};
constexpr auto kPage2ZeroRows = editions::joinRows(editions::v25_v27::kIncomeRowZeroRows, kOwnPage2ZeroRows);

constexpr BoxRule kPage3Rules[] = {
    {RuleKind::Sum,        88, {81, 83, 85, 87},     {0, 0},    0},
    {RuleKind::Limit,      89, {0, 0, 0, 0},         {0, 0},    3800},
    {RuleKind::Sum,        92, {93, 94, 95, 0},      {0, 0},    0},
};

// The page-2 handler ends by running the page-3 handler.
constexpr auto kPages = editions::boxMapPages(
    {"PIT11-27-1", "PIT11-27-2", "PIT11-27-3", "PIT11-27-4"},
    {.fields = 55, .slots = {{{1, 55, 38}}}, .onChange = editions::amountsPageChange,
     .rules = kPage2Rules, .zeroRows = kPage2ZeroRows, .thenRuns = 3},
    {.fields = 17, .slots = {{{1, 17, 94}}}, .onChange = editions::rulesFirstPageChange,
     .rules = kPage3Rules});

constexpr Edition kV27 = editions::boxMapEdition({
    .label = kLabel,
    .codecKey = "27",
    .pit5Wersja = 27,
    .entrySlots = 151,
    .pages = kPages,
    .ordZuSlotBase = 114,
    .boxMap = kBoxMap,
    .updateEntry = editions::kExportedName<kLabel, editions::Exported::UpdateDialog>,
    .edeclEntry = editions::kExportedName<kLabel, editions::Exported::EDeclarationEntry>,
    .printEntry = editions::kExportedName<kLabel, editions::Exported::PrintMenu>,
    .sums = &kV27Sums,
    .lastClearedBox = 95,
    .dialogCallsFillByName = false,
    .okTraceHead = "",  // the fill traces its own run
    .edeclaration = &kEDeclaration,
    .edeclarationClasses = {EDEKLARACJAPIT11V27, EDEKLARACJANAGLOWEKPIT11V27,
                            EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27, registerTemplates},
    .edeclarationUnavailable = kNoSchemasMessage,
});

}  // namespace

const editions::Edition& edition() { return kV27; }

}  // namespace taxslip::v27
