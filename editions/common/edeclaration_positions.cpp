// File: editions/common/edeclaration_positions.cpp
//
// The part of the shared e-declaration that belongs to one employee: the
// taxpayer (identity, address, kind of tax obligation, foreign identity
// number) and the positions P_n from the edition's position table, read
// from the form open in the window. Missing data become remarks in the
// declaration's aUwagi; nothing stops the build and nothing is written into
// the form.
#include "editions/common/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::editions {

using host::Value;

Value EDeklaracjaPit11Rodziny::StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel) {
  host::FORMMAPA& m = mapaFormularza(wydanie_);

  // 1-7. The taxpayer: names, own tax office (collective), NIP or PESEL,
  // address.
  auto osoba = nowyIdentyfikator();
  const std::string kogo = stworzPodatnikaZFormularza(*this, m, oCel, osoba);

  // 8-9. Kind of tax obligation and the foreign identity number.
  osoba->cRodzajObowiazkuPodatkowego_Wartosc = m.T(11);
  osoba->cRodzajObowiazkuPodatkowego_Poz = "P_11";
  WymaganaWartoscNiezerowa(m.T(11), "Pole 11 nie zostało wypełnione dla " + kogo);
  osoba->cZagranicznyNrID_Wartosc = m.T(13), osoba->cZagranicznyNrID_Poz = "P_13";
  osoba->cRodzajNrID_Wartosc = m.T(14), osoba->cRodzajNrID_Poz = "P_14";
  osoba->cKodKrajuWydaniaNrID_Wartosc = m.T(15), osoba->cKodKrajuWydaniaNrID_Poz = "P_15A";

  // 10. The positions, in the order of the edition's table.
  dodajPozycjeZTabeli(*this, m, wydanie_.pozycje, oCel);
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
