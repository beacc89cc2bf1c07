// File: host/ui/geometry.h
//
// `Pair`, the {x, y} position or {width, height} size of the core library.
// Dialog positions are in dialog units with y counted upward from the bottom
// edge of the parent's drawing area, so a dialog's first row has the largest
// y. Conversions to and from the language's two-element arrays serve the
// places where a pair travels as a Value.
#pragma once

#include "host/runtime/value.h"

namespace host {

struct Pair {
  double x = 0;
  double y = 0;
  friend bool operator==(const Pair&, const Pair&) = default;
};

// {x, y} as a two-element array.
inline Value toValue(Pair p) { return Value::array({p.x, p.y}); }
// A pair from a two-element array of numbers; missing or non-number
// elements read as 0, and anything that is not an array gives {0, 0}.
inline Pair pairOf(const Value& v) { return {v.get(1).numberOr(0), v.get(2).numberOr(0)}; }

}  // namespace host
