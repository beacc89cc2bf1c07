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
    case RodzajPozycji::NonNegativeText:
      d.DodajPozycje(nazwa, m.W(p.pole) < 0 ? std::string() : host::trim(m.T(p.pole)), flaga, c);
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

void stworzPlatnika(host::EDeklaracja& d, const EDeclarationEdition& wydanie) {
  const DeclarationPlaces& at = wydanie.places;
  auto podmiot = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  d.oPodmiot = podmiot;
  podmiot->cRola = "Płatnik/Składający";
  if (placeNumber(at.payerKind) == 2) {
    // The form library's own class, not the edition's taxpayer identifier.
    auto osoba = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
    podmiot->oOsoba = osoba;
    ustawPrzedrostki(*osoba, wydanie.platnikOsoba);
    osoba->cNIP = host::EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.payerNip));
    osoba->cPESEL = host::EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.payerPesel));
    osoba->lPominPESEL = true;
    osoba->cDataUrodzenia = host::EDeklaracja::PrzygotujDate(placeTextOrEmpty(at.payerBirthDate));
    podzielNazwe(placeTextOrEmpty(at.payerName), *osoba);
    osoba->Stworz();
  } else {
    auto firma = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    podmiot->oOsoba = firma;
    ustawPrzedrostki(*firma, wydanie.platnikFirma);
    firma->cNIP = host::EDeklaracja::PrzygotujNIP(placeTextOrEmpty(at.payerNip));
    if (isUsed(at.payerRegon)) firma->cREGON = host::trim(placeTextOrEmpty(at.payerRegon));
    firma->cPelnaNazwa = placeTextOrEmpty(at.payerFullName);
    firma->Stworz();
  }
  podmiot->Stworz();
}

std::string stworzPodatnikaZFormularza(host::EDeklaracja& d, host::EDeklaracjaCel& oCel,
                                       const std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej>& osoba,
                                       const EDeclarationEdition& wydanie) {
  const DeclarationPlaces& at = wydanie.places;
  // 1-2. The taxpayer and its names.
  auto podatnik = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oCel.oPodatnik = podatnik;
  podatnik->cRola = "Podatnik";
  osoba->Init();
  podatnik->oOsoba = osoba;
  osoba->cDataUrodzenia = host::EDeklaracja::PrzygotujDate(host::trim(placeTextOrEmpty(at.birthDate)));
  osoba->cNazwisko = host::trim(placeTextOrEmpty(at.surname));
  osoba->cImiePierwsze = host::trim(placeTextOrEmpty(at.firstName));
  const std::string kogo = osoba->cNazwisko + " " + osoba->cImiePierwsze;

  // 3. A collective position carries the employee's own tax office.
  if (d.lZbiorcza) {
    oCel.cKodUrzedu = host::EDeklaracja::PrzygotujKodUrzedu(placeTextOrEmpty(at.office));
    d.WymaganaWartoscNiezerowa(oCel.cKodUrzedu, "Brakujący kod urzędu dla " + kogo);
  }

  // 4. NIP or PESEL, as the choice says; neither given: the placeholder
  // PESEL and a remark.
  const std::string nip = placeTextOrEmpty(at.taxpayerNip), pesel = placeTextOrEmpty(at.taxpayerPesel);
  if (host::trim(host::EDeklaracja::PrzygotujNIP(nip)).empty() && host::trim(pesel).empty()) {
    osoba->nWyborNIPPESEL = 1;
    osoba->cPESEL = kPeselZastepczy;
    d.aUwagi.push_back("Brakujący PESEL i NIP uzupełniony dziewiątkami dla " + kogo);
  } else {
    const double wybor = placeNumber(at.taxpayerChoice);
    osoba->nWyborNIPPESEL = wybor;
    if (wybor == 0)
      osoba->cNIP = host::EDeklaracja::PrzygotujNIP(nip);
    else
      osoba->cPESEL = host::trim(pesel);
  }
  // 5. A number the authority's types refuse is written all the same, with a
  // remark naming the employee and the number.
  if (!osoba->cNIP.empty() && !host::poprawnyNIP(osoba->cNIP))
    d.aUwagi.push_back("Niepoprawny NIP " + osoba->cNIP + " dla " + kogo);
  if (!osoba->cPESEL.empty() && osoba->cPESEL != kPeselZastepczy && !host::poprawnyPESEL(osoba->cPESEL))
    d.aUwagi.push_back("Niepoprawny PESEL " + osoba->cPESEL + " dla " + kogo);
  osoba->Stworz();

  // 6-7. The address, inside its container.
  stworzAdresPodatnika(d, *podatnik, kogo, wydanie);
  return kogo;
}

std::shared_ptr<host::EDeklaracjaAdresSzczegolowy> stworzAdresPodatnika(host::EDeklaracja& d,
                                                                        host::EDeklaracjaOsobaFizyczna& podatnik,
                                                                        const std::string& kogo,
                                                                        const EDeclarationEdition& wydanie) {
  const DeclarationPlaces& at = wydanie.places;
  const TaxpayerPositionNames& poz = wydanie.taxpayerPositions;
  podatnik.oAdres = std::make_shared<host::EDeklaracjaAdres>(false);
  podatnik.oAdres->cRodzajAdresu = "RAD";
  podatnik.oAdres->lDziedziczPrzedrostek = false;
  const std::string kraj = host::EDeklaracja::PrzygotujKodKraju(placeTextOrEmpty(at.country));
  std::shared_ptr<host::EDeklaracjaAdresSzczegolowy> adres;
  std::shared_ptr<host::EDeklaracjaAdresPolski> polski;
  if (wydanie.foreignAddressClass && kraj != "PL") {
    auto zagraniczny = std::make_shared<host::EDeklaracjaAdresZagraniczny>();
    zagraniczny->lKolejnoscJakWPolskim = true;
    adres = zagraniczny;
  } else {
    polski = std::make_shared<host::EDeklaracjaAdresPolski>();
    adres = polski;
  }
  podatnik.oAdres->oAdres = adres;
  adres->lTworzWewnatrzKontenera = true;
  adres->lDziedziczPrzedrostek = false;
  adres->cPrzedrostek = "";
  adres->cKodKraju = kraj;
  adres->cKodKraju_Poz = std::string(poz.country);
  if (polski) {
    polski->cWojewodztwo = placeTextOrEmpty(at.voivodeship);
    polski->cPowiat = placeTextOrEmpty(at.county);
    polski->cGmina = placeTextOrEmpty(at.commune);
  }
  adres->cUlica = placeTextOrEmpty(at.street), adres->cUlica_Poz = std::string(poz.street);
  adres->cNrDomu = placeTextOrEmpty(at.houseNumber), adres->cNrDomu_Poz = std::string(poz.houseNumber);
  adres->cNrLokalu = placeTextOrEmpty(at.flatNumber), adres->cNrLokalu_Poz = std::string(poz.flatNumber);
  adres->cMiejscowosc = placeTextOrEmpty(at.town), adres->cMiejscowosc_Poz = std::string(poz.town);
  adres->cKodPocztowy = placeTextOrEmpty(at.postalCode), adres->cKodPocztowy_Poz = std::string(poz.postalCode);
  if (polski) {
    // A form without a post office field writes none.
    polski->lPoczta = isUsed(at.postOffice);
    polski->cPoczta = placeTextOrEmpty(at.postOffice);
  }

  // A Polish address needs its voivodeship, town, post office (where the
  // form has one) and postal code.
  if (polski && kraj == "PL") {
    d.WymaganaTresc(polski->cWojewodztwo, "Pole województwa nie zostało wypełnione dla " + kogo);
    d.WymaganaTresc(polski->cMiejscowosc, "Pole miejscowości nie zostało wypełnione dla " + kogo);
    if (polski->lPoczta) d.WymaganaTresc(polski->cPoczta, "Pole poczty nie zostało wypełnione dla " + kogo);
    d.WymaganaTresc(polski->cKodPocztowy, "Pole kodu pocztowego nie zostało wypełnione dla " + kogo);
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

void przywrocAdresPodatnika(const DeclarationPlaces& at,
                            const std::shared_ptr<host::EDeklaracjaOsobaFizyczna>& podatnik) {
  auto adres = podatnik && podatnik->oAdres ? podatnik->oAdres->oAdres : nullptr;
  if (!adres) return;
  writePlace(at.country, host::EDeklaracja::ZdekodujKodKraju(adres->cKodKraju));
  // A foreign address has no voivodeship, county, commune or post office:
  // they are emptied, so that a collective preview does not go on showing
  // those of the position shown before.
  auto polski = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(adres);
  writePlace(at.voivodeship, polski ? polski->cWojewodztwo : std::string());
  writePlace(at.county, polski ? polski->cPowiat : std::string());
  writePlace(at.commune, polski ? polski->cGmina : std::string());
  writePlace(at.street, adres->cUlica);
  writePlace(at.houseNumber, adres->cNrDomu);
  writePlace(at.flatNumber, adres->cNrLokalu);
  writePlace(at.town, adres->cMiejscowosc);
  writePlace(at.postalCode, adres->cKodPocztowy);
  writePlace(at.postOffice, polski ? polski->cPoczta : std::string());
}

void przywrocPole28(const host::EDeklaracja& d, const Place& pierwsza, host::EDeklaracjaCel* cel) {
  for (int k = 1; k <= 4; ++k) writePlace(nthCell(pierwsza, k), "");
  Value t;
  d.PrzywrocPozycje("P_28", t, cel);
  const double zaznaczona = host::textToNumber(t.textOr(""));
  if (zaznaczona >= 1 && zaznaczona <= 4 && zaznaczona == static_cast<int>(zaznaczona))
    writePlace(nthCell(pierwsza, static_cast<int>(zaznaczona)), "1");
}

void przywrocNumerReferencyjny(const std::shared_ptr<host::FORMULARZ>& s1) {
  const host::Host& h = host::current();
  if (s1 && s1->Pole.size() >= 4) {
    s1->Pole[4]->kolorTla = h.FormSzary;
    s1->Pole[4]->tresc = h.FormEdeklaracjaNumerReferencyjny.isText() ? h.FormEdeklaracjaNumerReferencyjny.text()
                                                                       : std::string();
  }
}

void przywrocOrdZu(host::EDeklaracja& d, const Place& cel, const std::string& przepiszOrdZu) {
  host::Host& h = host::current();
  const bool korekta = placeNumber(cel) == 2;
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
