// File: editions/common/collective_forms/edeclaration_window.cpp
//
// What the form library's e-declaration window asks of the declaration of
// V24 to V27: its display name and the summary rows above it, with the
// notice that a collective declaration cannot be a correction.
#include "editions/common/collective_forms/edeclaration.h"

#include "editions/common/edeclaration_refusals.h"
#include "editions/common/edeclaration_shared.h"

namespace taxslip::editions {

using host::Value;

std::string CollectiveFormDeclaration::PobierzKodNazwe() { return declarationDisplayName(*this, true); }

Value CollectiveFormDeclaration::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  if (lZbiorcza && oNaglowek && purposeOf(oNaglowek->cCelZlozenia) == 2) {
    w.NowyWierszOpisu();
    w.DodajOpis(20, kCollectiveCorrectionWarning, false);
  }
  addRowsFromHeader(*this, w, oNaglowek && oNaglowek->isDerivedFrom(headerClass().name()));
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
