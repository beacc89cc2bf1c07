// File: host/form/typed_text.h
//
// What a page field takes when the user types into it. The user's text is
// checked before the field holds it, so that nothing reaches the pages, the
// stored form, the printout or an e-declaration that they cannot carry:
// - characters XML cannot carry (control characters, bytes that are not
//   UTF-8) are refused, and so is a line break in a field of one line;
// - a text longer than the field takes is refused: 240 characters on a field
//   of one line (a line of the declaration's character type), 3500 on a field
//   of several lines (its long text type);
// - an amount field takes an amount as a payroll office types it: a decimal
//   comma or point with at most two decimals, the digits of the zloty grouped
//   in threes by blanks or not at all ("12,50", "1 000,00", "1000.5", "-3"), at
//   most 13 digits in all (eleven of zloty); it holds the digits as typed
//   with a point and without the blanks ("12.50", "1000.00", "1000.5", "-3"),
//   the spelling in which the fields' numbers are read (field_text.h), so
//   the page handlers, the printout and the e-declaration read one number.
//   An empty or blank text empties the field; any other text is refused.
// - a date field (`typ` 4) takes a day of the calendar, DD-MM-YYYY (also
//   DDMMYYYY or YYYY-MM-DD), or an empty or blank text; any other text (31
//   February, 00000000, letters, too few digits) is refused, as the pages'
//   change rule would drop it (page.h, FORMULARZZMIANA).
// Other fields hold the text as typed.
#pragma once

#include <string>
#include <string_view>

#include "host/runtime/status.h"
#include "host/form/form_field.h"

namespace host {

inline constexpr size_t kOneLineFieldLength = 240;
inline constexpr size_t kManyLinesFieldLength = 3500;
inline constexpr int kAmountDigits = 13;

// The text `field` holds when `typed` is typed into it, or a Refused status
// whose message begins with `fieldName` ("box 29", "field 3 of page 2") and
// says why, never echoing a long or unprintable text.
Result<std::string> typedFieldText(const POLEFORMULARZA& field, std::string_view typed, std::string_view fieldName);

// Ok when a field of one line (`manyLines` false) or of several may hold
// `typed` as text: the first two checks above, with the message of
// typedFieldText. For a text that reaches a field other than by typing (the
// signer's name that the fill writes).
Status checkTypedText(std::string_view typed, bool manyLines, std::string_view fieldName);

// Whether a date field may hold `text`: blank or "", or a day of the
// calendar as Date::parse reads it.
bool isDateFieldText(std::string_view text);

}  // namespace host
