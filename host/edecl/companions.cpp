// File: host/edecl/companions.cpp
//
// The header, subject, identifier and address classes of the e-declaration
// (see companions.h for the prefix rules).
#include "host/edecl/companions.h"

#include "host/edecl/interface_rows.h"
#include "host/runtime/text.h"

namespace host {

// Writes the header, the subjects, their identifiers and their addresses into the XML tree, and
// fills the matching interface rows. Control runs from the outside in: a subject adds its element,
// then hands it to its identifier and address together with the prefix meant for children, and the
// address container does the same for the detailed address. Each level works out its own prefix
// from the one it receives, so no prefix is stored between calls. Elements are appended in call
// order, which makes the order of statements the order of the document. Members must be set before
// StworzXML runs, as it reads them directly.
TAXSLIP_DEFINE_CLASS(EDeklaracjaElement, "EDeklaracjaElement", ::host::objectClass())
TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowekKodFormularza, "EDeklaracjaNaglowekKodFormularza", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaNaglowek, "EDeklaracjaNaglowek", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikator, "EDeklaracjaIdentyfikator", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikatorOsobyFizycznej, "EDeklaracjaIdentyfikatorOsobyFizycznej",
                     EDeklaracjaIdentyfikator::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaIdentyfikatorOsobyNiefizycznej, "EDeklaracjaIdentyfikatorOsobyNiefizycznej",
                     EDeklaracjaIdentyfikator::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaAdresSzczegolowy, "EDeklaracjaAdresSzczegolowy", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaAdresPolski, "EDeklaracjaAdresPolski", EDeklaracjaAdresSzczegolowy::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaAdresZagraniczny, "EDeklaracjaAdresZagraniczny", EDeklaracjaAdresSzczegolowy::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaAdres, "EDeklaracjaAdres", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPodmiot, "EDeklaracjaPodmiot", EDeklaracjaElement::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPodmiotDowolnyBezAdresu, "EDeklaracjaPodmiotDowolnyBezAdresu", EDeklaracjaPodmiot::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaPodmiotDowolny, "EDeklaracjaPodmiotDowolny", EDeklaracjaPodmiot::Class())
TAXSLIP_DEFINE_CLASS(EDeklaracjaOsobaFizyczna, "EDeklaracjaOsobaFizyczna", EDeklaracjaPodmiot::Class())

const ClassObject& EDEKLARACJANAGLOWEK() { return EDeklaracjaNaglowek::Class(); }
const ClassObject& EDEKLARACJANAGLOWEKKODFORMULARZA() { return EDeklaracjaNaglowekKodFormularza::Class(); }
const ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ() { return EDeklaracjaIdentyfikatorOsobyFizycznej::Class(); }
const ClassObject& EDEKLARACJAIDENTYFIKATOROSOBYNIEFIZYCZNEJ() { return EDeklaracjaIdentyfikatorOsobyNiefizycznej::Class(); }
const ClassObject& EDEKLARACJAADRES() { return EDeklaracjaAdres::Class(); }
const ClassObject& EDEKLARACJAADRESPOLSKI() { return EDeklaracjaAdresPolski::Class(); }
const ClassObject& EDEKLARACJAADRESZAGRANICZNY() { return EDeklaracjaAdresZagraniczny::Class(); }
const ClassObject& EDEKLARACJAPODMIOTDOWOLNY() { return EDeklaracjaPodmiotDowolny::Class(); }
const ClassObject& EDEKLARACJAPODMIOTDOWOLNYBEZADRESU() { return EDeklaracjaPodmiotDowolnyBezAdresu::Class(); }
const ClassObject& EDEKLARACJAOSOBAFIZYCZNA() { return EDeklaracjaOsobaFizyczna::Class(); }

namespace {

bool blank(const std::string& s) { return trim(s).empty(); }

// Adds `prefix + name` holding `value` unless the value is empty.
XmlElementRef child(const XmlElementRef& parent, const std::string& prefix, const char* name, const std::string& value) {
  // A null answer tells the caller that nothing was written, so it must be tested before an
  // attribute is set on it. Only a truly empty value is skipped: one made of spaces is written
  // unless the caller trims it first.
  if (value.empty()) return nullptr;
  return parent->addChild(prefix + name, value);
}

}  // namespace

// --- header -----------------------------------------------------------------

std::shared_ptr<EDeklaracjaNaglowekKodFormularza> EDeklaracjaNaglowekKodFormularza::Stworz(
    std::string formCode, std::string systemCode, std::string taxCode, std::string obligationKind,
    std::string schemaVersion) {
  cKodFormularza = std::move(formCode);
  cKodSystemowy = std::move(systemCode);
  cKodPodatku = std::move(taxCode);
  cRodzajZobowiazania = std::move(obligationKind);
  cWersjaSchemy = std::move(schemaVersion);
  // shared_from_this needs an object already owned by a shared_ptr; on any other it throws
  // std::bad_weak_ptr. The same holds for each Stworz and Init below.
  return std::static_pointer_cast<EDeklaracjaNaglowekKodFormularza>(shared_from_this());
}

XmlElementRef EDeklaracjaNaglowekKodFormularza::StworzXML(const XmlElementRef& header) {
  // Added directly rather than through child(), so the element exists even when the form code is
  // empty; only the attributes are left out when empty.
  auto e = header->addChild("KodFormularza", cKodFormularza);
  if (!cKodSystemowy.empty()) e->setAtribute("kodSystemowy", cKodSystemowy);
  if (!cKodPodatku.empty()) e->setAtribute("kodPodatku", cKodPodatku);
  if (!cRodzajZobowiazania.empty()) e->setAtribute("rodzajZobowiazania", cRodzajZobowiazania);
  if (!cWersjaSchemy.empty()) e->setAtribute("wersjaSchemy", cWersjaSchemy);
  return e;
}

std::shared_ptr<EDeklaracjaNaglowek> EDeklaracjaNaglowek::Stworz() {
  return std::static_pointer_cast<EDeklaracjaNaglowek>(shared_from_this());
}

XmlElementRef EDeklaracjaNaglowek::StworzXML(const XmlElementRef& root) {
  auto e = root->addChild("Naglowek");
  if (oKodFormularza) oKodFormularza->StworzXML(e);
  child(e, "", "WariantFormularza", cWariantFormularza);
  // The purpose is written only when the edition asks for it. A required purpose that is blank
  // after trimming is left out without any error, and its "poz" goes with it.
  if (lCelZlozeniaWymagany) {
    if (auto purpose = child(e, "", "CelZlozenia", trim(cCelZlozenia)); purpose && !cCelZlozeniaPoz.empty())
      purpose->setAtribute("poz", cCelZlozeniaPoz);
  }
  // The year and the period do not exclude each other here: whichever members are filled get
  // written. An edition picks one by leaving the other empty.
  child(e, "", "Rok", cRok);
  if (auto f = child(e, "", "OkresOd", trim(cOkresOd)); f && !cOkresOdPoz.empty()) f->setAtribute("poz", cOkresOdPoz);
  if (auto d = child(e, "", "OkresDo", trim(cOkresDo)); d && !cOkresDoPoz.empty()) d->setAtribute("poz", cOkresDoPoz);
  child(e, "", "KodUrzedu", cKodUrzedu);
  return e;
}

// --- identifiers ------------------------------------------------------------

std::shared_ptr<EDeklaracjaIdentyfikator> EDeklaracjaIdentyfikator::Stworz() {
  return std::static_pointer_cast<EDeklaracjaIdentyfikator>(shared_from_this());
}

// The base adds no element and answers the parent itself, so the result is not necessarily a new
// element.
XmlElementRef EDeklaracjaIdentyfikator::StworzXML(const XmlElementRef& parent, const std::string&) { return parent; }

void EDeklaracjaIdentyfikator::WypelnijWierszeIntefejsu(EDeklaracjaWiersze&) {}

std::shared_ptr<EDeklaracjaIdentyfikatorOsobyFizycznej> EDeklaracjaIdentyfikatorOsobyFizycznej::Init() {
  // Clears the identifier's data, including the inherited cNIP, but leaves the prefix settings of
  // EDeklaracjaElement as they are.
  cNIP.clear();
  cPESEL.clear();
  lPominPESEL = false;
  cNazwisko.clear();
  cImiePierwsze.clear();
  cDataUrodzenia.clear();
  nWyborNIPPESEL = Value();
  return std::static_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(shared_from_this());
}

XmlElementRef EDeklaracjaIdentyfikatorOsobyFizycznej::StworzXML(const XmlElementRef& parent,
                                                                 const std::string& parentPrefix) {
  // Two prefixes are worked out: one for this element, one for the fields in it. With
  // lDziedziczPrzedrostek false, cPrzedrostek "" and children "etd:", a parent prefix is ignored
  // and the result is OsobaFizyczna holding etd:NIP. With nothing set and "etd:" from the parent,
  // both levels get "etd:".
  const std::string ownPrefix = elementPrefix(parentPrefix);
  auto e = parent->addChild(ownPrefix + "OsobaFizyczna");
  const std::string p = childPrefix(ownPrefix);
  // A number puts a single identifier ahead of the names: 0 gives NIP, 1 gives PESEL. If the
  // chosen one is blank, the other is not used in its place.
  bool hasChoice = nWyborNIPPESEL.isNumber();
  if (hasChoice) {
    if (nWyborNIPPESEL.number() == 0)
      child(e, p, "NIP", trim(cNIP));
    else
      child(e, p, "PESEL", trim(cPESEL));
  } else {
    child(e, p, "NIP", trim(cNIP));
  }
  child(e, p, "ImiePierwsze", trim(cImiePierwsze));
  child(e, p, "Nazwisko", trim(cNazwisko));
  child(e, p, "DataUrodzenia", trim(cDataUrodzenia));
  // Without a choice PESEL comes last, after the birth date, so it cannot be merged with the
  // branch above. lPominPESEL matters only here; an explicit choice of PESEL ignores it.
  if (!hasChoice && !lPominPESEL) child(e, p, "PESEL", trim(cPESEL));
  return e;
}

void EDeklaracjaIdentyfikatorOsobyFizycznej::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) {
  // The rows show one identifier even where the XML would hold both. Without a choice that is NIP,
  // or PESEL when NIP is blank.
  bool pesel = nWyborNIPPESEL.isNumber() ? nWyborNIPPESEL.number() != 0 : blank(cNIP);
  w.NowyWierszOpisu();
  w.DodajOpis(20, pesel ? "PESEL" : "NIP");
  w.DodajOpis(140, "Nazwisko");
  w.DodajOpis(300, "Imię");
  w.DodajOpis(420, "Data urodzenia");
  w.NowyWierszPola();
  // The label and the field both follow the `pesel` flag and must stay in step. Each field starts
  // at the same number as its label above, and its second number keeps it short of the next one:
  // 20 + 110 = 130, before 140.
  const std::string& id = pesel ? cPESEL : cNIP;
  w.DodajPole(20, 110, id, !blank(id));
  w.DodajPole(140, 150, cNazwisko, !blank(cNazwisko));
  w.DodajPole(300, 110, cImiePierwsze, !blank(cImiePierwsze));
  w.DodajPole(420, 90, cDataUrodzenia);
}

// Follows the same prefix steps as the natural person. REGON goes into the document when filled,
// although the interface rows below do not show it.
XmlElementRef EDeklaracjaIdentyfikatorOsobyNiefizycznej::StworzXML(const XmlElementRef& parent,
                                                                    const std::string& parentPrefix) {
  const std::string ownPrefix = elementPrefix(parentPrefix);
  auto e = parent->addChild(ownPrefix + "OsobaNiefizyczna");
  const std::string p = childPrefix(ownPrefix);
  child(e, p, "NIP", trim(cNIP));
  child(e, p, "PelnaNazwa", trim(cPelnaNazwa));
  child(e, p, "REGON", trim(cREGON));
  return e;
}

void EDeklaracjaIdentyfikatorOsobyNiefizycznej::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) {
  w.NowyWierszOpisu();
  w.DodajOpis(20, "NIP");
  w.DodajOpis(140, "Pełna nazwa");
  w.NowyWierszPola();
  w.DodajPole(20, 110, cNIP, !blank(cNIP));
  w.DodajPole(140, 390, cPelnaNazwa, !blank(cPelnaNazwa));
}

// --- addresses --------------------------------------------------------------

std::shared_ptr<EDeklaracjaAdresSzczegolowy> EDeklaracjaAdresSzczegolowy::Stworz() {
  return std::static_pointer_cast<EDeklaracjaAdresSzczegolowy>(shared_from_this());
}

// The base writes nothing, so a container holding a plain EDeklaracjaAdresSzczegolowy stays
// without address fields.
void EDeklaracjaAdresSzczegolowy::StworzXML(const XmlElementRef&, const std::string&) {}

void EDeklaracjaAdresSzczegolowy::writeAddress(const XmlElementRef& container, const std::string& containerPrefix,
                                         const char* element, std::initializer_list<AddressField> fields) const {
  // Starts from the case without an element of its own: the fields go straight into the container
  // with the prefix that element would have had, and cPrzedrostekDlaDzieci is not consulted.
  // Otherwise the element is added and the fields take the children's prefix. For an inherited
  // "etd:" with children unset, that gives etd:AdresPol / etd:KodKraju, against etd:KodKraju
  // directly in the container.
  std::string ownPrefix = elementPrefix(containerPrefix);
  XmlElementRef e = container;
  std::string p = ownPrefix;
  if (!lTworzWewnatrzKontenera) {
    e = container->addChild(ownPrefix + element);
    p = childPrefix(ownPrefix);
  }
  // Fields are written in list order. Values are not trimmed here, unlike those of the
  // identifiers, and a "poz" is set only on a field that was written.
  for (const AddressField& field : fields) {
    if (auto c = child(e, p, field.elementName, *field.value); c && field.position && !field.position->empty())
      c->setAtribute("poz", *field.position);
  }
}

// Neither the Polish nor the foreign class overrides this, so both show the same six fields; the
// Polish province, county, commune and post office reach only the XML.
void EDeklaracjaAdresSzczegolowy::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) {
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Kraj");
  w.DodajOpis(70, "Miejscowość");
  w.DodajOpis(230, "Kod pocztowy");
  w.DodajOpis(320, "Ulica");
  w.DodajOpis(470, "Nr domu");
  w.DodajOpis(530, "Nr lokalu");
  w.NowyWierszPola();
  w.DodajPole(20, 40, cKodKraju, !blank(cKodKraju));
  w.DodajPole(70, 150, cMiejscowosc, !blank(cMiejscowosc));
  w.DodajPole(230, 80, cKodPocztowy);
  w.DodajPole(320, 140, cUlica);
  w.DodajPole(470, 50, cNrDomu);
  w.DodajPole(530, 50, cNrLokalu);
}

void EDeklaracjaAdresPolski::StworzXML(const XmlElementRef& container, const std::string& containerPrefix) {
  // The field list holds pointers, so a suppressed post office needs a real empty string to point
  // at. It then takes the empty-value path, and Poczta is left out together with its "poz", even
  // if cPoczta is filled.
  static const std::string none;
  writeAddress(container, containerPrefix, "AdresPol",
         {{"KodKraju", &cKodKraju, &cKodKraju_Poz},
          {"Wojewodztwo", &cWojewodztwo, &cWojewodztwo_Poz},
          {"Powiat", &cPowiat, &cPowiat_Poz},
          {"Gmina", &cGmina, &cGmina_Poz},
          {"Ulica", &cUlica, &cUlica_Poz},
          {"NrDomu", &cNrDomu, &cNrDomu_Poz},
          {"NrLokalu", &cNrLokalu, &cNrLokalu_Poz},
          {"Miejscowosc", &cMiejscowosc, &cMiejscowosc_Poz},
          {"KodPocztowy", &cKodPocztowy, &cKodPocztowy_Poz},
          {"Poczta", lPoczta ? &cPoczta : &none, &cPoczta_Poz}});
}

void EDeklaracjaAdresZagraniczny::StworzXML(const XmlElementRef& container, const std::string& containerPrefix) {
  // Both branches write the same six fields and differ only in order: here the street precedes the
  // town and the postal code, below it follows them. A field added to one list has to be added to
  // the other.
  if (lKolejnoscJakWPolskim) {
    writeAddress(container, containerPrefix, "AdresZagr",
           {{"KodKraju", &cKodKraju, &cKodKraju_Poz},
            {"Ulica", &cUlica, &cUlica_Poz},
            {"NrDomu", &cNrDomu, &cNrDomu_Poz},
            {"NrLokalu", &cNrLokalu, &cNrLokalu_Poz},
            {"Miejscowosc", &cMiejscowosc, &cMiejscowosc_Poz},
            {"KodPocztowy", &cKodPocztowy, &cKodPocztowy_Poz}});
    return;
  }
  writeAddress(container, containerPrefix, "AdresZagr",
         {{"KodKraju", &cKodKraju, &cKodKraju_Poz},
          {"KodPocztowy", &cKodPocztowy, &cKodPocztowy_Poz},
          {"Miejscowosc", &cMiejscowosc, &cMiejscowosc_Poz},
          {"Ulica", &cUlica, &cUlica_Poz},
          {"NrDomu", &cNrDomu, &cNrDomu_Poz},
          {"NrLokalu", &cNrLokalu, &cNrLokalu_Poz}});
}

std::shared_ptr<EDeklaracjaAdres> EDeklaracjaAdres::Stworz() {
  return std::static_pointer_cast<EDeklaracjaAdres>(shared_from_this());
}

XmlElementRef EDeklaracjaAdres::StworzXML(const XmlElementRef& parent, const std::string& parentPrefix,
                                          const std::string& elementName) {
  // A name given by the caller wins over lSiedziba, which only chooses between the two default
  // names.
  std::string name = !elementName.empty() ? elementName : lSiedziba ? "AdresSiedziby" : "AdresZamieszkania";
  const std::string ownPrefix = elementPrefix(parentPrefix);
  auto e = parent->addChild(ownPrefix + name);
  if (!cRodzajAdresu.empty()) e->setAtribute("rodzajAdresu", cRodzajAdresu);
  // The container and its attribute are already written by now, so a missing oAdres leaves an
  // element without address fields.
  if (oAdres) oAdres->StworzXML(e, childPrefix(ownPrefix));
  return e;
}

void EDeklaracjaAdres::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) {
  if (oAdres) oAdres->WypelnijWierszeIntefejsu(w);
}

// --- subjects ---------------------------------------------------------------

std::shared_ptr<EDeklaracjaPodmiot> EDeklaracjaPodmiot::Stworz() {
  return std::static_pointer_cast<EDeklaracjaPodmiot>(shared_from_this());
}

XmlElementRef EDeklaracjaPodmiot::StworzXML(const XmlElementRef& parent, const std::string& elementName) {
  // A subject is given no prefix by its caller, so "" stands in for the parent's. An inheriting
  // subject is therefore written without a prefix; cPrzedrostek takes effect only when
  // lDziedziczPrzedrostek is false.
  const std::string ownPrefix = elementPrefix("");
  auto e = parent->addChild(ownPrefix + elementName);
  if (!cRola.empty()) e->setAtribute("rola", cRola);
  if (!cPoz.empty()) e->setAtribute("poz", cPoz);
  // The identifier is optional: without it the subject element is still written, with its
  // attributes.
  if (oOsoba) oOsoba->StworzXML(e, childPrefix(ownPrefix));
  return e;
}

void EDeklaracjaPodmiot::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) {
  if (oOsoba) oOsoba->WypelnijWierszeIntefejsu(w);
}

XmlElementRef EDeklaracjaPodmiotDowolny::StworzXML(const XmlElementRef& parent, const std::string& elementName) {
  auto e = EDeklaracjaPodmiot::StworzXML(parent, elementName);
  // Works out the same children's prefix that the base call gave the identifier, so both siblings
  // agree. The address must follow the base call, which creates `e` and puts the identifier first.
  // The fixed name overrides the container's own, so lSiedziba has no effect here.
  if (oAdres) oAdres->StworzXML(e, childPrefix(elementPrefix("")), "AdresZamieszkaniaSiedziby");
  return e;
}

void EDeklaracjaPodmiotDowolny::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) {
  EDeklaracjaPodmiot::WypelnijWierszeIntefejsu(w);
  if (oAdres) oAdres->WypelnijWierszeIntefejsu(w);
}

XmlElementRef EDeklaracjaOsobaFizyczna::StworzXML(const XmlElementRef& parent, const std::string& elementName) {
  auto e = EDeklaracjaPodmiot::StworzXML(parent, elementName);
  // No name is passed, unlike in EDeklaracjaPodmiotDowolny, so the container chooses between
  // AdresSiedziby and AdresZamieszkania by its lSiedziba.
  if (oAdres) oAdres->StworzXML(e, childPrefix(elementPrefix("")));
  return e;
}

void EDeklaracjaOsobaFizyczna::WypelnijWierszeIntefejsu(EDeklaracjaWiersze& w) {
  // Identifier rows come first and address rows after, the same order as in the document.
  EDeklaracjaPodmiot::WypelnijWierszeIntefejsu(w);
  if (oAdres) oAdres->WypelnijWierszeIntefejsu(w);
}

}  // namespace host
