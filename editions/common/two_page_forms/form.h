// File: editions/common/two_page_forms/form.h
//
// What the two-page forms of 2012, 2013 and 2015A share by field number:
// their places (kTwoPagePlaces): page 1 names the payer (1, 5 to 9), the
// year, the tax office and the purpose (2 to 4), the taxpayer (20 to 35)
// and the cost-kind cells (36 to 39) in the same fields; 2012 adds the
// payer's address in 10 to 19, 2013 and 2015A the first rows of amounts from
// 40 on. And `TwoPageRules`, the tables one such form's page handlers and
// reading run with (two_page_forms/handlers.h).
#pragma once

#include <span>
#include <string_view>

#include "editions/common/edeclaration_places.h"
#include "editions/common/field_number_forms/page_field_rules.h"

namespace taxslip::editions {

// Where the two-page forms' page 1 keeps each part; each edition adds its
// signer's page-2 fields (and 2012 the payer's address, 2015A the reference
// number).
inline constexpr DeclarationPlaces kTwoPagePlaces = withAddressFrom(
    {
        .year = {.page = 1, .field = 2},
        .office = {.page = 1, .field = 3},
        .purpose = {.page = 1, .field = 4},
        .payerKind = {.page = 1, .field = 5},
        .payerNip = {.page = 1, .field = 1},
        .payerFullName = {.page = 1, .field = 6},
        .payerRegon = {.page = 1, .field = 7},
        .payerName = {.page = 1, .field = 8},
        .payerBirthDate = {.page = 1, .field = 9},
        .taxpayerChoice = {.page = 1, .field = 20},
        .taxpayerNip = {.page = 1, .field = 21},
        .taxpayerPesel = {.page = 1, .field = 22},
        .surname = {.page = 1, .field = 23},
        .firstName = {.page = 1, .field = 24},
        .birthDate = {.page = 1, .field = 25},
        .costChoice = {.page = 1, .field = 36},
    },
    {.page = 1, .field = 26});

// kTwoPagePlaces with the signer in fields `first` and `first` + 1 of page 2.
constexpr DeclarationPlaces twoPagePlacesSignedAt(int first) {
  DeclarationPlaces p = kTwoPagePlaces;
  p.signerFirstName = {.page = 2, .field = first};
  p.signerSurname = {.page = 2, .field = first + 1};
  return p;
}

// What one two-page form's page handlers and reading run with
// (two_page_forms/handlers.h).
struct TwoPageRules {
  std::span<const FieldRule> page1Rules;             // page 1's derived fields, in order
  std::span<const FieldZeroRow> page1ZeroRows;       // set by page 1's handler after its rules
  std::span<const FieldZeroRow> page1ReadZeroRows;   // set when a stored form is read
  std::span<const FieldRule> page2Rules;
  std::span<const FieldZeroRow> page2ZeroRows;       // set by page 2's handler and when read
  // true: page 1's handler switches NIP/PESEL and then asks the change check
  // once (a refusal returns without a redraw); false: it asks the check
  // (a refusal redraws), switches, and asks again (a refusal returns).
  bool page1SwitchesBeforeCheck;
};

}  // namespace taxslip::editions
