// File: editions/common/captioned_forms/edeclaration.cpp
//
// The e-declaration of editions 2009 and 2011 (captioned_forms/edeclaration.h).
#include "editions/common/captioned_forms/edeclaration.h"

#include "editions/common/edeclaration_places.h"
#include "editions/common/edeclaration_shared.h"
#include "editions/common/field_positions.h"
#include "editions/common/open_form.h"
#include "editions/common/field_number_forms/single_declaration.h"
#include "host/edecl/ordzu.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::editions::captioned {
namespace {

using host::EDeklaracja;
using host::trim;

// Turns the open form into an e-declaration. CaptionedDeclaration::Stworz collects header, payer,
// taxpayer, positions and an optional attachment from the fields that form_.places points to, with
// the codes of form_.declaration, and then lets the base class finish. The XML, the display name
// and the interface rows are made from those stored objects, not from the form, so Stworz has to
// run first for them to show the form's data.
constexpr const char* kFormCode = "PIT-11";
constexpr const char* kXsiNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr int kCorrection = 2;

// Addresses as the two-page forms declare them by default: in a "RAD"
// container, a foreign one in its own order, without positions.
const FieldDeclaration kPlainAddress{};

// Works from the inside out: the identifier and the inner address run their Stworz before the
// address and the payer that hold them.
std::shared_ptr<host::EDeklaracjaPodmiotDowolny> payerOf(const DeclarationPlaces& at) {
  auto payer = std::make_shared<host::EDeklaracjaPodmiotDowolny>();
  payer->cRola = "Płatnik";
  payer->oOsoba = payerIdentifierFromForm(at);
  // The cast succeeds only when the form gave a natural person; any other kind of identifier gets
  // no PESEL here.
  if (auto person = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(payer->oOsoba))
    person->cPESEL = trim(placeTextOrEmpty(at.payerPesel));
  payer->oOsoba->Stworz();
  payer->oAdres = addressFrom(kPlainAddress, payerAddressOf(at));
  payer->oAdres->oAdres->Stworz();
  payer->oAdres->Stworz();
  payer->Stworz();
  return payer;
}

// The taxpayer's objects get no Stworz: it is written as Podmiot2 only.
std::shared_ptr<host::EDeklaracjaOsobaFizyczna> taxpayerOf(const DeclarationPlaces& at) {
  auto taxpayer = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  taxpayer->cRola = "Podatnik";
  auto person = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
  person->cNIP = EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.taxpayerNip));
  person->cPESEL = trim(placeTextOrEmpty(at.taxpayerPesel));
  person->cDataUrodzenia = EDeklaracja::PrzygotujDate(trim(placeTextOrEmpty(at.birthDate)));
  person->cNazwisko = trim(placeTextOrEmpty(at.surname));
  person->cImiePierwsze = trim(placeTextOrEmpty(at.firstName));
  taxpayer->oOsoba = person;
  // Runs once the identifier's fields are filled. Unlike in payerOf, neither the address nor the
  // taxpayer itself gets a Stworz call here.
  person->Stworz();
  taxpayer->oAdres = addressFrom(kPlainAddress, taxpayerAddressOf(at));
  return taxpayer;
}

}  // namespace

std::shared_ptr<host::EDeklaracjaNaglowek> CaptionedHeader::Stworz() {
  const DeclarationPlaces& at = *form_.places;
  const DeclarationCodes& codes = form_.declaration;
  setHeaderFromForm(*this,
                    {.formCode = kFormCode,
                     .systemCode = codes.systemCode,
                     .schemaVersion = codes.schemaVersion,
                     .variant = codes.variant,
                     .purposePosition = codes.purposePosition},
                    at);
  // In this layout the place called year holds the start date of the period, so the year is
  // emptied and both dates are set with their positions. This has to follow setHeaderFromForm, or
  // the shared filling could overwrite it.
  if (form_.period == PeriodField::FromTo) {
    cRok = "";
    cOkresOd = EDeklaracja::PrzygotujDate(trim(placeTextOrEmpty(at.year)));
    cOkresDo = EDeklaracja::PrzygotujDate(trim(placeTextOrEmpty(at.periodTo)));
    cOkresOdPoz = codes.periodFromPosition;
    cOkresDoPoz = codes.periodToPosition;
  }
  cKodUrzedu = EDeklaracja::PrzygotujKodUrzedu(placeTextOrEmpty(at.office));
  // The base step comes last so that it finds the period and the office code already set.
  host::EDeklaracjaNaglowek::Stworz();
  return std::static_pointer_cast<host::EDeklaracjaNaglowek>(shared_from_this());
}

CaptionedDeclaration::CaptionedDeclaration(const CaptionedForm& f) : form_(f) { lDataFormularzaBezKresek = true; }

std::shared_ptr<EDeklaracja> CaptionedDeclaration::Stworz() {
  // A header already present is kept, so a repeated call renews the payer and taxpayer but not the
  // header.
  if (!oNaglowek) oNaglowek = newHeader()->Stworz();
  cPouczenie = "";
  cOswiadczenie = kStatement;
  const DeclarationPlaces& at = *form_.places;
  oPodmiot = payerOf(at);
  oPodatnik = taxpayerOf(at);
  const auto positions = positionsFrom(form_.declaration.positionBase, at.costChoice.field);
  addFieldPositions(*this, *this, positions, kPositionGroups, [](int n) -> const host::FORMULARZ& { return *page(n); });
  // The attachment needs both an ORD-ZU page in the form and content reported for it. If the
  // created object is not an attachment, the cast gives null and nothing is added.
  if (ordZuPage() && host::CZYCOSJESTORDZUV2()) {
    auto attachment = std::dynamic_pointer_cast<host::EDeklaracjaZalacznik>(host::EDEKLARACJAORDZUV2().New());
    if (attachment) DodajZalacznik(attachment);
  }
  EDeklaracja::Stworz();
  return std::static_pointer_cast<EDeklaracja>(shared_from_this());
}

host::XmlElementRef CaptionedDeclaration::StworzXML() {
  host::XmlElementRef root = EDeklaracja::StworzXML();
  // The xsi prefix must be declared on the root, because the schema attribute below uses it.
  root->setAtribute("xmlns:xsi", kXsiNamespace);
  // Server setting and schema path are joined as they stand, so any separator between them must
  // come from one of the two.
  root->setAtribute("xsi:noNamespaceSchemaLocation",
                    host::current().settings.schemaServer + std::string(form_.declaration.schemaPath));
  return root;
}

host::Value CaptionedDeclaration::StworzPoPodmiocieXML(const host::XmlElementRef& parent) {
  host::Host& h = host::current();
  // The base result is stored in the host before the taxpayer is written, and it is also what the
  // caller gets back; Podmiot2 goes straight into parent.
  h.oXMLDeklaracja = EDeklaracja::StworzPoPodmiocieXML();
  if (oPodatnik) oPodatnik->StworzXML(parent, "Podmiot2");
  return h.oXMLDeklaracja;
}

// Builds the name from the stored objects: form code X, NIP N and dates A and B give "X dla N od A
// do B". Without a header or its form code the name stays "Nieokreślony".
std::string CaptionedDeclaration::PobierzKodNazwe() {
  std::string name = "Nieokreślony";
  if (!oNaglowek || !oNaglowek->isDerivedFrom(host::EDeklaracjaNaglowek::Class().name()) || !oNaglowek->oKodFormularza)
    return name;
  name = oNaglowek->oKodFormularza->cKodFormularza;
  if (oPodatnik) {
    if (auto person = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(oPodatnik->oOsoba)) {
      const std::string nip = trim(person->cNIP);
      if (!nip.empty()) name += " dla " + nip;
    }
  }
  const std::string from = trim(oNaglowek->cOkresOd), to = trim(oNaglowek->cOkresDo);
  // A from-to form names both dates even when one is empty; other forms leave out an empty date
  // together with its word.
  if (form_.period == PeriodField::FromTo) {
    name += " od " + from + " do " + to;
  } else {
    if (!from.empty()) name += " od " + from;
    if (!to.empty()) name += " do " + to;
  }
  // The purpose counts only where the header requires one; it is kept as text, so "2" is converted
  // to a number before the comparison.
  if (oNaglowek->lCelZlozeniaWymagany && host::textToNumber(oNaglowek->cCelZlozenia) == kCorrection)
    name += " korekta";
  return name;
}

host::Value CaptionedDeclaration::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  // Stricter than the check in PobierzKodNazwe: the header must be of this declaration's own
  // header class, not just any header.
  const bool withHeader = oNaglowek && oNaglowek->isDerivedFrom(headerClass().name());
  // Only a from-to form with a fitting header gets its own period row. A from-to form without one
  // takes the shared path too, which is told that the header is absent.
  if (withHeader && form_.period == PeriodField::FromTo) {
    const host::EDeklaracjaNaglowek& h = *oNaglowek;
    w.NowyWierszOpisu();
    w.DodajOpis(20, "Okres od");
    w.DodajOpis(110, "Okres do");
    w.DodajOpis(180, "Urząd Skarbowy");
    w.NowyWierszPola();
    w.DodajPole(20, 70, h.cOkresOd);
    w.DodajPole(110, 70, h.cOkresDo);
    // The office code is shown decoded, and the result of checking the raw code is passed along
    // with it.
    w.DodajPole(200, 300, EDeklaracja::ZdekodujKodUrzedu(h.cKodUrzedu), EDeklaracja::SprawdzKodUrzedu(h.cKodUrzedu));
    addPurposeRows(h, w);
  } else {
    addHeaderRows(*this, w, withHeader);
  }
  addPayerAndTaxpayerRows(*this, w);
  return host::Value(std::static_pointer_cast<host::Object>(shared_from_this()));
}

}  // namespace taxslip::editions::captioned
