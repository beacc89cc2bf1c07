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
  const DeclarationPlaces& at = *table_.places;
  const auto s1 = page(1);

  // Payer identity and header, each when the declaration has it.
  auto payer = oPodmiot ? oPodmiot->oOsoba : nullptr;
  if (payer) writePlace(at.payerNip, payer->cNIP);
  if (oNaglowek) {
    writePlace(at.year, oNaglowek->cRok);
    writePlace(at.office, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu));
    writePlace(at.purpose, oNaglowek->cCelZlozenia);
  }
  if (auto person = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(payer)) {
    writePlace(at.payerKind, "2");
    // One blank, as the page and the fill hold the name: the declaration and
    // the ORD-ZU copy split it again at its last blank, so ", " would leave
    // the comma on the surname.
    writePlace(at.payerName, person->cNazwisko + " " + person->cImiePierwsze);
    writePlace(at.payerBirthDate, PrzywrocDate(person->cDataUrodzenia, ""));
  } else if (auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(payer)) {
    writePlace(at.payerKind, "1");
    writePlace(at.payerFullName, firm->cPelnaNazwa);
    writePlace(at.payerRegon, firm->cREGON);
  }
  host::exports().call(exportedName(table_.previewLabel, Exported::ShowPayerByKind));

  // The taxpayer and the residence, each when the declaration has it.
  auto person = oPodatnik ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(oPodatnik->oOsoba)
                          : nullptr;
  if (person) {
    writePlace(at.taxpayerChoice, person->nWyborNIPPESEL.isNumber() ? host::numberToText(person->nWyborNIPPESEL.number())
                                  : person->cNIP.empty()             ? "1"
                                                                     : "0");
    const int choiceField = pageFieldOf(at.taxpayerChoice);
    host::ZMIANAFORMULARZNIPPESEL_SS(Value(std::static_pointer_cast<host::Object>(s1)), choiceField, choiceField);
    writePlace(at.taxpayerNip, person->cNIP);
    writePlace(at.taxpayerPesel, person->cPESEL);
    writePlace(at.surname, person->cNazwisko);
    writePlace(at.firstName, person->cImiePierwsze);
    writePlace(at.birthDate, PrzywrocDate(person->cDataUrodzenia, ""));
  }
  // The kind of tax obligation and the foreign number, where the form has them.
  if (isUsed(at.obligationKind) && !table_.obligationPosition.empty()) {
    Value obligation;
    PrzywrocPozycje(std::string(table_.obligationPosition), obligation);
    writePlace(at.obligationKind, obligation.textOr(""));
  }
  auto foreign = oPodatnik ? std::dynamic_pointer_cast<ForeignIdentityIdentifier>(oPodatnik->oOsoba) : nullptr;
  if (foreign) {
    writePlace(at.foreignId, foreign->cZagranicznyNrID_Wartosc);
    writePlace(at.foreignIdKind, foreign->cRodzajNrID_Wartosc);
    writePlace(at.foreignIdCountry, foreign->cKodKrajuWydaniaNrID_Wartosc);
  }
  auto address = oPodatnik && oPodatnik->oAdres ? oPodatnik->oAdres->oAdres : nullptr;
  if (address) {
    // A foreign address has no voivodeship, county, commune or post office:
    // those fields keep their texts.
    auto polish = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(address);
    writePlace(at.country, ZdekodujKodKraju(address->cKodKraju));
    if (polish) {
      writePlace(at.voivodeship, polish->cWojewodztwo);
      writePlace(at.county, polish->cPowiat);
      writePlace(at.commune, polish->cGmina);
    }
    writePlace(at.street, address->cUlica);
    writePlace(at.houseNumber, address->cNrDomu);
    writePlace(at.flatNumber, address->cNrLokalu);
    writePlace(at.town, address->cMiejscowosc);
    writePlace(at.postalCode, address->cKodPocztowy);
    if (polish) writePlace(at.postOffice, polish->cPoczta);
  }

  // The cost-kind choice: the cell its position names (the whole text "1"
  // to "4") gets "1"; the first cell keeps "1" only when it is the one
  // named, and is emptied otherwise.
  Value choice;
  PrzywrocPozycje(costPosition(table_), choice);
  const std::string named = choice.textOr("");
  writePlace(at.costChoice, named == "1" ? named : std::string());
  for (int k = 2; k <= 4; ++k)
    if (named == std::to_string(k)) writePlace(nthCell(at.costChoice, k), "1");

  // The amounts, in the order of their positions.
  for (const FieldPosition& fp : table_.positions) {
    if (fp.kind == PositionKind::Choice) continue;
    Value restored;
    PrzywrocPozycje("P_" + std::to_string(fp.position), restored);
    writePlace({.page = fp.page, .field = fp.field}, restored.textOr(""));
  }

  // The reference number, greyed, and the signer.
  restoreReferenceNumber(s1, pageFieldOf(at.referenceNumber));
  writePlace(at.signerFirstName, h.FormEdeklaracjaPodpisImie.textOr(""));
  writePlace(at.signerSurname, h.FormEdeklaracjaPodpisNazwisko.textOr(""));

  // ORD-ZU: attached only for a correction whose declaration carries one;
  // its edits change nothing; filled first from page 1, then from the
  // attachment itself.
  const bool correction = placeNumber(at.purpose) == 2;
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
