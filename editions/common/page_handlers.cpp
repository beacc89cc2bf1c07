// File: editions/common/page_handlers.cpp
//
// The page change handlers and the page-1 rules.
#include "editions/common/page_handlers.h"

#include <algorithm>

#include "editions/common/open_form.h"
#include "editions/common/ordzu.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/ui/tabs.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions {

namespace {

// Page-1 fields and boxes the page-1 handler and its rules work with.
constexpr int kGreyFields[] = {4, 5, 6, 7};
constexpr int kPayerChoiceField = 1;     // box 1 cell 1
constexpr int kTaxpayerChoiceField = 17; // box 12 cell 1
constexpr int kPurposeField = 11;        // box 7
constexpr int kPayerKindField = 12;      // box 8
constexpr int kBox28First = 35, kBox28Last = 38;
constexpr int kPurposeBox = 7, kPayerKindBox = 8, kFullNameBox = 9, kPersonBox = 10;
constexpr int kChoiceBox = 28, kChoiceCells = 4;
constexpr int kAmountFirst = 29, kAmountLast = 42;

double fieldNumber(const Value& b) { return b.numberOr(0); }

// Sums the boxes of a padded list (0 ends it).
template <size_t N>
double sumOf(host::FORMMAPA& map, const std::array<int, N>& boxes) {
  double sum = 0;
  for (int box : boxes)
    if (box != 0) sum += map.W(box);
  return sum;
}

void applyRules(std::span<const BoxRule> rules) {
  auto map = boxMap();
  for (const BoxRule& rule : rules) {
    switch (rule.kind) {
      case RuleKind::Difference:
        map->P(rule.target, std::max(sumOf(*map, rule.plus) - sumOf(*map, rule.minus), 0.0));
        break;
      case RuleKind::Sum:
        map->P(rule.target, sumOf(*map, rule.plus));
        break;
      case RuleKind::Limit:
        map->ogr(rule.target, rule.limit);
        break;
    }
  }
}

void setZeroEntryFlags(std::span<const ZeroRow> rows) {
  auto map = boxMap();
  for (const ZeroRow& row : rows) {
    bool any = false;
    for (int box : row.sources)
      if (box != 0 && map->W(box) != 0) any = true;
    for (int box : row.boxes)
      if (box != 0) map->WezCPole(box)->zerowpis = any;
  }
}

}  // namespace

void boxPage1Change(const Edition& e, int, const Value& a, const Value& b, const Value& Z, const Value& x) {
  host::Host& h = host::current();
  const auto p1 = page(1);
  for (int f : kGreyFields) p1->Pole[f]->kolorTla = h.FormSzary;
  if (isPreview()) return;
  const double n = fieldNumber(b);
  host::ZMIANAFORMULARZNIPPESEL(pageValue(p1), kPayerChoiceField, n);
  host::ZMIANAFORMULARZNIPPESEL_SS(pageValue(p1), kTaxpayerChoiceField, n);
  if (!host::FORMULARZZMIANA(a, b, x)) {
    p1->PrzerysujPola(x, b);
    return;
  }
  auto map = boxMap();
  if (n == kPurposeField) {
    if (map->W(kPurposeBox) == 2) host::POWIADOMIENIE(kCorrectionNotice);
    p1->aktPoleP = p1->aktPole;
    if (host::OBSLUZDOLACZANIEORDZUV3(Value(map->W(kPurposeBox) == 2))) {
      if (auto attachment = ordZuPage()) attachment->Zmiana = ordZuChangeCallback(e);
      copyBoxesIntoOrdZu(e);
      p1->aktPole = kPurposeField;
      p1->aktPoleP = p1->aktPole;
    }
  } else if (n == kPayerKindField) {
    showPayerNameByKind(e);
    host::POKAZ(pageValue(p1), Z, selectedTab(Z), true);
    p1->przerysuj = false;
    p1->przerysuj = true;
    copyBoxesIntoOrdZu(e);
  } else if (n >= kBox28First && n <= kBox28Last && p1->W(n) > 0) {
    for (int f = kBox28First; f <= kBox28Last; ++f) {
      if (f == n) continue;
      p1->Pole[f]->tresc = "0";
      p1->Pole[f]->poptresc = "1";
    }
  }
  keepBox28Consistent(e);
  copyBoxesIntoOrdZu(e);
  copyPageIntoFormData(e, 1);
  p1->PrzerysujPola(x, b);
}

void showPayerNameByKind(const Edition&) {
  auto map = boxMap();
  const bool firm = host::textToNumber(map->T(kPayerKindBox)) == 1;
  map->WezCPole(kFullNameBox)->typ = firm ? host::kTypEntry : host::kTypHidden;
  map->WezCPole(kPersonBox, 1)->typ = firm ? host::kTypHidden : host::kTypEntry;
  map->WezCPole(kPersonBox, 2)->typ = firm ? host::kTypHidden : host::kTypDate;
}

void keepBox28Consistent(const Edition& e) {
  auto map = boxMap();
  bool anyAmount = false;
  for (int box = kAmountFirst; box <= kAmountLast; ++box)
    if (map->W(box) != 0) anyAmount = true;
  if (!anyAmount) {
    for (int k = 1; k <= kChoiceCells; ++k) map->PSub(kChoiceBox, k, Value("0"));
  } else {
    bool anyMarked = false;
    for (int k = 1; k <= kChoiceCells; ++k)
      if (map->WSub(kChoiceBox, k) != 0) anyMarked = true;
    if (!anyMarked) map->PSub(kChoiceBox, 1, Value("1"));
  }
  copyPageIntoFormData(e, 1);
}

void amountsPageChange(const Edition& e, int n, const Value& a, const Value& b, const Value& Z, const Value& x) {
  if (isPreview()) return;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const PageLayout& layout = e.page(n);
  applyRules(layout.rules);
  setZeroEntryFlags(layout.zeroRows);
  keepBox28Consistent(e);
  copyPageIntoFormData(e, n);
  if (layout.alsoStores != 0) copyPageIntoFormData(e, layout.alsoStores);
  page(n)->PrzerysujPola(x, b);
  if (layout.thenRuns != 0) pageChange(e, layout.thenRuns, a, b, Z, x);
}

void rulesFirstPageChange(const Edition& e, int n, const Value& a, const Value& b, const Value&, const Value& x) {
  if (isPreview()) return;
  const Value field = b;
  applyRules(e.page(n).rules);
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  copyPageIntoFormData(e, n);
  page(n)->PrzerysujPola(x, field);
}

Value pageChange(const Edition& e, int n, const Value& a, const Value& b, const Value& Z, const Value& x) {
  e.page(n).onChange(e, n, a, b, Z, x);
  return Value();
}

}  // namespace taxslip::editions
