// File: editions/common/page1_rules.cpp
//
// Page-1 rules by field number (page1_rules.h).
#include "editions/common/page1_rules.h"

#include "host/form/form_field.h"

namespace taxslip::editions {
namespace {

// Applies page-1 rules at the places an edition states, changing field kinds and texts without
// redrawing or storing anything. A place the edition does not use turns its step into nothing,
// except the payer kind, which is read without that test. The cost marks are taken as consecutive
// fields from the first one's place. Amounts are tested one by one, so 5 and -5 count as present.
bool anyNonZero(const host::FORMULARZ& page, int first, int last) {
  for (int f = first; f <= last; ++f)
    if (page.W(f) != 0) return true;
  return false;
}

void setKind(host::FORMULARZ& page1, const Place& p, int typ) {
  if (isUsed(p)) page1.Pole[pageFieldOf(p)]->typ = typ;
}

}  // namespace

void showPayerFieldsByKind(host::FORMULARZ& page1, const DeclarationPlaces& at) {
  const bool firm = page1.W(pageFieldOf(at.payerKind)) == 1;
  setKind(page1, at.payerFullName, firm ? host::kTypEntry : host::kTypHidden);
  setKind(page1, at.payerRegon, firm ? host::kTypEntry : host::kTypHidden);
  setKind(page1, at.payerName, firm ? host::kTypHidden : host::kTypEntry);
  setKind(page1, at.payerBirthDate, firm ? host::kTypHidden : host::kTypDate);
}

void keepMarksExclusive(host::FORMULARZ& page, int edited, const Place& firstMark) {
  if (!isUsed(firstMark)) return;
  // With the first mark in field 40 the last is 40 + 4 - 1 = 43; an edit of 41 then clears 40, 42
  // and 43.
  const int first = pageFieldOf(firstMark), last = first + kCostMarks - 1;
  if (edited < first || edited > last || page.W(edited) <= 0) return;
  for (int f = first; f <= last; ++f) {
    if (f == edited) continue;
    page.Pole[f]->tresc = "0";
    page.Pole[f]->poptresc = "1";
  }
}

void settleMarks(host::FORMULARZ& marks, const Place& firstMark, const host::FORMULARZ& amounts, int amountsFirst,
                 int amountsLast) {
  if (!isUsed(firstMark)) return;
  const int first = pageFieldOf(firstMark), last = first + kCostMarks - 1;
  // This comes first because marks may stand only beside an amount: with every amount 0 they are
  // all cleared, the user's own included.
  if (!anyNonZero(amounts, amountsFirst, amountsLast)) {
    for (int f = first; f <= last; ++f) marks.Pole[f]->tresc = "0";
    return;
  }
  // Reached only with an amount present; the default is set just when no mark is on, so the user's
  // choice survives.
  if (!anyNonZero(marks, first, last)) marks.Pole[first]->tresc = "1";
}

}  // namespace taxslip::editions
