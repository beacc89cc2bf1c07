// File: editions/common/box_map.h
//
// Building the box map of an open form from an edition's binding table.
#pragma once

#include "editions/common/edition.h"

namespace taxslip::editions {

// FMapa becomes a new FORMMAPA with exactly the bindings of e.boxMap, bound
// to the page objects F holds now (F must hold the pages the table names; a
// RuntimeError otherwise). Rows are bound in table order.
void buildBoxMap(const Edition& e);

}  // namespace taxslip::editions
