// File: editions/V25/edeclaration_entries.cpp
//
// Edition V25's e-declaration entries over the shared ones.
#include "editions/V25/edeclaration_entries.h"

#include "editions/V25/edeclaration.h"
#include "editions/common/edeclaration_entries.h"

namespace taxslip::v25 {

host::Value URUCHOMPIT11V25ED(const host::Value& przycisk) {
  return editions::uruchomMenuEDeklaracji(edeclarationEdition(), przycisk);
}

host::Value URUCHOMPIT11V25EDDLAJEDNEGO() { return editions::uruchomEDeklaracjeDlaJednego(EDEKLARACJAPIT11V25()); }

// Hands over the edition as well as the class object, unlike the single declaration, because the
// employees must first be chosen; the shared entry then creates the collective declaration from
// that class.
host::Value URUCHOMPIT11V25EDDLAWIELU() {
  return editions::uruchomEDeklaracjeDlaWielu(edeclarationEdition(), EDEKLARACJAPIT11V25());
}

}  // namespace taxslip::v25
