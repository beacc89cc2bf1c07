// File: editions/V25/edeclaration_exports.cpp
//
// Edition V25's e-declaration functions in the exported-function table (see
// edeclaration_exports.h), over the shared registration.
#include "editions/V25/edeclaration_exports.h"

#include "editions/V25/edeclaration.h"
#include "editions/V25/edeclaration_entries.h"
#include "editions/common/edeclaration_exports.h"

namespace taxslip {

void registerV25EDeclarationExports(host::ExportTable& table) {
  using namespace v25;
  zarejestrujWzoryPit11v25();
  editions::registerEDeclarationExports(
      table, edeclarationEdition(),
      {EDEKLARACJAPIT11V25, EDEKLARACJANAGLOWEKPIT11V25, EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V25,
       URUCHOMPIT11V25ED, URUCHOMPIT11V25EDDLAJEDNEGO, URUCHOMPIT11V25EDDLAWIELU});
}

}  // namespace taxslip
