// File: editions/common/ordzu.h
//
// The editions' side of the ORD-ZU attachment page (the justification of a
// correction) that the form library attaches into FOrdZu: the copy of the
// identification into it (from the boxes for V25 to V27, from page 1's
// fields for the 15-field attachment of 2012 to 2016), its fill from
// FormData and its change handlers. Attachment field i lies in FormData slot e.ordZuSlotBase + i.
// With no attachment page attached each of them does nothing.
#pragma once

#include "editions/common/edition.h"
#include "host/form/page.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// Copies the payer's and the taxpayer's identification into fields 1 to 10
// of the attachment page (field 10 only when the taxpayer's choice is PESEL;
// fields 11 and 12 untouched), read at the places the edition's e-declaration
// table names (edeclaration_places.h; V25-V27: boxes 1, 8 to 10, 12, 16 to
// 18). A natural-person payer (payer kind 2) has the payer's name split at
// its last blank into fields 3 and 4 (trimmed); a name without an inner blank
// goes whole into field 3, and field 4 is empty.
// Outside the preview the fields then go into FormData and come straight
// back; in the preview only the page is written.
void copyBoxesIntoOrdZu(const Edition& e);

// The 15-field attachment of editions 2012 to 2016, with one open: its payer
// and taxpayer from page 1 (kFifteenFieldOrdZuCopy at the edition's places,
// the payer a natural person when the payer kind reads as 2) and both
// choices by their fixed texts; outside the preview fields 1 to 14 into
// FormData; the attachment's NIP/PESEL switch. Then, outside the preview,
// all its fields back from FormData. Without one nothing changes.
void copyPage1IntoFifteenFieldOrdZu(const Edition& e);
// After an edit of field `b` of the 15-field attachment, outside the
// preview and with one open: its NIP/PESEL switch for `b`, then ordZuChange.
// Answers nothing.
host::Value fifteenFieldOrdZuChange(const Edition& e, const host::Value& b, const host::Value& x);

// FormData[e.ordZuSlotBase + i] becomes the text of attachment field i,
// i = 1 .. fields (also in the preview: the callers test it).
void copyOrdZuIntoFormData(const Edition& e, const host::FORMULARZ& attachment);
// Attachment field i becomes FormData[e.ordZuSlotBase + i], i = 1 .. fields
// (also in the preview).
void fillOrdZuFromFormData(const Edition& e);

// After an edit of attachment field `b`: outside the preview every field goes
// into FormData and the page is redrawn with (x, b). Answers nothing.
host::Value ordZuChange(const Edition& e, const host::Value& b, const host::Value& x);

// The attachment page's change action: runs ordZuChange with the second of
// its three values and nothing as the flag, and answers its result.
host::Value ordZuChangeCallback(const Edition& e);

}  // namespace taxslip::editions
