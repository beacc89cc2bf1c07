// File: editions/common/edeclaration_exports.h
//
// The exported functions of one edition's e-declaration, under the
// edition's names: its three class functions (EDEKLARACJAPIT11<label>,
// EDEKLARACJANAGLOWEKPIT11<label>,
// EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11<label>) and the three entries
// of its e-declaration button (URUCHOMPIT11<label>ED, ...EDDLAJEDNEGO,
// ...EDDLAWIELU).
#pragma once

#include "editions/common/edeclaration_tables.h"
#include "host/exports/exports.h"
#include "host/runtime/object.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

struct EDeclarationExports {
  const host::ClassObject& (*deklaracja)();
  const host::ClassObject& (*naglowek)();
  const host::ClassObject& (*identyfikator)();
  host::Value (*menu)(const host::Value& przycisk);  // gets the button (argument 1)
  host::Value (*dlaJednego)();
  host::Value (*dlaWielu)();
};

// Adds the six functions to `table`. A class function answers its class
// object; the value refers to it without owning it, since it lives as long
// as the program.
void registerEDeclarationExports(host::ExportTable& table, const EDeclarationEdition& wydanie,
                                 const EDeclarationExports& funkcje);

}  // namespace taxslip::editions
