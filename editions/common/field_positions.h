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

// Page n (1-based) of the open form.
using PageOf = std::function<const host::FORMULARZ&(int)>;

// Adds `positions` in their order to `d` (target `cel` where a position
// passes one), each group tested once, before its first position.
void addFieldPositions(host::EDeklaracja& d, host::EDeklaracjaCel& cel, std::span<const FieldPosition> positions,
                       std::span<const PositionGroup> groups, const PageOf& page);

}  // namespace taxslip::editions
