// File: editions/common/two_page_preview.cpp
//
// The preview of a signed declaration read from page fields by number
// (two_page_edeclaration.h): the edition's window opened read-only and its
// pages refilled from the declaration's objects and positions.
#include "editions/common/two_page_edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/exported_names.h"
#include "editions/common/open_form.h"
#include "host/edecl/ordzu.h"
#include "host/exports/exports.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::EDeklaracjaIdentyfikatorOsobyFizycznej;
using host::Value;

namespace {

// The form kind of the PIT-11 window; the refill writes only into it.
constexpr double kFormWersjaPit11 = 10;

// The name of the table's cost-kind choice, "" without one.
std::string costPosition(const TwoPageDeclaration& table) {
  for (const FieldPosition& fp : table.positions)
    if (fp.kind == PositionKind::Choice) return "P_" + std::to_string(fp.position);
  return {};
}

}  // namespace

Value TwoPageEDeclaration::ObejrzyjFormularz(const Value& numerReferencyjny, const Value& v1, const Value& v2,
                                             const Value& v3) {
  // Reads the declaration held when it runs, not the one held now.
  const Value refill = Value::block([](host::Args&) -> Value {
    auto d = host::current().FormEdeklaracjaPodgladu.as<TwoPageEDeclaration>();
    return d ? d->WypelnijFormularzPodgladu() : Value();
  });
  if (openPreview(*this, exportedName(table_.previewLabel, Exported::WindowEntry), numerReferencyjny, v1, v2, v3, refill))
    WypelnijFormularzPodgladu();
  return {};
}

Value TwoPageEDeclaration::WypelnijFormularzPodgladu() {
  host::Host& h = host::current();
  if (h.FormWersja != kFormWersjaPit11) return Value(shared_from_this());
  const DeclaredFields& f = *table_.fields;
  const auto s1 = page(1);
  auto p1 = [&s1](int n) -> std::string& { return s1->Pole[n]->tresc; };

  // Payer identity and header, each when the declaration has it.
  auto payer = oPodmiot ? oPodmiot->oOsoba : nullptr;
  if (payer) p1(f.payerNip) = payer->cNIP;
  if (oNaglowek) {
    p1(f.year) = oNaglowek->cRok;
    p1(f.taxOffice) = ZdekodujKodUrzedu(oNaglowek->cKodUrzedu);
    p1(f.purpose) = oNaglowek->cCelZlozenia;
  }
  if (auto person = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(payer)) {
    p1(f.payerKind) = "2";
    // One blank, as the page and the fill hold the name: the declaration and
    // the ORD-ZU copy split it again at its last blank, so ", " would leave
    // the comma on the surname.
    p1(f.payerName) = person->cNazwisko + " " + person->cImiePierwsze;
    p1(f.payerBirth) = PrzywrocDate(person->cDataUrodzenia, "");
  } else if (auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(payer)) {
    p1(f.payerKind) = "1";
    p1(f.fullName) = firm->cPelnaNazwa;
    p1(f.regon) = firm->cREGON;
  }
  host::exports().call(exportedName(table_.previewLabel, Exported::ShowPayerByKind));

  // The taxpayer and the residence, each when the declaration has it.
  auto person = oPodatnik ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(oPodatnik->oOsoba)
                          : nullptr;
  if (person) {
    p1(f.taxpayerChoice) = person->nWyborNIPPESEL.isNumber() ? host::numberToText(person->nWyborNIPPESEL.number())
                           : person->cNIP.empty()             ? "1"
                                                              : "0";
    host::ZMIANAFORMULARZNIPPESEL_SS(Value(std::static_pointer_cast<host::Object>(s1)), f.taxpayerChoice, f.taxpayerChoice);
    p1(f.nip) = person->cNIP;
    p1(f.pesel) = person->cPESEL;
    p1(f.surname) = person->cNazwisko;
    p1(f.firstName) = person->cImiePierwsze;
    p1(f.birth) = PrzywrocDate(person->cDataUrodzenia, "");
  }
  // The kind of tax obligation and the foreign number, where the form has them.
  if (f.obligation != 0 && !table_.obligationPosition.empty()) {
    Value obligation = p1(f.obligation);
    PrzywrocPozycje(std::string(table_.obligationPosition), obligation);
    p1(f.obligation) = obligation.textOr("");
  }
  auto foreign = oPodatnik ? std::dynamic_pointer_cast<ForeignIdentityIdentifier>(oPodatnik->oOsoba) : nullptr;
  if (foreign && f.foreignNumber != 0) {
    p1(f.foreignNumber) = foreign->cZagranicznyNrID_Wartosc;
    p1(f.foreignKind) = foreign->cRodzajNrID_Wartosc;
    p1(f.foreignCountry) = foreign->cKodKrajuWydaniaNrID_Wartosc;
  }
  auto address = oPodatnik && oPodatnik->oAdres ? oPodatnik->oAdres->oAdres : nullptr;
  if (address) {
    // A foreign address has no voivodeship, county, commune or post office:
    // those fields keep their texts.
    auto polish = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(address);
    auto at = [&p1, &f](int k) -> std::string& { return p1(f.addressFirst + k); };
    at(0) = ZdekodujKodKraju(address->cKodKraju);
    if (polish) {
      at(1) = polish->cWojewodztwo;
      at(2) = polish->cPowiat;
      at(3) = polish->cGmina;
    }
    at(4) = address->cUlica;
    at(5) = address->cNrDomu;
    at(6) = address->cNrLokalu;
    at(7) = address->cMiejscowosc;
    at(8) = address->cKodPocztowy;
    if (polish) at(9) = polish->cPoczta;
  }

  // The cost-kind choice: the cell its position names (the whole text "1"
  // to "4") gets "1"; the first cell keeps "1" only when it is the one
  // named, and is emptied otherwise.
  Value choice = p1(f.costFirst);
  PrzywrocPozycje(costPosition(table_), choice);
  const std::string named = choice.textOr("");
  p1(f.costFirst) = named == "1" ? named : std::string();
  for (int k = 2; k <= 4; ++k)
    if (named == std::to_string(k)) p1(f.costFirst + k - 1) = "1";

  // The amounts, in the order of their positions.
  for (const FieldPosition& fp : table_.positions) {
    if (fp.kind == PositionKind::Choice) continue;
    std::string& text = page(fp.page)->Pole[fp.field]->tresc;
    Value restored = text;
    PrzywrocPozycje("P_" + std::to_string(fp.position), restored);
    text = restored.textOr("");
  }

  // The reference number, greyed, and the signer.
  s1->Pole[table_.referenceField]->kolorTla = h.FormSzary;
  p1(table_.referenceField) = h.FormEdeklaracjaNumerReferencyjny.textOr("");
  page(2)->Pole[table_.signerFirstNameField]->tresc = h.FormEdeklaracjaPodpisImie.textOr("");
  page(2)->Pole[table_.signerSurnameField]->tresc = h.FormEdeklaracjaPodpisNazwisko.textOr("");

  // ORD-ZU: attached only for a correction whose declaration carries one;
  // its edits change nothing; filled first from page 1, then from the
  // attachment itself.
  const bool correction = s1->W(f.purpose) == 2;
  auto attachment = correction ? ZnajdzZalacznik(host::EDEKLARACJAORDZUV2V2012()) : nullptr;
  if (host::OBSLUZDOLACZANIEORDZUV2V2012(attachment != nullptr)) {
    if (auto ordzu = ordZuPage()) ordzu->Zmiana = Value::block([](host::Args&) { return Value(1); });
    host::exports().call(exportedName(table_.previewLabel, Exported::CopyIntoOrdZu));
    if (auto z = std::dynamic_pointer_cast<host::EDeklaracjaOrdZu>(ZnajdzZalacznik(host::EDEKLARACJAORDZUV2V2012())))
      z->WypelnijFormularzPodgladu();
  }

  s1->przerysuj = true;
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
