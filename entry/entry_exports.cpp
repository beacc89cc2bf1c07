// File: entry/entry_exports.cpp
//
// The module entry's exported functions.
#include "entry/entry_exports.h"

#include "entry/entry.h"
#include "entry/selection_list.h"

namespace taxslip {

void registerEntryExports(host::ExportTable& table) {
  table.add("URUCHOMPIT11", UruchomPit11);
  table.add("PRZEGLADARKAPIT11WYBORPRACOWNIKOW", PRZEGLADARKAPIT11WYBORPRACOWNIKOW);
}

}  // namespace taxslip
