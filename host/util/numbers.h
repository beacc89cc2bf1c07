// File: host/util/numbers.h
//
// `STRTRIM`: a number as the language's default number text with the blanks
// around it removed ("12", "2013.5", "-0.25"). The text itself is the
// runtime's (host::numberToText); this only trims it.
#pragma once

#include <string>

#include "host/runtime/value.h"

namespace host {

std::string STRTRIM(double number);
// For a value of any kind (a host variable such as `RokKsiegowy`, a field's
// answer): a number as above; anything else is a RuntimeError naming STRTRIM.
std::string STRTRIM(const Value& number);

}  // namespace host
