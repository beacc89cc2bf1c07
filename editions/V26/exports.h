// File: editions/V26/exports.h
//
// Registers the exported functions of edition V26's form (window entry and
// switch, pages, box map, stored form, page handlers, ORD-ZU attachment)
// under their upper-case names.
#pragma once

#include "host/exports/exports.h"

namespace taxslip {

void registerV26Exports(host::ExportTable& table);

}  // namespace taxslip
