// File: host/util/arrays.cpp
//
// Array concatenation in place.
#include "host/util/arrays.h"

#include <string>

#include "host/runtime/error.h"

namespace host {

Value ACONCAT(const Value& a, const Value& b) {
  if (!a.isArray() || !b.isArray()) {
    throw RuntimeError(std::string("ACONCAT: argument is not an array (kinds ") + kindLetter(a.kind()) + ", " +
                       kindLetter(b.kind()) + ")");
  }
  // Copy first: `b` may be `a` itself, whose storage the append reallocates.
  const Array tail = b.items();
  Array& items = a.items();
  items.insert(items.end(), tail.begin(), tail.end());
  return a;
}

}  // namespace host
