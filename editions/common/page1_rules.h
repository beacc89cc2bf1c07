// File: editions/common/page1_rules.h
//
// Page-1 rules of the editions that address their page fields by number (V24
// and the editions before it), at the places the edition states
// (edeclaration_places.h): the payer's fields shown by the payer kind, the
// four exclusive cost marks, and the marks kept in line with the first row
// of amounts.
#pragma once

#include "editions/common/edeclaration_places.h"
#include "host/form/page.h"

namespace taxslip::editions {

// The cost choice's four marks lie in the page fields from the one of its
// place (DeclarationPlaces::costChoice) on.
inline constexpr int kCostMarks = 4;

// The payer kind (at.payerKind) reading as the number 1 (a firm): the full
// name and the REGON shown (typ 0), the person's name and birth date hidden
// (-2); any other value, an empty one included: the firm's fields hidden,
// the name shown and the birth date a date field (4). Places the form does
// not have are skipped. Sets the kinds only; redraws nothing.
void showPayerFieldsByKind(host::FORMULARZ& page1, const DeclarationPlaces& at);

// After an edit of field `edited` that is one of the cost marks from
// `firstMark` on and reads as a number above 0, every other mark gets the
// text "0" and the previous text "1". Any other edit, or a form without
// the place, changes nothing.
void keepMarksExclusive(host::FORMULARZ& page, int edited, const Place& firstMark);

// The cost marks from `firstMark` on against the amounts first..last of
// `amounts`: when every amount reads as 0 all marks become "0"; otherwise,
// when no mark reads as a number other than 0, the first becomes "1". The
// previous texts are not touched. Nothing without the place.
void settleMarks(host::FORMULARZ& marks, const Place& firstMark, const host::FORMULARZ& amounts, int amountsFirst,
                 int amountsLast);

}  // namespace taxslip::editions
