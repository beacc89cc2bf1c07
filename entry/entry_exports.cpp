// File: entry/entry_exports.cpp
//
// The module entry's exported functions.
#include "entry/entry_exports.h"

#include "entry/entry.h"

namespace taxslip {

void registerEntryExports(host::ExportTable& table) { table.add("URUCHOMPIT11", UruchomPit11); }

}  // namespace taxslip
