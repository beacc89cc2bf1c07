// File: editions/V26/edeclaration_exports.cpp
//
// Edition V26's e-declaration entries in the exported-function table (see
// edeclaration_exports.h). A class function answers its class object; the
// value refers to it without owning it, since it lives as long as the
// program.
#include "editions/V26/edeclaration_exports.h"

#include "editions/V26/edeclaration.h"
#include "editions/V26/edeclaration_entries.h"

namespace taxslip {

namespace {

host::Value klasa(const host::ClassObject& cls) {
  return host::Value(host::ObjectRef(host::ObjectRef(), const_cast<host::ClassObject*>(&cls)));
}

}  // namespace

void registerV26EDeclarationExports(host::ExportTable& table) {
  using namespace v26;
  zarejestrujWzoryPit11v26();
  table.add("EDEKLARACJAPIT11V26", [](host::Args&) { return klasa(EDEKLARACJAPIT11V26()); });
  table.add("EDEKLARACJANAGLOWEKPIT11V26", [](host::Args&) { return klasa(EDEKLARACJANAGLOWEKPIT11V26()); });
  table.add("EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V26",
            [](host::Args&) { return klasa(EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V26()); });
  table.add("URUCHOMPIT11V26ED", [](host::Args& a) { return URUCHOMPIT11V26ED(a[1]); });
  table.add("URUCHOMPIT11V26EDDLAJEDNEGO", [](host::Args&) { return URUCHOMPIT11V26EDDLAJEDNEGO(); });
  table.add("URUCHOMPIT11V26EDDLAWIELU", [](host::Args&) { return URUCHOMPIT11V26EDDLAWIELU(); });
}

}  // namespace taxslip
