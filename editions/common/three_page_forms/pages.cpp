// File: editions/common/three_page_forms/pages.cpp
//
// The pages of editions 2015B and 2016 (three_page_forms/pages.h), on the by-field rules
// of editions/common and the three-page forms' tables.
#include "editions/common/three_page_forms/pages.h"

#include <memory>

#include "editions/common/edeclaration_places.h"
#include "editions/common/open_form.h"
#include "editions/common/ordzu.h"
#include "editions/common/page1_rules.h"
#include "editions/common/page1_edits.h"
#include "editions/common/field_number_forms/page_field_rules.h"
#include "editions/common/stored_form/stored_form.h"
#include "editions/common/three_page_forms/form.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/ui/tabs.h"
#include "host/vars/host.h"

namespace taxslip::editions::three_page {

namespace {

// The block keeps a pointer to the edition, not a copy, so the Edition passed in must outlive
// every attachment that carries this action.
Value ordZuChangeAction(const Edition& e) {
  const Edition* edition = &e;
  return Value::block([edition](host::Args& a) { return fifteenFieldOrdZuChange(*edition, a[2], a[4]); });
}

// The attachment attached for a correction (removed otherwise); a new one
// gets its change action. True when the form library made a new one.
bool attachOrdZuForPurpose(const Edition& e) {
  // The call is made for any purpose: 2 passes true to have the attachment, anything else passes
  // false so that an old one is removed.
  if (!host::OBSLUZDOLACZANIEORDZUV2V2012(Value(placeNumber(formPlaces(e).purpose) == 2))) return false;
  if (auto attachment = ordZuPage()) attachment->Zmiana = ordZuChangeAction(e);
  return true;
}

// The other cost marks (from `firstMark` on) after an edit of field
// `edited`, by the edition's rule.
void keepCostMarks(host::FORMULARZ& p1, CostMarks rule, int edited, const Place& firstMark) {
  // With four marks starting at field f the range is f to f + 3; an edit outside it leaves all the
  // marks alone.
  const int first = pageFieldOf(firstMark), last = first + kCostMarks - 1;
  if (edited < first || edited > last) return;
  if (rule == CostMarks::MarkedClearsOthers) {
    keepMarksExclusive(p1, edited, firstMark);
    return;
  }
  const auto changed = p1.Pole[edited];
  // An edit that left the text as it was must not wipe the other marks. Past this point marking
  // and unmarking act alike, and only the others' current text is set, not their previous text.
  if (changed->poptresc == changed->tresc) return;
  for (int f = first; f <= last; ++f)
    if (f != edited) p1.Pole[f]->tresc = "0";
}

}  // namespace

void page1Change(const Edition& e, CostMarks rule, const Value& a, const Value& b, const Value& Z, const Value& x) {
  if (isPreview()) return;
  const DeclarationPlaces& at = formPlaces(e);
  const auto p1 = page(1);
  // A `b` that is not a number becomes 0.
  const double edited = b.numberOr(0);
  if (!host::FORMULARZZMIANA(a, b, x)) {
    p1->PrzerysujPola(x, b);
    return;
  }
  // The switch runs before the second check, so what it did stays in place even when that check
  // refuses and the handler returns.
  host::ZMIANAFORMULARZNIPPESEL_SS(pageValue(p1), pageFieldOf(at.taxpayerChoice), edited);
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const int purposeField = pageFieldOf(at.purpose);
  if (edited == purposeField) {
    purposeEdited(*p1, purposeField, [&] { return attachOrdZuForPurpose(e); }, [&] { copyPage1IntoFifteenFieldOrdZu(e); });
  } else if (edited == pageFieldOf(at.payerKind)) {
    payerKindEdited(p1, Z, [&] { showPayerFields(e); }, [&] { copyPage1IntoFifteenFieldOrdZu(e); });
  } else {
    keepCostMarks(*p1, rule, static_cast<int>(edited), at.costChoice);
  }
  // The marks are settled before the copies and the redraw, so that the attachment, FormData and
  // the screen all get their final state.
  settleCostMarks(e);
  copyPage1IntoFifteenFieldOrdZu(e);
  copyPageIntoFormData(e, 1);
  p1->PrzerysujPola(x, b);
}

void page2Change(const Edition& e, int, const Value& a, const Value& b, const Value&, const Value& x) {
  if (isPreview()) return;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const auto p2 = page(2);
  // The derived fields come first because settleCostMarks below hands the first row of page 2 to
  // settleMarks, which needs this edit's values.
  applyFieldRules(*p2, kPage2Rules);
  setZeroEntryFlags(*p2, kPage2ZeroRows);
  settleCostMarks(e);
  copyPageIntoFormData(e, 2);
  p2->PrzerysujPola(x, b);
}

void page3Change(const Edition&, int, const Value& a, const Value& b, const Value&, const Value& x) {
  if (isPreview()) return;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  page(3)->PrzerysujPola(x, b);
}

void showPayerFields(const Edition& e) { showPayerFieldsByKind(*page(1), formPlaces(e)); }

void settleCostMarks(const Edition& e) {
  const auto p1 = page(1);
  settleMarks(*p1, formPlaces(e).costChoice, *page(2), page2::kFirstRowFirst, page2::kFirstRowLast);
  // Slot and field numbers are the same here: field 5 goes to slot 5. Page 2's handler relies on
  // this loop, since it copies only its own page itself.
  for (int f = 1; f <= kPage1CopiedFields; ++f) setSlot(static_cast<size_t>(f), p1->Pole[f]->tresc);
}

void afterPagesRead(const Edition& e) {
  host::Host& h = host::current();
  showPayerFields(e);
  const auto p1 = page(1);
  p1->przerysuj = false;
  setZeroEntryFlags(*page(2), kPage2ZeroRows);
  // Only a newly made attachment gets this switch; one that was already there goes straight to the
  // filling below.
  if (attachOrdZuForPurpose(e)) host::ZMIANAFORMULARZNIPPESEL_2PODMIOTY(h.FOrdZu, 0);
  fillOrdZuFromFormData(e);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(pageValue(p1), pageFieldOf(formPlaces(e).taxpayerChoice));
}

void readIntoPages(const Edition& e, const Value& n) {
  // readRecord takes no record number, so it must be set here first. An `n` that is not a number
  // gives 0.
  host::current().TaxslipPracownik = n.numberOr(0);
  readRecord(e);
  for (int p = 1; p <= e.pageCount(); ++p)
    if (e.page(p).fields > 0) copyFormDataIntoPage(e, p);
  // This has to follow the copying, because the payer kind and the purpose are read from the page
  // fields.
  afterPagesRead(e);
}

}  // namespace taxslip::editions::three_page
