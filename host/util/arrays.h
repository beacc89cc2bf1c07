// File: host/util/arrays.h
//
// `ACONCAT`: appends the elements of one array to another.
#pragma once

#include "host/runtime/value.h"

namespace host {

// Appends the elements of `b` to the array `a` and answers `a` itself: the
// same array (shared identity), so every holder of `a` sees the new elements.
// `b` is unchanged; ACONCAT(a, a) doubles `a`'s elements once. Either argument
// not an array is a RuntimeError naming ACONCAT, and then `a` is unchanged.
Value ACONCAT(const Value& a, const Value& b);

}  // namespace host
