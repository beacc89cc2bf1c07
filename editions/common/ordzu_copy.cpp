// File: editions/common/ordzu_copy.cpp
//
// The ORD-ZU attachment's copy from page 1 by field number
// (ordzu_copy.h).
#include "editions/common/ordzu_copy.h"

#include "host/runtime/text.h"

namespace taxslip::editions {

std::pair<std::string, std::string> splitAtLastBlank(std::string_view name) {
  const size_t p = host::lastPositionOf(" ", name);
  if (p > 1 && p < host::characterCount(name))
    return {host::trim(host::substring(name, 1, p - 1)), host::trim(host::substring(name, p + 1))};
  return {"", ""};
}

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
    std::string text;
    switch (from) {
      case OrdZuFrom::Field: text = sourceText(); break;
      case OrdZuFrom::SurnameOf: text = splitAtLastBlank(sourceText()).first; break;
      case OrdZuFrom::FirstNameOf: text = splitAtLastBlank(sourceText()).second; break;
      case OrdZuFrom::DateOf:
        text = sourceText();
        if (host::trim(text).empty()) text = std::string(kFifteenFieldOrdZuNoDate);
        break;
      case OrdZuFrom::Empty: break;
    }
    attachment.Pole[row.attachmentField]->tresc = std::move(text);
  }
}

}  // namespace taxslip::editions
