// File: editions/V25/exports.cpp
//
// Edition V25's entries in the exported-function table: its form side,
// registered by the shared registration with this edition's tables.
#include "editions/V25/exports.h"

#include "editions/V25/edition_v25.h"
#include "editions/common/form_exports.h"

namespace taxslip {

void registerV25Exports(host::ExportTable& table) { editions::registerFormExports(table, v25::edition()); }

}  // namespace taxslip
