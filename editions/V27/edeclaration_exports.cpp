// File: editions/V27/edeclaration_exports.cpp
//
// Edition V27's e-declaration functions in the exported-function table (see
// edeclaration_exports.h), over the shared registration.
#include "editions/V27/edeclaration_exports.h"

#include "editions/V27/edeclaration.h"
#include "editions/V27/edeclaration_entries.h"
#include "editions/common/edeclaration_exports.h"

namespace taxslip {

void registerV27EDeclarationExports(host::ExportTable& table) {
  using namespace v27;
  zarejestrujWzoryPit11v27();
  editions::registerEDeclarationExports(
      table, edeclarationEdition(),
      {EDEKLARACJAPIT11V27, EDEKLARACJANAGLOWEKPIT11V27, EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27,
       URUCHOMPIT11V27ED, URUCHOMPIT11V27EDDLAJEDNEGO, URUCHOMPIT11V27EDDLAWIELU});
}

}  // namespace taxslip
