// File: editions/V27/exports.cpp
//
// Edition V27's entries in the exported-function table: its form side,
// registered by the shared registration with this edition's tables.
#include "editions/V27/exports.h"

#include "editions/V27/edition_v27.h"
#include "editions/common/form_exports.h"

namespace taxslip {

void registerV27Exports(host::ExportTable& table) { editions::registerFormExports(table, v27::edition()); }

}  // namespace taxslip
