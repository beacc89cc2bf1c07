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
#include "editions/common/field_positions.h"
#include "editions/common/open_form.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::editions {

using host::Value;

Value EDeklaracjaPit11Rodziny::StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel) {
  requireFormPlaces(wydanie_);
  const DeclarationPlaces& at = wydanie_.places;
  const TaxpayerPositionNames& poz = wydanie_.taxpayerPositions;

  // 1-7. The taxpayer: names, own tax office (collective), NIP or PESEL,
  // address.
  auto osoba = nowyIdentyfikator();
  const std::string kogo = stworzPodatnikaZFormularza(*this, oCel, osoba, wydanie_);

  // 8-9. Kind of tax obligation (its check tests the field as the form
  // holds it) and the foreign identity number.
  const std::string rodzaj = placeTextOrEmpty(at.obligationKind);
  osoba->cRodzajObowiazkuPodatkowego_Wartosc =
      !wydanie_.obligationAndForeignIdTrimmed ? rodzaj : placeNumber(at.obligationKind) < 0 ? std::string() : host::trim(rodzaj);
  osoba->cRodzajObowiazkuPodatkowego_Poz = std::string(poz.obligationKind);
  WymaganaWartoscNiezerowa(rodzaj, "Pole " + std::string(poz.obligationKind.substr(2)) + " nie zostało wypełnione dla " + kogo);
  auto obcy = [this, &at](const Place& p) {
    return wydanie_.obligationAndForeignIdTrimmed ? host::trim(placeTextOrEmpty(p)) : placeTextOrEmpty(p);
  };
  osoba->cZagranicznyNrID_Wartosc = obcy(at.foreignId), osoba->cZagranicznyNrID_Poz = std::string(poz.foreignId);
  osoba->cRodzajNrID_Wartosc = obcy(at.foreignIdKind), osoba->cRodzajNrID_Poz = std::string(poz.foreignIdKind);
  osoba->cKodKrajuWydaniaNrID_Wartosc = obcy(at.foreignIdCountry);
  osoba->cKodKrajuWydaniaNrID_Poz = std::string(poz.foreignIdCountry);

  // 10. The positions, in the order of the edition's table: from boxes, or
  // from page fields group by group.
  if (!wydanie_.pozycje.empty())
    dodajPozycjeZTabeli(*this, mapaFormularza(wydanie_), wydanie_.pozycje, oCel);
  else
    addFieldPositions(*this, oCel, wydanie_.fieldPositions, wydanie_.positionGroups,
                      [](int n) -> const host::FORMULARZ& { return *page(n); });
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
