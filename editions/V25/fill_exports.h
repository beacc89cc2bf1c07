// File: editions/V25/fill_exports.h
//
// Registers the exported functions of edition V25's update dialog, chooser,
// fill and printing under their upper-case names.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerV25FillExports(host::ExportTable& table);

}  // namespace taxslip
