// File: editions/common/edeclaration_display.cpp
//
// What the form library's e-declaration window asks of every declaration:
// its display name.
#include "editions/common/edeclaration_shared.h"

#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::editions {

using host::EDeklaracjaIdentyfikatorOsobyFizycznej;

namespace {

// Builds the name under which an e-declaration is displayed: the form code, then the taxpayer's
// identifier and, on request, names, followed by the period and a mark for a correction.
// Identifiers and dates are added just when they hold more than blanks, and the purpose is
// compared as a number, so " 2 " still counts as 2.
bool isBlank(const std::string& s) { return host::trim(s).empty(); }

}  // namespace

double purposeOf(const std::string& cCelZlozenia) { return host::textToNumber(host::trim(cCelZlozenia)); }

std::string declarationDisplayName(const host::EDeklaracja& d, bool withNames) {
  std::string name = "Nieokreślony";
  const auto& n = d.oNaglowek;
  // Without a header and form code of the expected classes, the name stays "Nieokreślony" and the
  // taxpayer is not looked at.
  if (!n || !n->isDerivedFrom(host::EDEKLARACJANAGLOWEK().name()) || !n->oKodFormularza ||
      !n->oKodFormularza->isDerivedFrom(host::EDEKLARACJANAGLOWEKKODFORMULARZA().name()))
    return name;
  name = n->oKodFormularza->cKodFormularza;
  const auto& taxpayer = d.oPodatnik;
  if (taxpayer && taxpayer->isDerivedFrom(host::EDEKLARACJAOSOBAFIZYCZNA().name()) && taxpayer->oOsoba &&
      taxpayer->oOsoba->isDerivedFrom(host::EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ().name())) {
    if (auto o = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(taxpayer->oOsoba)) {
      // The NIP takes precedence; the PESEL is used when the NIP is blank, and with both blank no
      // "dla" is added.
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

}  // namespace taxslip::editions
