// File: host/edecl/companions.h
//
// The e-declaration's companion classes: the header with its form code, the
// subjects (payer, taxpayer), the identifiers of a natural and of a non-natural
// person, and the address container with its Polish and foreign addresses.
// Editions derive from them and set their members by the names below; each
// writes its own part of the document under the element it is given.
//
// Prefixes. Every writing class has three members:
// - `cPrzedrostek`: the prefix of its own element when it does not inherit
//   ("" by default: the form's own namespace);
// - `cPrzedrostekDlaDzieci`: the prefix of the elements it writes inside its
//   own element (its children); unset (nothing), the children take the prefix
//   of the element itself;
// - `lDziedziczPrzedrostek` (true by default): its own element takes the
//   prefix that its parent gives its children, instead of `cPrzedrostek`.
// An address made with `lTworzWewnatrzKontenera` writes no element of its
// own: its fields stand directly in the container and carry the prefix its
// own element would have had. With these meanings each edition's settings
// give the published structure of its variant, for instance PIT-11 (25):
// Podmiot1 / OsobaNiefizyczna / NIP for a firm (nothing set),
// Podmiot1 / OsobaFizyczna / etd:NIP for a person (own prefix not
// inherited, children "etd:"), Podmiot2 / OsobaFizyczna / etd:PESEL and
// AdresZamieszkania / KodKraju; PIT-11 (24): Podmiot1 / etd:OsobaFizyczna /
// etd:NIP (own prefix "etd:", children "etd:").
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/edecl/xml_element.h"
#include "host/runtime/object.h"
#include "host/runtime/value.h"

namespace host {

class EDeklaracjaWiersze;
using edecl::XmlElement;
using XmlElementRef = std::shared_ptr<XmlElement>;

// Base of every class that writes part of the document.
class EDeklaracjaElement : public Object {
  TAXSLIP_CLASS(EDeklaracjaElement)
 public:
  std::string cPrzedrostek;
  std::optional<std::string> cPrzedrostekDlaDzieci;
  bool lDziedziczPrzedrostek = true;

  // The prefix of this object's own element, given what its parent gives
  // its children.
  std::string elementPrefix(const std::string& fromParent) const {
    return lDziedziczPrzedrostek ? fromParent : cPrzedrostek;
  }
  // The prefix of the children of an element written with `ownPrefix`.
  std::string childPrefix(const std::string& ownPrefix) const { return cPrzedrostekDlaDzieci.value_or(ownPrefix); }
};

// --- header -----------------------------------------------------------------

class EDeklaracjaNaglowekKodFormularza : public EDeklaracjaElement {
  TAXSLIP_CLASS(EDeklaracjaNaglowekKodFormularza)
 public:
  std::string cKodFormularza;
  std::string cKodSystemowy;
  std::string cKodPodatku;
  std::string cRodzajZobowiazania;
  std::string cWersjaSchemy;  // "" when the edition gives none (2009)

  // The four- and five-value form; answers the object itself.
  virtual std::shared_ptr<EDeklaracjaNaglowekKodFormularza> Stworz(std::string formCode, std::string systemCode,
                                                                  std::string taxCode, std::string obligationKind,
                                                                  std::string schemaVersion = {});
  virtual XmlElementRef StworzXML(const XmlElementRef& header);
};

class EDeklaracjaNaglowek : public EDeklaracjaElement {
  TAXSLIP_CLASS(EDeklaracjaNaglowek)
 public:
  std::shared_ptr<EDeklaracjaNaglowekKodFormularza> oKodFormularza;
  std::string cWariantFormularza;
  bool lCelZlozeniaWymagany = false;
  std::string cCelZlozenia;
  std::string cCelZlozeniaPoz;
  std::string cRok;
  std::string cOkresOd;
  std::string cOkresDo;
  std::string cOkresOdPoz;
  std::string cOkresDoPoz;
  std::string cKodUrzedu;

  // Completes the header (nothing to add in this host); answers itself.
  virtual std::shared_ptr<EDeklaracjaNaglowek> Stworz();
  // Writes <Naglowek> under the root: KodFormularza with its attributes,
  // WariantFormularza, CelZlozenia (with poz, when required), Rok or the
  // period, KodUrzedu. Empty values are left out.
  virtual XmlElementRef StworzXML(const XmlElementRef& root);
};

// --- identifiers ------------------------------------------------------------

class EDeklaracjaIdentyfikator : public EDeklaracjaElement {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikator)
 public:
  std::string cNIP;

  virtual std::shared_ptr<EDeklaracjaIdentyfikator> Stworz();
  // Writes the identifier's element under `parent`; `parentPrefix` is
  // the prefix the parent gives its children. Answers the element.
  virtual XmlElementRef StworzXML(const XmlElementRef& parent, const std::string& parentPrefix);
  virtual void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows);
  // Reading a signed declaration: a child element this class does not know
  // (an edition's own, such as NrId). The default ignores it.
  virtual void WczytajDodatkowyElement(const std::string& name, const std::string& text, const std::string& position) {
    (void)name, (void)text, (void)position;
  }
};

class EDeklaracjaIdentyfikatorOsobyFizycznej : public EDeklaracjaIdentyfikator {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznej)
 public:
  std::string cPESEL;
  bool lPominPESEL = false;
  std::string cNazwisko;
  std::string cImiePierwsze;
  std::string cDataUrodzenia;  // YYYY-MM-DD, as PrzygotujDate gives it
  // Nothing: NIP, names, date, then PESEL (unless lPominPESEL). A number:
  // 0 writes only the NIP, any other only the PESEL, first.
  Value nWyborNIPPESEL;

  // Resets the members to their initial values; answers itself.
  virtual std::shared_ptr<EDeklaracjaIdentyfikatorOsobyFizycznej> Init();
  XmlElementRef StworzXML(const XmlElementRef& parent, const std::string& parentPrefix) override;
  void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows) override;
};

class EDeklaracjaIdentyfikatorOsobyNiefizycznej : public EDeklaracjaIdentyfikator {
  TAXSLIP_CLASS(EDeklaracjaIdentyfikatorOsobyNiefizycznej)
 public:
  std::string cPelnaNazwa;
  std::string cREGON;

  XmlElementRef StworzXML(const XmlElementRef& parent, const std::string& parentPrefix) override;
  void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows) override;
};

// --- addresses --------------------------------------------------------------

// An address proper: Polish or foreign.
class EDeklaracjaAdresSzczegolowy : public EDeklaracjaElement {
  TAXSLIP_CLASS(EDeklaracjaAdresSzczegolowy)
 public:
  bool lTworzWewnatrzKontenera = false;
  std::string cKodKraju, cKodKraju_Poz;
  std::string cUlica, cUlica_Poz;
  std::string cNrDomu, cNrDomu_Poz;
  std::string cNrLokalu, cNrLokalu_Poz;
  std::string cMiejscowosc, cMiejscowosc_Poz;
  std::string cKodPocztowy, cKodPocztowy_Poz;

  virtual std::shared_ptr<EDeklaracjaAdresSzczegolowy> Stworz();
  // Writes the address under the container's element.
  virtual void StworzXML(const XmlElementRef& container, const std::string& containerPrefix);
  virtual void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows);

 protected:
  struct AddressField {
    const char* elementName;
    const std::string* value;
    const std::string* position;
  };
  void writeAddress(const XmlElementRef& container, const std::string& containerPrefix, const char* element,
              std::initializer_list<AddressField> fields) const;
};

class EDeklaracjaAdresPolski : public EDeklaracjaAdresSzczegolowy {
  TAXSLIP_CLASS(EDeklaracjaAdresPolski)
 public:
  std::string cWojewodztwo, cWojewodztwo_Poz;
  std::string cPowiat, cPowiat_Poz;
  std::string cGmina, cGmina_Poz;
  std::string cPoczta, cPoczta_Poz;
  bool lPoczta = true;  // false: the post office is not written

  void StworzXML(const XmlElementRef& container, const std::string& containerPrefix) override;
};

class EDeklaracjaAdresZagraniczny : public EDeklaracjaAdresSzczegolowy {
  TAXSLIP_CLASS(EDeklaracjaAdresZagraniczny)
 public:
  // true: the fields in the Polish address's order (street before town).
  bool lKolejnoscJakWPolskim = false;

  void StworzXML(const XmlElementRef& container, const std::string& containerPrefix) override;
};

// The address container (AdresZamieszkania, or AdresSiedziby when made with
// true) with its `rodzajAdresu`.
class EDeklaracjaAdres : public EDeklaracjaElement {
  TAXSLIP_CLASS(EDeklaracjaAdres)
 public:
  explicit EDeklaracjaAdres(bool lSiedziba = false) : lSiedziba(lSiedziba) {}
  bool lSiedziba;
  std::string cRodzajAdresu = "RAD";
  std::shared_ptr<EDeklaracjaAdresSzczegolowy> oAdres;

  virtual std::shared_ptr<EDeklaracjaAdres> Stworz();
  // `elementName` "" gives the container's own name.
  virtual XmlElementRef StworzXML(const XmlElementRef& parent, const std::string& parentPrefix,
                                  const std::string& elementName = {});
  virtual void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows);
};

// --- subjects ---------------------------------------------------------------

class EDeklaracjaPodmiot : public EDeklaracjaElement {
  TAXSLIP_CLASS(EDeklaracjaPodmiot)
 public:
  std::string cRola;
  std::string cPoz;  // the subject element's "poz", where an edition sets one
  std::shared_ptr<EDeklaracjaIdentyfikator> oOsoba;

  virtual std::shared_ptr<EDeklaracjaPodmiot> Stworz();
  // Writes the subject as the element `elementName` ("Podmiot1", "Podmiot2") under
  // `parent`, with its `rola` and its identifier (and address).
  virtual XmlElementRef StworzXML(const XmlElementRef& parent, const std::string& elementName);
  virtual void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows);
};

class EDeklaracjaPodmiotDowolnyBezAdresu : public EDeklaracjaPodmiot {
  TAXSLIP_CLASS(EDeklaracjaPodmiotDowolnyBezAdresu)
};

class EDeklaracjaPodmiotDowolny : public EDeklaracjaPodmiot {
  TAXSLIP_CLASS(EDeklaracjaPodmiotDowolny)
 public:
  std::shared_ptr<EDeklaracjaAdres> oAdres;
  XmlElementRef StworzXML(const XmlElementRef& parent, const std::string& elementName) override;
  void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows) override;
};

class EDeklaracjaOsobaFizyczna : public EDeklaracjaPodmiot {
  TAXSLIP_CLASS(EDeklaracjaOsobaFizyczna)
 public:
  std::shared_ptr<EDeklaracjaAdres> oAdres;
  XmlElementRef StworzXML(const XmlElementRef& parent, const std::string& elementName) override;
  void WypelnijWierszeIntefejsu(EDeklaracjaWiersze& rows) override;
};

// Class functions.
const ClassObject& EDEKLARACJANAGLOWEK();
const ClassObject& EDEKLARACJANAGLOWEKKODFORMULARZA();
const ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ();
const ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYNIEFIZYCZNEJ();
const ClassObject& EDEKLARACJAADRES();
const ClassObject& EDEKLARACJAADRESPOLSKI();
const ClassObject& EDEKLARACJAADRESZAGRANICZNY();
const ClassObject& EDEKLARACJAPODMIOTDOWOLNY();
const ClassObject& EDEKLARACJAPODMIOTDOWOLNYBEZADRESU();
const ClassObject& EDEKLARACJAOSOBAFIZYCZNA();

}  // namespace host
