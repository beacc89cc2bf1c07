// File: editions/common/stored_form/stored_layout.h
//
// Telling a serialised stored form of another edition's slot layout from one
// of this edition's. The value serialisation carries no mark of the edition
// that wrote it, and the editions of one slot count read each other's forms
// slot by slot; so a form is taken for another layout's only on evidence:
//
// - The layout mark. The writers of the editions of 151 slots (2012 to 2016)
//   store one slot more after the form's last: "układ PIT-11 LAYOUT, wersja
//   LABEL", the layout of its slots and the edition that wrote it. Every
//   reader cuts a stored form to its own slot count, so the mark never
//   reaches a page; the readers of these editions compare it with their own
//   layout, and those of 2009 and 2011, which have no layout of 151 slots,
//   take every marked form for another layout's. Editions of one layout (2013
//   and 2015A, 2015B and 2016) read each other's forms as their own.
// - The slots' texts, for a form without the mark (stored before the marks,
//   or by the editions of 150 slots, 2009 and 2011, which cannot mark theirs:
//   a longer form would be read slot by slot by the editions of 151): a slot
//   holding what this edition's writer never leaves there, a text that is no
//   number where it keeps an amount, a text other than its caption where it
//   keeps a caption, a text other than a number of at most two digits where
//   it keeps a choice of a page after page 1. The editions of 151 slots also
//   check the slots of page 1's places (edeclaration_places.h): a text with
//   letters, or no date in a spelling the fill or typing leaves, where it
//   keeps a date; a text without a digit where it keeps a NIP or a PESEL; a
//   text other than a number of at most two digits where it keeps a choice.
//   Where every edition of a layout keeps its fields in the same slots
//   (2012; 2013 and 2015A), they also take any text in a slot that no field
//   of theirs lies in (outside every page's slot ranges and the ORD-ZU
//   attachment's), which the writers of the layout leave empty or blank:
//   2012 and 2013 keep page 1's places in the same slots and amounts where
//   the other keeps amounts, but each keeps fields where the other has none.
//   Nothing else counts: an empty or blank slot, a year, a NIP or PESEL as
//   PRACOW or FIRMA hold it ("PL 123-456-32-18", a PESEL of any length) or
//   any text a user may type into a text box is no evidence, and a form with
//   the mark of the edition's own layout is never checked.
// - The length: a form of fewer slots than the editions of 151 read (as the
//   editions of 150 store) is another layout's for them (ReadAsEmpty).
//
// The editions of 150 slots read a longer form without the mark as their
// own, cut after slot 150, unchecked, and keep of it only what their own
// writer leaves in the slots they check (fitToOwnLayout), so that their save
// of it is read as theirs again.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "host/runtime/value.h"

namespace taxslip::editions {

struct Edition;

// What a checked slot holds as the edition's writer leaves it (an empty text
// aside, which every slot may hold):
//   Amount      a number as an amount field holds it
//   Caption     exactly the check's caption (blanks at either end aside)
//   Date        a date as the fill or typing spells it (DDMMYYYY, DD-MM-YYYY,
//               YYYY-MM-DD; "00000000" for none)
//   Identifier  a NIP or a PESEL: a text with a digit
//   Choice      a number of at most two digits ("1", "2", "0")
//   Unused      nothing: a slot that no field of the edition lies in
enum class SlotKind { Amount, Caption, Date, Identifier, Choice, Unused };

// Slots firstSlot..lastSlot (1-based, as FormData's) hold what `kind` says.
struct SlotCheck {
  int firstSlot, lastSlot;
  SlotKind kind;
  std::string_view caption = {};
};

// What tells an edition's stored forms from another layout's.
struct StoredLayout {
  // The layout's name in the mark ("2013"), shared by the editions that read
  // each other's forms; "" for an edition that marks nothing and reads
  // longer forms without a mark as its own. An edition with a name also
  // checks the slots of its places (see above).
  std::string_view name;
  // The slots checked besides the places': amounts, captions, choices of
  // the pages after page 1.
  std::span<const SlotCheck> checks;
  // True: every edition of the layout keeps its fields in the same slots, so
  // a slot where no field of the edition lies is empty in every form of the
  // layout, and a text there is checked as another layout's (an edition with
  // a name only). False where the editions of the layout keep some fields
  // apart (2015B and 2016: the ORD-ZU attachment one slot apart).
  bool unusedSlotsEmpty = false;
};

// The bytes to store for the slots of the open form: encoded by the
// edition's policy, with the layout mark after the last slot when the
// edition marks its forms and there are at least e.formDataSlots of them.
std::string encodeStoredForm(const Edition& e, const host::Array& slots);

// Why `stored`, a decoded stored form, holds another edition's layout, for
// the user ("zapisała go wersja 2015A, o innym układzie pól"); "" when e
// reads it as its own.
std::string otherLayoutReason(const Edition& e, const host::Array& stored);

// `stored`, a decoded stored form that e reads as its own, with what e's
// writer never leaves in a slot it checks replaced by what it does: its
// caption in a caption slot, "" in any other. This changes only a form that
// was read without its slots checked, a longer form without the mark read by
// an edition that marks nothing (2009 and 2011 reading one of 2012 to 2016):
// their pages show their captions and no name in an amount box, and the
// save stores what the pages show.
void fitToOwnLayout(const Edition& e, host::Array& stored);

}  // namespace taxslip::editions
