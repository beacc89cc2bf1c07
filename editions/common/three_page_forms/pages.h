// File: editions/common/three_page_forms/pages.h
//
// What keeps the three pages of editions 2015B and 2016 consistent, one
// body for both (tables in three_page_forms/form.h, the ORD-ZU slots in the
// edition's Edition value): the page change handlers, the payer's fields by
// payer kind, the cost marks after page 2, the ORD-ZU attachment attached
// for a correction (its copy of page 1 and change handler those of the
// 15-field attachment, ordzu.h), and the loading of the stored form into
// the pages.
//
// The handlers take (edition, page, a, b, Z, x) as the host calls
// ZMIANAPIT11<n><label>: `a` handed to the change check FORMULARZZMIANA, `b`
// the edited field, `Z` the tab group, `x` the fill's flag. Each returns at
// once in read-only preview.
#pragma once

#include "editions/common/edition.h"
#include "host/runtime/value.h"

namespace taxslip::editions::three_page {

using host::Value;

// How an edit of one of the four cost marks treats the other three:
//   MarkedClearsOthers  (2016) when the edited mark is now marked, each other
//                       gets "0" and the previous text "1";
//   ChangeClearsOthers  (2015B) when the edited mark's text changed at all
//                       (marked or unmarked), each other gets "0".
enum class CostMarks { MarkedClearsOthers, ChangeClearsOthers };

// Page 1: the change check, the taxpayer's NIP/PESEL switch, the check again
// (a refusal at the first redraws, at the second does not); the purpose
// field attaches or removes the ORD-ZU attachment, the payer kind shows the
// payer's fields again; the cost marks by `rule` and after page 2; then the
// attachment copy, FormData and the redraw.
void page1Change(const Edition& e, CostMarks rule, const Value& a, const Value& b, const Value& Z, const Value& x);
template <CostMarks Rule>
void page1ChangeBy(const Edition& e, int, const Value& a, const Value& b, const Value& Z, const Value& x) {
  page1Change(e, Rule, a, b, Z, x);
}
// Page 2: its derived fields, limits and zero-entry flags, the cost marks of
// page 1 (and page 1 into FormData), page 2 into FormData, the redraw.
void page2Change(const Edition& e, int page, const Value& a, const Value& b, const Value& Z, const Value& x);
// Page 3: the change check and the redraw (no fields, no slots).
void page3Change(const Edition& e, int page, const Value& a, const Value& b, const Value& Z, const Value& x);

// Payer kind 1: the firm's fields 6 and 7 shown, 8 and 9 hidden; anything
// else: the name 8 shown and the birth date 9 a date field.
void showPayerFields(const Edition& e);
// The cost marks against page-2 fields 1 to 7; then page-1 fields 1 to 43
// into FormData.
void settleCostMarks(const Edition& e);

// What the loader does once the pages show FormData: the payer's fields by
// kind, the zero-entry flags of page 2, the attachment attached for a
// correction (its change action set when new) and filled, the taxpayer's
// NIP/PESEL choice completed. Stores nothing.
void afterPagesRead(const Edition& e);
// The loader whole: TaxslipPracownik = n, the stored form read, the pages
// shown from FormData, then afterPagesRead.
void readIntoPages(const Edition& e, const Value& n);

}  // namespace taxslip::editions::three_page
