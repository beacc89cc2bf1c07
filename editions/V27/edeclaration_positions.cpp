// File: editions/V27/edeclaration_positions.cpp
//
// The part of the V27 e-declaration that belongs to one employee: the
// taxpayer (identity, address, kind of tax obligation, foreign identity
// number) and the positions P_n, read from the form open in the window.
// Missing data become remarks in the declaration's aUwagi; nothing stops the
// build and nothing is written into the form.
#include "editions/V27/edeclaration.h"

#include "editions/V27/edeclaration_positions.h"
#include "editions/common/edeclaration_shared.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::v27 {

using host::Value;

Value EDeklaracjaPit11v27::StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel) {
  host::FORMMAPA& m = mapaPit11v27();

  // 1-7. The taxpayer: names, own tax office (collective), NIP or PESEL,
  // address.
  auto osoba = std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27>();
  const std::string kogo = editions::stworzPodatnikaZFormularza(*this, m, oCel, osoba);

  // 8. Kind of tax obligation and the foreign identity number.
  osoba->cRodzajObowiazkuPodatkowego_Wartosc = m.T(11);
  osoba->cRodzajObowiazkuPodatkowego_Poz = "P_11";
  WymaganaWartoscNiezerowa(m.T(11), "Pole 11 nie zostało wypełnione dla " + kogo);
  osoba->cZagranicznyNrID_Wartosc = m.T(13), osoba->cZagranicznyNrID_Poz = "P_13";
  osoba->cRodzajNrID_Wartosc = m.T(14), osoba->cRodzajNrID_Poz = "P_14";
  osoba->cKodKrajuWydaniaNrID_Wartosc = m.T(15), osoba->cKodKrajuWydaniaNrID_Poz = "P_15A";

  // 9. The positions, in the order of the official form (edeclaration_positions.h).
  editions::dodajPozycjeZTabeli(*this, m, kPozycje, oCel);
  return Value(shared_from_this());
}

}  // namespace taxslip::v27
