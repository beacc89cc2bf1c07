// File: host/form/field_text.h
//
// How values become the text of a page field and back, for the pages' and
// the box map's `W` and `P`:
// - a number is written as an amount: rounded to the grosz (host/util's
//   rounding), a point as decimal separator, two decimals, no grouping, a
//   leading "-" when negative ("959.56", "1000.00", "-12.50"); zero is written
//   as the empty text, so that an empty box and a zero box look alike and the
//   zero-entry flag (`zerowpis`) alone decides whether a zero is shown;
// - a date as DD-MM-YYYY; the empty date as "";
// - a text as it is; nothing as "".
// A field reads as a number the way the language's text-to-number helper
// reads a text (host::textToNumber), so every amount written reads back as
// exactly the amount rounded to the grosz.
#pragma once

#include <string>
#include <string_view>

#include "host/runtime/value.h"

namespace host {

// An amount as a field holds it (see above).
std::string amountText(double amount);

// The field text of `value`. A logical value, an array, an object or a code
// block is a RuntimeError naming `operation`.
std::string fieldText(const Value& value, std::string_view operation);

// The number a field's text stands for ("" and a text without a number: 0).
double fieldNumber(std::string_view text);

}  // namespace host
