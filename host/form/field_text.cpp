// File: host/form/field_text.cpp
//
// Values to field texts and back.
#include "host/form/field_text.h"

#include <cmath>
#include <cstdio>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/util/rounding.h"

namespace host {

// Turns values into field texts and reads numbers back. fieldText sends numbers through
// amountText, which rounds before it tests for zero: 0.004 becomes 0 and gives the empty text, not
// "0.00", and -0.004 leaves no "-0.00".
std::string amountText(double amount) {
  if (!std::isfinite(amount)) throw RuntimeError("an amount that is not a finite number cannot be written");
  const double rounded = roundAmount(amount);
  if (rounded == 0) return "";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  return buffer;
}

std::string fieldText(const Value& value, std::string_view operation) {
  switch (value.kind()) {
    case Kind::Nothing: return "";
    case Kind::Text: return value.text();
    case Kind::Number: return amountText(value.number());
    case Kind::Date: return value.date().empty() ? std::string() : value.date().textDashed();
    // Logical values, arrays, objects and code blocks end here; the operation's name goes into the
    // message so that the failing call can be found.
    default:
      throw RuntimeError(std::string(operation) + ": a value of kind " + kindLetter(value.kind()) +
                         " cannot be the content of a field");
  }
}

double fieldNumber(std::string_view text) { return textToNumber(text); }

}  // namespace host
