// File: editions/library.cpp
//
// Registers the library's exported functions, the entry's and each edition's.
#include "editions/library.h"

#include "editions/V25/edeclaration_exports.h"
#include "editions/V25/exports.h"
#include "editions/V25/fill_exports.h"
#include "editions/V26/edeclaration_exports.h"
#include "editions/V26/exports.h"
#include "editions/V26/fill_exports.h"
#include "editions/V27/exports.h"
#include "editions/V27/edeclaration_exports.h"
#include "editions/V27/fill_exports.h"
#include "entry/entry_exports.h"

namespace taxslip {

void registerExports(host::ExportTable& table) {
  registerEntryExports(table);
  registerV25Exports(table);
  registerV25EDeclarationExports(table);
  registerV25FillExports(table);
  registerV26Exports(table);
  registerV26EDeclarationExports(table);
  registerV26FillExports(table);
  registerV27Exports(table);
  registerV27EDeclarationExports(table);
  registerV27FillExports(table);
}

}  // namespace taxslip
