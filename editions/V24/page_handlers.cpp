// File: editions/V24/page_handlers.cpp
//
// Edition V24's page handlers and page-1 rules, on the by-field rules of
// editions/common and V24's tables (form_tables.h).
#include "editions/V24/page_handlers.h"

#include <memory>

#include "editions/V24/form_tables.h"
#include "editions/common/edeclaration_places.h"
#include "editions/common/open_form.h"
#include "editions/common/ordzu.h"
#include "editions/common/ordzu_copy.h"
#include "editions/common/page1_rules.h"
#include "editions/common/page1_edits.h"
#include "editions/common/field_number_forms/page_field_rules.h"
#include "editions/common/page_handlers.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/ui/tabs.h"
#include "host/vars/host.h"

namespace taxslip::v24 {

namespace {

using editions::ordZuPage;
using editions::page;
using editions::pageFieldOf;
using editions::pageValue;
using editions::selectedTab;

// The attachment attached for a correction (removed otherwise); when the
// form library says one is open, its edits go to V24's ORD-ZU handler.
bool attachOrdZuForPurpose(const Edition& e) {
  if (!host::OBSLUZDOLACZANIEORDZUV3(Value(editions::placeNumber(editions::formPlaces(e).purpose) == 2))) return false;
  // The page may be absent even after the host answers true, so the callback is set only on an
  // attachment that exists; the result stays true either way.
  if (auto attachment = ordZuPage()) attachment->Zmiana = editions::ordZuChangeCallback(e);
  return true;
}

}  // namespace

void page1Change(const Edition& e, int, const Value& a, const Value& b, const Value& Z, const Value& x) {
  const editions::DeclarationPlaces& at = editions::formPlaces(e);
  const auto p1 = page(1);
  editions::paintGreyFields(e);
  if (editions::isPreview()) return;
  // An edited field that is no number counts as 0, which matches no page field because they are
  // numbered from 1.
  const double edited = b.numberOr(0);
  host::ZMIANAFORMULARZNIPPESEL(pageValue(p1), pageFieldOf(at.payerChoice), edited);
  host::ZMIANAFORMULARZNIPPESEL_SS(pageValue(p1), pageFieldOf(at.taxpayerChoice), edited);
  if (!host::FORMULARZZMIANA(a, b, x)) {
    p1->PrzerysujPola(x, b);
    return;
  }
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const int purposeField = pageFieldOf(at.purpose);
  if (edited == purposeField) {
    editions::purposeEdited(*p1, purposeField, [&] { return attachOrdZuForPurpose(e); }, [&] { copyIntoOrdZu(e); });
  }
  // Z is used only in this branch, so the fill can pass it empty: its edited field is the cost
  // choice, which enters neither this branch nor the purpose one.
  if (edited == pageFieldOf(at.payerKind))
    editions::payerKindEdited(p1, Z, [&] { showPayerFields(e); }, [&] { copyIntoOrdZu(e); });
  // Exclusivity comes first, so that settleCostMarks works on marks that already agree with one
  // another.
  editions::keepMarksExclusive(*p1, static_cast<int>(edited), at.costChoice);
  settleCostMarks(e);
  copyIntoOrdZu(e);
  editions::copyPageIntoFormData(e, 1);
  p1->PrzerysujPola(x, b);
}

void page2Change(const Edition& e, int, const Value& a, const Value& b, const Value&, const Value& x) {
  if (editions::isPreview()) return;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const auto p2 = page(2);
  editions::applyFieldRules(*p2, kPage2Rules);
  editions::setZeroEntryFlags(*p2, kPage2ZeroRows);
  // A separate pass, so that the addends are read as the shared rules left them. With 100, 50, 0
  // and 25 in fields 46, 48, 50 and 52, field 53 becomes 175.
  editions::applyFieldRules(*p2, kPage2Sum);
  settleCostMarks(e);
  editions::copyPageIntoFormData(e, 2);
  p2->PrzerysujPola(x, b);
}

void page3Change(const Edition& e, int, const Value& a, const Value& b, const Value&, const Value& x) {
  if (editions::isPreview()) return;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  editions::copyPageIntoFormData(e, 3);
  page(3)->PrzerysujPola(x, b);
}

void showPayerFields(const Edition& e) { editions::showPayerFieldsByKind(*page(1), editions::formPlaces(e)); }

void settleCostMarks(const Edition& e) {
  editions::settleMarks(*page(1), editions::formPlaces(e).costChoice, *page(2), kFirstRowFirst, kFirstRowLast);
  // page2Change itself copies only page 2, so without this copy a mark changed by an edit of
  // amounts would not reach FormData.
  editions::copyPageIntoFormData(e, 1);
}

void copyIntoOrdZu(const Edition& e) {
  if (auto attachment = ordZuPage()) {
    editions::copyPage1IntoOrdZu(*page(1), *attachment, kOrdZuCopy, editions::formPlaces(e));
    // The write must precede the read back below: in the other order the old texts of slots 111 to
    // 122 would replace what was just copied from page 1.
    if (!editions::isPreview()) editions::copyOrdZuIntoFormData(e, *attachment);
  }
  if (!editions::isPreview()) editions::fillOrdZuFromFormData(e);
}

void afterPagesRead(const Edition& e) {
  const editions::DeclarationPlaces& at = editions::formPlaces(e);
  const auto p1 = page(1);
  showPayerFields(e);
  p1->przerysuj = false;
  // Field 0 stands for no edited field, since this call follows a read and not an edit.
  host::ZMIANAFORMULARZNIPPESEL(pageValue(p1), pageFieldOf(at.payerChoice), 0);
  editions::setZeroEntryFlags(*page(2), kPage2ZeroRows);
  attachOrdZuForPurpose(e);
  // Follows the attaching, so that a newly attached page gets its stored texts. copyIntoOrdZu
  // would not do here, as it overwrites attachment fields 1 to 10 from page 1.
  editions::fillOrdZuFromFormData(e);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(pageValue(p1), pageFieldOf(at.taxpayerChoice));
}

}  // namespace taxslip::v24
