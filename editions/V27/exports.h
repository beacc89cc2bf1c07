// File: editions/V27/exports.h
//
// Registers every exported function of edition V27 under its upper-case name.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerV27Exports(host::ExportTable& table);

}  // namespace taxslip
