// File: editions/common/two_page_edeclaration.cpp
//
// The single e-declaration of the two-page forms (two_page_edeclaration.h):
// header, payer, taxpayer, positions, attachment, root namespaces, Podmiot2,
// display name and window rows.
#include "editions/common/two_page_edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/open_form.h"
#include "editions/common/two_page_form.h"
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

std::string field(int p, int n) { return page(p)->Pole[n]->tresc; }

// The Polish or the foreign address of the ten page-1 fields from `first`
// (country, voivodeship, county, commune, street, house, flat, town, postal
// code, post office), taken as they stand, in its "RAD" container.
std::shared_ptr<host::EDeklaracjaAdres> addressFrom(int first) {
  auto container = std::make_shared<host::EDeklaracjaAdres>(false);
  container->cRodzajAdresu = "RAD";
  const std::string country = EDeklaracja::PrzygotujKodKraju(field(1, first));
  auto at = [first](int k) { return field(1, first + k); };
  if (country == "PL") {
    auto a = std::make_shared<host::EDeklaracjaAdresPolski>();
    a->cKodKraju = country;
    a->cWojewodztwo = at(1);
    a->cPowiat = at(2);
    a->cGmina = at(3);
    a->cUlica = at(4);
    a->cNrDomu = at(5);
    a->cNrLokalu = at(6);
    a->cMiejscowosc = at(7);
    a->cKodPocztowy = at(8);
    a->cPoczta = at(9);
    container->oAdres = a;
  } else {
    auto a = std::make_shared<host::EDeklaracjaAdresZagraniczny>();
    a->cKodKraju = country;
    a->cKodPocztowy = at(8);
    a->cMiejscowosc = at(7);
    a->cUlica = at(4);
    a->cNrDomu = at(5);
    a->cNrLokalu = at(6);
    container->oAdres = a;
  }
  return container;
}

}  // namespace

std::vector<std::string> formNamespaces(const TwoPageDeclaration& table) {
  std::vector<std::string> out;
  for (const PrzestrzenNazw& p : table.namespaces)
    if (p.atrybut == "xmlns") out.emplace_back(p.sciezkaPojedynczej);
  return out;
}

SplitName splitDeclaredName(std::string_view name) {
  SplitName out;
  const size_t p = host::lastPositionOf(" ", name);
  if (p == 0) return out;
  if (p > 1) {
    out.surname = host::trim(host::substring(name, 1, p - 1));
    out.hasSurname = true;
  }
  if (p < host::characterCount(name)) {
    out.firstName = host::trim(host::substring(name, p + 1));
    out.hasFirstName = true;
  }
  return out;
}

// --- header -----------------------------------------------------------------

std::shared_ptr<host::EDeklaracjaNaglowek> TwoPageHeader::Stworz() {
  oKodFormularza = std::make_shared<host::EDeklaracjaNaglowekKodFormularza>();
  oKodFormularza->Stworz(std::string(table_.formCode), std::string(table_.systemCode), std::string(table_.taxCode),
                         std::string(table_.obligationKind), std::string(table_.schemaVersion));
  cWariantFormularza = std::string(table_.variant);
  lCelZlozeniaWymagany = true;
  cCelZlozenia = field(1, two_page::kPurpose);
  cCelZlozeniaPoz = std::string(table_.purposePosition);
  cRok = host::trim(field(1, two_page::kYear));
  cOkresOd.clear();
  cOkresDo.clear();
  cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(field(1, two_page::kTaxOffice));
  return host::EDeklaracjaNaglowek::Stworz();
}

// --- the declaration ----------------------------------------------------------

void TwoPageEDeclaration::makePayer() {
  std::shared_ptr<host::EDeklaracjaPodmiot> payer;
  std::shared_ptr<host::EDeklaracjaPodmiotDowolny> withAddress;
  if (table_.payerAddressFirst != 0) {
    withAddress = std::make_shared<host::EDeklaracjaPodmiotDowolny>();
    payer = withAddress;
  } else {
    payer = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  }
  oPodmiot = payer;
  payer->cRola = "Płatnik";
  if (page(1)->W(two_page::kPayerKind) == 2) {
    auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
    payer->oOsoba = person;
    person->cNIP = EDeklaracja::PrzygotujNIP(field(1, two_page::kPayerNip));
    person->cPESEL.clear();
    person->lPominPESEL = true;
    person->cDataUrodzenia = EDeklaracja::PrzygotujDate(host::trim(field(1, two_page::kPayerBirth)));
    const SplitName name = splitDeclaredName(field(1, two_page::kPayerName));
    if (name.hasSurname) person->cNazwisko = name.surname;
    if (name.hasFirstName) person->cImiePierwsze = name.firstName;
    person->Stworz();
  } else {
    auto firm = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    payer->oOsoba = firm;
    firm->cNIP = EDeklaracja::PrzygotujNIP(field(1, two_page::kPayerNip));
    firm->cREGON = host::trim(field(1, two_page::kRegon));
    firm->cPelnaNazwa = field(1, two_page::kFullName);
    firm->Stworz();
  }
  if (withAddress) {
    withAddress->oAdres = addressFrom(table_.payerAddressFirst);
    withAddress->oAdres->oAdres->Stworz();
    withAddress->oAdres->Stworz();
  }
  payer->Stworz();
}

void TwoPageEDeclaration::makeTaxpayer() {
  auto taxpayer = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oPodatnik = taxpayer;
  taxpayer->cRola = "Podatnik";
  taxpayer->cPoz = std::string(table_.taxpayerPosition);
  auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
  taxpayer->oOsoba = person;
  const double choice = page(1)->W(two_page::kTaxpayerChoice);
  person->nWyborNIPPESEL = Value(choice);
  if (choice == 0)
    person->cNIP = EDeklaracja::PrzygotujNIP(field(1, two_page::kNip));
  else
    person->cPESEL = host::trim(field(1, two_page::kPesel));
  person->cDataUrodzenia = EDeklaracja::PrzygotujDate(host::trim(field(1, two_page::kBirth)));
  person->cNazwisko = host::trim(field(1, two_page::kSurname));
  person->cImiePierwsze = host::trim(field(1, two_page::kFirstName));
  person->Stworz();
  // The address is written with the taxpayer, by StworzPoPodmiocieXML.
  taxpayer->oAdres = addressFrom(two_page::kCountry);
}

std::shared_ptr<EDeklaracja> TwoPageEDeclaration::Stworz() {
  if (table_.signsWithPersonalData) {
    lMoznaPodpisacDanymi = page(1)->W(two_page::kPayerKind) == 2;
    lMoznaPodpisacDanymiWOgole = true;
  }
  if (!oNaglowek) oNaglowek = newHeader()->Stworz();
  cPouczenie = std::string(table_.pouczenie);
  cOswiadczenie = std::string(table_.oswiadczenie);
  makePayer();
  makeTaxpayer();
  addFieldPositions(*this, *this, table_.positions, table_.groups, [](int n) -> const host::FORMULARZ& {
    return *page(n);
  });
  if (!host::current().FOrdZu.isNothing() && host::CZYCOSJESTORDZUV2V2012())
    DodajZalacznik(std::make_shared<host::EDeklaracjaOrdZuV2V2012>());
  return EDeklaracja::Stworz();
}

XmlElementRef TwoPageEDeclaration::StworzXML() {
  if (oPodmiot) oPodmiot->cPrzedrostekDlaDzieci = "etd:";
  XmlElementRef root = EDeklaracja::StworzXML();
  const std::string& base = host::current().settings.namespaceBase;
  for (const PrzestrzenNazw& p : table_.namespaces) root->setAtribute(p.atrybut, base + std::string(p.sciezkaPojedynczej));
  return root;
}

Value TwoPageEDeclaration::StworzPoPodmiocieXML(const XmlElementRef& parent) {
  host::Host& h = host::current();
  h.oXMLDeklaracja = EDeklaracja::StworzPoPodmiocieXML();
  if (oPodatnik) {
    oPodatnik->cPrzedrostekDlaDzieci = "etd:";
    oPodatnik->StworzXML(parent, "Podmiot2");
  }
  return h.oXMLDeklaracja;
}

std::string TwoPageEDeclaration::PobierzKodNazwe() { return kodNazwaDeklaracji(*this, false); }

Value TwoPageEDeclaration::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  dodajWierszeNaglowka(*this, w, oNaglowek && oNaglowek->isDerivedFrom(headerClass().name()));
  w.NowyWierszOpisu();
  w.DodajOpis(20, Value(std::string("Płatnik")));
  if (oPodmiot) oPodmiot->WypelnijWierszeIntefejsu(w);
  w.NowyWierszOpisu();
  w.DodajOpis(20, Value(std::string("Podatnik")));
  if (oPodatnik) oPodatnik->WypelnijWierszeIntefejsu(w);
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
