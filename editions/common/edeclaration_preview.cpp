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

constexpr std::string_view kPodgladTylkoDoOdczytu = "Podglądu e-deklaracji nie można otworzyć w formularzu do edycji.";

// The form kind of the PIT-11 window; the refill writes only into it.
constexpr double kFormWersjaPit11 = 10;

// A number as text with at least two digits ("3" -> "03", 0 -> "00").
std::string dwieCyfry(double n) {
  std::string t = host::STRTRIM(n);
  size_t ile = host::characterCount(t);
  return ile < 2 ? std::string(2 - ile, '0') + t : t;
}

}  // namespace

bool otworzPodglad(host::EDeklaracja& d, const std::string& wejscie, const Value& numerReferencyjny, const Value& v1,
                   const Value& v2, const Value& v3, const Value& odswiez) {
  host::Host& h = host::current();
  host::ZAMKNIJFORMULARZJAKJEST();
  h.FormEdeklaracjaPodgladu = Value(d.shared_from_this());
  h.FormEdeklaracjaNumerReferencyjny = numerReferencyjny;
  host::EDeklaracja::PobierzDanePodpisuZXMLPodpisanego(v1, v2, v3, h.FormEdeklaracjaPodpisImie,
                                                        h.FormEdeklaracjaPodpisNazwisko, h.FormEdeklaracjaPodpisData);
  h.FormWypelnijPodglad = odswiez;
  if (!host::exports().call(wejscie, {h.GOkno, Value(), Value(), true}).isTrue()) return false;
  // A host showing a form itself (JestFormularz) keeps the window editable:
  // the declaration is not written into it, which a later save would store
  // over the open employee's form.
  if (!h.FormTylkoPodglad.isTrue()) {
    host::ZAMKNIJFORMULARZJAKJEST();
    host::NIEPOWODZENIE(std::string(kPodgladTylkoDoOdczytu));
    return false;
  }
  return true;
}

Value EDeklaracjaPit11Rodziny::ObejrzyjFormularz(const Value& numerReferencyjny, const Value& v1, const Value& v2,
                                                 const Value& v3) {
  // Reads the declaration held when it runs, not the one held now.
  const Value odswiez = Value::block([](host::Args&) -> Value {
    auto d = host::current().FormEdeklaracjaPodgladu.as<EDeklaracjaPit11Rodziny>();
    return d ? d->WypelnijFormularzPodgladu() : Value();
  });
  if (otworzPodglad(*this, exportedName(wydanie_.label, Exported::WindowEntry), numerReferencyjny, v1, v2, v3, odswiez))
    WypelnijFormularzPodgladu();
  return {};
}

Value EDeklaracjaPit11Rodziny::WypelnijFormularzPodgladu() {
  host::Host& h = host::current();
  if (h.FormWersja != kFormWersjaPit11) return Value(shared_from_this());
  requireFormPlaces(wydanie_);
  const DeclarationPlaces& at = wydanie_.places;
  // Empty, or (with the edition's odstepyToPusto) blanks only.
  auto pusty = [this](const std::string& s) { return wydanie_.odstepyToPusto ? host::trim(s).empty() : s.empty(); };
  const Value strona = h.F.isArray() && h.F.size() >= 1 ? h.F.get(1) : Value();

  // Payer identity (skipped when the declaration has none).
  auto platnik = oPodmiot ? oPodmiot->oOsoba : nullptr;
  auto platnikOsoba = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(platnik);
  if (platnik) {
    writePlace(at.payerNip, platnik->cNIP);
    writePlace(at.payerPesel, platnikOsoba ? platnikOsoba->cPESEL : std::string());
    writePlace(at.payerChoice, platnikOsoba && pusty(platnikOsoba->cNIP) ? "1" : "0");
    const int wybor = pageFieldOf(at.payerChoice);
    host::ZMIANAFORMULARZNIPPESEL(strona, wybor, wybor);
  }

  // Header.
  if (oNaglowek) {
    writePlace(at.year, oNaglowek->cRok);
    writePlace(at.office, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu));
    writePlace(at.purpose, oNaglowek->cCelZlozenia);
  }

  // Payer kind and name: "surname first-name" with one blank, as the page
  // holds it (and as the build splits it again).
  const bool wyczyscInny = wydanie_.previewClearsOtherPayerKind;
  if (platnikOsoba) {
    writePlace(at.payerKind, "2");
    if (wyczyscInny) writePlace(at.payerFullName, "");
    writePlace(at.payerName, platnikOsoba->cNazwisko + " " + platnikOsoba->cImiePierwsze);
    writePlace(at.payerBirthDate, PrzywrocDate(platnikOsoba->cDataUrodzenia, ""));
  } else if (auto firma = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(platnik)) {
    writePlace(at.payerKind, "1");
    writePlace(at.payerFullName, firma->cPelnaNazwa);
    writePlace(at.payerRegon, firma->cREGON);
    if (wyczyscInny) writePlace(at.payerName, ""), writePlace(at.payerBirthDate, "");
  }
  host::exports().call(exportedName(wydanie_.label, Exported::ShowPayerByKind));

  // The source: the collective position shown, or the declaration itself.
  auto pozycja = pozycjaPodgladu(*this);
  host::EDeklaracjaCel* cel = pozycja.get();
  auto podatnik = pozycja ? pozycja->oPodatnik : oPodatnik;
  if (pozycja) writePlace(at.office, ZdekodujKodUrzedu(pozycja->cKodUrzedu));

  Value t;
  if (isUsed(at.informationNumber)) {
    PrzywrocPozycje("P_5", t, cel);
    writePlace(at.informationNumber, dwieCyfry(host::textToNumber(t.textOr(""))));
  }
  const std::string pozycjaRodzaju(wydanie_.taxpayerPositions.obligationKind);
  PrzywrocPozycje(pozycjaRodzaju, t, cel);
  writePlace(at.obligationKind, host::STRTRIM(host::textToNumber(t.textOr(""))));

  auto osoba = podatnik ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(podatnik->oOsoba) : nullptr;
  if (osoba) {
    std::string wybor = osoba->cNIP.empty() ? "1" : "0";
    if (osoba->nWyborNIPPESEL.isNumber()) {
      const double n = osoba->nWyborNIPPESEL.number();
      wybor = wydanie_.wyborJakoTekstDomyslny ? host::numberToText(n) : host::STRTRIM(n);
    }
    writePlace(at.taxpayerChoice, wybor);
    const int poleWyboru = pageFieldOf(at.taxpayerChoice);
    host::ZMIANAFORMULARZNIPPESEL_SS(strona, poleWyboru, poleWyboru);
    writePlace(at.taxpayerNip, osoba->cNIP);
    writePlace(at.taxpayerPesel, osoba->cPESEL);
    writePlace(at.surname, osoba->cNazwisko);
    writePlace(at.firstName, osoba->cImiePierwsze);
    writePlace(at.birthDate, PrzywrocDate(osoba->cDataUrodzenia, ""));
    if (auto wlasny = std::dynamic_pointer_cast<IdentyfikatorPit11Rodziny>(osoba)) {
      // The kind keeps the number of its position when the identifier holds
      // none (a declaration read back from its XML carries the kind only as
      // a position).
      if (!pusty(wlasny->cRodzajObowiazkuPodatkowego_Wartosc))
        writePlace(at.obligationKind, wlasny->cRodzajObowiazkuPodatkowego_Wartosc);
      writePlace(at.foreignId, wlasny->cZagranicznyNrID_Wartosc);
      writePlace(at.foreignIdKind, wlasny->cRodzajNrID_Wartosc);
      writePlace(at.foreignIdCountry, wlasny->cKodKrajuWydaniaNrID_Wartosc);
    }
  }

  // The taxpayer's address; a foreign one empties the parts only a Polish
  // address has.
  przywrocAdresPodatnika(at, podatnik);

  // The cost choice: the one cell named by P_28 (a number outside 1..4
  // names none).
  przywrocPole28(*this, at.costChoice, cel);

  // The amounts: boxes 29 to the edition's last, or every page-field
  // position but the cost choice and the kind of tax obligation.
  if (!wydanie_.pozycje.empty()) {
    for (int n = 29; n <= wydanie_.ostatniePoleKwot; ++n) PrzywrocPozycjeZMapy(n, cel);
  } else {
    for (const FieldPosition& fp : wydanie_.fieldPositions) {
      const std::string nazwa = "P_" + std::to_string(fp.position);
      if (fp.kind == RodzajPozycji::Wybor || nazwa == pozycjaRodzaju) continue;
      PrzywrocPozycje(nazwa, t, cel);
      writePlace({.page = fp.page, .field = fp.field}, t.textOr(""));
    }
  }

  // The reference number in page-1 field 4, greyed; the signer.
  auto s1 = stronaPierwsza();
  przywrocNumerReferencyjny(s1);
  const std::string imie = h.FormEdeklaracjaPodpisImie.textOr(""), nazwisko = h.FormEdeklaracjaPodpisNazwisko.textOr("");
  if (isUsed(at.signerFirstName) || isUsed(at.signerSurname)) {
    writePlace(at.signerFirstName, imie);
    writePlace(at.signerSurname, nazwisko);
  } else {
    writePlace({.box = wydanie_.polePodpisu}, imie + " " + nazwisko);
  }

  // ORD-ZU: attached only for a correction whose declaration carries one;
  // its edits are ignored.
  przywrocOrdZu(*this, at.purpose, exportedName(wydanie_.label, Exported::CopyIntoOrdZu));

  if (s1) s1->przerysuj = true;
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
