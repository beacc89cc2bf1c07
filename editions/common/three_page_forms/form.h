// File: editions/common/three_page_forms/form.h
//
// What editions 2015B and 2016 share, field for field: three pages addressed
// by field number (47, 50 and no fields), the same slots of FormData for the
// pages (page-1 fields 1 to 43 in slots 1 to 43 and 44 to 47 in slots 130 to
// 133, page-2 field n in slot 44 + n), where page 1 keeps each part (the
// places), the derived fields and zero-entry flags of page 2, the ORD-ZU
// attachment's 15 fields (each edition keeps them in its own slots), and the
// fields the fill writes. Each edition's folder holds what
// tells them apart.
#pragma once

#include <array>
#include <string_view>

#include "editions/common/field_number_forms/amount_rules_2015b_to_v24.h"
#include "editions/common/edeclaration_places.h"
#include "editions/common/edition.h"
#include "editions/common/field_number_forms/one_employee_fill.h"

namespace taxslip::editions::three_page {

inline constexpr int kEntrySlots = 150;     // the window entry makes and empties this many
inline constexpr int kFormDataSlots = 151;  // a read leaves exactly this many
inline constexpr int kPage1Fields = 47, kPage2Fields = 50, kPage3Fields = 0;

// Where the pages' fields lie in FormData: fields first..last of a page in
// slots slotBase + field. Page 1 needs two ranges: with one base its fields
// 44 to 47 would lie over slots 44 to 47, where page 2 begins.
inline constexpr std::array<SlotRange, kMostSlotRanges> kPage1Slots = {{{1, 43, 0}, {44, 47, 86}}};
inline constexpr std::array<SlotRange, kMostSlotRanges> kPage2Slots = {{{1, 50, 44}}};
inline constexpr std::array<std::string_view, 3> kTabCaptions = {"PIT-11 strona 1", "PIT-11 strona 2",
                                                                 "PIT-11 strona 3"};
inline constexpr int kOrdZuFields = 15;
inline constexpr int kPage1CopiedFields = 43;  // page-1 fields 1..43 lie in slots 1..43

// The fields of page 2 that are not amounts.
namespace page2 {
inline constexpr int kYesNo = 48;  // the fill sets "2"
inline constexpr int kFirstRowFirst = 1, kFirstRowLast = 7;  // the amounts the cost marks follow
}  // namespace page2

// Where page 1 keeps each part (the reference number of a previewed
// declaration in field 44), and the signer on page 2.
inline constexpr DeclarationPlaces kPlaces = withAddressFrom(
    {
        .year = {.page = 1, .field = 2},
        .office = {.page = 1, .field = 3},
        .purpose = {.page = 1, .field = 4},    // "1" first filing, "2" correction
        .payerKind = {.page = 1, .field = 5},  // "1" not a natural person, "2" natural person
        .payerNip = {.page = 1, .field = 1},
        .payerFullName = {.page = 1, .field = 6},
        .payerRegon = {.page = 1, .field = 7},
        .payerName = {.page = 1, .field = 8},  // surname, one blank, first name
        .payerBirthDate = {.page = 1, .field = 9},
        .taxpayerChoice = {.page = 1, .field = 21},
        .taxpayerNip = {.page = 1, .field = 22},
        .taxpayerPesel = {.page = 1, .field = 23},
        .surname = {.page = 1, .field = 27},
        .firstName = {.page = 1, .field = 28},
        .birthDate = {.page = 1, .field = 29},
        .obligationKind = {.page = 1, .field = 20},  // "1" unlimited, "2" limited
        .foreignId = {.page = 1, .field = 24},
        .foreignIdKind = {.page = 1, .field = 25},
        .foreignIdCountry = {.page = 1, .field = 26},
        .costChoice = {.page = 1, .field = 40},  // the four cost marks 40 to 43
        .referenceNumber = {.page = 1, .field = 44},
        .signerFirstName = {.page = 2, .field = 49},
        .signerSurname = {.page = 2, .field = 50},
    },
    {.page = 1, .field = 30});

// The derived fields and zero-entry flags of page 2 (run by its handler,
// the flags also set on reading).
using amounts_2015b_to_v24::kPage2Rules;
using amounts_2015b_to_v24::kPage2ZeroRows;

// The fill's table with what both editions place alike (the yes/no field,
// the pages' copy into FormData); `own` gives the rest.
constexpr one_employee::FillTable fillTable(one_employee::FillTable own) {
  own.flagField = page2::kYesNo;
  own.page1CopiedFields = kPage1CopiedFields;
  own.page2Fields = kPage2Fields;
  own.page2SlotBase = 44;
  return own;
}

// The fill sets page-2 fields 1 to 47 to 0 before it gathers, and places
// the rows after it: employment into 1, 2, 5 and its 50%-costs part into 6,
// 7; the contract rows "L-B-D-Z-K", "S", "A" and "W" into their revenue,
// costs and advance fields (the "A" row's advance in 31, before its revenue
// in 32); rows "I" and "O" together into 38 and 41, their costs nowhere; the
// social contributions into 42, the health contributions into 44.
inline constexpr fill::FieldRange kZeroedBeforeGathering[] = {{2, 1, 47}};
inline constexpr fill::FieldPlacement kPlacement[] = {
    // page field  row                      column
    fill::fromRow(2, 1,  fill::kRowEmployment,   fill::kRevenue),
    fill::fromRow(2, 2,  fill::kRowEmployment,   fill::kCosts),
    fill::fromRow(2, 5,  fill::kRowEmployment,   fill::kAdvance),
    fill::fromRow(2, 6,  fill::kRowEmployment50, fill::kRevenue),
    fill::fromRow(2, 7,  fill::kRowEmployment50, fill::kCosts),
    fill::fromRow(2, 21, fill::kRowContracts,    fill::kRevenue),
    fill::fromRow(2, 22, fill::kRowContracts,    fill::kCosts),
    fill::fromRow(2, 24, fill::kRowContracts,    fill::kAdvance),
    fill::fromRow(2, 25, fill::kRowS,            fill::kRevenue),
    fill::fromRow(2, 26, fill::kRowS,            fill::kCosts),
    fill::fromRow(2, 28, fill::kRowS,            fill::kAdvance),
    fill::fromRow(2, 31, fill::kRowA,            fill::kAdvance),
    fill::fromRow(2, 32, fill::kRowA,            fill::kRevenue),
    fill::fromRow(2, 33, fill::kRowA,            fill::kCosts),
    fill::fromRow(2, 34, fill::kRowW,            fill::kRevenue),
    fill::fromRow(2, 35, fill::kRowW,            fill::kCosts),
    fill::fromRow(2, 37, fill::kRowW,            fill::kAdvance),
    fill::fromRows(2, 38, fill::kRowI, fill::kRowO, fill::kRevenue),
    fill::fromRows(2, 41, fill::kRowI, fill::kRowO, fill::kAdvance),
    fill::fromSocial(2, 42),
    fill::fromHealth(2, 44),
};

}  // namespace taxslip::editions::three_page
