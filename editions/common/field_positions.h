// File: editions/common/field_positions.h
//
// The positions P_n of an e-declaration read from page fields, for the
// editions that address their page fields by number (V24 and the editions
// before it): an edition's table lists each position with its page field,
// its kind, whether it passes the flag and the target, and its group; a
// group's positions are added whole, zeros included, when the group's test
// holds, and none of them otherwise.
#pragma once

#include <functional>
#include <span>

#include "editions/common/edeclaration_tables.h"
#include "host/edecl/edeklaracja.h"
#include "host/form/page.h"

namespace taxslip::editions {

// When a group of positions is added:
//   Always        on every declaration
//   AnyAmount     the number of at least one of fields first..last is not 0
//                 (a negative one counts)
//   TextOrAmount  field `first` (a description) is not empty (blanks count
//                 as empty), or the number of field `last` (its amount) is
//                 not 0
enum class GroupTest { Always, AnyAmount, TextOrAmount };
struct PositionGroup {
  GroupTest test;
  int page, first, last;
};

// One position read from a page field: the operation of its kind (a Wybor
// answers 1 to 4 for the first of the four fields from `field` on whose
// number is not 0, else 0); `flag` true passes the third argument true,
// false passes nothing; `target` false adds it with the name and value
// alone (into the collective position open at that moment).
struct FieldPosition {
  int position;
  int page, field;
  RodzajPozycji kind;
  bool flag;
  bool target;
  int group;  // 1-based into the edition's groups
};

// Page n (1-based) of the open form.
using PageOf = std::function<const host::FORMULARZ&(int)>;

// Adds `positions` in their order to `d` (target `cel` where a position
// passes one), each group tested once, before its first position.
void addFieldPositions(host::EDeklaracja& d, host::EDeklaracjaCel& cel, std::span<const FieldPosition> positions,
                       std::span<const PositionGroup> groups, const PageOf& page);

}  // namespace taxslip::editions
