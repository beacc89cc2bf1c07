// File: entry/entry_exports.cpp
//
// The module entry's exported functions.
#include "entry/entry_exports.h"

namespace taxslip {

void registerEntryExports(host::ExportTable& /*table*/) {}

}  // namespace taxslip
