// File: editions/V27/edeclaration_positions.cpp
//
// The part of the V27 e-declaration that belongs to one employee: the
// taxpayer (identity, address, kind of tax obligation, foreign identity
// number) and the positions P_n, read from the form open in the window.
// Missing data become remarks in the declaration's aUwagi; nothing stops the
// build and nothing is written into the form.
#include "editions/V27/edeclaration.h"

#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::v27 {

using host::Value;

namespace {

// The eleven nines that stand in for a missing NIP and PESEL.
constexpr const char* kPeselZastepczy = "99999999999";

// The amount positions, box by box, as the official form groups them. A
// group is added when any box of its condition range is not zero; an inner
// group is tested only when its outer group is added.
enum class Kwota { A2, AC };
struct Pozycja {
  int pole;
  Kwota rodzaj;
  bool flaga;
};

class Pozycje {
 public:
  Pozycje(EDeklaracjaPit11v27& d, host::FORMMAPA& m, host::EDeklaracjaCel& cel) : d_(d), m_(m), cel_(cel) {}

  bool niezerowe(int od, int doPola) {
    for (int n = od; n <= doPola; ++n)
      if (m_.W(n) != 0) return true;
    return false;
  }
  void dodaj(std::initializer_list<Pozycja> lista) {
    for (const Pozycja& p : lista) {
      const std::string nazwa = "P_" + std::to_string(p.pole);
      const Value flaga = p.flaga ? Value(true) : Value();
      if (p.rodzaj == Kwota::AC)
        d_.DodajPozycjeKwoteCNieujemna(nazwa, m_.W(p.pole), flaga, &cel_);
      else
        d_.DodajPozycjeKwote2Nieujemna(nazwa, m_.W(p.pole), flaga, &cel_);
    }
  }
  void tekst(int pole) { d_.DodajPozycje("P_" + std::to_string(pole), m_.T(pole), true, &cel_); }

 private:
  EDeklaracjaPit11v27& d_;
  host::FORMMAPA& m_;
  host::EDeklaracjaCel& cel_;
};

constexpr Kwota A2 = Kwota::A2;
constexpr Kwota AC = Kwota::AC;

}  // namespace

Value EDeklaracjaPit11v27::StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel) {
  host::FORMMAPA& m = mapaPit11v27();

  // 1-2. The taxpayer and its names.
  auto podatnik = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  oCel.oPodatnik = podatnik;
  podatnik->cRola = "Podatnik";
  auto osoba = std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27>();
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

  // 4. NIP or PESEL; neither: the placeholder PESEL and a remark.
  if (host::trim(PrzygotujNIP(m.TSub(12, 2))).empty() && host::trim(m.TSub(12, 3)).empty()) {
    osoba->nWyborNIPPESEL = 1;
    osoba->cPESEL = kPeselZastepczy;
    aUwagi.push_back("Brakujący PESEL i NIP uzupełniony dziewiątkami dla " + kogo);
  } else {
    osoba->nWyborNIPPESEL = m.WSub(12, 1);
    if (m.WSub(12, 1) == 0)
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

  // 8. Kind of tax obligation and the foreign identity number.
  osoba->cRodzajObowiazkuPodatkowego_Wartosc = m.T(11);
  osoba->cRodzajObowiazkuPodatkowego_Poz = "P_11";
  WymaganaWartoscNiezerowa(m.T(11), "Pole 11 nie zostało wypełnione dla " + kogo);
  osoba->cZagranicznyNrID_Wartosc = m.T(13), osoba->cZagranicznyNrID_Poz = "P_13";
  osoba->cRodzajNrID_Wartosc = m.T(14), osoba->cRodzajNrID_Poz = "P_14";
  osoba->cKodKrajuWydaniaNrID_Wartosc = m.T(15), osoba->cKodKrajuWydaniaNrID_Poz = "P_15A";

  // 9. The positions, in the order of the official form.
  Pozycje p(*this, m, oCel);
  if (m.W(5) != 0) DodajPozycje("P_5", host::STRTRIM(m.W(5)), true, &oCel);
  DodajPozycje("P_11", m.W(11) < 0 ? std::string() : host::STRTRIM(m.W(11)), true, &oCel);
  if (p.niezerowe(29, 42)) {
    int zaznaczona = 0;
    for (int k = 1; k <= 4 && zaznaczona == 0; ++k)
      if (m.WSub(28, k) != 0) zaznaczona = k;
    // Without target: the collective position open now, or the declaration.
    DodajPozycjeKwoteC("P_28", zaznaczona);
    p.dodaj({{29, A2, true}, {30, A2, false}, {31, A2, true}, {32, A2, false}, {33, AC, true}});
    if (p.niezerowe(34, 35)) p.dodaj({{34, A2, true}, {35, A2, true}});
  }
  if (p.niezerowe(36, 42)) {
    p.dodaj({{36, A2, true}, {37, A2, false}, {38, A2, true}, {39, A2, false}, {40, AC, true}});
    if (p.niezerowe(41, 42)) p.dodaj({{41, A2, true}, {42, A2, true}});
  }
  if (p.niezerowe(43, 46)) p.dodaj({{43, A2, true}, {44, A2, true}, {45, A2, false}, {46, AC, true}});
  if (p.niezerowe(47, 50)) p.dodaj({{47, A2, true}, {48, A2, false}, {49, A2, true}, {50, AC, true}});
  if (p.niezerowe(51, 54)) p.dodaj({{51, A2, true}, {52, A2, false}, {53, A2, true}, {54, AC, true}});
  if (p.niezerowe(55, 58)) p.dodaj({{55, A2, true}, {56, A2, false}, {57, A2, true}, {58, AC, true}});
  if (p.niezerowe(59, 63)) {
    p.dodaj({{59, A2, true}, {60, A2, true}, {61, AC, true}});
    if (p.niezerowe(62, 63)) p.dodaj({{62, A2, true}, {63, A2, true}});
  }
  if (p.niezerowe(64, 66)) p.dodaj({{64, A2, true}, {65, A2, true}, {66, AC, true}});
  if (p.niezerowe(67, 69)) p.dodaj({{67, A2, true}, {68, A2, true}, {69, AC, true}});
  if (p.niezerowe(70, 74)) p.dodaj({{70, A2, true}, {71, A2, false}, {72, A2, true}, {73, A2, false}, {74, AC, true}});
  p.dodaj({{75, A2, false}, {76, A2, false}, {77, A2, false}, {78, A2, false}, {79, A2, false}, {80, A2, false}});
  if (m.W(88) != 0) {
    if (m.W(81) != 0) p.dodaj({{81, A2, true}});
    if (m.W(83) != 0) p.tekst(82), p.dodaj({{83, A2, true}});
    if (m.W(85) != 0) p.tekst(84), p.dodaj({{85, A2, true}});
    if (m.W(87) != 0) p.tekst(86), p.dodaj({{87, A2, true}});
    p.dodaj({{88, A2, true}});
  }
  p.dodaj({{89, A2, false}, {90, A2, false}, {91, A2, false}});
  if (m.W(92) != 0) p.dodaj({{92, A2, true}, {93, A2, false}, {94, A2, false}, {95, A2, false}});
  DodajPozycjeWyborTakNie("P_96", m.W(96), true, &oCel);
  return Value(shared_from_this());
}

}  // namespace taxslip::v27
