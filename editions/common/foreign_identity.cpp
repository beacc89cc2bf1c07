// File: editions/common/foreign_identity.cpp
//
// The taxpayer's identifier with the obligation kind and the foreign
// identity number (foreign_identity.h).
#include "editions/common/foreign_identity.h"

#include "host/edecl/edeklaracja.h"
#include "host/runtime/text.h"

namespace taxslip::editions {

namespace {

// The obligation kind of a taxpayer with a limited tax obligation.
constexpr double kLimitedObligation = 2;

}  // namespace

std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> ForeignIdentityIdentifier::Init() {
  auto self = host::EDeklaracjaIdentyfikatorOsobyFizycznej::Init();
  // A value or position member added to the class has to be added to this list too, or it will not
  // be emptied here.
  for (std::string* m : {&cRodzajObowiazkuPodatkowego_Wartosc, &cRodzajObowiazkuPodatkowego_Poz, &cZagranicznyNrID_Wartosc,
                         &cZagranicznyNrID_Poz, &cRodzajNrID_Wartosc, &cRodzajNrID_Poz, &cKodKrajuWydaniaNrID_Wartosc,
                         &cKodKrajuWydaniaNrID_Poz})
    m->clear();
  return self;
}

host::XmlElementRef ForeignIdentityIdentifier::StworzXML(const host::XmlElementRef& parent,
                                                         const std::string& przedrostekRodzica) {
  // The base builds its element first, so the three foreign children come after whatever it has
  // put there.
  host::XmlElementRef e = host::EDeklaracjaIdentyfikatorOsobyFizycznej::StworzXML(parent, przedrostekRodzica);
  // A null element from the base is handed on as it is, since there is nothing to add children to.
  if (!e || !writesForeignIdentity()) return e;
  auto add = [&e](const char* name, const std::string& value, const std::string& position) {
    auto child = e->addChild(name, value);
    // The attribute is left out altogether when the position name is empty, rather than written as
    // an empty "poz".
    if (!position.empty()) child->setAtribute("poz", position);
  };
  add("NrId", cZagranicznyNrID_Wartosc, cZagranicznyNrID_Poz);
  add("RodzajNrId", cRodzajNrID_Wartosc, cRodzajNrID_Poz);
  add("KodKrajuWydania", host::EDeklaracja::PrzygotujKodKraju(cKodKrajuWydaniaNrID_Wartosc), cKodKrajuWydaniaNrID_Poz);
  return e;
}

bool ForeignIdentityIdentifier::writesForeignIdentity() const {
  // The kind is held as text and compared as a number, so "2" writes the foreign children and "1"
  // does not. A derived class can replace this test without touching StworzXML.
  return host::textToNumber(cRodzajObowiazkuPodatkowego_Wartosc) == kLimitedObligation;
}

void ForeignIdentityIdentifier::WczytajDodatkowyElement(const std::string& nazwa, const std::string& tresc,
                                                        const std::string& poz) {
  // The comma joins both assignments under the one condition, so value and position change
  // together. A name that matches none of the three leaves the members untouched.
  if (nazwa == "NrId") cZagranicznyNrID_Wartosc = tresc, cZagranicznyNrID_Poz = poz;
  if (nazwa == "RodzajNrId") cRodzajNrID_Wartosc = tresc, cRodzajNrID_Poz = poz;
  if (nazwa == "KodKrajuWydania") cKodKrajuWydaniaNrID_Wartosc = tresc, cKodKrajuWydaniaNrID_Poz = poz;
}

}  // namespace taxslip::editions
