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

bool puste(const std::string& s) { return host::trim(s).empty(); }

// The number the purpose text starts with ("2  " counts as 2, "" as 0).
double cel(const std::string& cCelZlozenia) { return host::textToNumber(host::trim(cCelZlozenia)); }

}  // namespace

std::string kodNazwaDeklaracji(const host::EDeklaracja& d, bool zNazwiskiem) {
  std::string nazwa = "Nieokreślony";
  const auto& n = d.oNaglowek;
  if (!n || !n->isDerivedFrom(host::EDEKLARACJANAGLOWEK().name()) || !n->oKodFormularza ||
      !n->oKodFormularza->isDerivedFrom(host::EDEKLARACJANAGLOWEKKODFORMULARZA().name()))
    return nazwa;
  nazwa = n->oKodFormularza->cKodFormularza;
  const auto& podatnik = d.oPodatnik;
  if (podatnik && podatnik->isDerivedFrom(host::EDEKLARACJAOSOBAFIZYCZNA().name()) && podatnik->oOsoba &&
      podatnik->oOsoba->isDerivedFrom(host::EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ().name())) {
    if (auto o = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(podatnik->oOsoba)) {
      if (!puste(o->cNIP))
        nazwa += " dla " + host::trim(o->cNIP);
      else if (!puste(o->cPESEL))
        nazwa += " dla " + host::trim(o->cPESEL);
      if (zNazwiskiem) nazwa += " " + host::trim(host::trim(o->cNazwisko) + " " + host::trim(o->cImiePierwsze));
    }
  }
  if (!puste(n->cOkresOd)) nazwa += " od " + host::trim(n->cOkresOd);
  if (!puste(n->cOkresDo)) nazwa += " do " + host::trim(n->cOkresDo);
  if (n->lCelZlozeniaWymagany && cel(n->cCelZlozenia) == 2) nazwa += " korekta";
  return nazwa;
}

std::string EDeklaracjaPit11Rodziny::PobierzKodNazwe() { return kodNazwaDeklaracji(*this, true); }

Value EDeklaracjaPit11Rodziny::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  if (lZbiorcza && oNaglowek && cel(oNaglowek->cCelZlozenia) == 2) {
    w.NowyWierszOpisu();
    w.DodajOpis(20, "PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11.", false);
  }
  dodajWierszeOdNaglowka(*this, w, oNaglowek && oNaglowek->isDerivedFrom(klasaNaglowka().name()));
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
