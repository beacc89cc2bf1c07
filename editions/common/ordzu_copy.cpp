// File: editions/common/ordzu_copy.cpp
//
// The ORD-ZU attachment's copy from page 1 by field number
// (ordzu_copy.h).
#include "editions/common/ordzu_copy.h"

#include "editions/common/edeclaration_shared.h"
#include "host/runtime/text.h"

namespace taxslip::editions {

// Fills attachment fields row by row from page 1. The payer kind is read once and picks the
// natural-person or the other-payer half of every row; the half gives both the place to read and
// the way to turn its text into the field's. A place the edition does not use reads as "". The
// source member is null in the Empty halves, which is harmless only because the Empty case never
// calls sourceText(); a row with any other kind needs a real member.
void copyPage1IntoOrdZu(const host::FORMULARZ& page1, host::FORMULARZ& attachment, std::span<const OrdZuCopy> table,
                        const DeclarationPlaces& at) {
  const bool naturalPerson = page1.W(at.payerKind.field) == 2;
  for (const OrdZuCopy& row : table) {
    const OrdZuFrom from = naturalPerson ? row.naturalPerson : row.otherPayer;
    const PlaceMember source = naturalPerson ? row.naturalPlace : row.otherPlace;
    auto sourceText = [&] {
      const Place& p = at.*source;
      return isUsed(p) ? page1.Pole[p.field]->tresc : std::string();
    };
    // Both parts of a name in one text, or neither.
    auto nameParts = [&] {
      const SplitName split = splitDeclaredName(sourceText());
      // A one-word name therefore leaves both attachment fields empty, unlike splitName in
      // ordzu.cpp, which keeps it as the surname.
      return split.hasSurname && split.hasFirstName ? split : SplitName{};
    };
    std::string text;
    switch (from) {
      case OrdZuFrom::Field: text = sourceText(); break;
      case OrdZuFrom::SurnameOf: text = nameParts().surname; break;
      case OrdZuFrom::FirstNameOf: text = nameParts().firstName; break;
      case OrdZuFrom::DateOf:
        text = sourceText();
        // The trim is only for the test: a date of eight blanks becomes "00000000", while a real
        // date keeps its text unchanged.
        if (host::trim(text).empty()) text = std::string(kFifteenFieldOrdZuNoDate);
        break;
      case OrdZuFrom::Empty: break;
    }
    attachment.Pole[row.attachmentField]->tresc = std::move(text);
  }
}

}  // namespace taxslip::editions
