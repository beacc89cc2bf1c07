// File: editions/V26/edeclaration_exports.cpp
//
// Edition V26's e-declaration functions in the exported-function table (see
// edeclaration_exports.h), over the shared registration.
#include "editions/V26/edeclaration_exports.h"

#include "editions/V26/edeclaration.h"
#include "editions/V26/edeclaration_entries.h"
#include "editions/common/edeclaration_exports.h"

namespace taxslip {

void registerV26EDeclarationExports(host::ExportTable& table) {
  using namespace v26;
  zarejestrujWzoryPit11v26();
  editions::registerEDeclarationExports(
      table, edeclarationEdition(),
      {EDEKLARACJAPIT11V26, EDEKLARACJANAGLOWEKPIT11V26, EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V26,
       URUCHOMPIT11V26ED, URUCHOMPIT11V26EDDLAJEDNEGO, URUCHOMPIT11V26EDDLAWIELU});
}

}  // namespace taxslip
