// File: editions/common/field_number_forms/single_declaration.cpp
//
// The single e-declaration read from page fields by number
// (field_number_forms/single_declaration.h): header, payer, taxpayer (with the obligation
// kind and the foreign number), positions, attachment, root namespaces,
// Podmiot2, display name and window rows.
#include "editions/common/field_number_forms/single_declaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/open_form.h"
#include "host/edecl/interface_rows.h"
#include "host/edecl/ordzu.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::EDeklaracja;
using host::Value;
using host::XmlElementRef;

// Turns the open form's fields into a tree of declaration objects and then writes that tree as
// XML, with the edition's table deciding places, positions and prefixes. Stworz drives the first
// half: header, payer, taxpayer, positions and attachment, then the base's own step. The XML
// methods come afterwards, because they set prefixes on the payer and taxpayer objects that Stworz
// left in oPodmiot and oPodatnik. Both subjects get their address from addressFrom, which only
// fills the objects; running their Stworz is left to the caller.
std::shared_ptr<host::EDeklaracjaAdres> addressFrom(const FieldDeclaration& table, const AddressPlaces& parts) {
  auto container = std::make_shared<host::EDeklaracjaAdres>(false);
  container->cRodzajAdresu = std::string(table.addressKind);
  // Parts go by index: 0 is the country, 1 to 3 the Polish administrative units, 4 to 8 street to
  // postal code, and 9 the post office, which only a Polish address takes.
  auto at = [&parts](size_t k) { return placeTextOrEmpty(parts[k]); };
  const std::string country = EDeklaracja::PrzygotujKodKraju(at(0));
  std::shared_ptr<host::EDeklaracjaAdresSzczegolowy> address;
  // Compared after PrzygotujKodKraju has prepared the code, so the raw text of the field does not
  // decide the branch.
  if (country == "PL") {
    auto a = std::make_shared<host::EDeklaracjaAdresPolski>();
    a->cWojewodztwo = at(1);
    a->cPowiat = at(2);
    a->cGmina = at(3);
    a->cPoczta = at(9);
    address = a;
  } else {
    auto a = std::make_shared<host::EDeklaracjaAdresZagraniczny>();
    a->lKolejnoscJakWPolskim = table.foreignAddressInPolishOrder;
    address = a;
  }
  address->lTworzWewnatrzKontenera = table.addressInsideContainer;
  address->cKodKraju = country;
  address->cUlica = at(4);
  address->cNrDomu = at(5);
  address->cNrLokalu = at(6);
  address->cMiejscowosc = at(7);
  address->cKodPocztowy = at(8);
  if (const AddressPositions* p = table.addressPositions) {
    address->cKodKraju_Poz = std::string(p->country);
    address->cUlica_Poz = std::string(p->street);
    address->cNrDomu_Poz = std::string(p->house);
    address->cNrLokalu_Poz = std::string(p->flat);
    address->cMiejscowosc_Poz = std::string(p->town);
    address->cKodPocztowy_Poz = std::string(p->postalCode);
  }
  container->oAdres = address;
  return container;
}

namespace {

// The kind of tax obligation as the declaration sends it: the place's text
// trimmed, "" when it reads as a number below 0.
std::string obligationKind(const Place& p) {
  const std::string text = placeTextOrEmpty(p);
  // "-1" gives an empty text, while " 1 " gives "1" and "0" stays "0".
  return host::textToNumber(text) < 0 ? std::string() : host::trim(text);
}

}  // namespace

std::vector<std::string> formNamespaces(const FieldDeclaration& table) {
  std::vector<std::string> out;
  // Declarations with a prefix are skipped, and the paths are answered without the base address
  // that StworzXML puts before them.
  for (const NamespaceDecl& p : table.namespaces)
    if (p.attribute == "xmlns") out.emplace_back(p.singlePath);
  return out;
}

// --- header -----------------------------------------------------------------

std::shared_ptr<host::EDeklaracjaNaglowek> FieldDeclarationHeader::Stworz() {
  const DeclarationPlaces& at = *table_.places;
  setHeaderFromForm(*this,
                    {.formCode = table_.formCode,
                     .systemCode = table_.systemCode,
                     .taxCode = table_.taxCode,
                     .obligationKind = table_.obligationKind,
                     .schemaVersion = table_.schemaVersion,
                     .variant = table_.variant,
                     .purposePosition = table_.purposePosition},
                    at);
  cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(placeTextOrEmpty(at.office));
  return host::EDeklaracjaNaglowek::Stworz();
}

// --- the declaration ----------------------------------------------------------

void FieldEDeclaration::makePayer() {
  const DeclarationPlaces& at = *table_.places;
  std::shared_ptr<host::EDeklaracjaPodmiot> payer;
  // Points to the same object as payer when there is an address and stays null otherwise, so it
  // also serves below as the test for writing one.
  std::shared_ptr<host::EDeklaracjaPodmiotDowolny> withAddress;
  if (at.payerAddress.count != 0) {
    withAddress = std::make_shared<host::EDeklaracjaPodmiotDowolny>();
    payer = withAddress;
  } else {
    payer = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  }
  oPodmiot = payer;
  payer->cRola = "Płatnik";
  payer->oOsoba = payerIdentifierFromForm(at);
  // The type of the identifier made from the form tells a natural person from a firm; the prefix
  // settings in the other branch therefore never reach a person.
  if (auto person = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(payer->oOsoba)) {
    person->lPominPESEL = true;
  } else if (table_.prefixes.firmOwnElement) {
    payer->oOsoba->lDziedziczPrzedrostek = false;
    payer->oOsoba->cPrzedrostekDlaDzieci = "etd:";
  }
  payer->oOsoba->Stworz();
  // The parts are built from the inside out: identifier, address, address container, and the payer
  // last, once everything it holds is ready.
  if (withAddress) {
    withAddress->oAdres = addressFrom(table_, payerAddressOf(at));
    withAddress->oAdres->oAdres->Stworz();
    withAddress->oAdres->Stworz();
  }
  payer->Stworz();
}

void FieldEDeclaration::makeTaxpayer() {
  const DeclarationPlaces& at = *table_.places;
  auto taxpayer = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oPodatnik = taxpayer;
  taxpayer->cRola = "Podatnik";
  taxpayer->cPoz = std::string(table_.taxpayerPosition);
  auto person = newTaxpayerIdentifier();
  // Runs before any form value is assigned, so its defaults cannot overwrite what is read below.
  person->Init();
  taxpayer->oOsoba = person;
  const double choice = placeNumber(at.taxpayerChoice);
  person->nWyborNIPPESEL = Value(choice);
  // Only the number chosen is filled: 0 takes the NIP, any other value the PESEL.
  if (choice == 0)
    person->cNIP = EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.taxpayerNip));
  else
    person->cPESEL = host::trim(placeTextOrEmpty(at.taxpayerPesel));
  person->cDataUrodzenia = EDeklaracja::PrzygotujDate(host::trim(placeTextOrEmpty(at.birthDate)));
  person->cNazwisko = host::trim(placeTextOrEmpty(at.surname));
  person->cImiePierwsze = host::trim(placeTextOrEmpty(at.firstName));
  person->Stworz();
  // The address is written with the taxpayer, by StworzPoPodmiocieXML.
  taxpayer->oAdres = addressFrom(table_, taxpayerAddressOf(at));
  // Since makeTaxpayer runs before addFieldPositions, the obligation position lands ahead of the
  // positions from the table.
  addObligationAndForeignNumber(*person);
}

void FieldEDeclaration::addObligationAndForeignNumber(host::EDeklaracjaIdentyfikatorOsobyFizycznej& taxpayer) {
  const DeclarationPlaces& at = *table_.places;
  // A form without this place gets neither the foreign number's fields nor the extra position.
  if (!isUsed(at.obligationKind)) return;
  // An identifier class that is not a ForeignIdentityIdentifier skips this block, but the position
  // after it is still added.
  if (auto* id = dynamic_cast<ForeignIdentityIdentifier*>(&taxpayer)) {
    id->cRodzajObowiazkuPodatkowego_Wartosc = obligationKind(at.obligationKind);
    id->cRodzajObowiazkuPodatkowego_Poz = std::string(table_.obligationPosition);
    id->cZagranicznyNrID_Wartosc = host::trim(placeTextOrEmpty(at.foreignId));
    id->cZagranicznyNrID_Poz = std::string(table_.foreignNumberPosition);
    id->cRodzajNrID_Wartosc = host::trim(placeTextOrEmpty(at.foreignIdKind));
    id->cRodzajNrID_Poz = std::string(table_.foreignKindPosition);
    id->cKodKrajuWydaniaNrID_Wartosc = host::trim(placeTextOrEmpty(at.foreignIdCountry));
    id->cKodKrajuWydaniaNrID_Poz = std::string(table_.foreignCountryPosition);
  }
  DodajPozycje(std::string(table_.obligationPosition), obligationKind(at.obligationKind), Value(true), this);
}

std::shared_ptr<EDeklaracja> FieldEDeclaration::Stworz() {
  if (table_.signsWithPersonalData) {
    // Worked out again on each call: payer kind 2 allows signing with personal data and any other
    // kind turns it off, while the second flag is true whatever the kind.
    lMoznaPodpisacDanymi = placeNumber(table_.places->payerKind) == 2;
    lMoznaPodpisacDanymiWOgole = true;
  }
  // A repeated call keeps the header already made, whereas the payer and the taxpayer are built
  // anew from the form's current fields.
  if (!oNaglowek) oNaglowek = newHeader()->Stworz();
  cPouczenie = std::string(table_.note);
  cOswiadczenie = std::string(table_.statement);
  makePayer();
  makeTaxpayer();
  // The table names pages by number and the lambda looks up the open one. It dereferences page(n)
  // directly, so the pages the table names must be open when Stworz runs.
  addFieldPositions(*this, *this, table_.positions, table_.groups, [](int n) -> const host::FORMULARZ& {
    return *page(n);
  });
  // The order of the tests matters: whether the attachment holds data is asked only once the
  // ORD-ZU form is known to be open.
  if (!host::current().FOrdZu.isNothing() && host::CZYCOSJESTORDZUV2V2012())
    DodajZalacznik(std::make_shared<host::EDeklaracjaOrdZuV2V2012>());
  return EDeklaracja::Stworz();
}

XmlElementRef FieldEDeclaration::StworzXML() {
  // Has to precede the base call, which builds the root, for the prefix to be in place when the
  // payer is written.
  if (oPodmiot && table_.prefixes.payerChildren) oPodmiot->cPrzedrostekDlaDzieci = std::string(*table_.prefixes.payerChildren);
  XmlElementRef root = EDeklaracja::StworzXML();
  const std::string& base = host::current().settings.namespaceBase;
  for (const NamespaceDecl& p : table_.namespaces) root->setAtribute(p.attribute, base + std::string(p.singlePath));
  return root;
}

Value FieldEDeclaration::StworzPoPodmiocieXML(const XmlElementRef& parent) {
  host::Host& h = host::current();
  // The base step is called without the parent; only the taxpayer below is written under it. The
  // result is kept in the host variable and answered even when there is no taxpayer.
  h.oXMLDeklaracja = EDeklaracja::StworzPoPodmiocieXML();
  if (oPodatnik) {
    // Both prefixes are set before StworzXML because the elements take their names as they are
    // written; an absent identifier prefix leaves that object's own setting untouched.
    oPodatnik->cPrzedrostekDlaDzieci = std::string(table_.prefixes.taxpayerChildren);
    if (oPodatnik->oOsoba && table_.prefixes.taxpayerIdentifierChildren)
      oPodatnik->oOsoba->cPrzedrostekDlaDzieci = std::string(*table_.prefixes.taxpayerIdentifierChildren);
    oPodatnik->StworzXML(parent, "Podmiot2");
  }
  return h.oXMLDeklaracja;
}

std::string FieldEDeclaration::PobierzKodNazwe() { return declarationDisplayName(*this, table_.displayNameWithNames); }

Value FieldEDeclaration::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  // The last argument is false without a header or with one of another class, and the null test
  // comes first so that isDerivedFrom is not called on an empty pointer.
  addHeaderRows(*this, w, oNaglowek && oNaglowek->isDerivedFrom(headerClass().name()));
  addPayerAndTaxpayerRows(*this, w);
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
