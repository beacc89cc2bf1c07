// File: editions/common/ordzu.cpp
//
// The ORD-ZU attachment page's copy, fill and change handling.
#include "editions/common/ordzu.h"

#include <string>

#include "editions/common/edeclaration_places.h"
#include "editions/common/edeclaration_shared.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/open_form.h"
#include "editions/common/ordzu_copy.h"
#include "host/form/nip_pesel.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Value;

namespace {

// The payer's surname and first name, split at the last blank of `name`;
// the whole name as the surname unless both parts are there.
std::pair<std::string, std::string> splitName(const std::string& name) {
  // A one-word name has no two parts, so it goes back whole as the surname with an empty first
  // name.
  const SplitName split = splitDeclaredName(name);
  if (split.hasSurname && split.hasFirstName) return {split.surname, split.firstName};
  return {name, ""};
}

}  // namespace

void copyBoxesIntoOrdZu(const Edition& e) {
  if (auto attachment = ordZuPage()) {
    const DeclarationPlaces& at = formPlaces(e);
    // Returns a reference into the page, so each assignment below writes the attachment field
    // directly.
    auto field = [&](int i) -> std::string& { return attachment->Pole[i]->tresc; };
    if (placeNumber(at.payerKind) == 2) {
      auto [surname, firstName] = splitName(placeTextOrEmpty(at.payerName));
      field(3) = surname;
      field(4) = firstName;
      field(5) = placeTextOrEmpty(at.payerBirthDate);
    } else {
      // A firm has no first name to split off, so both name fields carry the full name and the
      // birth date is emptied.
      field(3) = placeTextOrEmpty(at.payerFullName);
      field(4) = placeTextOrEmpty(at.payerFullName);
      field(5) = "";
    }
    field(6) = "";
    // Choice 1 selects the PESEL; any other reading, an empty choice included, falls to the NIP.
    field(1) = placeTextOrEmpty(placeNumber(at.payerChoice) == 1 ? at.payerPesel : at.payerNip);
    const bool taxpayerPesel = placeNumber(at.taxpayerChoice) == 1;
    field(2) = placeTextOrEmpty(taxpayerPesel ? at.taxpayerPesel : at.taxpayerNip);
    field(7) = placeTextOrEmpty(at.surname);
    field(8) = placeTextOrEmpty(at.firstName);
    field(9) = placeTextOrEmpty(at.birthDate);
    // With a NIP choice field 10 keeps the text it had, and that text is what gets stored below.
    if (taxpayerPesel) field(10) = placeTextOrEmpty(at.taxpayerPesel);
    // The store must come before the refill at the end, which would otherwise put the old slot
    // texts over the fields just written.
    if (!isPreview()) copyOrdZuIntoFormData(e, *attachment);
  }
  if (!isPreview()) fillOrdZuFromFormData(e);
}

void copyPage1IntoFifteenFieldOrdZu(const Edition& e) {
  if (auto attachment = ordZuPage()) {
    copyPage1IntoOrdZu(*page(1), *attachment, kFifteenFieldOrdZuCopy, formPlaces(e));
    // The fixed choices are written before the store, so that FormData receives them too.
    for (const OrdZuFixedText& choice : kFifteenFieldOrdZuChoices)
      attachment->Pole[choice.attachmentField]->tresc = std::string(choice.text);
    // Stops at field 14: the user's reason in field 15 is not stored here, so the refill below
    // brings back the reason already in FormData.
    if (!isPreview())
      for (int i = 1; i < kFifteenFieldOrdZuReason; ++i)
        setSlot(static_cast<size_t>(e.ordZuSlotBase + i), attachment->Pole[i]->tresc);
    // Runs with field number 0, as no field was edited. It follows the store, so outside the
    // preview a text it changes in a stored field is replaced by the slot's text in the refill.
    host::ZMIANAFORMULARZNIPPESEL_2PODMIOTY(pageValue(attachment), 0);
  }
  if (!isPreview()) fillOrdZuFromFormData(e);
}

Value fifteenFieldOrdZuChange(const Edition& e, const Value& b, const Value& x) {
  if (isPreview()) return Value();
  auto attachment = ordZuPage();
  if (!attachment) return Value();
  // The switch goes before ordZuChange so that whatever it changes on the page is included in the
  // store and the redraw.
  host::ZMIANAFORMULARZNIPPESEL_2PODMIOTY(pageValue(attachment), b.numberOr(0));
  return ordZuChange(e, b, x);
}

void copyOrdZuIntoFormData(const Edition& e, const host::FORMULARZ& attachment) {
  // Each slot must exist, since setSlot throws for a missing one; a throw midway leaves the
  // earlier fields already stored.
  for (int i = 1; i <= e.ordZuFields; ++i)
    setSlot(static_cast<size_t>(e.ordZuSlotBase + i), attachment.Pole[i]->tresc);
}

void fillOrdZuFromFormData(const Edition& e) {
  auto attachment = ordZuPage();
  if (!attachment) return;
  // A missing or non-text slot empties its field instead of failing, so this overwrites whatever
  // the page held.
  for (int i = 1; i <= e.ordZuFields; ++i)
    attachment->Pole[i]->tresc = slotText(static_cast<size_t>(e.ordZuSlotBase + i));
}

Value ordZuChange(const Edition& e, const Value& b, const Value& x) {
  if (isPreview()) return Value();
  if (auto attachment = ordZuPage()) {
    copyOrdZuIntoFormData(e, *attachment);
    attachment->PrzerysujPola(x, b);
  }
  return Value();
}

Value ordZuChangeCallback(const Edition& e) {
  // The block keeps a pointer to the edition, not a copy, so the edition must outlive every page
  // that holds this handler.
  const Edition* edition = &e;
  return Value::block([edition](host::Args& a) { return ordZuChange(*edition, a[2], a[4]); });
}

}  // namespace taxslip::editions
