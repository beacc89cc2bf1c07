// File: host/table/stored_values.h
//
// Two questions about what a table file stores that the work areas do not
// answer, for the checks a caller makes before it trusts a table's contents:
//   - which records share one value of a field (a key meant to name one
//     record), and
//   - which values of the numeric fields are stored as text or bytes: a
//     work area reads those as 0 or as their leading digits, so a sum over
//     them comes out wrong without a word.
// Records are numbered as the work areas number them (work_area.h). The
// file is read through a read-only connection of its own, so no work area is
// opened, moved or deselected. Failures of the file come back as a Status.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/runtime/status.h"

namespace host {

// Two records with one value of a field: `first` < `second`, the first
// such pair in record order of the second record.
struct SharedValue {
  long first = 0, second = 0;
  std::string value;  // the value as SQLite gives it as text ("7.0" for a number)
};

// The first pair of records of table `name` in `directory` whose field
// `field` holds the same value; nothing when every value is its record's own.
Result<std::optional<SharedValue>> firstSharedValue(std::string_view directory, std::string_view name,
                                                    std::string_view field);

// A numeric field's value stored as something that is not a number.
struct StoredNonNumber {
  long record = 0;
  std::string field;  // the declared name
  bool bytes = false; // stored as bytes (a blob), else as text
  std::string text;   // the text, or the bytes as they are
};

// The first value, in record order and then field order, of a numeric field
// of table `name` in `directory` that is stored as bytes, or as a text that
// is not a plain number (isPlainNumberText); nothing when there is none.
Result<std::optional<StoredNonNumber>> firstStoredNonNumber(std::string_view directory, std::string_view name);

// Whether `text` is a number in the spelling an amount field holds and the
// engine reads whole: blanks around it, an optional "-", digits, and at
// most one point followed by digits ("6252.00", " -3", "1000.5"). "6 252,00",
// "6252,00", "1e3", "abc" and "" are not.
bool isPlainNumberText(std::string_view text);

}  // namespace host
