// File: editions/common/stored_form/stored_form.h
//
// The stored form: what has been entered into an employee's PIT-11 kept in
// the memo field TAXSLIP of the employee's record of PRACOW, encoded as the
// edition's storage policy says (stored_form/storage_policy.h): by the form library's
// codec under the form name "PIT11" and the edition's key, or by the
// runtime's value serialisation. What follows is the form library's policy;
// the policy decides what a shorter stored form means, whether slots are
// trimmed and how many writes are read back and compared.
//
//   readRecord      the memo of record TaxslipPracownik into FormData
//   readEmployee    TaxslipPracownik = n, then the memo into FormData and the pages
//   writeForm       FormData into the memo (with the layout mark of
//                   stored_form/stored_layout.h), under a record lock, read back and
//                   compared; retried with one blank more on every slot
//   switchEmployee  the host's employee switch: save, read the other employee
//
// In read-only preview none of them touches the table, FormData or the memo.
#pragma once

#include <cstdint>

#include <string>

#include "editions/common/edition.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// FormData becomes the slots stored for record TaxslipPracownik, exactly
// e.formDataSlots of them, each a text trimmed of blanks at both ends (a slot
// that was no text or began with the character of code 0 is ""). A stored
// form of fewer slots keeps them in place, padded with empty texts, so that
// the next save does not overwrite what was stored (under ReadAsEmpty it is
// another edition's layout, see below); one of more slots is cut to the
// first e.formDataSlots. A record
// number that names no record, an empty memo, another edition's or a damaged
// value, or a runtime error in the decoding gives an empty form. A memo that
// holds something this edition cannot read (damaged; another edition's
// encoding, key or slot layout, stored_form/stored_layout.h) is first set aside
// (stored_form/set_aside.h) and the user is told with NIEPOWODZENIE, naming the employee
// and whether the form is damaged or another edition's.
void readRecord(const Edition& e);

// The employee ("Lis Katarzyna") whose stored form the last readRecord of
// this host could not read and opened empty; "" when that read read what
// was stored, found nothing stored, or was the preview's.
std::string lastUnreadableEmployee();

// TaxslipPracownik = n (a number; anything else counts as 0), reads the memo
// and shows it on the pages and then, for an edition with its own
// e.afterRead, runs that; otherwise on the ORD-ZU page: the payer's name box
// by the payer kind, the NIP/PESEL switches, and the attachment attached when
// box 7 is 2 (removed otherwise) and filled from its slots.
void readEmployee(const Edition& e, const host::Value& n);

// What a save did, for the callers that care (the exported writer answers
// nothing).
struct SaveReport {
  int attempts = 0;   // encoded values handed to the record (at most 11)
  bool saved = false; // a read-back matched what was written
  std::string cause;  // when not saved: why the last attempt stored nothing, for the user
  bool changedElsewhere = false;  // refused: another writer saved the form since this process saw it
  // Refused as a whole, nothing stored and the user's values to stay open:
  // another writer's save (changedElsewhere), the record no longer holding
  // the employee whose form was opened (removed, or another record moved to
  // its number), or an unreadable stored form that could not be set aside.
  bool refused = false;
};

// Writes FormData into the memo of record TaxslipPracownik, unless another
// writer saved that record since this process last read or wrote it: each
// attempt compares, under the record lock, the stored bytes with those this
// process last saw (stored_form/seen_forms.h) and on a difference stores nothing, makes
// no further attempt and tells the user (changedElsewhere). It refuses the
// same way (refused) when the record no longer holds the employee (ID,
// surname, first name) whose form was opened there, or is gone: a record of
// PRACOW removed while the form was open moves the next employee to its
// number; the user is told, naming the employee opened. And when the stored
// form could not be read and could not be set aside when opened, it is set
// aside now, and when that fails again the save is refused with that cause. Every slot of
// FormData that is no text or begins with the character of code 0 becomes ""
// in FormData itself first. Each attempt locks the record (never waiting),
// stores, reads back and unlocks; a read-back that is shorter than the slots
// written, differs in a slot, or decodes to nothing counts as failed, and the
// next attempt has one blank more at the end of every slot (the readers trim
// them away). Ten attempts are compared; after ten failures an eleventh write
// is made without retry (a policy of no compared writes makes one write and
// reads it back only to tell whether it was stored). When no read-back matched (every lock refused, every
// value altered) the user is told with NIEPOWODZENIE that the form of that
// employee could not be saved, and why the last attempt failed (the record
// locked by another user, the table's write refused and its reason, the
// read-back different). A record number that names no record stores
// nothing and tells the user so. Runtime errors of the codec itself are not
// caught (the table is closed all the same).
SaveReport writeForm(const Edition& e);
// How many calls of writeForm in this host saved the form (SaveReport::saved),
// so that a caller can tell whether a step it ran saved one.
uint64_t formsSaved();

// The employee switch: `save` nothing or exactly true saves the open form
// first (any other value does not); then TaxslipPracownik = n, the employee's
// form is read into the pages and the window is titled "PIT-11". In preview n
// is ignored: the preview's refill action FormWypelnijPodglad runs (when set)
// and the window is titled "PIT-11 - podgląd na podstawie e-deklaracji".
void switchEmployee(const Edition& e, const host::Value& n, const host::Value& save);

inline constexpr const char* kWindowTitle = "PIT-11";
inline constexpr const char* kPreviewTitle = "PIT-11 - podgląd na podstawie e-deklaracji";

}  // namespace taxslip::editions
