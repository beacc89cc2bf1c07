// File: editions/common/form_exports.h
//
// The exported functions of an edition's form side (window entry, page
// makers and drawers, box map, stored form, page handlers, ORD-ZU), registered
// under the names the edition's label makes: "URUCHOMPIT11" + label,
// "ZROBPIT11" + page + label, "PIT11" + label + "ZAPISZ", ... Each runs the
// shared algorithm with that edition's tables.
#pragma once

#include "editions/common/edition.h"
#include "host/exports/exports.h"

namespace taxslip::editions {

void registerFormExports(host::ExportTable& table, const Edition& edition);

}  // namespace taxslip::editions
