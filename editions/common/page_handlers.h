// File: editions/common/page_handlers.h
//
// What keeps the pages consistent while the user edits them: the change
// handlers the pages of an edition name, the rule that shows the payer's full name (box
// 9) or name and birth date (box 10) by the payer kind (box 8), and the rule
// that keeps the four-cell choice of box 28 consistent with boxes 29 to 42.
//
// The handlers take (a, b, Z, x): `a` the first value of the form library's
// change notification, handed to FORMULARZZMIANA; `b` the changed field of the
// page; `Z` the window's tab group; `x` an optional flag handed on (the fill
// passes true). Each returns at once in read-only preview (page 1 greys its
// fields 4 to 7 first), asks FORMULARZZMIANA(a, b, x) whether the change is
// to be processed, recomputes what depends on the page, copies the page into
// FormData and redraws it. A handler answers nothing.
#pragma once

#include "editions/common/edition.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

using host::Value;

// The page handlers of an edition with a box map; each is a PageChangeHandler
// that a PageLayout names as its onChange.
//
// Page 1 through the box map: the NIP/PESEL switches, the purpose (box 7:
// the correction notice and the ORD-ZU attachment), the payer kind (box 8)
// and the four exclusive cells of box 28.
void boxPage1Change(const Edition& e, int page, const Value& a, const Value& b, const Value& Z, const Value& x);
// An amounts page: runs the page's rules and zero-entry rows, keeps box 28
// consistent, stores the page (and the page's alsoStores) and redraws it;
// then runs the handler of the page's thenRuns.
void amountsPageChange(const Edition& e, int page, const Value& a, const Value& b, const Value& Z, const Value& x);
// Runs the page's rules before it asks FORMULARZZMIANA, so a refused change
// leaves the recomputed boxes on the page but not in FormData; then stores
// and redraws the page.
void rulesFirstPageChange(const Edition& e, int page, const Value& a, const Value& b, const Value& Z,
                          const Value& x);
// The handler of page n (1 .. e.pageCount()); answers nothing.
Value pageChange(const Edition& e, int n, const Value& a, const Value& b, const Value& Z, const Value& x);

// Box 8 whose text reads as the number 1: box 9 shown (typ 0), both cells of
// box 10 hidden (-2); any other value, an empty box included: box 9 hidden,
// box 10 cell 1 shown and cell 2 a date field (4). Sets the kinds only.
void showPayerNameByKind(const Edition& e);

// Shows page 1's grey fields (those of the edition's places) grey.
void paintGreyFields(const Edition& e);

// No amount in the places' cost amounts (boxes 29 to 42 of V25 to V27): all
// four cost-choice cells (box 28) become "0"; an amount while no cell is
// marked: cell 1 becomes "1". Then page 1 goes into FormData.
void keepBox28Consistent(const Edition& e);

// The notice shown whenever box 7 is set to 2 (a correction).
inline constexpr const char* kCorrectionNotice =
    "W przypadku składania korekty proszę upewnić się, że numer informacji wykazany w pozycji 5 odpowiada "
    "numerowi informacji korygowanej deklaracji.";

}  // namespace taxslip::editions
