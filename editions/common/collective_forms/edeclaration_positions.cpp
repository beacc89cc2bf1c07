// File: editions/common/collective_forms/edeclaration_positions.cpp
//
// The part of the shared e-declaration that belongs to one employee: the
// taxpayer (identity, address, kind of tax obligation, foreign identity
// number) and the positions P_n from the edition's position table, read
// from the form open in the window. Missing data become remarks in the
// declaration's aUwagi; nothing stops the build and nothing is written into
// the form.
#include "editions/common/collective_forms/edeclaration.h"

#include "editions/common/edeclaration_shared.h"
#include "editions/common/field_positions.h"
#include "editions/common/open_form.h"
#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::editions {

using host::Value;

Value CollectiveFormDeclaration::StworzPozycjeDotPracownikaZFormularza(host::EDeklaracjaCel& oCel) {
  requireFormPlaces(edition_);
  const DeclarationPlaces& at = *edition_.places;
  const TaxpayerPositionNames& poz = edition_.taxpayerPositions;

  // 1-7. The taxpayer: names, own tax office (collective), NIP or PESEL,
  // address.
  auto person = newIdentifier();
  const std::string whose = makeTaxpayerFromForm(*this, oCel, person, edition_);

  // 8-9. Kind of tax obligation (its check tests the field as the form
  // holds it) and the foreign identity number.
  const std::string kind = placeTextOrEmpty(at.obligationKind);
  person->cRodzajObowiazkuPodatkowego_Wartosc =
      !edition_.obligationAndForeignIdTrimmed ? kind : placeNumber(at.obligationKind) < 0 ? std::string() : host::trim(kind);
  person->cRodzajObowiazkuPodatkowego_Poz = std::string(poz.obligationKind);
  WymaganaWartoscNiezerowa(kind, "Pole " + std::string(poz.obligationKind.substr(2)) + " nie zostało wypełnione dla " + whose);
  auto obcy = [this, &at](const Place& p) {
    return edition_.obligationAndForeignIdTrimmed ? host::trim(placeTextOrEmpty(p)) : placeTextOrEmpty(p);
  };
  person->cZagranicznyNrID_Wartosc = obcy(at.foreignId), person->cZagranicznyNrID_Poz = std::string(poz.foreignId);
  person->cRodzajNrID_Wartosc = obcy(at.foreignIdKind), person->cRodzajNrID_Poz = std::string(poz.foreignIdKind);
  person->cKodKrajuWydaniaNrID_Wartosc = obcy(at.foreignIdCountry);
  person->cKodKrajuWydaniaNrID_Poz = std::string(poz.foreignIdCountry);

  // 10. The positions, in the order of the edition's table: from boxes, or
  // from page fields group by group.
  if (!edition_.positions.empty())
    addPositionsFromTable(*this, formBoxMap(edition_), edition_.positions, oCel);
  else
    addFieldPositions(*this, oCel, edition_.fieldPositions, edition_.positionGroups,
                      [](int n) -> const host::FORMULARZ& { return *page(n); });
  return Value(shared_from_this());
}

}  // namespace taxslip::editions
