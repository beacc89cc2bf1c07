// File: editions/V26/fill_exports.h
//
// Registers the exported functions of edition V26's update dialog, chooser
// and printing under their upper-case names.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerV26FillExports(host::ExportTable& table);

}  // namespace taxslip
