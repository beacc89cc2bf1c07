// File: editions/common/edeclaration_preview.cpp
//
// The read-only preview of a signed declaration in the shared e-declaration:
// ObejrzyjFormularz opens the edition's window read-only, and
// WypelnijFormularzPodgladu writes the boxes back from the declaration's
// objects (payer, header, taxpayer or the collective position shown,
// address, positions, reference number, signer, ORD-ZU attachment).
#include "editions/common/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/exported_names.h"
#include "editions/common/field_positions.h"
#include "host/edecl/ordzu.h"
#include "host/exports/exports.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/form/window_entry.h"
#include "host/runtime/text.h"
#include "host/util/messages.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::EDeklaracjaIdentyfikatorOsobyFizycznej;
using host::Value;

namespace {

constexpr std::string_view kPreviewNeedsReadOnly = "Podglądu e-deklaracji nie można otworzyć w formularzu do edycji.";

// The form kind of the PIT-11 window; the refill writes only into it.
constexpr double kFormWersjaPit11 = 10;

// A number as text with at least two digits ("3" -> "03", 0 -> "00").
std::string twoDigits(double n) {
  std::string t = host::STRTRIM(n);
  size_t count = host::characterCount(t);
  return count < 2 ? std::string(2 - count, '0') + t : t;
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

Value FamilyDeclaration::ObejrzyjFormularz(const Value& numerReferencyjny, const Value& v1, const Value& v2,
                                                 const Value& v3) {
  // Reads the declaration held when it runs, not the one held now.
  const Value refill = Value::block([](host::Args&) -> Value {
    auto d = host::current().FormEdeklaracjaPodgladu.as<FamilyDeclaration>();
    return d ? d->WypelnijFormularzPodgladu() : Value();
  });
  if (openPreview(*this, exportedName(edition_.label, Exported::WindowEntry), numerReferencyjny, v1, v2, v3, refill))
    WypelnijFormularzPodgladu();
  return {};
}

Value FamilyDeclaration::WypelnijFormularzPodgladu() {
  host::Host& h = host::current();
  if (h.FormWersja != kFormWersjaPit11) return Value(shared_from_this());
  requireFormPlaces(edition_);
  const DeclarationPlaces& at = *edition_.places;
  // Empty, or (with the edition's blanksAreEmpty) blanks only.
  auto isEmpty = [this](const std::string& s) { return edition_.blanksAreEmpty ? host::trim(s).empty() : s.empty(); };
  const Value page = h.F.isArray() && h.F.size() >= 1 ? h.F.get(1) : Value();

  // Payer identity (skipped when the declaration has none).
  auto payer = oPodmiot ? oPodmiot->oOsoba : nullptr;
  auto personPayer = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(payer);
  if (payer) {
    writePlace(at.payerNip, payer->cNIP);
    writePlace(at.payerPesel, personPayer ? personPayer->cPESEL : std::string());
    writePlace(at.payerChoice, personPayer && isEmpty(personPayer->cNIP) ? "1" : "0");
    const int wybor = pageFieldOf(at.payerChoice);
    host::ZMIANAFORMULARZNIPPESEL(page, wybor, wybor);
  }

  // Header.
  if (oNaglowek) {
    writePlace(at.year, oNaglowek->cRok);
    writePlace(at.office, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu));
    writePlace(at.purpose, oNaglowek->cCelZlozenia);
  }

  // Payer kind and name: "surname first-name" with one blank, as the page
  // holds it (and as the build splits it again).
  const bool wyczyscInny = edition_.clearsOtherPayerKind;
  if (personPayer) {
    writePlace(at.payerKind, "2");
    if (wyczyscInny) writePlace(at.payerFullName, "");
    writePlace(at.payerName, personPayer->cNazwisko + " " + personPayer->cImiePierwsze);
    writePlace(at.payerBirthDate, PrzywrocDate(personPayer->cDataUrodzenia, ""));
  } else if (auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(payer)) {
    writePlace(at.payerKind, "1");
    writePlace(at.payerFullName, firm->cPelnaNazwa);
    writePlace(at.payerRegon, firm->cREGON);
    if (wyczyscInny) writePlace(at.payerName, ""), writePlace(at.payerBirthDate, "");
  }
  host::exports().call(exportedName(edition_.label, Exported::ShowPayerByKind));

  // The source: the collective position shown, or the declaration itself.
  auto position = previewedPosition(*this);
  host::EDeklaracjaCel* target = position.get();
  auto taxpayer = position ? position->oPodatnik : oPodatnik;
  if (position) writePlace(at.office, ZdekodujKodUrzedu(position->cKodUrzedu));

  Value t;
  if (isUsed(at.informationNumber)) {
    PrzywrocPozycje("P_5", t, target);
    writePlace(at.informationNumber, twoDigits(host::textToNumber(t.textOr(""))));
  }
  const std::string obligationPosition(edition_.taxpayerPositions.obligationKind);
  PrzywrocPozycje(obligationPosition, t, target);
  writePlace(at.obligationKind, host::STRTRIM(host::textToNumber(t.textOr(""))));

  auto person = taxpayer ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(taxpayer->oOsoba) : nullptr;
  if (person) {
    std::string wybor = person->cNIP.empty() ? "1" : "0";
    if (person->nWyborNIPPESEL.isNumber()) {
      const double n = person->nWyborNIPPESEL.number();
      wybor = edition_.choiceAsDefaultText ? host::numberToText(n) : host::STRTRIM(n);
    }
    writePlace(at.taxpayerChoice, wybor);
    const int poleWyboru = pageFieldOf(at.taxpayerChoice);
    host::ZMIANAFORMULARZNIPPESEL_SS(page, poleWyboru, poleWyboru);
    writePlace(at.taxpayerNip, person->cNIP);
    writePlace(at.taxpayerPesel, person->cPESEL);
    writePlace(at.surname, person->cNazwisko);
    writePlace(at.firstName, person->cImiePierwsze);
    writePlace(at.birthDate, PrzywrocDate(person->cDataUrodzenia, ""));
    if (auto own = std::dynamic_pointer_cast<FamilyIdentifier>(person)) {
      // The kind keeps the number of its position when the identifier holds
      // none (a declaration read back from its XML carries the kind only as
      // a position).
      if (!isEmpty(own->cRodzajObowiazkuPodatkowego_Wartosc))
        writePlace(at.obligationKind, own->cRodzajObowiazkuPodatkowego_Wartosc);
      writePlace(at.foreignId, own->cZagranicznyNrID_Wartosc);
      writePlace(at.foreignIdKind, own->cRodzajNrID_Wartosc);
      writePlace(at.foreignIdCountry, own->cKodKrajuWydaniaNrID_Wartosc);
    }
  }

  // The taxpayer's address; a foreign one empties the parts only a Polish
  // address has.
  restoreTaxpayerAddress(at, taxpayer);

  // The cost choice: the one cell named by P_28 (by its exact text, or by
  // the number it reads as; anything else names none).
  restoreBox28(*this, at.costChoice, target, edition_.costChoiceByExactText);

  // The amounts: the first amount box to the edition's last, or every
  // page-field position but the cost choice and the kind of tax obligation.
  if (!edition_.positions.empty()) {
    for (int n = at.firstAmount.box; n <= edition_.lastAmountBox; ++n) PrzywrocPozycjeZMapy(n, target);
  } else {
    for (const FieldPosition& fp : edition_.fieldPositions) {
      const std::string name = "P_" + std::to_string(fp.position);
      if (fp.kind == PositionKind::Choice || name == obligationPosition) continue;
      PrzywrocPozycje(name, t, target);
      writePlace({.page = fp.page, .field = fp.field}, t.textOr(""));
    }
  }

  // The reference number, greyed; the signer.
  auto s1 = firstPage();
  restoreReferenceNumber(s1, pageFieldOf(at.referenceNumber));
  const std::string imie = h.FormEdeklaracjaPodpisImie.textOr(""), nazwisko = h.FormEdeklaracjaPodpisNazwisko.textOr("");
  if (isUsed(at.signerFirstName) || isUsed(at.signerSurname)) {
    writePlace(at.signerFirstName, imie);
    writePlace(at.signerSurname, nazwisko);
  } else {
    writePlace({.box = edition_.signerBox}, imie + " " + nazwisko);
  }

  // ORD-ZU: attached only for a correction whose declaration carries one;
  // its edits are ignored.
  restoreOrdZu(*this, at.purpose, exportedName(edition_.label, Exported::CopyIntoOrdZu));

  if (s1) s1->przerysuj = true;
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
