// File: editions/common/edeclaration_display.cpp
//
// What the form library's e-declaration window asks of the shared
// declaration: its display name and the summary rows above it.
#include "editions/common/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::editions {

using host::EDeklaracjaIdentyfikatorOsobyFizycznej;
using host::Value;

namespace {

bool isBlank(const std::string& s) { return host::trim(s).empty(); }

// The number the purpose text starts with ("2  " counts as 2, "" as 0).
double purposeOf(const std::string& cCelZlozenia) { return host::textToNumber(host::trim(cCelZlozenia)); }

}  // namespace

std::string declarationDisplayName(const host::EDeklaracja& d, bool withNames) {
  std::string name = "Nieokreślony";
  const auto& n = d.oNaglowek;
  if (!n || !n->isDerivedFrom(host::EDEKLARACJANAGLOWEK().name()) || !n->oKodFormularza ||
      !n->oKodFormularza->isDerivedFrom(host::EDEKLARACJANAGLOWEKKODFORMULARZA().name()))
    return name;
  name = n->oKodFormularza->cKodFormularza;
  const auto& taxpayer = d.oPodatnik;
  if (taxpayer && taxpayer->isDerivedFrom(host::EDEKLARACJAOSOBAFIZYCZNA().name()) && taxpayer->oOsoba &&
      taxpayer->oOsoba->isDerivedFrom(host::EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ().name())) {
    if (auto o = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(taxpayer->oOsoba)) {
      if (!isBlank(o->cNIP))
        name += " dla " + host::trim(o->cNIP);
      else if (!isBlank(o->cPESEL))
        name += " dla " + host::trim(o->cPESEL);
      if (withNames) name += " " + host::trim(host::trim(o->cNazwisko) + " " + host::trim(o->cImiePierwsze));
    }
  }
  if (!isBlank(n->cOkresOd)) name += " od " + host::trim(n->cOkresOd);
  if (!isBlank(n->cOkresDo)) name += " do " + host::trim(n->cOkresDo);
  if (n->lCelZlozeniaWymagany && purposeOf(n->cCelZlozenia) == 2) name += " korekta";
  return name;
}

std::string FamilyDeclaration::PobierzKodNazwe() { return declarationDisplayName(*this, true); }

Value FamilyDeclaration::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  if (lZbiorcza && oNaglowek && purposeOf(oNaglowek->cCelZlozenia) == 2) {
    w.NowyWierszOpisu();
    w.DodajOpis(20, "PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11.", false);
  }
  addRowsFromHeader(*this, w, oNaglowek && oNaglowek->isDerivedFrom(headerClass().name()));
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
