// File: editions/common/two_page_forms/amounts.h
//
// The amounts of the two-page forms of editions 2013 and 2015A, which lay
// them out alike: page 1 holds the first two rows from field 40 on, page 2
// (40 fields) the other eight rows, the two contribution pairs, two further
// amounts, the yes/no box 38 and the signer in 39 and 40. Here once: the
// derived fields and zero-entry flags of both pages, where the fill's pay
// sums go, where the e-declaration's positions P_24 to P_72 lie, and the
// pages themselves (twoPageAmountPages).
#pragma once

#include <array>
#include <string_view>

#include "editions/common/edition.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "editions/common/field_number_forms/page_field_rules.h"
#include "editions/common/field_number_forms/positions_2015.h"
#include "editions/common/stored_form/stored_layout.h"
#include "editions/common/two_page_forms/form.h"
#include "editions/common/two_page_forms/handlers.h"

namespace taxslip::editions {

// The derived fields of page 1, after every processed edit.
inline constexpr FieldRule kTwoPagePage1Rules[] = {
    // kind                        target  plus            minus
    {FieldRuleKind::Difference,  42, {40, 45, 0, 0},   {41, 46}},
    {FieldRuleKind::Sum,         48, {47, 0, 0, 0},    {}},
};
// The zero-entry flags page 1's handler sets (those of 42 and 43 only the
// reading does).
inline constexpr FieldZeroRow kTwoPagePage1ZeroRows[] = {
    // fields        sources
    {{47, 0, 0},    {47, 48, 49, 0}},
    {{48, 49, 0},   {47, 0, 0, 0}},
};
// The zero-entry flags of page 1 set when a stored form is read into it.
inline constexpr FieldZeroRow kTwoPagePage1ReadZeroRows[] = {
    {{42, 43, 0},   {40, 41, 45, 46}},
    {{48, 49, 0},   {47, 0, 0, 0}},
};

// The derived fields of page 2, in the order they run, then the caps of the
// two contribution parts.
inline constexpr FieldRule kTwoPagePage2Rules[] = {
    {FieldRuleKind::Sum,         2,  {1, 0, 0, 0},     {}},
    {FieldRuleKind::Sum,         6,  {5, 0, 0, 0},     {}},
    {FieldRuleKind::Sum,         9,  {8, 0, 0, 0},     {}},
    {FieldRuleKind::Difference,  13, {11, 0, 0, 0},    {12, 0}},
    {FieldRuleKind::Difference,  17, {15, 0, 0, 0},    {16, 0}},
    {FieldRuleKind::Difference,  20, {19, 22, 0, 0},   {23, 0}},
    {FieldRuleKind::Difference,  26, {24, 0, 0, 0},    {25, 0}},
    {FieldRuleKind::Sum,         29, {28, 0, 0, 0},    {}},
    {FieldRuleKind::CapAtField,  33, {32, 0, 0, 0},    {}},
    {FieldRuleKind::CapAtField,  35, {34, 0, 0, 0},    {}},
};
// The zero-entry flags of page 2, set by its handler and by the reading
// alike.
inline constexpr FieldZeroRow kTwoPagePage2ZeroRows[] = {
    {{2, 3, 4},     {1, 0, 0, 0}},
    {{6, 7, 0},     {5, 0, 0, 0}},
    {{9, 10, 0},    {8, 0, 0, 0}},
    {{13, 14, 0},   {11, 12, 0, 0}},
    {{17, 18, 0},   {15, 16, 0, 0}},
    {{20, 21, 0},   {19, 22, 23, 0}},
    {{26, 27, 0},   {24, 25, 0, 0}},
    {{29, 30, 31},  {28, 0, 0, 0}},
};

// The fill's pay sums: before the walk page-1 fields 40 to 49 and page-2
// fields 1 to 37 become 0; after it the employment row goes into page-1
// fields 40, 41 and 44, the contract rows "L-B-D-Z-K", "S", "A" and "W"
// into their revenue, costs and advance fields of page 2 (the "A" row's
// advance in 21, before its revenue in 22), rows "I" and "O" together into
// 28 and 31 with their costs nowhere, the social contributions into 32 and
// the health contributions into 34.
inline constexpr fill::FieldRange kTwoPagePayZeroed[] = {
    {1, 40, 49}, {2, 1, 37},
};
inline constexpr fill::FieldPlacement kTwoPagePayPlacement[] = {
    // page field  row                      column
    fill::fromRow(1, 40, fill::kRowEmployment, fill::kRevenue),
    fill::fromRow(1, 41, fill::kRowEmployment, fill::kCosts),
    fill::fromRow(1, 44, fill::kRowEmployment, fill::kAdvance),
    fill::fromRow(2, 11, fill::kRowContracts,  fill::kRevenue),
    fill::fromRow(2, 12, fill::kRowContracts,  fill::kCosts),
    fill::fromRow(2, 14, fill::kRowContracts,  fill::kAdvance),
    fill::fromRow(2, 15, fill::kRowS,          fill::kRevenue),
    fill::fromRow(2, 16, fill::kRowS,          fill::kCosts),
    fill::fromRow(2, 18, fill::kRowS,          fill::kAdvance),
    fill::fromRow(2, 22, fill::kRowA,          fill::kRevenue),
    fill::fromRow(2, 23, fill::kRowA,          fill::kCosts),
    fill::fromRow(2, 21, fill::kRowA,          fill::kAdvance),
    fill::fromRow(2, 24, fill::kRowW,          fill::kRevenue),
    fill::fromRow(2, 25, fill::kRowW,          fill::kCosts),
    fill::fromRow(2, 27, fill::kRowW,          fill::kAdvance),
    fill::fromRows(2, 28, fill::kRowI, fill::kRowO, fill::kRevenue),
    fill::fromRows(2, 31, fill::kRowI, fill::kRowO, fill::kAdvance),
    fill::fromSocial(2, 32),
    fill::fromHealth(2, 34),
};

// The pages' handlers and reading run with these; page 1 asks the change
// check, switches the taxpayer's NIP/PESEL and asks again.
inline constexpr TwoPageRules kTwoPageAmountRules{
    .page1Rules = kTwoPagePage1Rules,
    .page1ZeroRows = kTwoPagePage1ZeroRows,
    .page1ReadZeroRows = kTwoPagePage1ReadZeroRows,
    .page2Rules = kTwoPagePage2Rules,
    .page2ZeroRows = kTwoPagePage2ZeroRows,
    .page1SwitchesBeforeCheck = false,
};

// The two pages drawn from `templates`: page 1 of 53 fields (1 to 49 in
// FormData slots 1 to 49, 50 to 53 in 130 to 133), page 2 of 40 (field n in
// slot 50 + n), each under the two-page forms' handler with these rules.
inline constexpr int kTwoPageAmountPage1Fields = 53, kTwoPageAmountPage2Fields = 40;
constexpr std::array<PageLayout, 2> twoPageAmountPages(const std::array<std::string_view, 2>& templates) {
  return {{
      {.fields = kTwoPageAmountPage1Fields,
       .templateName = templates[0],
       .slots = {{{1, 49, 0}, {50, kTwoPageAmountPage1Fields, 80}}},
       .onChange = twoPagePage1<kTwoPageAmountRules>},
      {.fields = kTwoPageAmountPage2Fields,
       .templateName = templates[1],
       .slots = {{{1, kTwoPageAmountPage2Fields, 50}}},
       .onChange = twoPagePage2<kTwoPageAmountRules>},
  }};
}

// What tells the stored forms of both from another layout's
// (stored_form/stored_layout.h): the layout mark "2013", numbers in the slots of the
// amounts, page-1 fields 40 to 49 (slots 40 to 49) and page-2 fields 1 to 37
// (slots 51 to 87), the yes/no choice of page-2 field 38 (slot 88), and no
// text where no field lies (both keep their fields in these pages' slots).
inline constexpr SlotCheck kTwoPageAmountSlotChecks[] = {
    {40, 49, SlotKind::Amount}, {51, 87, SlotKind::Amount}, {88, 88, SlotKind::Choice}};
inline constexpr StoredLayout kTwoPageAmountLayout{
    .name = "2013", .checks = kTwoPageAmountSlotChecks, .unusedSlotsEmpty = true};

// The fill's summing rules: a pay's revenue its basic pay, other pay and
// the employer's refund, no pay passed over for its tax rate, employment pay
// one sum whatever its costs, "I" without its costs.
inline constexpr fill::IncomeKindScheme kTwoPageAmountPaySums{
    .rules = fill::kIncomeKindRules2015,
    .zeroed = kTwoPagePayZeroed,
    .emptied = {},
    .placement = kTwoPagePayPlacement,
    .revenue = fill::PayRevenue::PayParts,
    .skipsFlatRateTax = false,
    .splitsFiftyPercentCosts = false,
};

// The e-declaration: the cost-kind choice P_24 from the cells of page-1
// fields 36 to 39, page-1 fields 40 to 49 as P_25 to P_34, page-2 fields 1
// to 38 as P_35 to P_72.
inline constexpr AmountPositionLayout kTwoPagePositionLayout{
    .codeOffset = 0,
    .choicePage = kTwoPagePlaces.costChoice.page,
    .choiceField = kTwoPagePlaces.costChoice.field,
    .runs = {{{25, 1, 40, 49}, {35, 2, 1, 38}}},
};
inline constexpr auto kTwoPagePositions = amountPositions2015(kTwoPagePositionLayout);
inline constexpr auto kTwoPagePositionGroups = amountPositionGroups2015(kTwoPagePositionLayout);

}  // namespace taxslip::editions
