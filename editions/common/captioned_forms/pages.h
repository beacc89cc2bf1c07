// File: editions/common/captioned_forms/pages.h
//
// The two pages of editions 2009 and 2011 (captioned_forms/form.h) and what keeps them
// and FormData consistent: the stored form shown in the pages, the payer
// block switched by the payer kind, the zero display of page 2, the change
// handlers of both pages, and the ORD-ZU attachment page (attached for a
// correction) with its copy from page 1, its fill from FormData and its
// change handler. Pages are F[1] and F[2], the attachment FOrdZu.
//
// The handlers take (a, b, Z, x): `a` the first value of the form library's
// change notification, handed to FORMULARZZMIANA; `b` the edited field; `Z`
// the tab group; `x` an optional flag handed on (the fill passes true). In
// read-only preview they change nothing. Each answers nothing.
#pragma once

#include "editions/common/captioned_forms/form.h"
#include "host/form/page.h"
#include "host/runtime/value.h"

namespace taxslip::editions::captioned {

using host::Value;

// FormData (as the reader left it) into the fields of both pages; the
// captions of page 1 whatever the slots held; the payer block by the payer
// kind; the zero display of page 2; the ORD-ZU attachment attached when the
// purpose reads as 2 (removed otherwise) and filled from its slots.
void showFormData(const CaptionedForm& f);

// The display kinds of the payer block: the firm's when the payer kind reads
// as 1, a natural person's for any other value (empty included).
void showPayerBlock(const CaptionedForm& f, host::FORMULARZ& page1);

// Page 1 into FormData by the edition's slots; page 2 into slots 51 to 99.
void storePage1(const CaptionedForm& f, const host::FORMULARZ& page1);
void storePage2(const host::FORMULARZ& page2);

// Page 1: an edit of the purpose attaches (2) or removes the attachment and,
// once attached, copies the payer into it; an edit of the payer kind switches
// the payer block and copies the payer again; then page 1 goes into FormData
// and is redrawn.
void page1Change(const CaptionedForm& f, const Value& a, const Value& b, const Value& Z, const Value& x);
// Page 2: every derived amount and zero-display flag afresh, then page 2 into
// FormData, then a redraw.
void page2Change(const Value& a, const Value& b, const Value& x);

// The payer's NIP and identification from page 1 into attachment fields 1
// and 3 to 6 and their slots (a natural person, kind 2: the name split at its
// last blank, the birth date, the PESEL; any other kind: the full name twice,
// nothing, the REGON), then the attachment filled from FormData. Nothing
// without an attachment page.
void copyPayerIntoOrdZu(const CaptionedForm& f);
// Attachment fields 1 to 15 from their slots; nothing without an attachment.
void fillOrdZu();
// All fifteen attachment fields into their slots; nothing without an attachment.
void storeOrdZuFields();
// After an edit of attachment field `b`: all fifteen fields into their slots,
// then a redraw with (x, b). Nothing in preview or without an attachment.
Value ordZuChange(const Value& b, const Value& x);
// The attachment page's change action (three values): ordZuChange with the
// second and nothing.
Value ordZuChangeAction();

}  // namespace taxslip::editions::captioned
