// File: editions/V27/edeclaration_preview.cpp
//
// What the form library's e-declaration window and its preview of a signed
// declaration ask of the V27 declaration: the display name, the summary rows,
// and the read-only preview that refills the V27 form from the declaration.
#include "editions/V27/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "host/edecl/ordzu.h"
#include "host/exports/exports.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/form/window_entry.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::v27 {

using host::EDeklaracjaIdentyfikatorOsobyFizycznej;
using host::Value;

namespace {

bool puste(const std::string& s) { return host::trim(s).empty(); }

// The form kind of the PIT-11 window; the refill writes only into it.
constexpr double kFormWersjaPit11 = 10;

}  // namespace

// --- display name and rows -----------------------------------------------

std::string EDeklaracjaPit11v27::PobierzKodNazwe() {
  std::string nazwa = "Nieokreślony";
  if (!oNaglowek || !oNaglowek->isDerivedFrom(host::EDEKLARACJANAGLOWEK().name()) || !oNaglowek->oKodFormularza ||
      !oNaglowek->oKodFormularza->isDerivedFrom(host::EDEKLARACJANAGLOWEKKODFORMULARZA().name()))
    return nazwa;
  nazwa = oNaglowek->oKodFormularza->cKodFormularza;
  if (oPodatnik && oPodatnik->oOsoba) {
    if (auto o = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(oPodatnik->oOsoba)) {
      if (!puste(o->cNIP))
        nazwa += " dla " + host::trim(o->cNIP);
      else if (!puste(o->cPESEL))
        nazwa += " dla " + host::trim(o->cPESEL);
      nazwa += " " + host::trim(host::trim(o->cNazwisko) + " " + host::trim(o->cImiePierwsze));
    }
  }
  if (!puste(oNaglowek->cOkresOd)) nazwa += " od " + host::trim(oNaglowek->cOkresOd);
  if (!puste(oNaglowek->cOkresDo)) nazwa += " do " + host::trim(oNaglowek->cOkresDo);
  if (oNaglowek->lCelZlozeniaWymagany && host::textToNumber(oNaglowek->cCelZlozenia) == 2) nazwa += " korekta";
  return nazwa;
}

Value EDeklaracjaPit11v27::WypelnijWierszeIntefejsu(host::EDeklaracjaWiersze& w) {
  if (lZbiorcza && oNaglowek && host::textToNumber(oNaglowek->cCelZlozenia) == 2) {
    w.NowyWierszOpisu();
    w.DodajOpis(20, "PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11.", false);
  }
  const bool naglowekV27 = oNaglowek && oNaglowek->isDerivedFrom(EDEKLARACJANAGLOWEKPIT11V27().name());
  editions::dodajWierszeOdNaglowka(*this, w, naglowekV27);
  return Value(shared_from_this());
}

// --- preview of a signed declaration -------------------------------------

Value EDeklaracjaPit11v27::ObejrzyjFormularz(const Value& numerReferencyjny, const Value& v1, const Value& v2,
                                             const Value& v3) {
  host::Host& h = host::current();
  host::ZAMKNIJFORMULARZJAKJEST();
  h.FormEdeklaracjaPodgladu = Value(shared_from_this());
  h.FormEdeklaracjaNumerReferencyjny = numerReferencyjny;
  PobierzDanePodpisuZXMLPodpisanego(v1, v2, v3, h.FormEdeklaracjaPodpisImie, h.FormEdeklaracjaPodpisNazwisko,
                                    h.FormEdeklaracjaPodpisData);
  // Reads the declaration held when it runs, not the one held now.
  h.FormWypelnijPodglad = Value::block([](host::Args&) -> Value {
    auto d = host::current().FormEdeklaracjaPodgladu.as<EDeklaracjaPit11v27>();
    return d ? d->WypelnijFormularzPodgladu() : Value();
  });
  if (!host::exports().call("URUCHOMPIT11V27", {h.GOkno, Value(), Value(), true}).isTrue()) return {};
  WypelnijFormularzPodgladu();
  return {};
}

Value EDeklaracjaPit11v27::WypelnijFormularzPodgladu() {
  host::Host& h = host::current();
  if (h.FormWersja != kFormWersjaPit11) return Value(shared_from_this());
  host::FORMMAPA& m = mapaPit11v27();
  const Value strona = h.F.isArray() && h.F.size() >= 1 ? h.F.get(1) : Value();

  // Payer.
  auto platnik = oPodmiot ? oPodmiot->oOsoba : nullptr;
  auto platnikOsoba = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(platnik);
  if (platnik) {
    m.PSub(1, 2, platnik->cNIP);
    m.PSub(1, 3, platnikOsoba ? platnikOsoba->cPESEL : std::string());
    m.PSub(1, 1, platnikOsoba && puste(platnikOsoba->cNIP) ? "1" : "0");
    host::ZMIANAFORMULARZNIPPESEL(strona, 1, 1);
  }

  // Header.
  if (oNaglowek) {
    m.P(4, oNaglowek->cRok);
    m.P(6, ZdekodujKodUrzedu(oNaglowek->cKodUrzedu));
    m.P(7, oNaglowek->cCelZlozenia);
  }

  // Payer kind.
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
  host::exports().call("PIT111V27USTAWWIDOCZNOSCWGPOLA");

  // The taxpayer: the declaration's, or that of the collective position shown.
  auto pozycja = editions::pozycjaPodgladu(*this);
  host::EDeklaracjaCel* cel = pozycja.get();
  auto podatnik = pozycja ? pozycja->oPodatnik : oPodatnik;
  if (pozycja) m.P(6, ZdekodujKodUrzedu(pozycja->cKodUrzedu));

  Value t;
  PrzywrocPozycje("P_5", t, cel);
  {
    // Two digits with a leading zero ("07").
    std::string nr = host::STRTRIM(host::textToNumber(t.textOr("")));
    if (host::characterCount(nr) < 2) nr = std::string(2 - host::characterCount(nr), '0') + nr;
    m.P(5, nr);
  }
  PrzywrocPozycje("P_11", t, cel);
  m.P(11, host::STRTRIM(host::textToNumber(t.textOr(""))));

  auto osoba = podatnik ? std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(podatnik->oOsoba) : nullptr;
  if (osoba) {
    std::string wybor = osoba->nWyborNIPPESEL.isNumber() ? host::numberToText(osoba->nWyborNIPPESEL.number())
                        : osoba->cNIP.empty()              ? "1"
                                                           : "0";
    m.PSub(12, 1, wybor);
    host::ZMIANAFORMULARZNIPPESEL_SS(strona, 17, 17);
    m.PSub(12, 2, osoba->cNIP);
    m.PSub(12, 3, osoba->cPESEL);
    m.P(16, osoba->cNazwisko);
    m.P(17, osoba->cImiePierwsze);
    m.P(18, PrzywrocDate(osoba->cDataUrodzenia, ""));
    if (auto v27 = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27>(osoba)) {
      // Box 11 keeps the number of P_11 when the identifier holds no kind (a
      // declaration read back from its XML, where the kind is only P_11).
      if (!puste(v27->cRodzajObowiazkuPodatkowego_Wartosc)) m.P(11, v27->cRodzajObowiazkuPodatkowego_Wartosc);
      m.P(13, v27->cZagranicznyNrID_Wartosc);
      m.P(14, v27->cRodzajNrID_Wartosc);
      m.P(15, v27->cKodKrajuWydaniaNrID_Wartosc);
    }
  }

  // The taxpayer's address; a foreign one leaves boxes 20 to 22 as they are.
  editions::przywrocAdresPodatnika(m, podatnik);

  // Box 28: the one cell named by P_28 (a number outside 1..4 names none).
  editions::przywrocPole28(*this, m, cel);

  for (int n = 29; n <= 96; ++n) PrzywrocPozycjeZMapy(n, cel);

  // The reference number in the fourth cell of box 1, greyed.
  auto s1 = editions::stronaPierwsza();
  editions::przywrocNumerReferencyjny(s1);
  m.P(97, h.FormEdeklaracjaPodpisImie.textOr("") + " " + h.FormEdeklaracjaPodpisNazwisko.textOr(""));

  // ORD-ZU.
  editions::przywrocOrdZu(*this, m, "PRZEPISZPIT11V27ORDZU");

  if (s1) s1->przerysuj = true;
  return Value(shared_from_this());
}

}  // namespace taxslip::v27
