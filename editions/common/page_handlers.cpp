// File: editions/common/page_handlers.cpp
//
// The page change handlers and the page-1 rules.
#include "editions/common/page_handlers.h"

#include <algorithm>

#include "editions/common/edeclaration_places.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/open_form.h"
#include "editions/common/ordzu.h"
#include "editions/common/page1_rules.h"
#include "editions/common/page1_edits.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/runtime/text.h"
#include "host/ui/tabs.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions {

namespace {

// The box map's field for a place (a place here is always a box).
std::shared_ptr<host::POLEFORMULARZA> boxField(host::FORMMAPA& map, const Place& p) {
  // Cell 0 stands for the box as a whole, so the call without a cell is used for it.
  return p.cell == 0 ? map.WezCPole(p.box) : map.WezCPole(p.box, p.cell);
}

// A value that is no number becomes 0, which matches no field, as fields count from 1.
double fieldNumber(const Value& b) { return b.numberOr(0); }

// Sums the boxes of a padded list (0 ends it).
template <size_t N>
double sumOf(host::FORMMAPA& map, const std::array<int, N>& boxes) {
  double sum = 0;
  for (int box : boxes)
    if (box != 0) sum += map.W(box);
  return sum;
}

// Rules run in table order and write straight into the box map, so a rule that reads another
// rule's target has to stand after it.
void applyRules(std::span<const BoxRule> rules) {
  auto map = boxMap();
  for (const BoxRule& rule : rules) {
    switch (rule.kind) {
      case RuleKind::Difference:
        // The difference is held at zero: 100 against 130 gives 0, not -30, while 130 against 100
        // gives 30.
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
    // One non-zero source is enough, a negative one too. The flag is written either way, so it
    // goes off again once all sources return to 0.
    bool any = false;
    for (int box : row.sources)
      if (box != 0 && map->W(box) != 0) any = true;
    for (int box : row.boxes)
      if (box != 0) map->WezCPole(box)->zerowpis = any;
  }
}

}  // namespace

void boxPage1Change(const Edition& e, int, const Value& a, const Value& b, const Value& Z, const Value& x) {
  const DeclarationPlaces& at = formPlaces(e);
  const auto p1 = page(1);
  // Painted before the preview test, so the grey fields show in the preview as well.
  paintGreyFields(e);
  if (isPreview()) return;
  const double n = fieldNumber(b);
  host::ZMIANAFORMULARZNIPPESEL(pageValue(p1), pageFieldOf(at.payerChoice), n);
  host::ZMIANAFORMULARZNIPPESEL_SS(pageValue(p1), pageFieldOf(at.taxpayerChoice), n);
  // When the library reports no change, the page is only redrawn: no rule runs and nothing is
  // stored, though both identifier switches above have already run.
  if (!host::FORMULARZZMIANA(a, b, x)) {
    p1->PrzerysujPola(x, b);
    return;
  }
  const int purposeField = pageFieldOf(at.purpose);
  if (n == purposeField) {
    if (placeNumber(at.purpose) == 2) host::POWIADOMIENIE(kCorrectionNotice);
    purposeEdited(
        *p1, purposeField,
        [&] {
          // A false answer ends purposeEdited early, so the copy is skipped and the active field
          // is not moved.
          if (!host::OBSLUZDOLACZANIEORDZUV3(Value(placeNumber(at.purpose) == 2))) return false;
          // The change action is set here because the attachment page exists only after the call
          // above.
          if (auto attachment = ordZuPage()) attachment->Zmiana = ordZuChangeCallback(e);
          return true;
        },
        [&] { copyBoxesIntoOrdZu(e); });
  } else if (n == pageFieldOf(at.payerKind)) {
    payerKindEdited(p1, Z, [&] { showPayerNameByKind(e); }, [&] { copyBoxesIntoOrdZu(e); });
  } else {
    // Does nothing unless the edited field is one of the cost marks, so any other field may pass
    // through here.
    keepMarksExclusive(*p1, static_cast<int>(n), at.costChoice);
  }
  // Settles the marks after the exclusive step: if the user has just switched off the only mark
  // while an amount stands, the first mark comes on again.
  keepBox28Consistent(e);
  copyBoxesIntoOrdZu(e);
  copyPageIntoFormData(e, 1);
  p1->PrzerysujPola(x, b);
}

void showPayerNameByKind(const Edition& e) {
  auto map = boxMap();
  const DeclarationPlaces& at = formPlaces(e);
  // Only kind 1 is a firm; an empty kind shows the person's name and birth date.
  const bool firm = host::textToNumber(placeText(at.payerKind)) == 1;
  boxField(*map, at.payerFullName)->typ = firm ? host::kTypEntry : host::kTypHidden;
  boxField(*map, at.payerName)->typ = firm ? host::kTypHidden : host::kTypEntry;
  boxField(*map, at.payerBirthDate)->typ = firm ? host::kTypHidden : host::kTypDate;
}

void paintGreyFields(const Edition& e) {
  const PlaceRun& grey = formPlaces(e).greyFields;
  const auto p1 = page(1);
  // The run is counted from 1, and a count of 0 paints nothing.
  for (int k = 1; k <= grey.count; ++k) p1->Pole[pageFieldOf(nthOf(grey, k))]->kolorTla = host::current().FormSzary;
}

void keepBox28Consistent(const Edition& e) {
  auto map = boxMap();
  const DeclarationPlaces& at = formPlaces(e);
  const int choiceBox = at.costChoice.box;
  bool anyAmount = false;
  // Each amount is tested by itself, so amounts that cancel out still count.
  for (int k = 1; k <= at.costAmounts.count; ++k)
    if (placeNumber(nthOf(at.costAmounts, k)) != 0) anyAmount = true;
  if (!anyAmount) {
    for (int k = 1; k <= kCostMarks; ++k) map->PSub(choiceBox, k, Value("0"));
  } else {
    bool anyMarked = false;
    for (int k = 1; k <= kCostMarks; ++k)
      if (map->WSub(choiceBox, k) != 0) anyMarked = true;
    // Any mark already on is left as it is; the first is only a default.
    if (!anyMarked) map->PSub(choiceBox, 1, Value("1"));
  }
  // Stores page 1 here because callers editing an amounts page store only their own pages.
  copyPageIntoFormData(e, 1);
}

void amountsPageChange(const Edition& e, int n, const Value& a, const Value& b, const Value& Z, const Value& x) {
  if (isPreview()) return;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const PageLayout& layout = e.page(n);
  // The rules come first so that the zero flags, the marks and the stored texts are all based on
  // the recalculated boxes.
  applyRules(layout.rules);
  setZeroEntryFlags(layout.zeroRows);
  keepBox28Consistent(e);
  copyPageIntoFormData(e, n);
  if (layout.alsoStores != 0) copyPageIntoFormData(e, layout.alsoStores);
  page(n)->PrzerysujPola(x, b);
  // Runs the other page's handler with the same values. The tables must not chain pages in a
  // circle, or the handlers could call each other without end.
  if (layout.thenRuns != 0) pageChange(e, layout.thenRuns, a, b, Z, x);
}

void rulesFirstPageChange(const Edition& e, int n, const Value& a, const Value& b, const Value&, const Value& x) {
  if (isPreview()) return;
  const Value field = b;
  // Unlike amountsPageChange, this applies the rules before asking whether anything changed, so
  // the boxes are recalculated even when the handler then stops without storing.
  applyRules(e.page(n).rules);
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  copyPageIntoFormData(e, n);
  page(n)->PrzerysujPola(x, field);
}

Value pageChange(const Edition& e, int n, const Value& a, const Value& b, const Value& Z, const Value& x) {
  // The edition's table decides which handler serves page n, so each page entry reaching this call
  // needs its onChange set.
  e.page(n).onChange(e, n, a, b, Z, x);
  return Value();
}

}  // namespace taxslip::editions
