// File: host/util/numbers.cpp
//
// Trimmed number text.
#include "host/util/numbers.h"

#include "host/runtime/error.h"
#include "host/runtime/text.h"

namespace host {

// Formats a number as text without surrounding blanks; the Value overload checks the kind first,
// throwing for a non-number, then delegates to this one.
std::string STRTRIM(double number) { return trim(numberToText(number)); }

std::string STRTRIM(const Value& number) {
  if (!number.isNumber()) {
    throw RuntimeError(std::string("STRTRIM: argument is not a number (kind ") + kindLetter(number.kind()) + ")");
  }
  return STRTRIM(number.number());
}

}  // namespace host
