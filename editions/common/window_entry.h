// File: editions/common/window_entry.h
//
// The window entry of an edition: chooses the employee, has the form library
// check and prepare the form, builds or keeps the form window and its tab
// group, makes the pages and the box map anew, installs the callbacks of the
// window, the host's form buttons, the save and the employee switch, and
// reads the employee's stored form into the pages.
#pragma once

#include "editions/common/edition.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// Arguments: (parent window: GOkno when nothing; accounting month: not used;
// record number in PRACOW: 0 when nothing, below 1 the first employee
// employed in RokKsiegowy, or 1 for an edition that does not search for one
// (e.searchesFirstEmployee); read-only preview flag). Answers true when the
// form is open and filled. A host button whose action the edition lacks
// (an empty entry name: no printing) is left as it is. A window the form
// library keeps is used again only when its tab group has a tab per page of
// the edition; otherwise it is closed (without saving: its actions are gone
// by then) and a new one made.
//
// False when the form library refuses: its check (TaxslipPracownik and
// FormTylkoPodglad are then put back as they were, so a form still open
// keeps saving into its own employee's record), the initialisation of a new
// window or the showing of the window. A refusal after the check leaves no
// window, tab group or callback behind: the window is destroyed and
// OknoFormularza, ZFormularz and FOrdZu hold nothing.
bool openFormWindow(const Edition& e, host::Args& args);

// The record number of the first employee of PRACOW (in the order the table
// stands after opening) engaged on or before the last day of RokKsiegowy and
// not gone before its first day; `fallback` when nobody qualifies.
double firstEmployeeOfYear(double fallback);

}  // namespace taxslip::editions
