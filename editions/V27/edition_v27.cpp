// File: editions/V27/edition_v27.cpp
//
// Edition V27 as data. FormData has 151 slots: page-1 field i in slot i,
// page-2 field i in slot 38 + i, page-3 field i in slot 94 + i, ORD-ZU field
// i in slot 114 + i; slots 94, 112-114 and 127-151 belong to no field.
#include "editions/V27/edition_v27.h"

#include "editions/V27/edeclaration.h"
#include "editions/V27/payroll_sums.h"
#include "editions/common/page1_boxes_v25_v27.h"
#include "editions/common/page_handlers.h"

namespace taxslip::v27 {
namespace {

using editions::BoxBinding;
using editions::BoxRule;
using editions::Edition;
using editions::PageLayout;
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

constexpr BoxRule kPage2Rules[] = {
    // kind                  box  plus                 minus      limit
    {RuleKind::Difference, 31, {29, 34, 0, 0},       {30, 35},  0},
    {RuleKind::Difference, 38, {36, 41, 0, 0},       {37, 42},  0},
    {RuleKind::Sum,        44, {43, 0, 0, 0},        {0, 0},    0},
    {RuleKind::Difference, 49, {47, 0, 0, 0},        {48, 0},   0},
    {RuleKind::Difference, 53, {51, 0, 0, 0},        {52, 0},   0},
    {RuleKind::Difference, 57, {55, 0, 0, 0},        {56, 0},   0},
    {RuleKind::Difference, 60, {59, 62, 0, 0},       {63, 0},   0},
    {RuleKind::Difference, 65, {64, 0, 0, 0},        {0, 0},    0},
    {RuleKind::Difference, 68, {67, 0, 0, 0},        {0, 0},    0},
    {RuleKind::Difference, 72, {70, 0, 0, 0},        {71, 0},   0},
};

constexpr ZeroRow kPage2ZeroRows[] = {
    // boxes           sources
    {{31, 32, 33},   {29, 34}},
    {{38, 39, 40},   {36, 41}},
    {{44, 45, 46},   {43, 0}},
    {{49, 50, 0},    {47, 0}},
    {{53, 54, 0},    {51, 0}},
    {{57, 58, 0},    {55, 0}},
    {{60, 61, 0},    {59, 62}},
    {{65, 66, 0},    {64, 0}},
    {{68, 69, 0},    {67, 0}},
    {{72, 73, 74},   {70, 71}},
};

constexpr BoxRule kPage3Rules[] = {
    {RuleKind::Sum,        88, {81, 83, 85, 87},     {0, 0},    0},
    {RuleKind::Limit,      89, {0, 0, 0, 0},         {0, 0},    3800},
    {RuleKind::Sum,        92, {93, 94, 95, 0},      {0, 0},    0},
};

// The page-2 handler ends by running the page-3 handler.
constexpr PageLayout kPages[] = {
    {.fields = 38, .templateName = "PIT11-27-1", .slots = {{{1, 38, 0}}}, .onChange = editions::boxPage1Change},
    {.fields = 55, .templateName = "PIT11-27-2", .slots = {{{1, 55, 38}}}, .onChange = editions::amountsPageChange,
     .rules = kPage2Rules, .zeroRows = kPage2ZeroRows, .thenRuns = 3},
    {.fields = 17, .templateName = "PIT11-27-3", .slots = {{{1, 17, 94}}}, .onChange = editions::rulesFirstPageChange,
     .rules = kPage3Rules},
    {.fields = 0, .templateName = "PIT11-27-4", .slots = {}, .onChange = editions::rulesFirstPageChange},
};

constexpr Edition kV27{
    .label = "V27",
    .codecKey = "27",
    .pit5Wersja = 27,
    .entrySlots = 151,
    .formDataSlots = 151,
    .pages = kPages,
    .ordZuSlotBase = 114,
    .ordZuFields = 12,
    .boxMap = kBoxMap,
    .updateEntry = "AKTUALIZUJPIT11V27",
    .edeclEntry = "URUCHOMPIT11V27ED",
    .printEntry = "DRUKUJFORMULARZPIT11V27",
    .showPayerByKind = editions::showPayerNameByKind,
    .keepChoiceConsistent = editions::keepBox28Consistent,
    .sums = &kV27Sums,
    .chooser = true,
    .lastClearedBox = 95,
    .dialogCallsFillByName = false,
    .okTraceHead = "",  // the fill traces its own run
    .dialog = editions::kUpdateDialogTextsV25V27,
    .printName = {{{.box = 16}, {.box = 17}}},  // surname, first name
    .edeclaration = &kEDeclaration,
    .edeclarationClasses = {EDEKLARACJAPIT11V27, EDEKLARACJANAGLOWEKPIT11V27,
                            EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27, registerTemplates},
    .edeclarationUnavailable = kNoSchemasMessage,
    .edeclarationMenu = true,
};

}  // namespace

const editions::Edition& edition() { return kV27; }

}  // namespace taxslip::v27
