// File: editions/common/early_form_edeclaration.cpp
//
// The e-declaration of editions 2009 and 2011 (early_form_edeclaration.h).
#include "editions/common/early_form_edeclaration.h"

#include "editions/common/field_positions.h"
#include "editions/common/open_form.h"
#include "editions/common/two_page_edeclaration.h"
#include "host/edecl/ordzu.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::editions::early {
namespace {

using host::EDeklaracja;
using host::trim;

// Written into the form code of the header, from where PobierzKodNazwe takes it as the start of
// the declaration's name.
constexpr const char* kFormCode = "PIT-11";
constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr int kNaturalPerson = 2;
constexpr int kCorrection = 2;

// Addresses as the two-page forms declare them by default: in a "RAD"
// container, a foreign one in its own order, without positions.
const TwoPageDeclaration kPlainAddress{};

// Gives the text of box n as it stands, blanks included; callers trim it where the declaration
// needs that.
std::string fieldText(const host::FORMULARZ& p, int n) { return p.Pole[n]->tresc; }

// Builds the payer from page 1 as a natural person or as a firm. Only the value 2 in the payer
// kind box selects the person; any other value, including an unmarked choice, is declared as a
// firm with REGON and full name.
std::shared_ptr<host::EDeklaracjaPodmiotDowolny> payerOf(const EarlyForm& f, const host::FORMULARZ& p1) {
  const Page1Fields& fl = f.fields;
  auto payer = std::make_shared<host::EDeklaracjaPodmiotDowolny>();
  payer->cRola = "Płatnik";
  if (p1.W(fl.payerKind) == kNaturalPerson) {
    auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
    person->cNIP = EDeklaracja::PrzygotujNIP(fieldText(p1, fl.payerNip));
    person->cPESEL = trim(fieldText(p1, fl.payerPesel));
    person->cDataUrodzenia = EDeklaracja::PrzygotujDate(trim(fieldText(p1, fl.payerBirth)));
    // The payer's name stands in a single box and has to be split. A part that was not found is
    // not assigned, so that member keeps its initial value.
    const SplitName name = splitDeclaredName(fieldText(p1, fl.payerName));
    if (name.hasSurname) person->cNazwisko = name.surname;
    if (name.hasFirstName) person->cImiePierwsze = name.firstName;
    payer->oOsoba = person;
  } else {
    auto firm = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    firm->cNIP = EDeklaracja::PrzygotujNIP(fieldText(p1, fl.payerNip));
    firm->cREGON = trim(fieldText(p1, fl.regon));
    firm->cPelnaNazwa = fieldText(p1, fl.fullName);
    payer->oOsoba = firm;
  }
  // The parts are completed from the inside out: identity, inner address, address container, and
  // the payer last, when everything it holds is ready.
  payer->oOsoba->Stworz();
  payer->oAdres = addressFrom(kPlainAddress, fl.payerAddress);
  payer->oAdres->oAdres->Stworz();
  payer->oAdres->Stworz();
  payer->Stworz();
  return payer;
}

// The taxpayer's objects get no Stworz: it is written as Podmiot2 only.
std::shared_ptr<host::EDeklaracjaOsobaFizyczna> taxpayerOf(const EarlyForm& f, const host::FORMULARZ& p1) {
  // Unlike the payer, the taxpayer is a natural person in every case, and surname and first name
  // come from boxes of their own, so nothing has to be split.
  const Page1Fields& fl = f.fields;
  auto taxpayer = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  taxpayer->cRola = "Podatnik";
  auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
  person->cNIP = EDeklaracja::PrzygotujNIP(fieldText(p1, fl.taxpayerNip));
  person->cPESEL = trim(fieldText(p1, fl.pesel));
  person->cDataUrodzenia = EDeklaracja::PrzygotujDate(trim(fieldText(p1, fl.birth)));
  person->cNazwisko = trim(fieldText(p1, fl.surname));
  person->cImiePierwsze = trim(fieldText(p1, fl.firstName));
  taxpayer->oOsoba = person;
  // Of the taxpayer's parts only the identity is completed here; the address and the taxpayer
  // itself are left as filled.
  person->Stworz();
  taxpayer->oAdres = addressFrom(kPlainAddress, fl.taxpayerAddress);
  return taxpayer;
}

}  // namespace

// Copies the header data from page 1 into the members and calls the base class last, so that it
// works on the filled members. The object must already be owned by a shared_ptr, or
// shared_from_this fails.
std::shared_ptr<host::EDeklaracjaNaglowek> EarlyHeader::Stworz() {
  const auto p1 = page(1);
  const Page1Fields& fl = form_.fields;
  const DeclarationCodes& codes = form_.declaration;
  oKodFormularza = std::make_shared<host::EDeklaracjaNaglowekKodFormularza>()->Stworz(
      kFormCode, std::string(codes.systemCode), "PIT", "Z", std::string(codes.schemaVersion));
  cWariantFormularza = codes.variant;
  // PobierzKodNazwe and WypelnijWierszeIntefejsu look at this flag before they use the purpose of
  // the form.
  lCelZlozeniaWymagany = true;
  cCelZlozenia = fieldText(*p1, fl.purpose);
  cCelZlozeniaPoz = codes.purposePosition;
  // The period is declared either as two dates or as a year, and the unused form is emptied. The
  // dates stand in neighbouring boxes: if the period is box 4, the start is read from box 4 and
  // the end from box 5.
  if (form_.period == PeriodField::FromTo) {
    cRok = "";
    cOkresOd = EDeklaracja::PrzygotujDate(trim(fieldText(*p1, fl.period)));
    cOkresDo = EDeklaracja::PrzygotujDate(trim(fieldText(*p1, fl.period + 1)));
    cOkresOdPoz = codes.periodFromPosition;
    cOkresDoPoz = codes.periodToPosition;
  } else {
    cRok = trim(fieldText(*p1, fl.period));
    cOkresOd = "";
    cOkresDo = "";
  }
  cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(fieldText(*p1, fl.taxOffice));
  host::EDeklaracjaNaglowek::Stworz();
  return std::static_pointer_cast<host::EDeklaracjaNaglowek>(shared_from_this());
}

EarlyDeclaration::EarlyDeclaration(const EarlyForm& f) : form_(f) { lDataFormularzaBezKresek = true; }

std::shared_ptr<EDeklaracja> EarlyDeclaration::Stworz() {
  // A header that is already set is kept, so it is not read from the form again, whereas payer and
  // taxpayer are built anew on each call.
  if (!oNaglowek) oNaglowek = newHeader()->Stworz();
  cPouczenie = "";
  cOswiadczenie = kStatement;
  const auto p1 = page(1);
  oPodmiot = payerOf(form_, *p1);
  oPodatnik = taxpayerOf(form_, *p1);
  const auto positions = positionsFrom(form_.declaration.positionBase, form_.fields.choice);
  // The edition's position base and choice box determine the positions, and the lambda lets the
  // shared code reach any page by its number.
  addFieldPositions(*this, *this, positions, kPositionGroups, [](int n) -> const host::FORMULARZ& { return *page(n); });
  // The attachment is added only when the form has an ORD-ZU page and something is entered on it.
  // If the created object is not an attachment, the cast gives null and the declaration goes on
  // without one.
  if (ordZuPage() && host::CZYCOSJESTORDZUV2()) {
    auto attachment = std::dynamic_pointer_cast<host::EDeklaracjaZalacznik>(host::EDEKLARACJAORDZUV2().New());
    if (attachment) DodajZalacznik(attachment);
  }
  EDeklaracja::Stworz();
  return std::static_pointer_cast<EDeklaracja>(shared_from_this());
}

// The base class builds the document; only the schema attributes are added to its root. Server and
// path are joined without a separator, so a slash between them must come from one of the two.
host::XmlElementRef EarlyDeclaration::StworzXML() {
  host::XmlElementRef root = EDeklaracja::StworzXML();
  root->setAtribute("xmlns:xsi", kXsiNamespace);
  root->setAtribute("xsi:noNamespaceSchemaLocation",
                    host::current().settings.schemaServer + std::string(form_.declaration.schemaPath));
  return root;
}

// The result of the base class is kept in the host variable and returned from there. The taxpayer
// is written under the given parent only afterwards, so that "Podmiot2" follows what the base
// class produced.
host::Value EarlyDeclaration::StworzPoPodmiocieXML(const host::XmlElementRef& parent) {
  host::Host& h = host::current();
  h.oXMLDeklaracja = EDeklaracja::StworzPoPodmiocieXML();
  if (oPodatnik) oPodatnik->StworzXML(parent, "Podmiot2");
  return h.oXMLDeklaracja;
}

// Puts together a readable name such as "PIT-11 dla <NIP> od <date> do <date> korekta". Without a
// suitable header or form code it stays "Nieokreślony".
std::string EarlyDeclaration::PobierzKodNazwe() {
  std::string name = "Nieokreślony";
  if (!oNaglowek || !oNaglowek->isDerivedFrom(host::EDeklaracjaNaglowek::Class().name()) || !oNaglowek->oKodFormularza)
    return name;
  name = oNaglowek->oKodFormularza->cKodFormularza;
  if (oPodatnik) {
    // A missing identity or one of another kind gives null here, and the name then simply has no
    // NIP.
    if (auto person = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(oPodatnik->oOsoba)) {
      const std::string nip = trim(person->cNIP);
      if (!nip.empty()) name += " dla " + nip;
    }
  }
  const std::string from = trim(oNaglowek->cOkresOd), to = trim(oNaglowek->cOkresDo);
  // An edition with two dates names both even when they are empty. In the year variant EarlyHeader
  // leaves the dates empty, so nothing is added and the year does not appear in the name.
  if (form_.period == PeriodField::FromTo) {
    name += " od " + from + " do " + to;
  } else {
    if (!from.empty()) name += " od " + from;
    if (!to.empty()) name += " do " + to;
  }
  // The purpose is kept as text and compared as a number: "2" adds the suffix, other purposes add
  // nothing.
  if (oNaglowek->lCelZlozeniaWymagany && host::textToNumber(oNaglowek->cCelZlozenia) == kCorrection)
    name += " korekta";
  return name;
}

// Lists the declaration for display: header, payer, taxpayer, each as a row of captions followed
// by its fields. The header rows need a header of this edition's class; the captions for payer and
// taxpayer are written even when the object is missing.
host::Value EarlyDeclaration::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  if (oNaglowek && oNaglowek->isDerivedFrom(headerClass().name())) {
    const host::EDeklaracjaNaglowek& h = *oNaglowek;
    // The check is made on the raw code, since the field itself shows the decoded office name.
    const bool officeCheck = EDeklaracja::SprawdzKodUrzedu(h.cKodUrzedu);
    if (form_.period == PeriodField::FromTo) {
      w.NowyWierszOpisu();
      w.DodajOpis(20, "Okres od");
      w.DodajOpis(110, "Okres do");
      w.DodajOpis(180, "Urząd Skarbowy");
      w.NowyWierszPola();
      w.DodajPole(20, 70, h.cOkresOd);
      w.DodajPole(110, 70, h.cOkresDo);
      w.DodajPole(200, 300, EDeklaracja::ZdekodujKodUrzedu(h.cKodUrzedu), officeCheck);
    } else {
      w.NowyWierszOpisu();
      w.DodajOpis(20, "Rok");
      w.DodajOpis(90, "Urząd Skarbowy");
      w.NowyWierszPola();
      // The year is 50 wide from 20, ending at 70, so the office can begin at 90, further left
      // than in the variant with two dates.
      w.DodajPole(20, 50, h.cRok);
      w.DodajPole(90, 300, EDeklaracja::ZdekodujKodUrzedu(h.cKodUrzedu), officeCheck);
    }
    if (h.lCelZlozeniaWymagany) {
      w.NowyWierszOpisu();
      w.DodajOpis(20, "Cel złożenia");
      w.NowyWierszPola();
      w.DodajPole(20, 150, EDeklaracja::ZdekodujCelZlozenia(h.cCelZlozenia),
                  EDeklaracja::SprawdzCelZlozenia(h.cCelZlozenia));
    }
  }
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Płatnik");
  if (oPodmiot) oPodmiot->WypelnijWierszeIntefejsu(w);
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Podatnik");
  if (oPodatnik) oPodatnik->WypelnijWierszeIntefejsu(w);
  return host::Value(std::static_pointer_cast<host::Object>(shared_from_this()));
}

}  // namespace taxslip::editions::early
