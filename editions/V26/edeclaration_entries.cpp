// File: editions/V26/edeclaration_entries.cpp
//
// Edition V26's e-declaration entries over the shared ones.
#include "editions/V26/edeclaration_entries.h"

#include "editions/V26/edeclaration.h"
#include "editions/common/edeclaration_entries.h"

namespace taxslip::v26 {

// Hands on the same edeclarationEdition() table that the export registration receives, so the menu
// and the registered names must agree.
host::Value URUCHOMPIT11V26ED(const host::Value& przycisk) {
  return editions::uruchomMenuEDeklaracji(edeclarationEdition(), przycisk);
}

host::Value URUCHOMPIT11V26EDDLAJEDNEGO() { return editions::uruchomEDeklaracjeDlaJednego(EDEKLARACJAPIT11V26()); }

// Passes the same class object as the single-employee entry, so a change to that class affects
// both runs; unlike that entry, it also hands over the edition table.
host::Value URUCHOMPIT11V26EDDLAWIELU() {
  return editions::uruchomEDeklaracjeDlaWielu(edeclarationEdition(), EDEKLARACJAPIT11V26());
}

}  // namespace taxslip::v26
