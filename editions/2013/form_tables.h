// File: editions/2013/form_tables.h
//
// Edition 2013's form as data (accounting year 2013, and 2014 while today's
// date lies before 2014). Two pages addressed by field number (no box map):
// page 1 with 53 fields, the identification and the first two rows of
// amounts, page 2 with 40, the other rows, the contributions and the
// signer, drawn from the templates "PIT11-20-1" and "PIT11-20-2". FormData:
// page-1 fields 1 to 49 in slots 1 to 49 and 50 to 53 in 130 to 133, page-2
// field n in slot 50 + n, ORD-ZU field n in slot 103 + n; slots 50, 91 to
// 103, 119 to 129 and 134 to 151 belong to no field. The stored form is the
// runtime's serialisation of FormData, trimmed on reading and verified by
// reading it back when written.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/page_field_rules.h"
#include "editions/common/two_page_form.h"

namespace taxslip::e2013 {

inline constexpr std::string_view kLabel = "2013";
inline constexpr double kPit5Wersja = 2013;
inline constexpr double kFormWersja = 10;
inline constexpr int kEntrySlots = 150;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many
// The accounting year whose form this edition opens only while today's date
// lies in an earlier year.
inline constexpr double kNextYear = 2014;

inline constexpr int kPage1Fields = 53, kPage2Fields = 40;
inline constexpr std::array<std::string_view, 2> kTemplates = {"PIT11-20-1", "PIT11-20-2"};
inline constexpr std::array<std::string_view, 2> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2"};

// FormData slots of the pages' fields, by page: fields first..last in slots
// slotBase + field.
inline constexpr int kPage1SlotBase = 0;                       // fields 1 to 49
inline constexpr int kPage1TailFirst = 50, kPage1TailSlotBase = 80;  // fields 50 to 53 in 130 to 133
inline constexpr int kPage2SlotBase = 50;                      // fields 1 to 40

// The fields of page 1 by what they hold: those of every two-page form,
// then the first two rows of amounts.
namespace page1 {
using namespace editions::two_page;
inline constexpr int kAmountsFirst = 40, kAmountsLast = 49;
}  // namespace page1

// The fields of page 2 by what they hold.
namespace page2 {
inline constexpr int kSocial = 32, kHealth = 34;
inline constexpr int kYesNo = 38;                      // the fill sets "2"
inline constexpr int kSignerFirstName = 39, kSignerSurname = 40;
inline constexpr int kAmountsFirst = 1, kAmountsLast = 37;
}  // namespace page2

using editions::FieldRule;
using editions::FieldRuleKind;
using editions::FieldZeroRow;

// The derived fields of page 1, in the order they run.
inline constexpr FieldRule kPage1Rules[] = {
    // kind                        target  plus             minus
    {FieldRuleKind::Difference,  42,  {40, 45, 0, 0},  {41, 46}},
    {FieldRuleKind::Sum,         48,  {47, 0, 0, 0},   {}},
};
// The zero-entry flags page 1's handler sets after its rules; those of 42
// and 43 only the reading sets.
inline constexpr FieldZeroRow kPage1ZeroRows[] = {
    // fields        sources
    {{47, 0, 0},    {47, 48, 49, 0}},
    {{48, 49, 0},   {47, 0, 0, 0}},
};
// The zero-entry flags of page 1 that the reading of the stored form sets.
inline constexpr FieldZeroRow kPage1ReadZeroRows[] = {
    {{42, 43, 0},   {40, 41, 45, 46}},
    {{48, 49, 0},   {47, 0, 0, 0}},
};

// The derived fields of page 2, in the order they run.
inline constexpr FieldRule kPage2Rules[] = {
    {FieldRuleKind::Sum,         2,   {1, 0, 0, 0},    {}},
    {FieldRuleKind::Sum,         6,   {5, 0, 0, 0},    {}},
    {FieldRuleKind::Sum,         9,   {8, 0, 0, 0},    {}},
    {FieldRuleKind::Difference,  13,  {11, 0, 0, 0},   {12, 0}},
    {FieldRuleKind::Difference,  17,  {15, 0, 0, 0},   {16, 0}},
    {FieldRuleKind::Difference,  20,  {19, 22, 0, 0},  {23, 0}},
    {FieldRuleKind::Difference,  26,  {24, 0, 0, 0},   {25, 0}},
    {FieldRuleKind::Sum,         29,  {28, 0, 0, 0},   {}},
    {FieldRuleKind::CapAtField,  33,  {32, 0, 0, 0},   {}},
    {FieldRuleKind::CapAtField,  35,  {34, 0, 0, 0},   {}},
};
// The zero-entry flags of page 2, set by its handler and by the reading.
inline constexpr FieldZeroRow kPage2ZeroRows[] = {
    {{2, 3, 4},     {1, 0, 0, 0}},
    {{6, 7, 0},     {5, 0, 0, 0}},
    {{9, 10, 0},    {8, 0, 0, 0}},
    {{13, 14, 0},   {11, 12, 0, 0}},
    {{17, 18, 0},   {15, 16, 0, 0}},
    {{20, 21, 0},   {19, 22, 23, 0}},
    {{26, 27, 0},   {24, 25, 0, 0}},
    {{29, 30, 31},  {28, 0, 0, 0}},
};

// What the two-page forms' handlers and reading run with: page 1 asks the
// change check, switches the taxpayer's NIP/PESEL and asks again.
inline constexpr editions::TwoPageRules kTwoPageRules{
    .page1Rules = kPage1Rules,
    .page1ZeroRows = kPage1ZeroRows,
    .page1ReadZeroRows = kPage1ReadZeroRows,
    .page2Rules = kPage2Rules,
    .page2ZeroRows = kPage2ZeroRows,
    .page1SwitchesBeforeCheck = false,
};

// The exported functions the host's form buttons run.
inline constexpr std::string_view kUpdateEntry = "AKTUALIZUJPIT112013";
inline constexpr std::string_view kEDeclarationEntry = "URUCHOMPIT112013ED";

}  // namespace taxslip::e2013
