// File: editions/V25/edeclaration_exports.cpp
//
// Edition V25's e-declaration entries in the exported-function table (see
// edeclaration_exports.h). A class function answers its class object; the
// value refers to it without owning it, since it lives as long as the
// program.
#include "editions/V25/edeclaration_exports.h"

#include "editions/V25/edeclaration.h"
#include "editions/V25/edeclaration_entries.h"

namespace taxslip {

namespace {

host::Value klasa(const host::ClassObject& cls) {
  return host::Value(host::ObjectRef(host::ObjectRef(), const_cast<host::ClassObject*>(&cls)));
}

}  // namespace

void registerV25EDeclarationExports(host::ExportTable& table) {
  using namespace v25;
  zarejestrujWzoryPit11v25();
  table.add("EDEKLARACJAPIT11V25", [](host::Args&) { return klasa(EDEKLARACJAPIT11V25()); });
  table.add("EDEKLARACJANAGLOWEKPIT11V25", [](host::Args&) { return klasa(EDEKLARACJANAGLOWEKPIT11V25()); });
  table.add("EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V25",
            [](host::Args&) { return klasa(EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V25()); });
  table.add("URUCHOMPIT11V25ED", [](host::Args& a) { return URUCHOMPIT11V25ED(a[1]); });
  table.add("URUCHOMPIT11V25EDDLAJEDNEGO", [](host::Args&) { return URUCHOMPIT11V25EDDLAJEDNEGO(); });
  table.add("URUCHOMPIT11V25EDDLAWIELU", [](host::Args&) { return URUCHOMPIT11V25EDDLAWIELU(); });
}

}  // namespace taxslip
