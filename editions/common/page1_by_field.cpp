// File: editions/common/page1_by_field.cpp
//
// Page-1 rules by field number (page1_by_field.h).
#include "editions/common/page1_by_field.h"

#include "host/form/form_field.h"

namespace taxslip::editions {
namespace {

// Applies page-1 rules to field numbers that the caller passes in, changing field kinds and texts
// without redrawing or storing anything. The mark and amount ranges include both ends, and a range
// whose last number is below its first counts as holding no value. Amounts are tested one by one
// and not summed, so 5 and -5 still count as present.
bool anyNonZero(const host::FORMULARZ& page, int first, int last) {
  for (int f = first; f <= last; ++f)
    if (page.W(f) != 0) return true;
  return false;
}

}  // namespace

void showPayerFieldsByKind(host::FORMULARZ& page1, int kindField, std::span<const int> firmFields, int nameField,
                           int birthField) {
  const bool firm = page1.W(kindField) == 1;
  for (int f : firmFields) page1.Pole[f]->typ = firm ? host::kTypEntry : host::kTypHidden;
  page1.Pole[nameField]->typ = firm ? host::kTypHidden : host::kTypEntry;
  page1.Pole[birthField]->typ = firm ? host::kTypHidden : host::kTypDate;
}

void keepMarksExclusive(host::FORMULARZ& page, int edited, int first, int last) {
  // Clearing a mark leaves the others alone, so all of them may be off until settleMarks runs.
  if (edited < first || edited > last || page.W(edited) <= 0) return;
  for (int f = first; f <= last; ++f) {
    if (f == edited) continue;
    page.Pole[f]->tresc = "0";
    page.Pole[f]->poptresc = "1";
  }
}

void settleMarks(host::FORMULARZ& marks, int first, int last, const host::FORMULARZ& amounts, int amountsFirst,
                 int amountsLast) {
  // Without amounts even a mark the user set is cleared, so this test precedes the one that
  // supplies a default.
  if (!anyNonZero(amounts, amountsFirst, amountsLast)) {
    for (int f = first; f <= last; ++f) marks.Pole[f]->tresc = "0";
    return;
  }
  // An existing mark is kept; only a row with none gets the first.
  if (!anyNonZero(marks, first, last)) marks.Pole[first]->tresc = "1";
}

}  // namespace taxslip::editions
