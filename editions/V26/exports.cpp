// File: editions/V26/exports.cpp
//
// Edition V26's entries in the exported-function table: its form side,
// registered by the shared registration with this edition's tables.
#include "editions/V26/exports.h"

#include "editions/V26/edition_v26.h"
#include "editions/common/form_exports.h"

namespace taxslip {

void registerV26Exports(host::ExportTable& table) { editions::registerFormExports(table, v26::edition()); }

}  // namespace taxslip
