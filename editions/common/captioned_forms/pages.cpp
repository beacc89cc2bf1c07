// File: editions/common/captioned_forms/pages.cpp
//
// The pages of editions 2009 and 2011: showing FormData, the page change
// handlers and the ORD-ZU attachment page.
#include "editions/common/captioned_forms/pages.h"

#include <array>

#include "editions/common/open_form.h"
#include "editions/common/ordzu_copy.h"
#include "editions/common/page1_edits.h"
#include "editions/common/field_number_forms/page_field_rules.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"

namespace taxslip::editions::captioned {
namespace {

constexpr int kPayerKindFirm = 1;
constexpr int kPurposeCorrection = 2;
constexpr int kOrdZuFields = 15;

// The payer's identification into attachment fields 1 and 3 to 6.
constexpr auto kPayerOrdZuCopy = [] {
  using enum OrdZuFrom;
  using P = DeclarationPlaces;
  // For a natural person, fields 3 and 4 are both cut from the one payerName field, surname and
  // first name. Another payer's full name goes whole into both, and field 5 is emptied because
  // such a payer has no birth date.
  return std::array<OrdZuCopy, 5>{{
      // attachment  natural person            other payer
      {3, SurnameOf,   &P::payerName,      Field, &P::payerFullName},
      {4, FirstNameOf, &P::payerName,      Field, &P::payerFullName},
      {5, Field,       &P::payerBirthDate, Empty, nullptr},
      {6, Field,       &P::payerPesel,     Field, &P::payerRegon},
      {1, Field,       &P::payerNip,       Field, &P::payerNip},
  }};
}();

// The attachment for a correction, wired and, when newly attached, answered true.
bool attachOrdZuByPurpose(const CaptionedForm& f, const host::FORMULARZ& page1) {
  const bool correction = page1.W(pageFieldOf(f.places->purpose)) == kPurposeCorrection;
  // Called for every purpose, not just 2, so the host routine also learns when the form is no
  // correction.
  if (!host::OBSLUZDOLACZANIEORDZUV2(Value(correction))) return false;
  // The change handler is wired only to a newly made attachment; without it, edits there would not
  // reach FormData.
  if (auto attachment = ordZuPage()) attachment->Zmiana = ordZuChangeAction();
  return true;
}

void copyFormDataIntoPage1(const CaptionedForm& f, host::FORMULARZ& page1) {
  // slotOf answers 0 for a field outside the ranges; such a field keeps its content and slot 0 is
  // never touched.
  for (int n = 1; n <= f.page1Fields; ++n)
    if (const int slot = slotOf(f.page1Slots, n)) page1.Pole[n]->tresc = slotText(static_cast<size_t>(slot));
}

void storeOrdZu(const host::FORMULARZ& attachment, int firstField, int lastField) {
  for (int n = firstField; n <= lastField; ++n)
    setSlot(static_cast<size_t>(slotOf(kOrdZuSlots, n)), attachment.Pole[n]->tresc);
}

}  // namespace

void showPayerBlock(const CaptionedForm& f, host::FORMULARZ& page1) {
  // Read from the page, not from FormData, so page 1 must be filled first. Any kind other than 1
  // shows as a natural person.
  const bool firm = page1.W(pageFieldOf(f.places->payerKind)) == kPayerKindFirm;
  for (const PayerKinds& k : f.payerKinds) page1.Pole[k.field]->typ = firm ? k.firm : k.person;
}

void showFormData(const CaptionedForm& f) {
  const auto p1 = page(1);
  const auto p2 = page(2);
  copyFormDataIntoPage1(f, *p1);
  for (int n = 1; n <= f.page2Fields; ++n) p2->Pole[n]->tresc = slotText(static_cast<size_t>(kPage2SlotBase + n));
  // After the copy, since a caption replaces whatever its slot held. FormData itself gets the
  // captions with the next storePage1.
  for (const Caption& c : f.captions) p1->Pole[c.field]->tresc = std::string(c.text);
  showPayerBlock(f, *p1);
  p1->przerysuj = false;
  setZeroEntryFlags(*p2, kPage2ZeroRows);
  attachOrdZuByPurpose(f, *p1);
  // Last, because a purpose of 2 may only now have created the attachment, whose fields come from
  // the slots.
  fillOrdZu();
}

void storePage1(const CaptionedForm& f, const host::FORMULARZ& page1) {
  for (int n = 1; n <= f.page1Fields; ++n)
    if (const int slot = slotOf(f.page1Slots, n)) setSlot(static_cast<size_t>(slot), page1.Pole[n]->tresc);
}

void storePage2(const host::FORMULARZ& page2) {
  // Runs over the page's own field count, which must stay within 49: field 49 goes to slot 99, and
  // slot 100 already belongs to page 1.
  for (size_t n = 1; n <= page2.Pole.size(); ++n)
    setSlot(static_cast<size_t>(kPage2SlotBase) + n, page2.Pole[static_cast<double>(n)]->tresc);
}

void page1Change(const CaptionedForm& f, const Value& a, const Value& b, const Value& Z, const Value& x) {
  if (isPreview()) return;
  const Value edited = b;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const auto p1 = page(1);
  const double n = b.numberOr(0);
  const int purposeField = pageFieldOf(f.places->purpose);
  if (n == purposeField) {
    purposeEdited(*p1, purposeField, [&] { return attachOrdZuByPurpose(f, *p1); }, [&] { copyPayerIntoOrdZu(f); });
  } else if (n == pageFieldOf(f.places->payerKind)) {
    payerKindEdited(p1, Z, [&] { showPayerBlock(f, *p1); }, [&] { copyPayerIntoOrdZu(f); });
  }
  // After the purpose and payer kind steps, so that whatever they changed on the page is stored
  // too.
  storePage1(f, *p1);
  p1->PrzerysujPola(x, edited);
}

void page2Change(const Value& a, const Value& b, const Value& x) {
  if (isPreview()) return;
  const Value edited = b;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const auto p2 = page(2);
  // Derived fields are worked out before the flags and the storing, so FormData receives the new
  // results. The fill relies on this by calling the handler itself.
  applyFieldRules(*p2, kPage2Rules);
  setZeroEntryFlags(*p2, kPage2ZeroRows);
  storePage2(*p2);
  p2->PrzerysujPola(x, edited);
}

void copyPayerIntoOrdZu(const CaptionedForm& f) {
  if (auto attachment = ordZuPage()) {
    copyPage1IntoOrdZu(*page(1), *attachment, kPayerOrdZuCopy, *f.places);
    // The copied fields must reach their slots (1 in 104, 3 to 6 in 105 to 108) before fillOrdZu,
    // which would otherwise put the old values back.
    storeOrdZu(*attachment, 1, 1);
    storeOrdZu(*attachment, 3, 6);
  }
  fillOrdZu();
}

void fillOrdZu() {
  auto attachment = ordZuPage();
  if (!attachment) return;
  // kOrdZuSlots covers all fifteen fields, so no lookup gives 0; field 12, for example, is read
  // from 109 + (12 - 11) = 110.
  for (int n = 1; n <= kOrdZuFields; ++n)
    attachment->Pole[n]->tresc = slotText(static_cast<size_t>(slotOf(kOrdZuSlots, n)));
}

void storeOrdZuFields() {
  if (auto attachment = ordZuPage()) storeOrdZu(*attachment, 1, kOrdZuFields);
}

Value ordZuChange(const Value& b, const Value& x) {
  if (isPreview()) return Value();
  if (auto attachment = ordZuPage()) {
    storeOrdZuFields();
    attachment->PrzerysujPola(x, b);
  }
  return Value();
}

Value ordZuChangeAction() {
  return Value::block([](host::Args& a) { return ordZuChange(a[2], Value()); });
}

}  // namespace taxslip::editions::captioned
