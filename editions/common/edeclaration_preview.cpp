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
  host::FORMMAPA& m = mapaFormularza(wydanie_);
  // Empty, or (with the edition's odstepyToPusto) blanks only.
  auto pusty = [this](const std::string& s) { return wydanie_.odstepyToPusto ? host::trim(s).empty() : s.empty(); };
  const Value strona = h.F.isArray() && h.F.size() >= 1 ? h.F.get(1) : Value();

  // Payer identity (skipped when the declaration has none).
  auto platnik = oPodmiot ? oPodmiot->oOsoba : nullptr;
  auto platnikOsoba = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(platnik);
  if (platnik) {
    m.PSub(1, 2, platnik->cNIP);
    m.PSub(1, 3, platnikOsoba ? platnikOsoba->cPESEL : std::string());
    m.PSub(1, 1, platnikOsoba && pusty(platnikOsoba->cNIP) ? "1" : "0");
    host::ZMIANAFORMULARZNIPPESEL(strona, 1, 1);
  }

  // Header.
  if (oNaglowek) {
    m.P(4, oNaglowek->cRok);
    m.P(6, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu));
    m.P(7, oNaglowek->cCelZlozenia);
  }

  // Payer kind and name.
  if (platnikOsoba) {
    m.P(8, "2");
    m.P(9, "");
    m.PSub(10, 1, platnikOsoba->cNazwisko + " " + platnikOsoba->cImiePierwsze);
    m.PSub(10, 2, PrzywrocDate(platnikOsoba->cDataUrodzenia, ""));
  } else if (auto firma = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(platnik)) {
    m.P(8, "1");
    m.P(9, firma->cPelnaNazwa);
    m.PSub(10, 1, "");
    m.PSub(10, 2, "");
  }
  host::exports().call(exportedName(wydanie_.label, Exported::ShowPayerByKind));

  // The source: the collective position shown, or the declaration itself.
  auto pozycja = pozycjaPodgladu(*this);
  host::EDeklaracjaCel* cel = pozycja.get();
  auto podatnik = pozycja ? pozycja->oPodatnik : oPodatnik;
  if (pozycja) m.P(6, ZdekodujKodUrzedu(pozycja->cKodUrzedu));

  Value t;
  PrzywrocPozycje("P_5", t, cel);
  m.P(5, dwieCyfry(host::textToNumber(t.textOr(""))));
  PrzywrocPozycje("P_11", t, cel);
  m.P(11, host::STRTRIM(host::textToNumber(t.textOr(""))));

  auto osoba = podatnik ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(podatnik->oOsoba) : nullptr;
  if (osoba) {
    std::string wybor = osoba->cNIP.empty() ? "1" : "0";
    if (osoba->nWyborNIPPESEL.isNumber()) {
      const double n = osoba->nWyborNIPPESEL.number();
      wybor = wydanie_.wyborJakoTekstDomyslny ? host::numberToText(n) : host::STRTRIM(n);
    }
    m.PSub(12, 1, wybor);
    host::ZMIANAFORMULARZNIPPESEL_SS(strona, 17, 17);
    m.PSub(12, 2, osoba->cNIP);
    m.PSub(12, 3, osoba->cPESEL);
    m.P(16, osoba->cNazwisko);
    m.P(17, osoba->cImiePierwsze);
    m.P(18, PrzywrocDate(osoba->cDataUrodzenia, ""));
    if (auto wlasny = std::dynamic_pointer_cast<IdentyfikatorPit11Rodziny>(osoba)) {
      // Box 11 keeps the number of P_11 when the identifier holds no kind (a
      // declaration read back from its XML carries the kind only as P_11).
      if (!pusty(wlasny->cRodzajObowiazkuPodatkowego_Wartosc)) m.P(11, wlasny->cRodzajObowiazkuPodatkowego_Wartosc);
      m.P(13, wlasny->cZagranicznyNrID_Wartosc);
      m.P(14, wlasny->cRodzajNrID_Wartosc);
      m.P(15, wlasny->cKodKrajuWydaniaNrID_Wartosc);
    }
  }

  // The taxpayer's address; a foreign one empties boxes 20 to 22.
  przywrocAdresPodatnika(m, podatnik);

  // Box 28: the one cell named by P_28 (a number outside 1..4 names none).
  przywrocPole28(*this, m, cel);

  for (int n = 29; n <= wydanie_.ostatniePoleKwot; ++n) PrzywrocPozycjeZMapy(n, cel);

  // The reference number in page-1 field 4 (box 1's fourth cell), greyed.
  auto s1 = stronaPierwsza();
  przywrocNumerReferencyjny(s1);
  m.P(wydanie_.polePodpisu, h.FormEdeklaracjaPodpisImie.textOr("") + " " + h.FormEdeklaracjaPodpisNazwisko.textOr(""));

  // ORD-ZU: attached only for a correction whose declaration carries one;
  // its edits are ignored.
  przywrocOrdZu(*this, m, exportedName(wydanie_.label, Exported::CopyIntoOrdZu));

  if (s1) s1->przerysuj = true;
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
