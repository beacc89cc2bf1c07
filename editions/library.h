// File: editions/library.h
//
// The taxslip library as the host loads it: `registerExports` puts every
// exported function of the entry and of every edition into the host's table.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerExports(host::ExportTable& table);

}  // namespace taxslip
