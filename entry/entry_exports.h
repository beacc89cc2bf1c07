// File: entry/entry_exports.h
//
// Registers the module entry's exported functions.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerEntryExports(host::ExportTable& table);

}  // namespace taxslip
