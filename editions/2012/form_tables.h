// File: editions/2012/form_tables.h
//
// Edition 2012's form as data (accounting year 2012). Two pages addressed
// by field number (no box map): page 1 with 39 fields, the identification
// only (the payer with an address), page 2 with 49, every row of amounts,
// the contributions and the signer, drawn from the templates "PIT11-19-1"
// and "PIT11-19-2". FormData: page-1 field n in slot n, page-2 field n in
// slot 50 + n, ORD-ZU field n in slot 103 + n; slots 40 to 50, 100 to 103
// and 119 to 151 belong to no field. The stored form is the runtime's
// serialisation of FormData, read without trimming and written once.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/page_field_rules.h"
#include "editions/common/two_page_form.h"

namespace taxslip::e2012 {

inline constexpr std::string_view kLabel = "2012";
inline constexpr double kPit5Wersja = 2012;
inline constexpr double kFormWersja = 10;
inline constexpr int kEntrySlots = 100;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many

inline constexpr int kPage1Fields = 39, kPage2Fields = 49;
inline constexpr std::array<std::string_view, 2> kTemplates = {"PIT11-19-1", "PIT11-19-2"};
inline constexpr std::array<std::string_view, 2> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2"};

// FormData slots of the pages' fields: field n in slot base + n.
inline constexpr int kPage1SlotBase = 0;   // fields 1 to 39
inline constexpr int kPage2SlotBase = 50;  // fields 1 to 49

// The fields of page 1 by what they hold: those of every two-page form,
// and the payer's address, in the order of the taxpayer's (26 to 35).
namespace page1 {
using namespace editions::two_page;
inline constexpr int kPayerAddressFirst = 10, kPayerAddressLast = 19;
}  // namespace page1

// The fields of page 2 by what they hold.
namespace page2 {
inline constexpr int kSocial = 41, kHealth = 43;
inline constexpr int kYesNo = 47;                      // the fill sets "2"
inline constexpr int kSignerFirstName = 48, kSignerSurname = 49;
inline constexpr int kAmountsFirst = 1, kAmountsLast = 46;
}  // namespace page2

using editions::FieldRule;
using editions::FieldRuleKind;
using editions::FieldZeroRow;

// The derived fields of page 2, in the order they run; page 1 has none.
inline constexpr FieldRule kPage2Rules[] = {
    // kind                        target  plus             minus
    {FieldRuleKind::Difference,  3,   {1, 6, 0, 0},    {2, 7}},
    {FieldRuleKind::Sum,         9,   {8, 0, 0, 0},    {}},
    {FieldRuleKind::Sum,         12,  {11, 0, 0, 0},   {}},
    {FieldRuleKind::Sum,         16,  {15, 0, 0, 0},   {}},
    {FieldRuleKind::Sum,         19,  {18, 0, 0, 0},   {}},
    {FieldRuleKind::Difference,  23,  {21, 0, 0, 0},   {22, 0}},
    {FieldRuleKind::Difference,  27,  {25, 0, 0, 0},   {26, 0}},
    {FieldRuleKind::Difference,  31,  {29, 0, 0, 0},   {30, 0}},
    {FieldRuleKind::Difference,  35,  {33, 0, 0, 0},   {34, 0}},
    {FieldRuleKind::Sum,         38,  {37, 0, 0, 0},   {}},
    {FieldRuleKind::CapAtField,  42,  {41, 0, 0, 0},   {}},
    {FieldRuleKind::CapAtField,  44,  {43, 0, 0, 0},   {}},
};
// The zero-entry flags of page 2, set by its handler and by the reading.
inline constexpr FieldZeroRow kPage2ZeroRows[] = {
    // fields        sources
    {{3, 4, 5},     {1, 2, 6, 7}},
    {{9, 10, 0},    {8, 0, 0, 0}},
    {{12, 13, 14},  {11, 0, 0, 0}},
    {{16, 17, 0},   {15, 0, 0, 0}},
    {{19, 20, 0},   {18, 0, 0, 0}},
    {{23, 24, 0},   {21, 22, 0, 0}},
    {{27, 28, 0},   {25, 26, 0, 0}},
    {{31, 32, 0},   {29, 30, 0, 0}},
    {{35, 36, 0},   {33, 34, 0, 0}},
    {{38, 39, 40},  {37, 0, 0, 0}},
};

// What the two-page forms' handlers and reading run with: page 1 (no rules)
// switches the taxpayer's NIP/PESEL before its one change check.
inline constexpr editions::TwoPageRules kTwoPageRules{
    .page1Rules = {},
    .page1ZeroRows = {},
    .page1ReadZeroRows = {},
    .page2Rules = kPage2Rules,
    .page2ZeroRows = kPage2ZeroRows,
    .page1SwitchesBeforeCheck = true,
};

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = "AKTUALIZUJPIT112012";
inline constexpr std::string_view kEDeclarationEntry = "URUCHOMPIT112012ED";

}  // namespace taxslip::e2012
