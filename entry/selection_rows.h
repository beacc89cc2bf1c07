// File: entry/selection_rows.h
//
// The rows of the employee selection list as its own files read them: the
// element numbers of a row (selection_list.h lists them) and small helpers
// over `aArray`.
#pragma once

#include <cstddef>

#include "host/runtime/value.h"

namespace taxslip::selection {

inline constexpr size_t kKey = 2;      // the value handed over
inline constexpr size_t kMark = 3;     // the mark
inline constexpr size_t kName = 4;     // name shown
inline constexpr size_t kNip = 5;      // NIP shown
inline constexpr size_t kPesel = 6;    // PESEL shown
inline constexpr size_t kNipKey = 7;   // NIP for matching
inline constexpr size_t kPeselKey = 8; // PESEL for matching

// The rows of a list; none when `aArray` holds no array.
inline const host::Array& rowsOf(const host::Value& rows) {
  static const host::Array none;
  return rows.isArray() ? rows.items() : none;
}

// Only the logical true marks a row.
inline bool isMarked(const host::Value& row) { return row.get(kMark).isTrue(); }

}  // namespace taxslip::selection
