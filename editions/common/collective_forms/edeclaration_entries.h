// File: editions/common/collective_forms/edeclaration_entries.h
//
// The actions behind the e-declaration button of an open form: the button
// pops up a menu with the declaration for the open employee and the
// collective one for many (editions with collective declarations), or makes
// the single declaration at once (the others); the entries that create and
// activate the declaration (every edition that writes e-declarations; V27's
// entries only tell the user that its schemas are not available yet). Each edition exports
// these under its own names (URUCHOMPIT11<label>ED, ...EDDLAJEDNEGO,
// ...EDDLAWIELU).
#pragma once

#include <functional>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/edition.h"
#include "host/runtime/object.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// Pops up the menu "Dla tego pracownika", "Zbiorcza e-deklaracja dla wielu"
// at `button` (a FormButton: in its owner at its position scaled by
// DPISCALE; anything else: no owner, position 0, 0). Item 1 runs the
// edition's URUCHOMPIT11<label>EDDLAJEDNEGO, any other its ...EDDLAWIELU,
// both found by name when chosen; closing the menu runs neither. Answers
// nothing.
host::Value openDeclarationMenu(const EDeclarationTables& edition, const host::Value& button);

// The same menu, whose item 1 runs `single` and any other `collective` (the
// item-selected action answers what they answer).
host::Value openDeclarationMenu(const host::Value& button, std::function<host::Value()> single,
                                std::function<host::Value()> collective);

// A new declaration of `declarationClass`, activated (built from the open
// form, written where the user chooses, its rows shown). Answers nothing.
host::Value activateSingleDeclaration(const host::ClassObject& declarationClass);

// The e-declaration button of an edition that makes single declarations
// only (no menu): the failure message of an edition whose declarations are
// unavailable, else a new declaration of the edition's class, activated at
// once. Answers nothing.
host::Value runSingleDeclaration(const Edition& e);

// The title of the chooser of a collective declaration's employees.
inline constexpr const char* kCollectiveChooserTitle = "Wybór pracowników do e-deklaracji zbiorczej";

// In read-only preview: the failure message kNotInPreview (open_form.h) and
// nothing else. Otherwise the edition's chooser
// PIT11<label>WYBIERZWIELUPRACOWNIKOW with the title
// "Wybór pracowników do e-deklaracji zbiorczej" (its answer is not looked
// at: a cancelled chooser leaves the last confirmed choice; an edition whose
// chooser is not registered goes on with that choice too). With
// aPit11WieluPracownikow empty, the failure message "Poproszę wybrać
// przynajmniej jednego pracownika" and no declaration; otherwise a new
// collective declaration of `declarationClass`, activated. Answers nothing.
host::Value activateCollectiveDeclaration(const EDeclarationTables& edition, const host::ClassObject& declarationClass);

}  // namespace taxslip::editions
