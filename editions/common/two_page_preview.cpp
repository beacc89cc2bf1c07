// File: editions/common/two_page_preview.cpp
//
// The preview of a signed declaration of a two-page form
// (two_page_edeclaration.h): the edition's window opened read-only and its
// pages refilled from the declaration's objects and positions.
#include "editions/common/two_page_edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/exported_names.h"
#include "editions/common/open_form.h"
#include "editions/common/two_page_form.h"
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

// The position of the cost-kind choice and the first of its four cells.
constexpr int kCostPosition = 24;

}  // namespace

Value TwoPageEDeclaration::ObejrzyjFormularz(const Value& numerReferencyjny, const Value& v1, const Value& v2,
                                             const Value& v3) {
  // Reads the declaration held when it runs, not the one held now.
  const Value refill = Value::block([](host::Args&) -> Value {
    auto d = host::current().FormEdeklaracjaPodgladu.as<TwoPageEDeclaration>();
    return d ? d->WypelnijFormularzPodgladu() : Value();
  });
  if (otworzPodglad(*this, exportedName(table_.previewLabel, Exported::WindowEntry), numerReferencyjny, v1, v2, v3, refill))
    WypelnijFormularzPodgladu();
  return {};
}

Value TwoPageEDeclaration::WypelnijFormularzPodgladu() {
  host::Host& h = host::current();
  if (h.FormWersja != kFormWersjaPit11) return Value(shared_from_this());
  const auto s1 = page(1);
  auto p1 = [&s1](int f) -> std::string& { return s1->Pole[f]->tresc; };

  // Payer identity and header, each when the declaration has it.
  auto payer = oPodmiot ? oPodmiot->oOsoba : nullptr;
  if (payer) p1(two_page::kPayerNip) = payer->cNIP;
  if (oNaglowek) {
    p1(two_page::kYear) = oNaglowek->cRok;
    p1(two_page::kTaxOffice) = ZdekodujKodUrzedu(oNaglowek->cKodUrzedu);
    p1(two_page::kPurpose) = oNaglowek->cCelZlozenia;
  }
  if (auto person = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(payer)) {
    p1(two_page::kPayerKind) = "2";
    p1(two_page::kPayerName) = person->cNazwisko + ", " + person->cImiePierwsze;
    p1(two_page::kPayerBirth) = PrzywrocDate(person->cDataUrodzenia, "");
  } else if (auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(payer)) {
    p1(two_page::kPayerKind) = "1";
    p1(two_page::kFullName) = firm->cPelnaNazwa;
    p1(two_page::kRegon) = firm->cREGON;
  }
  host::exports().call(exportedName(table_.previewLabel, Exported::ShowPayerByKind));

  // The taxpayer and the residence, each when the declaration has it.
  auto person = oPodatnik ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(oPodatnik->oOsoba)
                          : nullptr;
  if (person) {
    p1(two_page::kTaxpayerChoice) = person->nWyborNIPPESEL.isNumber() ? host::numberToText(person->nWyborNIPPESEL.number())
                                    : person->cNIP.empty()             ? "1"
                                                                       : "0";
    host::ZMIANAFORMULARZNIPPESEL_SS(Value(std::static_pointer_cast<host::Object>(s1)), two_page::kTaxpayerChoice,
                                     two_page::kTaxpayerChoice);
    p1(two_page::kNip) = person->cNIP;
    p1(two_page::kPesel) = person->cPESEL;
    p1(two_page::kSurname) = person->cNazwisko;
    p1(two_page::kFirstName) = person->cImiePierwsze;
    p1(two_page::kBirth) = PrzywrocDate(person->cDataUrodzenia, "");
  }
  auto address = oPodatnik && oPodatnik->oAdres ? oPodatnik->oAdres->oAdres : nullptr;
  if (address) {
    // A foreign address has no voivodeship, county, commune or post office:
    // those fields keep their texts.
    auto polish = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(address);
    p1(two_page::kCountry) = ZdekodujKodKraju(address->cKodKraju);
    if (polish) {
      p1(two_page::kProvince) = polish->cWojewodztwo;
      p1(two_page::kCounty) = polish->cPowiat;
      p1(two_page::kCommune) = polish->cGmina;
    }
    p1(two_page::kStreet) = address->cUlica;
    p1(two_page::kHouse) = address->cNrDomu;
    p1(two_page::kFlat) = address->cNrLokalu;
    p1(two_page::kTown) = address->cMiejscowosc;
    p1(two_page::kPostalCode) = address->cKodPocztowy;
    if (polish) p1(two_page::kPostOffice) = polish->cPoczta;
  }

  // The cost-kind choice: the cell its position names (the whole text "1"
  // to "4") gets "1"; the first cell keeps "1" only when it is the one
  // named, and is emptied otherwise.
  Value choice = p1(two_page::kCostFirst);
  PrzywrocPozycje("P_" + std::to_string(kCostPosition), choice);
  const std::string named = choice.textOr("");
  p1(two_page::kCostFirst) = named == "1" ? named : std::string();
  for (int k = 2; k <= 4; ++k)
    if (named == std::to_string(k)) p1(two_page::kCostFirst + k - 1) = "1";

  // The amounts, in the order of their positions.
  for (const FieldPosition& fp : table_.positions) {
    if (fp.kind == RodzajPozycji::Wybor) continue;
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
  const bool correction = s1->W(two_page::kPurpose) == 2;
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
