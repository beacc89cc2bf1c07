// File: editions/common/preview_refill.cpp
//
// The preview of a signed declaration (preview_refill.h): its opening, and
// the refill of the edition's window from the declaration at its places.
#include "editions/common/preview_refill.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/foreign_identity.h"
#include "editions/common/open_form.h"
#include "host/edecl/ordzu.h"
#include "host/exports/exports.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/form/window_entry.h"
#include "host/runtime/text.h"
#include "host/util/messages.h"
#include "host/util/numbers.h"

namespace taxslip::editions {

using host::EDeklaracjaIdentyfikatorOsobyFizycznej;
using host::Value;

namespace {

constexpr std::string_view kPreviewNeedsReadOnly =
    "Podglądu e-deklaracji nie można otworzyć w formularzu do edycji.";

// The form kind of the PIT-11 window.
constexpr double kFormWersjaPit11 = 10;

// A number as text with at least two digits ("3" -> "03", 0 -> "00").
std::string twoDigits(double n) {
  std::string t = host::STRTRIM(n);
  size_t count = host::characterCount(t);
  return count < 2 ? std::string(2 - count, '0') + t : t;
}

// The text of position `name` of `target` (the declaration when nullptr);
// "" without it.
std::string positionText(const host::EDeklaracja& d, std::string_view name, host::EDeklaracjaCel* target) {
  Value t;
  d.PrzywrocPozycje(std::string(name), t, target);
  return t.textOr("");
}

// The collective position the preview shows: FormPodgladZbiorczyNr of
// d.aPozycje when the host shows a collective declaration, the number picks
// a position of the class "EDeklaracjaPozycjaZbiorcza" and it has a
// taxpayer; nullptr otherwise.
std::shared_ptr<host::EDeklaracjaPozycjaZbiorcza> previewedPosition(const host::EDeklaracja& d) {
  const host::Host& h = host::current();
  if (!h.FormPodgladZbiorczy.isTrue() || !h.FormPodgladZbiorczyNr.isNumber()) return nullptr;
  const double nr = h.FormPodgladZbiorczyNr.number();
  if (!(nr > 0) || nr > static_cast<double>(d.aPozycje.size())) return nullptr;
  const auto& position = d.aPozycje[static_cast<size_t>(nr) - 1];
  if (!position || position->className() != "EDeklaracjaPozycjaZbiorcza" || !position->oPodatnik) return nullptr;
  return position;
}

// Empty, or (with the tables' blanksAreEmpty) blanks only.
bool isEmptyText(const PreviewTables& t, const std::string& s) {
  return t.blanksAreEmpty ? host::trim(s).empty() : s.empty();
}

void refillPayer(const host::EDeklaracja& d, const PreviewTables& t, const Value& page1) {
  const DeclarationPlaces& at = *t.places;
  auto payer = d.oPodmiot ? d.oPodmiot->oOsoba : nullptr;
  auto person = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(payer);
  if (payer) {
    writePlace(at.payerNip, payer->cNIP);
    writePlace(at.payerPesel, person ? person->cPESEL : std::string());
    if (isUsed(at.payerChoice)) {
      writePlace(at.payerChoice, person && isEmptyText(t, person->cNIP) ? "1" : "0");
      const int choice = pageFieldOf(at.payerChoice);
      host::ZMIANAFORMULARZNIPPESEL(page1, choice, choice);
    }
  }
  if (d.oNaglowek) {
    writePlace(at.year, d.oNaglowek->cRok);
    writePlace(at.office, host::EDeklaracja::ZdekodujKodUrzedu(d.oNaglowek->cKodUrzedu));
    writePlace(at.purpose, d.oNaglowek->cCelZlozenia);
  }
  // The payer's kind and name: "surname first-name" with one blank, as the
  // page and the fill hold it: the declaration and the ORD-ZU copy split it
  // again at its last blank, so ", " would leave the comma on the surname.
  if (person) {
    writePlace(at.payerKind, "2");
    if (t.clearsOtherPayerKind) writePlace(at.payerFullName, "");
    writePlace(at.payerName, person->cNazwisko + " " + person->cImiePierwsze);
    writePlace(at.payerBirthDate, d.PrzywrocDate(person->cDataUrodzenia, ""));
  } else if (auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(payer)) {
    writePlace(at.payerKind, "1");
    writePlace(at.payerFullName, firm->cPelnaNazwa);
    writePlace(at.payerRegon, firm->cREGON);
    if (t.clearsOtherPayerKind) writePlace(at.payerName, ""), writePlace(at.payerBirthDate, "");
  }
  host::exports().call(exportedName(t.label, Exported::ShowPayerByKind));
}

void refillTaxpayer(const host::EDeklaracja& d, const PreviewTables& t, const Value& page1,
                    const std::shared_ptr<host::EDeklaracjaOsobaFizyczna>& taxpayer, host::EDeklaracjaCel* target) {
  const DeclarationPlaces& at = *t.places;
  if (isUsed(at.obligationKind) && !t.obligationPosition.empty()) {
    const std::string kind = positionText(d, t.obligationPosition, target);
    writePlace(at.obligationKind, t.rules.obligationKindAsNumber ? host::STRTRIM(host::textToNumber(kind)) : kind);
  }
  auto person =
      taxpayer ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(taxpayer->oOsoba) : nullptr;
  if (!person) return;
  std::string choice = person->cNIP.empty() ? "1" : "0";
  if (person->nWyborNIPPESEL.isNumber()) {
    const double n = person->nWyborNIPPESEL.number();
    choice = t.rules.choiceAsDefaultText ? host::numberToText(n) : host::STRTRIM(n);
  }
  writePlace(at.taxpayerChoice, choice);
  const int choiceField = pageFieldOf(at.taxpayerChoice);
  host::ZMIANAFORMULARZNIPPESEL_SS(page1, choiceField, choiceField);
  writePlace(at.taxpayerNip, person->cNIP);
  writePlace(at.taxpayerPesel, person->cPESEL);
  writePlace(at.surname, person->cNazwisko);
  writePlace(at.firstName, person->cImiePierwsze);
  writePlace(at.birthDate, d.PrzywrocDate(person->cDataUrodzenia, ""));
  if (auto foreign = std::dynamic_pointer_cast<ForeignIdentityIdentifier>(person)) {
    // The kind keeps the text of its position when the identifier holds
    // none (a declaration read back from its XML carries the kind only as a
    // position).
    const std::string& kind = foreign->cRodzajObowiazkuPodatkowego_Wartosc;
    if (!isEmptyText(t, kind)) writePlace(at.obligationKind, kind);
    writePlace(at.foreignId, foreign->cZagranicznyNrID_Wartosc);
    writePlace(at.foreignIdKind, foreign->cRodzajNrID_Wartosc);
    writePlace(at.foreignIdCountry, foreign->cKodKrajuWydaniaNrID_Wartosc);
  }
}

// The address places from the taxpayer's address; nothing without one. A
// foreign address has no voivodeship, county, commune or post office.
void refillAddress(const PreviewTables& t, const std::shared_ptr<host::EDeklaracjaOsobaFizyczna>& taxpayer) {
  const DeclarationPlaces& at = *t.places;
  auto address = taxpayer && taxpayer->oAdres ? taxpayer->oAdres->oAdres : nullptr;
  if (!address) return;
  auto polish = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(address);
  const bool writesPolishParts = polish || t.rules.foreignAddressEmptiesPolishParts;
  auto polishPart = [&](const Place& p, const std::string host::EDeklaracjaAdresPolski::*part) {
    if (writesPolishParts) writePlace(p, polish ? (*polish).*part : std::string());
  };
  writePlace(at.country, host::EDeklaracja::ZdekodujKodKraju(address->cKodKraju));
  polishPart(at.voivodeship, &host::EDeklaracjaAdresPolski::cWojewodztwo);
  polishPart(at.county, &host::EDeklaracjaAdresPolski::cPowiat);
  polishPart(at.commune, &host::EDeklaracjaAdresPolski::cGmina);
  writePlace(at.street, address->cUlica);
  writePlace(at.houseNumber, address->cNrDomu);
  writePlace(at.flatNumber, address->cNrLokalu);
  writePlace(at.town, address->cMiejscowosc);
  writePlace(at.postalCode, address->cKodPocztowy);
  polishPart(at.postOffice, &host::EDeklaracjaAdresPolski::cPoczta);
}

// The four cost-choice cells: "1" in the one the position names, the others
// emptied as the rules say.
void refillCostChoice(const host::EDeklaracja& d, const PreviewTables& t, host::EDeklaracjaCel* target) {
  const CostChoiceReading reading = t.rules.costChoice;
  const std::string text = positionText(d, t.costPosition, target);
  for (int k = 1; k <= 4; ++k) {
    const bool named = reading == CostChoiceReading::Number ? host::textToNumber(text) == k : text == std::to_string(k);
    if (named)
      writePlace(nthCell(t.places->costChoice, k), "1");
    else if (reading != CostChoiceReading::ExactTextKeepingOthers || k == 1)
      writePlace(nthCell(t.places->costChoice, k), "");
  }
}

void refillAmounts(const host::EDeklaracja& d, const PreviewTables& t, host::EDeklaracjaCel* target) {
  const Place& first = t.places->firstAmount;
  if (first.box != 0)
    for (int n = first.box; n <= t.lastAmountBox; ++n) d.PrzywrocPozycjeZMapy(n, target);
  for (const FieldPosition& fp : t.fieldPositions) {
    const std::string name = "P_" + std::to_string(fp.position);
    if (fp.kind == PositionKind::Choice || name == t.obligationPosition) continue;
    writePlace({.page = fp.page, .field = fp.field}, positionText(d, name, target));
  }
}

// The reference number held by the host, greyed; the signer.
void refillReferenceAndSigner(const PreviewTables& t, const std::shared_ptr<host::FORMULARZ>& s1) {
  const host::Host& h = host::current();
  const DeclarationPlaces& at = *t.places;
  const int field = pageFieldOf(at.referenceNumber);
  if (s1 && field > 0 && s1->Pole.size() >= static_cast<size_t>(field)) {
    s1->Pole[field]->kolorTla = h.FormSzary;
    s1->Pole[field]->tresc = h.FormEdeklaracjaNumerReferencyjny.textOr("");
  }
  const std::string firstName = h.FormEdeklaracjaPodpisImie.textOr("");
  const std::string surname = h.FormEdeklaracjaPodpisNazwisko.textOr("");
  if (isUsed(at.signerFirstName) || isUsed(at.signerSurname)) {
    writePlace(at.signerFirstName, firstName);
    writePlace(at.signerSurname, surname);
  } else {
    writePlace({.box = t.signerBox}, firstName + " " + surname);
  }
}

// The ORD-ZU attachment: attached only for a correction whose declaration
// carries one, its edits ignored; copied from page 1 as its generation says,
// then refilled from the attachment itself.
void refillOrdZu(host::EDeklaracja& d, const PreviewTables& t) {
  const bool v3 = t.rules.ordZu == OrdZuGenerationRefill::V3;
  auto* attachmentClass = v3 ? &host::EDEKLARACJAORDZUV3 : &host::EDEKLARACJAORDZUV2V2012;
  const bool correction = placeNumber(t.places->purpose) == 2;
  const bool carried = correction && d.ZnajdzZalacznik(attachmentClass()) != nullptr;
  const bool attached = v3 ? host::OBSLUZDOLACZANIEORDZUV3(carried) : host::OBSLUZDOLACZANIEORDZUV2V2012(carried);
  if (attached)
    if (auto ordzu = ordZuPage()) ordzu->Zmiana = Value::block([](host::Args&) { return Value(1); });
  if (v3 ? correction : attached) {
    host::exports().call(exportedName(t.label, Exported::CopyIntoOrdZu));
    if (auto z = std::dynamic_pointer_cast<host::EDeklaracjaOrdZu>(d.ZnajdzZalacznik(attachmentClass())))
      z->WypelnijFormularzPodgladu();
  }
}

}  // namespace

bool openPreview(host::EDeklaracja& d, const std::string& windowEntry, const Value& numerReferencyjny, const Value& v1,
                 const Value& v2, const Value& v3, const Value& refill) {
  host::Host& h = host::current();
  host::ZAMKNIJFORMULARZJAKJEST();
  h.FormEdeklaracjaPodgladu = Value(d.shared_from_this());
  h.FormEdeklaracjaNumerReferencyjny = numerReferencyjny;
  host::EDeklaracja::PobierzDanePodpisuZXMLPodpisanego(v1, v2, v3, h.FormEdeklaracjaPodpisImie,
                                                        h.FormEdeklaracjaPodpisNazwisko, h.FormEdeklaracjaPodpisData);
  h.FormWypelnijPodglad = refill;
  if (!host::exports().call(windowEntry, {h.GOkno, Value(), Value(), true}).isTrue()) return false;
  // A host showing a form itself (JestFormularz) keeps the window editable:
  // the declaration is not written into it, which a later save would store
  // over the open employee's form.
  if (!h.FormTylkoPodglad.isTrue()) {
    host::ZAMKNIJFORMULARZJAKJEST();
    host::NIEPOWODZENIE(std::string(kPreviewNeedsReadOnly));
    return false;
  }
  return true;
}

bool previewWindowIsPit11() { return host::current().FormWersja == kFormWersjaPit11; }

Value refillPreview(host::EDeklaracja& d, const PreviewTables& t) {
  if (!previewWindowIsPit11()) return Value(d.shared_from_this());
  const host::Host& h = host::current();
  const DeclarationPlaces& at = *t.places;
  const Value page1 = h.F.isArray() && h.F.size() >= 1 ? h.F.get(1) : Value();
  refillPayer(d, t, page1);

  // The source: the collective position shown, or the declaration itself.
  auto position = previewedPosition(d);
  host::EDeklaracjaCel* target = position.get();
  auto taxpayer = position ? position->oPodatnik : d.oPodatnik;
  if (position) writePlace(at.office, host::EDeklaracja::ZdekodujKodUrzedu(position->cKodUrzedu));
  if (isUsed(at.informationNumber))
    writePlace(at.informationNumber, twoDigits(host::textToNumber(positionText(d, "P_5", target))));
  refillTaxpayer(d, t, page1, taxpayer, target);
  refillAddress(t, taxpayer);
  refillCostChoice(d, t, target);
  refillAmounts(d, t, target);
  auto s1 = firstPage();
  refillReferenceAndSigner(t, s1);
  refillOrdZu(d, t);
  if (s1) s1->przerysuj = true;
  return Value(d.shared_from_this());
}

}  // namespace taxslip::editions
