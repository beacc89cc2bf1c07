// File: tests/support/positions.h
//
// Reading the positions a declaration holds in tests: the names P_first to
// P_last as a set, the union of such sets, and the positions by name.
#pragma once

#include <map>
#include <set>
#include <string>

#include "host/edecl/edeklaracja.h"

namespace taxslip_test {

using PositionNames = std::set<std::string>;

inline PositionNames positionRange(int first, int last) {
  PositionNames s;
  for (int n = first; n <= last; ++n) s.insert("P_" + std::to_string(n));
  return s;
}

inline PositionNames operator+(PositionNames a, const PositionNames& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline std::map<std::string, const host::EDeklaracjaPozycja*> positionsByName(
    const host::EDeklaracjaListaPozycji& list) {
  std::map<std::string, const host::EDeklaracjaPozycja*> out;
  for (const auto& p : list.all()) out[p.name] = &p;
  return out;
}

inline PositionNames namesOf(const std::map<std::string, const host::EDeklaracjaPozycja*>& positions) {
  PositionNames names;
  for (const auto& [n, p] : positions) names.insert(n);
  return names;
}

}  // namespace taxslip_test
