// File: editions/common/foreign_identity.h
//
// A taxpayer's identifier that also carries the kind of tax obligation and
// a foreign identity number with its kind and issuing country, each value
// beside the position name of its box (editions 2015B and 2016, and the
// base of the identifier editions V24 to V27 share). It writes the three
// foreign children (NrId, RodzajNrId, KodKrajuWydania, each with "poz" when
// its position name is set) when `writesForeignIdentity` holds, by default
// for a limited tax obligation, kind 2; the kind itself is sent as a
// position, not written here. Reading a signed declaration back fills the
// three again.
#pragma once

#include <memory>
#include <string>

#include "host/edecl/companions.h"

namespace taxslip::editions {

class ForeignIdentityIdentifier : public host::EDeklaracjaIdentyfikatorOsobyFizycznej {
 public:
  std::string cRodzajObowiazkuPodatkowego_Wartosc, cRodzajObowiazkuPodatkowego_Poz;
  std::string cZagranicznyNrID_Wartosc, cZagranicznyNrID_Poz;
  std::string cRodzajNrID_Wartosc, cRodzajNrID_Poz;
  std::string cKodKrajuWydaniaNrID_Wartosc, cKodKrajuWydaniaNrID_Poz;

  // The base's Init, then the eight members above "".
  std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> Init() override;
  // The base's element; when writesForeignIdentity holds, the three foreign
  // children with their values as they stand (the country as
  // PrzygotujKodKraju gives it), even when empty.
  host::XmlElementRef StworzXML(const host::XmlElementRef& parent, const std::string& przedrostekRodzica) override;
  void WczytajDodatkowyElement(const std::string& nazwa, const std::string& tresc, const std::string& poz) override;

 protected:
  // Whether the foreign children are written: when the obligation kind
  // reads as the number 2.
  virtual bool writesForeignIdentity() const;
};

}  // namespace taxslip::editions
