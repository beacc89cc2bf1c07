// File: editions/common/edeclaration_positions.cpp
//
// The part of the shared e-declaration that belongs to one employee: the
// taxpayer (identity, address, kind of tax obligation, foreign identity
// number) and the positions P_n from the edition's position table, read
// from the form open in the window. Missing data become remarks in the
// declaration's aUwagi; nothing stops the build and nothing is written into
// the form.
#include "editions/common/edeclaration.h"

#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::editions {

using host::Value;

namespace {

// The eleven nines that stand in for a missing NIP and PESEL.
constexpr const char* kPeselZastepczy = "99999999999";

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

void dodajPozycje(EDeklaracjaPit11Rodziny& d, host::FORMMAPA& m, const PozycjaFormularza& p, host::EDeklaracjaCel& cel) {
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

Value EDeklaracjaPit11Rodziny::StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel) {
  host::FORMMAPA& m = mapaFormularza();

  // 1-2. The taxpayer and its names.
  auto podatnik = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oCel.oPodatnik = podatnik;
  podatnik->cRola = "Podatnik";
  auto osoba = nowyIdentyfikator();
  osoba->Init();
  podatnik->oOsoba = osoba;
  osoba->cDataUrodzenia = PrzygotujDate(host::trim(m.T(18)));
  osoba->cNazwisko = host::trim(m.T(16));
  osoba->cImiePierwsze = host::trim(m.T(17));
  const std::string kogo = osoba->cNazwisko + " " + osoba->cImiePierwsze;

  // 3. A collective position carries the employee's own tax office.
  if (lZbiorcza) {
    oCel.cKodUrzedu = PrzygotujKodUrzedu(m.T(6));
    WymaganaWartoscNiezerowa(oCel.cKodUrzedu, "Brakujący kod urzędu dla " + kogo);
  }

  // 4. NIP or PESEL, as the choice cell says; neither given: the placeholder
  // PESEL and a remark.
  if (host::trim(PrzygotujNIP(m.TSub(12, 2))).empty() && host::trim(m.TSub(12, 3)).empty()) {
    osoba->nWyborNIPPESEL = 1;
    osoba->cPESEL = kPeselZastepczy;
    aUwagi.push_back("Brakujący PESEL i NIP uzupełniony dziewiątkami dla " + kogo);
  } else {
    const double wybor = m.WSub(12, 1);
    osoba->nWyborNIPPESEL = wybor;
    if (wybor == 0)
      osoba->cNIP = PrzygotujNIP(m.TSub(12, 2));
    else
      osoba->cPESEL = host::trim(m.TSub(12, 3));
  }
  osoba->Stworz();

  // 6. The address: always the Polish address class, inside its container.
  podatnik->oAdres = std::make_shared<host::EDeklaracjaAdres>(false);
  podatnik->oAdres->cRodzajAdresu = "RAD";
  podatnik->oAdres->lDziedziczPrzedrostek = false;
  auto adres = std::make_shared<host::EDeklaracjaAdresPolski>();
  podatnik->oAdres->oAdres = adres;
  adres->lTworzWewnatrzKontenera = true;
  adres->lDziedziczPrzedrostek = false;
  adres->cPrzedrostek = "";
  adres->cKodKraju = PrzygotujKodKraju(m.T(19));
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

  // 7. A Polish address needs its voivodeship, town and postal code.
  if (PrzygotujKodKraju(m.T(19)) == "PL") {
    WymaganaTresc(adres->cWojewodztwo, "Pole województwa nie zostało wypełnione dla " + kogo);
    WymaganaTresc(adres->cMiejscowosc, "Pole miejscowości nie zostało wypełnione dla " + kogo);
    WymaganaTresc(adres->cKodPocztowy, "Pole kodu pocztowego nie zostało wypełnione dla " + kogo);
  }

  // 8-9. Kind of tax obligation and the foreign identity number.
  osoba->cRodzajObowiazkuPodatkowego_Wartosc = m.T(11);
  osoba->cRodzajObowiazkuPodatkowego_Poz = "P_11";
  WymaganaWartoscNiezerowa(m.T(11), "Pole 11 nie zostało wypełnione dla " + kogo);
  osoba->cZagranicznyNrID_Wartosc = m.T(13), osoba->cZagranicznyNrID_Poz = "P_13";
  osoba->cRodzajNrID_Wartosc = m.T(14), osoba->cRodzajNrID_Poz = "P_14";
  osoba->cKodKrajuWydaniaNrID_Wartosc = m.T(15), osoba->cKodKrajuWydaniaNrID_Poz = "P_15A";

  // 10. The positions, in the order of the edition's table.
  for (const PozycjaFormularza& p : wydanie_.pozycje)
    if (niezerowy(m, p.warunek) && niezerowy(m, p.warunekWewnetrzny)) dodajPozycje(*this, m, p, oCel);
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
