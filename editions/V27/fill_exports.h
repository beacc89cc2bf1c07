// File: editions/V27/fill_exports.h
//
// Registers the exported functions of edition V27's update dialog, chooser,
// fill from payroll and printing under their upper-case names.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerV27FillExports(host::ExportTable& table);

}  // namespace taxslip
