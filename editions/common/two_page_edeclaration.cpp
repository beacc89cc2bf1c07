// File: editions/common/two_page_edeclaration.cpp
//
// The single e-declaration read from page fields by number
// (two_page_edeclaration.h): header, payer, taxpayer (with the obligation
// kind and the foreign number), positions, attachment, root namespaces,
// Podmiot2, display name and window rows.
#include "editions/common/two_page_edeclaration.h"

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

namespace {

// The text comes back exactly as the page holds it; callers trim it or prepare it where the
// declaration needs that.
std::string field(int p, int n) { return page(p)->Pole[n]->tresc; }

}  // namespace

// Reads ten fields in a row on page 1, counted from the country field `first`. With `first` 20,
// the street is in 24, the town in 27, the postal code in 28 and the post office in 29. Both the
// payer and the taxpayer use it, so their fields must keep this order. The result is only filled
// in, and calling Stworz is left to the caller.
std::shared_ptr<host::EDeklaracjaAdres> addressFrom(const TwoPageDeclaration& table, int first) {
  auto container = std::make_shared<host::EDeklaracjaAdres>(false);
  container->cRodzajAdresu = std::string(table.addressKind);
  const std::string country = EDeklaracja::PrzygotujKodKraju(field(1, first));
  auto at = [first](int k) { return field(1, first + k); };
  std::shared_ptr<host::EDeklaracjaAdresSzczegolowy> address;
  // The prepared country code decides, not the raw text. For any other country the fields at
  // offsets 1, 2, 3 and 9 are not read.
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
  // Without a table of positions the _Poz members keep the values they were constructed with.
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

// The kind of tax obligation as the declaration sends it: the field's text
// trimmed, "" when it reads as a number below 0.
std::string obligationKind(int f) {
  const std::string text = field(1, f);
  // The sign is tested on the raw text: " 2 " gives "2", "0" stays "0" and "-1" gives an empty
  // text.
  return host::textToNumber(text) < 0 ? std::string() : host::trim(text);
}

}  // namespace

// Keeps only declarations whose attribute is exactly "xmlns", in table order; prefixed ones are
// skipped. The paths come without the namespace base that StworzXML puts in front.
std::vector<std::string> formNamespaces(const TwoPageDeclaration& table) {
  std::vector<std::string> out;
  for (const NamespaceDecl& p : table.namespaces)
    if (p.attribute == "xmlns") out.emplace_back(p.singlePath);
  return out;
}

// Splits at the last space, with positions counted from 1 and 0 meaning none. "AB CD EF" has its
// last space at 6, so the surname is "AB CD" and the first name "EF". A name without a space sets
// neither part, and the flags tell the caller so.
SplitName splitDeclaredName(std::string_view name) {
  SplitName out;
  const size_t p = host::lastPositionOf(" ", name);
  if (p == 0) return out;
  // A space at position 1 has nothing before it, so only the first name is set.
  if (p > 1) {
    out.surname = host::trim(host::substring(name, 1, p - 1));
    out.hasSurname = true;
  }
  // A space at the very end has nothing after it: "AB " has 3 characters and its space at 3, so
  // only the surname is set.
  if (p < host::characterCount(name)) {
    out.firstName = host::trim(host::substring(name, p + 1));
    out.hasFirstName = true;
  }
  return out;
}

// --- header -----------------------------------------------------------------

std::shared_ptr<host::EDeklaracjaNaglowek> TwoPageHeader::Stworz() {
  const DeclaredFields& f = *table_.fields;
  oKodFormularza = std::make_shared<host::EDeklaracjaNaglowekKodFormularza>();
  oKodFormularza->Stworz(std::string(table_.formCode), std::string(table_.systemCode), std::string(table_.taxCode),
                         std::string(table_.obligationKind), std::string(table_.schemaVersion));
  cWariantFormularza = std::string(table_.variant);
  lCelZlozeniaWymagany = true;
  cCelZlozenia = field(1, f.purpose);
  cCelZlozeniaPoz = std::string(table_.purposePosition);
  cRok = host::trim(field(1, f.year));
  // The declaration is for a whole year, given in cRok, so the period's two dates are left empty.
  cOkresOd.clear();
  cOkresDo.clear();
  cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(field(1, f.taxOffice));
  // The base builds the header from the members set above, so it has to run last.
  return host::EDeklaracjaNaglowek::Stworz();
}

// --- the declaration ----------------------------------------------------------

void TwoPageEDeclaration::makePayer() {
  const DeclaredFields& f = *table_.fields;
  std::shared_ptr<host::EDeklaracjaPodmiot> payer;
  std::shared_ptr<host::EDeklaracjaPodmiotDowolny> withAddress;
  // A first address field of 0 means that the form has no payer address. Otherwise `withAddress`
  // and `payer` point to the same object; the first is kept because the address is set through its
  // type.
  if (table_.payerAddressFirst != 0) {
    withAddress = std::make_shared<host::EDeklaracjaPodmiotDowolny>();
    payer = withAddress;
  } else {
    payer = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  }
  oPodmiot = payer;
  payer->cRola = "Płatnik";
  // Kind 2 is a natural person; every other value, an unmarked choice included, is declared as a
  // firm.
  if (page(1)->W(f.payerKind) == 2) {
    auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
    payer->oOsoba = person;
    person->cNIP = EDeklaracja::PrzygotujNIP(field(1, f.payerNip));
    person->cPESEL.clear();
    // The payer is identified by NIP alone, so the PESEL is emptied and marked to be left out.
    person->lPominPESEL = true;
    person->cDataUrodzenia = EDeklaracja::PrzygotujDate(host::trim(field(1, f.payerBirth)));
    const SplitName name = splitDeclaredName(field(1, f.payerName));
    // A part that the split did not find leaves the person's member untouched.
    if (name.hasSurname) person->cNazwisko = name.surname;
    if (name.hasFirstName) person->cImiePierwsze = name.firstName;
    person->Stworz();
  } else {
    auto firm = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    payer->oOsoba = firm;
    if (table_.prefixes.firmOwnElement) {
      // The firm's element stops inheriting its prefix, and its children get "etd:" instead.
      firm->lDziedziczPrzedrostek = false;
      firm->cPrzedrostekDlaDzieci = "etd:";
    }
    firm->cNIP = EDeklaracja::PrzygotujNIP(field(1, f.payerNip));
    firm->cREGON = host::trim(field(1, f.regon));
    firm->cPelnaNazwa = field(1, f.fullName);
    firm->Stworz();
  }
  if (withAddress) {
    withAddress->oAdres = addressFrom(table_, table_.payerAddressFirst);
    // Built from the inside out: the detailed address, then its container, then the payer that
    // holds both.
    withAddress->oAdres->oAdres->Stworz();
    withAddress->oAdres->Stworz();
  }
  payer->Stworz();
}

void TwoPageEDeclaration::makeTaxpayer() {
  const DeclaredFields& f = *table_.fields;
  auto taxpayer = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oPodatnik = taxpayer;
  taxpayer->cRola = "Podatnik";
  taxpayer->cPoz = std::string(table_.taxpayerPosition);
  auto person = newTaxpayerIdentifier();
  person->Init();
  taxpayer->oOsoba = person;
  const double choice = page(1)->W(f.taxpayerChoice);
  person->nWyborNIPPESEL = Value(choice);
  // Just one of the two numbers is filled in: choice 0 takes the NIP, any other value the PESEL.
  if (choice == 0)
    person->cNIP = EDeklaracja::PrzygotujNIP(field(1, f.nip));
  else
    person->cPESEL = host::trim(field(1, f.pesel));
  person->cDataUrodzenia = EDeklaracja::PrzygotujDate(host::trim(field(1, f.birth)));
  person->cNazwisko = host::trim(field(1, f.surname));
  person->cImiePierwsze = host::trim(field(1, f.firstName));
  person->Stworz();
  // The address is written with the taxpayer, by StworzPoPodmiocieXML.
  taxpayer->oAdres = addressFrom(table_, f.addressFirst);
  addObligationAndForeignNumber(*person);
}

void TwoPageEDeclaration::addObligationAndForeignNumber(host::EDeklaracjaIdentyfikatorOsobyFizycznej& taxpayer) {
  const DeclaredFields& f = *table_.fields;
  // An obligation field of 0 means that the form has none, so neither the foreign number nor the
  // position is added.
  if (f.obligation == 0) return;
  // Only an identifier of this class has members for the foreign number. With another class the
  // obligation kind still goes out through the position added below.
  if (auto* id = dynamic_cast<ForeignIdentityIdentifier*>(&taxpayer)) {
    id->cRodzajObowiazkuPodatkowego_Wartosc = obligationKind(f.obligation);
    id->cRodzajObowiazkuPodatkowego_Poz = std::string(table_.obligationPosition);
    id->cZagranicznyNrID_Wartosc = host::trim(field(1, f.foreignNumber));
    id->cZagranicznyNrID_Poz = std::string(table_.foreignNumberPosition);
    id->cRodzajNrID_Wartosc = host::trim(field(1, f.foreignKind));
    id->cRodzajNrID_Poz = std::string(table_.foreignKindPosition);
    id->cKodKrajuWydaniaNrID_Wartosc = host::trim(field(1, f.foreignCountry));
    id->cKodKrajuWydaniaNrID_Poz = std::string(table_.foreignCountryPosition);
  }
  DodajPozycje(std::string(table_.obligationPosition), obligationKind(f.obligation), Value(true), this);
}

std::shared_ptr<EDeklaracja> TwoPageEDeclaration::Stworz() {
  if (table_.signsWithPersonalData) {
    // Signing with personal data is open only to a payer who is a natural person, the same kind 2
    // that makePayer tests.
    lMoznaPodpisacDanymi = page(1)->W(table_.fields->payerKind) == 2;
    lMoznaPodpisacDanymiWOgole = true;
  }
  // A header that is already set is kept, so one supplied earlier is not replaced.
  if (!oNaglowek) oNaglowek = newHeader()->Stworz();
  cPouczenie = std::string(table_.note);
  cOswiadczenie = std::string(table_.statement);
  makePayer();
  // This may add the obligation position, which therefore comes before the positions from the
  // table.
  makeTaxpayer();
  addFieldPositions(*this, *this, table_.positions, table_.groups, [](int n) -> const host::FORMULARZ& {
    return *page(n);
  });
  // The library's check runs only when an attachment exists, and both conditions must hold for it
  // to be sent.
  if (!host::current().FOrdZu.isNothing() && host::CZYCOSJESTORDZUV2V2012())
    DodajZalacznik(std::make_shared<host::EDeklaracjaOrdZuV2V2012>());
  return EDeklaracja::Stworz();
}

XmlElementRef TwoPageEDeclaration::StworzXML() {
  // The prefix must be in place before the base builds the XML. A table without one leaves the
  // payer's own prefix.
  if (oPodmiot && table_.prefixes.payerChildren) oPodmiot->cPrzedrostekDlaDzieci = std::string(*table_.prefixes.payerChildren);
  XmlElementRef root = EDeklaracja::StworzXML();
  const std::string& base = host::current().settings.namespaceBase;
  // Each attribute's value is the configured base followed by the table's path; the root must
  // exist first, so this follows the base call.
  for (const NamespaceDecl& p : table_.namespaces) root->setAtribute(p.attribute, base + std::string(p.singlePath));
  return root;
}

Value TwoPageEDeclaration::StworzPoPodmiocieXML(const XmlElementRef& parent) {
  host::Host& h = host::current();
  // The base's element is kept in the host and is also the return value, while the taxpayer is
  // written into `parent`.
  h.oXMLDeklaracja = EDeklaracja::StworzPoPodmiocieXML();
  if (oPodatnik) {
    oPodatnik->cPrzedrostekDlaDzieci = std::string(table_.prefixes.taxpayerChildren);
    // The identifier gets its own prefix only if the table gives one; the taxpayer's prefix above
    // is set in any case.
    if (oPodatnik->oOsoba && table_.prefixes.taxpayerIdentifierChildren)
      oPodatnik->oOsoba->cPrzedrostekDlaDzieci = std::string(*table_.prefixes.taxpayerIdentifierChildren);
    oPodatnik->StworzXML(parent, "Podmiot2");
  }
  return h.oXMLDeklaracja;
}

std::string TwoPageEDeclaration::PobierzKodNazwe() { return declarationDisplayName(*this, table_.displayNameWithNames); }

Value TwoPageEDeclaration::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  // The flag is true only for a header of this edition's own class; a missing header gives false.
  addHeaderRows(*this, w, oNaglowek && oNaglowek->isDerivedFrom(headerClass().name()));
  w.NowyWierszOpisu();
  w.DodajOpis(20, Value(std::string("Płatnik")));
  // The heading row above is written even when there is no payer to list; the taxpayer's below
  // works the same way.
  if (oPodmiot) oPodmiot->WypelnijWierszeIntefejsu(w);
  w.NowyWierszOpisu();
  w.DodajOpis(20, Value(std::string("Podatnik")));
  if (oPodatnik) oPodatnik->WypelnijWierszeIntefejsu(w);
  // shared_from_this requires that a shared_ptr already owns the declaration.
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
