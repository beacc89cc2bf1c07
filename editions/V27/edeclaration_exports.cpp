// File: editions/V27/edeclaration_exports.cpp
//
// Edition V27's e-declaration entries in the exported-function table (see
// edeclaration_exports.h). A class function answers its class object; the
// value refers to it without owning it, since it lives as long as the
// program.
#include "editions/V27/edeclaration_exports.h"

#include "editions/V27/edeclaration.h"
#include "editions/V27/edeclaration_entries.h"

namespace taxslip {

namespace {

host::Value klasa(const host::ClassObject& cls) {
  return host::Value(host::ObjectRef(host::ObjectRef(), const_cast<host::ClassObject*>(&cls)));
}

}  // namespace

void registerV27EDeclarationExports(host::ExportTable& table) {
  using namespace v27;
  zarejestrujWzoryPit11v27();
  table.add("EDEKLARACJAPIT11V27", [](host::Args&) { return klasa(EDEKLARACJAPIT11V27()); });
  table.add("EDEKLARACJANAGLOWEKPIT11V27", [](host::Args&) { return klasa(EDEKLARACJANAGLOWEKPIT11V27()); });
  table.add("EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27",
            [](host::Args&) { return klasa(EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27()); });
  table.add("URUCHOMPIT11V27ED", [](host::Args& a) { return URUCHOMPIT11V27ED(a[1]); });
  table.add("URUCHOMPIT11V27EDDLAJEDNEGO", [](host::Args&) { return URUCHOMPIT11V27EDDLAJEDNEGO(); });
  table.add("URUCHOMPIT11V27EDDLAWIELU", [](host::Args&) { return URUCHOMPIT11V27EDDLAWIELU(); });
}

}  // namespace taxslip
