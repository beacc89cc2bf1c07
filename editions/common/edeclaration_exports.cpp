// File: editions/common/edeclaration_exports.cpp
//
// One edition's e-declaration functions in the exported-function table (see
// edeclaration_exports.h).
#include "editions/common/edeclaration_exports.h"

#include "editions/common/edeclaration.h"

namespace taxslip::editions {

namespace {

// Enters one edition's e-declaration classes and button entries in the export table, under names
// that nazwaWydania forms from the edition and a pattern. Class entries call their function at
// each request and wrap the result in a reference that does not own it.
host::Value klasa(const host::ClassObject& cls) {
  return host::Value(host::ObjectRef(host::ObjectRef(), const_cast<host::ClassObject*>(&cls)));
}

}  // namespace

void registerEDeclarationExports(host::ExportTable& table, const EDeclarationEdition& wydanie,
                                 const EDeclarationExports& f) {
  // The lambdas copy the function pointers, so `f` need not outlive the registration.
  table.add(nazwaWydania(wydanie, "EDEKLARACJAPIT11*"), [k = f.deklaracja](host::Args&) { return klasa(k()); });
  table.add(nazwaWydania(wydanie, "EDEKLARACJANAGLOWEKPIT11*"), [k = f.naglowek](host::Args&) { return klasa(k()); });
  table.add(nazwaWydania(wydanie, "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11*"),
            [k = f.identyfikator](host::Args&) { return klasa(k()); });
  // This entry passes on its first argument, the button, by which the menu is placed.
  table.add(nazwaWydania(wydanie, "URUCHOMPIT11*ED"), [m = f.menu](host::Args& a) { return m(a[1]); });
  table.add(nazwaWydania(wydanie, "URUCHOMPIT11*EDDLAJEDNEGO"), [e = f.dlaJednego](host::Args&) { return e(); });
  table.add(nazwaWydania(wydanie, "URUCHOMPIT11*EDDLAWIELU"), [e = f.dlaWielu](host::Args&) { return e(); });
}

}  // namespace taxslip::editions
