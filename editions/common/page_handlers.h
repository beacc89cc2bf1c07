// File: editions/common/page_handlers.h
//
// What keeps the pages consistent while the user edits them: the change
// handlers of pages 1 to 4, the rule that shows the payer's full name (box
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

void page1Change(const Edition& e, const Value& a, const Value& b, const Value& Z, const Value& x);
// Runs the page-2 rules and zero-entry rows, keeps box 28 consistent, stores
// page 2 (and page 3 when e.page2CopiesPage3) and redraws page 2; then runs
// the page-3 handler when e.page2RunsPage3Handler.
void page2Change(const Edition& e, const Value& a, const Value& b, const Value& Z, const Value& x);
// Runs the page-3 rules before it asks FORMULARZZMIANA, so a refused change
// leaves the recomputed boxes on the page but not in FormData.
void page3Change(const Edition& e, const Value& a, const Value& b, const Value& Z, const Value& x);
void page4Change(const Edition& e, const Value& a, const Value& b, const Value& Z, const Value& x);
// The handler of page n (1..4); answers nothing.
Value pageChange(const Edition& e, int n, const Value& a, const Value& b, const Value& Z, const Value& x);

// Box 8 whose text reads as the number 1: box 9 shown (typ 0), both cells of
// box 10 hidden (-2); any other value, an empty box included: box 9 hidden,
// box 10 cell 1 shown and cell 2 a date field (4). Sets the kinds only.
void showPayerNameByKind(const Edition& e);

// No amount in boxes 29 to 42: all four cells of box 28 become "0"; an amount
// while no cell is marked: cell 1 becomes "1". Then page 1 goes into FormData.
void keepBox28Consistent(const Edition& e);

// The notice shown whenever box 7 is set to 2 (a correction).
inline constexpr const char* kCorrectionNotice =
    "W przypadku składania korekty proszę upewnić się, że numer informacji wykazany w pozycji 5 odpowiada "
    "numerowi informacji korygowanej deklaracji.";

}  // namespace taxslip::editions
