// File: editions/common/page1_by_field.h
//
// Page-1 rules of the editions that address their page fields by number (V24
// and the editions before it): the payer's fields shown by the payer kind,
// the four exclusive cost marks, and the marks kept in line with the first
// row of amounts.
#pragma once

#include <span>

#include "host/form/page.h"

namespace taxslip::editions {

// The payer kind field reading as the number 1 (a firm): the firm's fields
// shown (typ 0), the person's name and birth date hidden (-2); any other
// value, an empty one included: the firm's fields hidden, the name shown and
// the birth date a date field (4). Sets the kinds only; redraws nothing.
void showPayerFieldsByKind(host::FORMULARZ& page1, int kindField, std::span<const int> firmFields, int nameField,
                           int birthField);

// After an edit of mark `edited` (one of first..last) that reads as a number
// above 0, every other mark of first..last gets the text "0" and the
// previous text "1". Any other edit changes nothing.
void keepMarksExclusive(host::FORMULARZ& page, int edited, int first, int last);

// Marks first..last of `marks` against the amounts first..last of
// `amounts`: when every amount reads as 0 all marks become "0"; otherwise,
// when no mark reads as a number other than 0, the first becomes "1". The
// previous texts are not touched.
void settleMarks(host::FORMULARZ& marks, int first, int last, const host::FORMULARZ& amounts, int amountsFirst,
                 int amountsLast);

}  // namespace taxslip::editions
