// File: editions/V27/edeclaration.h
//
// The e-declaration classes of edition V27: the declaration
// `EDeklaracjaPit11v27` (PIT-11 for one employee, PIT-11Z for many when
// `lZbiorcza` is true), its header `EDeklaracjaNaglowekPit11v27` and the
// taxpayer's identifier `EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27`
// with the foreign identity number. Everything is read from the form open in
// the window through the box map in FMapa (box n is position P_n).
//
//   auto d = EDEKLARACJAPIT11V27().New()   (or std::make_shared<...>())
//   d->lZbiorcza = true;                    (collective: aPit11WieluPracownikow)
//   d->Aktywuj();                           (the form library builds and writes)
//
// The methods are split over three files: this class's build
// (edeclaration.cpp), the per-employee taxpayer and positions
// (edeclaration_positions.cpp) and the display name, window rows and the
// preview of a signed declaration (edeclaration_preview.cpp).
#pragma once

#include <memory>
#include <string>

#include "host/edecl/edeklaracja.h"
#include "host/form/box_map.h"

namespace taxslip::v27 {

class EDeklaracjaNaglowekPit11v27 : public host::EDeklaracjaNaglowek {
  TAXSLIP_CLASS(EDeklaracjaNaglowekPit11v27)
 public:
  using host::EDeklaracjaNaglowek::Stworz;
  // Sets the form code, variant, purpose (box 7), year (box 4) and office
  // code (box 6; "0000" for a collective declaration), then the base's
  // Stworz; answers the header.
  std::shared_ptr<host::EDeklaracjaNaglowek> Stworz(bool lZbiorcza);
};

class EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27 : public host::EDeklaracjaIdentyfikatorOsobyFizycznej {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27)
 public:
  std::string cRodzajObowiazkuPodatkowego_Wartosc, cRodzajObowiazkuPodatkowego_Poz;
  std::string cZagranicznyNrID_Wartosc, cZagranicznyNrID_Poz;
  std::string cRodzajNrID_Wartosc, cRodzajNrID_Poz;
  std::string cKodKrajuWydaniaNrID_Wartosc, cKodKrajuWydaniaNrID_Poz;

  // The base's Init, then the eight members above "".
  std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> Init() override;
  // The base's element, then NrId, RodzajNrId and KodKrajuWydania (each with
  // "poz" when its position name is not "") when the foreign number is not
  // blank; nothing of them otherwise, whatever the kind and country hold.
  host::XmlElementRef StworzXML(const host::XmlElementRef& parent, const std::string& przedrostekRodzica) override;
  // Reading a signed declaration back: NrId, RodzajNrId, KodKrajuWydania.
  void WczytajDodatkowyElement(const std::string& nazwa, const std::string& tresc, const std::string& poz) override;
};

class EDeklaracjaPit11v27 : public host::EDeklaracja {
  TAXSLIP_CLASS(EDeklaracjaPit11v27)
 public:
  // The taxpayer of a single declaration (a collective one's positions carry
  // their own): `oPodatnik` of host::EDeklaracjaCel.

  // Header, payer, taxpayer or collective positions, positions, ORD-ZU, then
  // the base's Stworz. A header made earlier is kept. A collective build
  // saves the open form, reads each chosen employee in turn and ends with
  // the employee open before it, read anew.
  std::shared_ptr<host::EDeklaracja> Stworz() override;
  // The base's root with the namespaces of the single or collective form.
  host::XmlElementRef StworzXML() override;
  // Writes the taxpayer of a single declaration as Podmiot2 after the
  // payer; sets the prefixes of the collective positions' taxpayers.
  // Answers (and keeps in oXMLDeklaracja) what the base answers.
  host::Value StworzPoPodmiocieXML(const host::XmlElementRef& parent = nullptr) override;
  // "PIT-11Z (27)" for a collective declaration, else the base's answer.
  std::string PobierzKodSystemowy() override;

  // Display name: "PIT-11 dla NIP Surname Name", "PIT-11Z", " korekta" for
  // purpose 2; "Nieokreślony" without header or form code.
  std::string PobierzKodNazwe() override;
  host::Value WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& wiersze) override;
  bool MoznaObejrzecFormularz() override { return true; }
  // Closes the open form, keeps the declaration and the signer in the host
  // variables, opens the V27 window read-only and refills it. Answers nothing.
  host::Value ObejrzyjFormularz(const host::Value& numerReferencyjny, const host::Value& v1, const host::Value& v2,
                                const host::Value& v3) override;
  // Writes the boxes of the open V27 form from the declaration (nothing when
  // FormWersja is not 10). Parts the declaration lacks (payer identity,
  // header, taxpayer, address, an out-of-range collective position) are
  // skipped: their boxes keep what they held. Answers the declaration.
  host::Value WypelnijFormularzPodgladu();

 private:
  // The taxpayer and positions of the form now open, on `oCel` (the
  // declaration or the current collective position). Answers the declaration.
  host::Value StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel);
  void StworzPlatnika(host::FORMMAPA& mapa);
};

// Class functions (EDEKLARACJAPIT11V27 ...): the class objects.
const host::ClassObject& EDEKLARACJAPIT11V27();
const host::ClassObject& EDEKLARACJANAGLOWEKPIT11V27();
const host::ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27();

// The box map in FMapa; a RuntimeError when FMapa holds none.
host::FORMMAPA& mapaPit11v27();

// Registers the classes with the signed-declaration reader for "PIT-11" and
// "PIT-11Z" in variant "27".
void zarejestrujWzoryPit11v27();

}  // namespace taxslip::v27
