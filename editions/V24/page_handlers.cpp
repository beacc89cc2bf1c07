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
#include "editions/common/ordzu_by_field.h"
#include "editions/common/page1_by_field.h"
#include "editions/common/page1_edits.h"
#include "editions/common/page_field_rules.h"
#include "editions/common/page_handlers.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/ui/tabs.h"
#include "host/vars/host.h"

namespace taxslip::v24 {

namespace {

using editions::ordZuPage;
using editions::page;
using editions::pageValue;
using editions::selectedTab;

// The attachment attached for a correction (removed otherwise); when the
// form library says one is open, its edits go to V24's ORD-ZU handler.
bool attachOrdZuForPurpose(const Edition& e, const host::FORMULARZ& p1) {
  if (!host::OBSLUZDOLACZANIEORDZUV3(Value(p1.W(page1::kPurpose) == 2))) return false;
  if (auto attachment = ordZuPage()) attachment->Zmiana = editions::ordZuChangeCallback(e);
  return true;
}

}  // namespace

void page1Change(const Edition& e, int, const Value& a, const Value& b, const Value& Z, const Value& x) {
  const auto p1 = page(1);
  editions::paintGreyFields(e);
  if (editions::isPreview()) return;
  const double edited = b.numberOr(0);
  host::ZMIANAFORMULARZNIPPESEL(pageValue(p1), page1::kPayerChoice, edited);
  host::ZMIANAFORMULARZNIPPESEL_SS(pageValue(p1), page1::kTaxpayerChoice, edited);
  if (!host::FORMULARZZMIANA(a, b, x)) {
    p1->PrzerysujPola(x, b);
    return;
  }
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  if (edited == page1::kPurpose) {
    editions::purposeEdited(*p1, page1::kPurpose, [&] { return attachOrdZuForPurpose(e, *p1); },
                            [&] { copyIntoOrdZu(e); });
  }
  if (edited == page1::kPayerKind)
    editions::payerKindEdited(p1, Z, [&] { showPayerFields(e); }, [&] { copyIntoOrdZu(e); });
  editions::keepMarksExclusive(*p1, static_cast<int>(edited), page1::kCostFirst, page1::kCostLast);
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

void showPayerFields(const Edition&) {
  editions::showPayerFieldsByKind(*page(1), page1::kPayerKind, page1::kFirmFields, page1::kPayerName,
                                  page1::kPayerBirth);
}

void settleCostMarks(const Edition& e) {
  editions::settleMarks(*page(1), page1::kCostFirst, page1::kCostLast, *page(2), kFirstRowFirst, kFirstRowLast);
  editions::copyPageIntoFormData(e, 1);
}

void copyIntoOrdZu(const Edition& e) {
  if (auto attachment = ordZuPage()) {
    editions::copyPage1IntoOrdZu(*page(1), *attachment, kOrdZuCopy, editions::formPlaces(e));
    if (!editions::isPreview()) editions::copyOrdZuIntoFormData(e, *attachment);
  }
  if (!editions::isPreview()) editions::fillOrdZuFromFormData(e);
}

void afterPagesRead(const Edition& e) {
  const auto p1 = page(1);
  showPayerFields(e);
  p1->przerysuj = false;
  host::ZMIANAFORMULARZNIPPESEL(pageValue(p1), page1::kPayerChoice, 0);
  editions::setZeroEntryFlags(*page(2), kPage2ZeroRows);
  attachOrdZuForPurpose(e, *p1);
  editions::fillOrdZuFromFormData(e);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(pageValue(p1), page1::kTaxpayerChoice);
}

}  // namespace taxslip::v24
