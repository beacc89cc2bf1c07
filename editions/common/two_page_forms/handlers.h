// File: editions/common/two_page_forms/handlers.h
//
// What keeps the two-page forms of 2012, 2013 and 2015A consistent, by field
// number at the edition's places (two_page_forms/form.h holds the places they
// share and the tables each edition hands, `TwoPageRules`): the change
// handlers of both pages, the payer's fields shown by the payer kind, the
// ORD-ZU attachment (generation V2V2012) attached for a correction, and what
// the reading of a stored form brings up to date once the pages hold it.
//
// The handlers take (edition, rules, a, b, Z, x) as the host calls
// ZMIANAPIT11<n><label>: `a` handed to the change check FORMULARZZMIANA,
// `b` the edited field, `Z` the tab group (page 1 shows itself again on it
// after a payer-kind edit), `x` the fill's flag (true when the fill calls).
// Each returns at once in read-only preview.
#pragma once

#include <span>

#include "editions/common/edition.h"
#include "editions/common/two_page_forms/form.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// Page 1: the change check and the taxpayer's NIP/PESEL switch (field 20)
// in the edition's order; field 4 attaches the ORD-ZU attachment for a
// correction (its edits then go to fifteenFieldOrdZuChange) and copies
// page 1 into it (copyPage1IntoFifteenFieldOrdZu, ordzu.h); field 5 shows
// the payer's fields again and copies it; then the page's rules and
// zero-entry flags, the page into FormData and the redraw.
void twoPagePage1Change(const Edition& e, const TwoPageRules& rules, const host::Value& a, const host::Value& b,
                        const host::Value& Z, const host::Value& x);
// Page 2: the change check (a refusal returns without a redraw), the
// page's rules and zero-entry flags, the page into FormData, the redraw.
void twoPagePage2Change(const Edition& e, const TwoPageRules& rules, const host::Value& a, const host::Value& b,
                        const host::Value& x);

// Payer kind (field 5) reading as 1: the firm's fields 6 and 7 shown, 8 and
// 9 hidden; anything else, empty included: the name 8 shown and the birth
// date 9 a date field. At the places every two-page form shares
// (kTwoPagePlaces); redraws nothing.
void twoPageShowPayerFields();

// After the pages got FormData's texts on reading a stored form: the payer's
// fields by kind, the zero-entry flags of the reading, the attachment
// attached for a correction (field 4 reads as 2) or removed, with its change
// handler and NIP/PESEL switch when attached, filled from its slots, and
// the taxpayer's NIP/PESEL choice completed. Recomputes no rule.
void twoPageAfterRead(const Edition& e, const TwoPageRules& rules);

// The handlers as an edition's page callbacks and reading step, for the
// edition's rules `R`: `&twoPagePage1<e2013::kTwoPageRules>`.
template <const TwoPageRules& R>
void twoPagePage1(const Edition& e, int, const host::Value& a, const host::Value& b, const host::Value& Z,
                  const host::Value& x) {
  twoPagePage1Change(e, R, a, b, Z, x);
}
template <const TwoPageRules& R>
void twoPagePage2(const Edition& e, int, const host::Value& a, const host::Value& b, const host::Value&,
                  const host::Value& x) {
  twoPagePage2Change(e, R, a, b, x);
}
template <const TwoPageRules& R>
void twoPageRead(const Edition& e) {
  twoPageAfterRead(e, R);
}

}  // namespace taxslip::editions
