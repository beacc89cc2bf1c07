// File: editions/V24/page_handlers.h
//
// What keeps edition V24's three pages consistent, by field number (the
// edition has no box map): the change handlers of pages 1 to 3, the payer's
// fields shown by the payer kind, the cost marks kept in line with the first
// row of amounts, the ORD-ZU attachment's copy of page 1, and what the
// reading of a stored form brings up to date once the pages hold it.
//
// The handlers take (edition, page, a, b, Z, x) as the host calls
// ZMIANAPIT11<n>V24: `a` handed to the change check FORMULARZZMIANA, `b` the
// edited field, `Z` the tab group (page 1 shows itself again on it after a
// payer-kind edit), `x` the fill's flag (true when the fill calls). Each
// returns at once in read-only preview (page 1 greys its fields 4 to 7
// first), recomputes whatever depends on its page after every processed
// edit, copies the page into FormData and redraws it.
#pragma once

#include "editions/common/edition.h"
#include "host/runtime/value.h"

namespace taxslip::v24 {

using editions::Edition;
using host::Value;

// Page 1: the NIP/PESEL switches of fields 1 and 27 before the change check
// (asked twice: a refusal at the first redraws, at the second does not);
// field 10 attaches or removes the ORD-ZU attachment, field 11 shows the
// payer's fields again; the cost marks stay exclusive and follow page 2;
// then the attachment copy, FormData and the redraw.
void page1Change(const Edition& e, int page, const Value& a, const Value& b, const Value& Z, const Value& x);
// Page 2: its derived fields and zero-entry flags, the sum 53, the cost
// marks of page 1; pages 1 and 2 into FormData.
void page2Change(const Edition& e, int page, const Value& a, const Value& b, const Value& Z, const Value& x);
// Page 3: no formula; the page into FormData.
void page3Change(const Edition& e, int page, const Value& a, const Value& b, const Value& Z, const Value& x);

// Payer kind (page-1 field 11) 1: the firm's fields 12 and 13 shown, 14 and
// 15 hidden; anything else: the name 14 shown and the birth date 15 a date
// field. Redraws nothing.
void showPayerFields(const Edition& e);

// The cost marks 46 to 49 against page-2 fields 1 to 7 (no amount: all "0";
// an amount and no mark: 46 marked); then page 1 into FormData.
void settleCostMarks(const Edition& e);

// With an attachment open: its fields 1 to 10 from page 1 (the payer a
// natural person when field 11 reads as 2), then, outside the preview, its
// twelve fields into FormData and back. Without one nothing changes.
void copyIntoOrdZu(const Edition& e);

// After the pages got FormData's texts on reading a stored form: the payer's
// fields by kind, the payer's NIP/PESEL switch, the zero-entry flags of page
// 2, the attachment attached for a correction (field 10 reads as 2) or
// removed, and filled from its slots, and the taxpayer's NIP/PESEL choice
// completed. Recomputes no formula and redraws nothing.
void afterPagesRead(const Edition& e);

}  // namespace taxslip::v24
