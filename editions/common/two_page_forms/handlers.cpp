// File: editions/common/two_page_forms/handlers.cpp
//
// The page handlers, ORD-ZU attachment and reading of the two-page forms
// (two_page_forms/handlers.h), on the by-field rules of editions/common.
#include "editions/common/two_page_forms/handlers.h"

#include <memory>

#include "editions/common/edeclaration_places.h"
#include "editions/common/open_form.h"
#include "editions/common/ordzu.h"
#include "editions/common/page1_rules.h"
#include "editions/common/page1_edits.h"
#include "editions/common/two_page_forms/form.h"
#include "host/form/nip_pesel.h"
#include "host/form/ordzu.h"
#include "host/ui/tabs.h"
#include "host/vars/host.h"

namespace taxslip::editions {

namespace {

using host::Value;

// The attachment page's change action: the second of its three values is
// the edited field.
Value ordZuCallback(const Edition& e) {
  const Edition* edition = &e;
  return Value::block([edition](host::Args& args) { return fifteenFieldOrdZuChange(*edition, args[2], Value()); });
}

// The attachment attached for a correction (removed otherwise); answers
// whether the form library says one is open, whose edits then go to
// fifteenFieldOrdZuChange.
bool attachOrdZuForPurpose(const Edition& e) {
  if (!host::OBSLUZDOLACZANIEORDZUV2V2012(Value(placeNumber(formPlaces(e).purpose) == 2))) return false;
  auto attachment = ordZuPage();
  if (attachment) attachment->Zmiana = ordZuCallback(e);
  return attachment != nullptr;
}

// Whether the edit is to be processed, with the taxpayer's NIP/PESEL switch
// (its choice in page-1 field `choiceField`) in the edition's order around
// the change check.
bool checkAndSwitch(const TwoPageRules& rules, int choiceField, host::FORMULARZ& p1, const Value& p1Value,
                    const Value& a, const Value& b, const Value& x) {
  const double edited = b.numberOr(0);
  if (rules.page1SwitchesBeforeCheck) {
    host::ZMIANAFORMULARZNIPPESEL_SS(p1Value, choiceField, edited);
    return host::FORMULARZZMIANA(a, b, x);
  }
  if (!host::FORMULARZZMIANA(a, b, x)) {
    p1.PrzerysujPola(x, b);
    return false;
  }
  host::ZMIANAFORMULARZNIPPESEL_SS(p1Value, choiceField, edited);
  return host::FORMULARZZMIANA(a, b, x);
}

}  // namespace

void twoPagePage1Change(const Edition& e, const TwoPageRules& rules, const Value& a, const Value& b, const Value& Z,
                        const Value& x) {
  if (isPreview()) return;
  const DeclarationPlaces& at = formPlaces(e);
  const auto p1 = page(1);
  if (!checkAndSwitch(rules, pageFieldOf(at.taxpayerChoice), *p1, pageValue(p1), a, b, x)) return;
  const double edited = b.numberOr(0);
  const int purposeField = pageFieldOf(at.purpose);
  if (edited == purposeField) {
    purposeEdited(*p1, purposeField, [&] { return attachOrdZuForPurpose(e); }, [&] { copyPage1IntoFifteenFieldOrdZu(e); });
  }
  if (edited == pageFieldOf(at.payerKind))
    payerKindEdited(p1, Z, [] { twoPageShowPayerFields(); }, [&] { copyPage1IntoFifteenFieldOrdZu(e); });
  applyFieldRules(*p1, rules.page1Rules);
  setZeroEntryFlags(*p1, rules.page1ZeroRows);
  copyPageIntoFormData(e, 1);
  p1->PrzerysujPola(x, b);
}

void twoPagePage2Change(const Edition& e, const TwoPageRules& rules, const Value& a, const Value& b, const Value& x) {
  if (isPreview()) return;
  if (!host::FORMULARZZMIANA(a, b, x)) return;
  const auto p2 = page(2);
  applyFieldRules(*p2, rules.page2Rules);
  setZeroEntryFlags(*p2, rules.page2ZeroRows);
  copyPageIntoFormData(e, 2);
  p2->PrzerysujPola(x, b);
}

void twoPageShowPayerFields() { showPayerFieldsByKind(*page(1), kTwoPagePlaces); }

void twoPageAfterRead(const Edition& e, const TwoPageRules& rules) {
  const auto p1 = page(1);
  twoPageShowPayerFields();
  p1->przerysuj = false;
  setZeroEntryFlags(*p1, rules.page1ReadZeroRows);
  setZeroEntryFlags(*page(2), rules.page2ZeroRows);
  if (attachOrdZuForPurpose(e)) host::ZMIANAFORMULARZNIPPESEL_2PODMIOTY(pageValue(ordZuPage()), 0);
  fillOrdZuFromFormData(e);
  host::UZUPELNIJFORMULARZNIPPESEL_SS(pageValue(p1), pageFieldOf(formPlaces(e).taxpayerChoice));
}

}  // namespace taxslip::editions
