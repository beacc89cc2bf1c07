// File: editions/common/edeclaration_shared.cpp
//
// The steps of the shared e-declaration that every edition takes alike: payer, the
// taxpayer's address, Podmiot2, the window rows and the preview's refills.
#include "editions/common/edeclaration_shared.h"

#include "host/edecl/identifier_check.h"
#include "host/edecl/ordzu.h"
#include "host/exports/exports.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Value;

namespace {

// The eleven nines that stand in for a missing NIP and PESEL.
constexpr const char* kPeselZastepczy = "99999999999";

// Box 10 cell 1 holds "Surname First-name"; it is split at its last blank
// (counted in characters). No blank: neither is set. A blank at the end:
// only the surname; a blank only at the start: only the first name.
void podzielNazwe(const std::string& tekst, host::EDeklaracjaIdentyfikatorOsobyFizycznej& osoba) {
  size_t p = host::lastPositionOf(" ", tekst);
  size_t n = host::characterCount(tekst);
  if (p == 0) return;
  if (p > 1) osoba.cNazwisko = host::trim(host::substring(tekst, 1, p - 1));
  if (p < n) osoba.cImiePierwsze = host::trim(host::substring(tekst, p + 1, n - p));
}

void ustawPrzedrostki(host::EDeklaracjaOsobaFizyczna& p) {
  p.cPrzedrostekDlaDzieci = "";
  if (p.oOsoba) p.oOsoba->cPrzedrostekDlaDzieci = "etd:";
  if (p.oAdres) p.oAdres->cPrzedrostekDlaDzieci = "etd:";
}

void ustawPrzedrostki(host::EDeklaracjaIdentyfikator& id, const PrzedrostkiPlatnika& p) {
  id.lDziedziczPrzedrostek = p.dziedziczy;
  id.cPrzedrostek = std::string(p.wlasny);
  if (p.ustawDzieci) id.cPrzedrostekDlaDzieci = std::string(p.dzieci);
}

bool niezerowy(host::FORMMAPA& m, const ZakresNiezerowy& z) {
  if (z.od == 0) return true;
  for (int n = z.od; n <= z.doPola; ++n)
    if (m.W(n) != 0) return true;
  return false;
}

// The first cell of box 28 (1 to 4) whose number is not 0; 0 when none is.
int zaznaczonaKomorka(host::FORMMAPA& m, int pole) {
  for (int k = 1; k <= 4; ++k)
    if (m.WSub(pole, k) != 0) return k;
  return 0;
}

void dodajPozycje(host::EDeklaracja& d, host::FORMMAPA& m, const PozycjaFormularza& p, host::EDeklaracjaCel& cel) {
  const std::string nazwa = "P_" + std::to_string(p.pole);
  const Value flaga = p.flaga ? Value(true) : Value();
  host::EDeklaracjaCel* c = p.zCelem ? &cel : nullptr;
  switch (p.rodzaj) {
    case RodzajPozycji::Numer:
      d.DodajPozycje(nazwa, host::STRTRIM(m.W(p.pole)), flaga, c);
      break;
    case RodzajPozycji::NumerNieujemny:
      d.DodajPozycje(nazwa, m.W(p.pole) < 0 ? std::string() : host::STRTRIM(m.W(p.pole)), flaga, c);
      break;
    case RodzajPozycji::Wybor:
      d.DodajPozycjeKwoteC(nazwa, zaznaczonaKomorka(m, p.pole), flaga, c);
      break;
    case RodzajPozycji::Tekst:
      d.DodajPozycje(nazwa, m.T(p.pole), flaga, c);
      break;
    case RodzajPozycji::Kwota2:
      d.DodajPozycjeKwote2Nieujemna(nazwa, m.W(p.pole), flaga, c);
      break;
    case RodzajPozycji::KwotaC:
      d.DodajPozycjeKwoteCNieujemna(nazwa, m.W(p.pole), flaga, c);
      break;
    case RodzajPozycji::TakNie:
      d.DodajPozycjeWyborTakNie(nazwa, m.W(p.pole), flaga, c);
      break;
  }
}

}  // namespace

void stworzPlatnika(host::EDeklaracja& d, host::FORMMAPA& mapa, const EDeclarationEdition& wydanie) {
  auto podmiot = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  d.oPodmiot = podmiot;
  podmiot->cRola = "Płatnik/Składający";
  if (mapa.W(8) == 2) {
    // The form library's own class, not the edition's taxpayer identifier.
    auto osoba = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
    podmiot->oOsoba = osoba;
    ustawPrzedrostki(*osoba, wydanie.platnikOsoba);
    osoba->cNIP = host::EDeklaracja::PrzygotujNIP(mapa.TSub(1, 2));
    osoba->cPESEL = host::EDeklaracja::PrzygotujNIP(mapa.TSub(1, 3));
    osoba->lPominPESEL = true;
    osoba->cDataUrodzenia = host::EDeklaracja::PrzygotujDate(mapa.TSub(10, 2));
    podzielNazwe(mapa.TSub(10, 1), *osoba);
    osoba->Stworz();
  } else {
    auto firma = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    podmiot->oOsoba = firma;
    ustawPrzedrostki(*firma, wydanie.platnikFirma);
    firma->cNIP = host::EDeklaracja::PrzygotujNIP(mapa.TSub(1, 2));
    firma->cPelnaNazwa = mapa.T(9);
    firma->Stworz();
  }
  podmiot->Stworz();
}

std::string stworzPodatnikaZFormularza(host::EDeklaracja& d, host::FORMMAPA& m, host::EDeklaracjaCel& oCel,
                                       const std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej>& osoba) {
  // 1-2. The taxpayer and its names.
  auto podatnik = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oCel.oPodatnik = podatnik;
  podatnik->cRola = "Podatnik";
  osoba->Init();
  podatnik->oOsoba = osoba;
  osoba->cDataUrodzenia = host::EDeklaracja::PrzygotujDate(host::trim(m.T(18)));
  osoba->cNazwisko = host::trim(m.T(16));
  osoba->cImiePierwsze = host::trim(m.T(17));
  const std::string kogo = osoba->cNazwisko + " " + osoba->cImiePierwsze;

  // 3. A collective position carries the employee's own tax office.
  if (d.lZbiorcza) {
    oCel.cKodUrzedu = host::EDeklaracja::PrzygotujKodUrzedu(m.T(6));
    d.WymaganaWartoscNiezerowa(oCel.cKodUrzedu, "Brakujący kod urzędu dla " + kogo);
  }

  // 4. NIP or PESEL, as the choice cell says; neither given: the placeholder
  // PESEL and a remark.
  if (host::trim(host::EDeklaracja::PrzygotujNIP(m.TSub(12, 2))).empty() && host::trim(m.TSub(12, 3)).empty()) {
    osoba->nWyborNIPPESEL = 1;
    osoba->cPESEL = kPeselZastepczy;
    d.aUwagi.push_back("Brakujący PESEL i NIP uzupełniony dziewiątkami dla " + kogo);
  } else {
    const double wybor = m.WSub(12, 1);
    osoba->nWyborNIPPESEL = wybor;
    if (wybor == 0)
      osoba->cNIP = host::EDeklaracja::PrzygotujNIP(m.TSub(12, 2));
    else
      osoba->cPESEL = host::trim(m.TSub(12, 3));
  }
  // 5. A number the authority's types refuse is written all the same, with a
  // remark naming the employee and the number.
  if (!osoba->cNIP.empty() && !host::poprawnyNIP(osoba->cNIP))
    d.aUwagi.push_back("Niepoprawny NIP " + osoba->cNIP + " dla " + kogo);
  if (!osoba->cPESEL.empty() && osoba->cPESEL != kPeselZastepczy && !host::poprawnyPESEL(osoba->cPESEL))
    d.aUwagi.push_back("Niepoprawny PESEL " + osoba->cPESEL + " dla " + kogo);
  osoba->Stworz();

  // 6-7. The address: always the Polish address class, inside its
  // container; a Polish one needs its voivodeship, town and postal code.
  stworzAdresPodatnika(d, m, *podatnik, kogo);
  return kogo;
}

std::shared_ptr<host::EDeklaracjaAdresPolski> stworzAdresPodatnika(host::EDeklaracja& d, host::FORMMAPA& m,
                                                                   host::EDeklaracjaOsobaFizyczna& podatnik,
                                                                   const std::string& kogo) {
  podatnik.oAdres = std::make_shared<host::EDeklaracjaAdres>(false);
  podatnik.oAdres->cRodzajAdresu = "RAD";
  podatnik.oAdres->lDziedziczPrzedrostek = false;
  auto adres = std::make_shared<host::EDeklaracjaAdresPolski>();
  podatnik.oAdres->oAdres = adres;
  adres->lTworzWewnatrzKontenera = true;
  adres->lDziedziczPrzedrostek = false;
  adres->cPrzedrostek = "";
  adres->cKodKraju = host::EDeklaracja::PrzygotujKodKraju(m.T(19));
  adres->cKodKraju_Poz = "P_19A";
  adres->cWojewodztwo = m.T(20);
  adres->cPowiat = m.T(21);
  adres->cGmina = m.T(22);
  adres->cUlica = m.T(23), adres->cUlica_Poz = "P_23";
  adres->cNrDomu = m.T(24), adres->cNrDomu_Poz = "P_24";
  adres->cNrLokalu = m.T(25), adres->cNrLokalu_Poz = "P_25";
  adres->cMiejscowosc = m.T(26), adres->cMiejscowosc_Poz = "P_26";
  adres->cKodPocztowy = m.T(27), adres->cKodPocztowy_Poz = "P_27";
  adres->lPoczta = false;

  // A Polish address needs its voivodeship, town and postal code.
  if (host::EDeklaracja::PrzygotujKodKraju(m.T(19)) == "PL") {
    d.WymaganaTresc(adres->cWojewodztwo, "Pole województwa nie zostało wypełnione dla " + kogo);
    d.WymaganaTresc(adres->cMiejscowosc, "Pole miejscowości nie zostało wypełnione dla " + kogo);
    d.WymaganaTresc(adres->cKodPocztowy, "Pole kodu pocztowego nie zostało wypełnione dla " + kogo);
  }
  return adres;
}

Value stworzPodmiot2XML(host::EDeklaracja& d, const host::XmlElementRef& parent) {
  host::Host& h = host::current();
  h.oXMLDeklaracja = d.host::EDeklaracja::StworzPoPodmiocieXML();
  if (d.oPodatnik) {
    ustawPrzedrostki(*d.oPodatnik);
    d.oPodatnik->StworzXML(parent, "Podmiot2");
  }
  if (d.lZbiorcza)
    for (const auto& pozycja : d.aPozycje)
      if (pozycja && pozycja->oPodatnik) ustawPrzedrostki(*pozycja->oPodatnik);
  return h.oXMLDeklaracja;
}

void dodajWierszeNaglowka(const host::EDeklaracja& d, host::EDeklaracjaWiersze& w, bool naglowekWydania) {
  const auto& n = d.oNaglowek;
  if (n && naglowekWydania) {
    w.NowyWierszOpisu();
    w.DodajOpis(20, "Rok");
    if (!d.lZbiorcza) w.DodajOpis(90, "Urząd Skarbowy");
    w.NowyWierszPola();
    w.DodajPole(20, 50, n->cRok);
    if (!d.lZbiorcza)
      w.DodajPole(90, 300, host::EDeklaracja::ZdekodujKodUrzedu(n->cKodUrzedu),
                  host::EDeklaracja::SprawdzKodUrzedu(n->cKodUrzedu, 7));
    if (n->lCelZlozeniaWymagany) {
      w.NowyWierszOpisu();
      w.DodajOpis(20, "Cel złożenia");
      w.NowyWierszPola();
      w.DodajPole(20, 150, host::EDeklaracja::ZdekodujCelZlozenia(n->cCelZlozenia),
                  host::EDeklaracja::SprawdzCelZlozenia(n->cCelZlozenia));
    }
  }
}

void dodajWierszeOdNaglowka(host::EDeklaracja& d, host::EDeklaracjaWiersze& w, bool naglowekWydania) {
  dodajWierszeNaglowka(d, w, naglowekWydania);
  w.NowyWierszOpisu();
  w.DodajOpis(20, "Płatnik/Składający");
  if (d.oPodmiot) d.oPodmiot->WypelnijWierszeIntefejsu(w);
  d.DodajWierszeUwag(w);
  w.NowyWierszOpisu();
  if (d.lZbiorcza) {
    w.DodajOpis(20, "Liczba podatników");
    w.NowyWierszPola();
    w.DodajPole(20, 50, host::STRTRIM(static_cast<double>(d.aPozycje.size())));
  } else {
    w.DodajOpis(20, "Podatnik");
    if (d.oPodatnik) d.oPodatnik->WypelnijWierszeIntefejsu(w);
  }
}

void dodajPozycjeZTabeli(host::EDeklaracja& d, host::FORMMAPA& m, std::span<const PozycjaFormularza> pozycje,
                         host::EDeklaracjaCel& cel) {
  for (const PozycjaFormularza& p : pozycje)
    if (niezerowy(m, p.warunek) && niezerowy(m, p.warunekWewnetrzny)) dodajPozycje(d, m, p, cel);
}

std::shared_ptr<host::FORMULARZ> stronaPierwsza() {
  const Value& f = host::current().F;
  return f.isArray() && f.size() >= 1 ? f.get(1).as<host::FORMULARZ>() : nullptr;
}

std::shared_ptr<host::EDeklaracjaPozycjaZbiorcza> pozycjaPodgladu(const host::EDeklaracja& d) {
  const host::Host& h = host::current();
  if (!h.FormPodgladZbiorczy.isTrue() || !h.FormPodgladZbiorczyNr.isNumber()) return nullptr;
  const double nr = h.FormPodgladZbiorczyNr.number();
  if (!(nr > 0) || nr > static_cast<double>(d.aPozycje.size())) return nullptr;
  const auto& pozycja = d.aPozycje[static_cast<size_t>(nr) - 1];
  if (!pozycja || pozycja->className() != "EDeklaracjaPozycjaZbiorcza" || !pozycja->oPodatnik) return nullptr;
  return pozycja;
}

void przywrocAdresPodatnika(host::FORMMAPA& m, const std::shared_ptr<host::EDeklaracjaOsobaFizyczna>& podatnik) {
  auto adres = podatnik && podatnik->oAdres ? podatnik->oAdres->oAdres : nullptr;
  if (!adres) return;
  m.P(19, host::EDeklaracja::ZdekodujKodKraju(adres->cKodKraju));
  // A foreign address has no voivodeship, county or commune: they are
  // emptied, so that a collective preview does not go on showing those of
  // the position shown before.
  auto polski = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(adres);
  m.P(20, polski ? polski->cWojewodztwo : std::string());
  m.P(21, polski ? polski->cPowiat : std::string());
  m.P(22, polski ? polski->cGmina : std::string());
  m.P(23, adres->cUlica);
  m.P(24, adres->cNrDomu);
  m.P(25, adres->cNrLokalu);
  m.P(26, adres->cMiejscowosc);
  m.P(27, adres->cKodPocztowy);
}

void przywrocPole28(const host::EDeklaracja& d, host::FORMMAPA& m, host::EDeklaracjaCel* cel) {
  for (int k = 1; k <= 4; ++k) m.PSub(28, k, "");
  Value t;
  d.PrzywrocPozycje("P_28", t, cel);
  const double zaznaczona = host::textToNumber(t.textOr(""));
  if (zaznaczona >= 1 && zaznaczona <= 4 && zaznaczona == static_cast<int>(zaznaczona)) m.PSub(28, zaznaczona, "1");
}

void przywrocNumerReferencyjny(const std::shared_ptr<host::FORMULARZ>& s1) {
  const host::Host& h = host::current();
  if (s1 && s1->Pole.size() >= 4) {
    s1->Pole[4]->kolorTla = h.FormSzary;
    s1->Pole[4]->tresc = h.FormEdeklaracjaNumerReferencyjny.isText() ? h.FormEdeklaracjaNumerReferencyjny.text()
                                                                       : std::string();
  }
}

void przywrocOrdZu(host::EDeklaracja& d, host::FORMMAPA& m, const std::string& przepiszOrdZu) {
  host::Host& h = host::current();
  const bool korekta = m.W(7) == 2;
  auto zalacznik = d.ZnajdzZalacznik(host::EDEKLARACJAORDZUV3());
  if (host::OBSLUZDOLACZANIEORDZUV3(korekta && zalacznik != nullptr)) {
    if (auto ordzu = h.FOrdZu.as<host::FORMULARZ>()) ordzu->Zmiana = Value::block([](host::Args&) { return Value(1); });
  }
  if (korekta) {
    host::exports().call(przepiszOrdZu);
    if (auto z = std::dynamic_pointer_cast<host::EDeklaracjaOrdZu>(d.ZnajdzZalacznik(host::EDEKLARACJAORDZUV3())))
      z->WypelnijFormularzPodgladu();
  }
}

}  // namespace taxslip::editions
