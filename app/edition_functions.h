// File: app/edition_functions.h
//
// The edition of the open year and what it offers: the verbs that press a
// form button (fill, print, edeclaration) take the button's steps from the
// edition's tables (editions/common/edition.h) and first check that the
// edition has the part and the functions behind it, so that a verb the
// edition lacks, or whose edition is still being built, says so plainly
// instead of failing half-way through a script.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "editions/common/edition.h"
#include "editions/common/exported_names.h"

namespace taxslip::app {

// What a verb needs of the year's edition beyond its exported functions.
enum class EditionPart { Printing, EDeclarations, CollectiveDeclarations, Chooser };

// The label of the edition that serves the host's accounting year ("V27"),
// whether the library has it or not; "" when no edition serves the year.
std::string yearLabel();

// The edition of the library that serves the host's accounting year; null
// when none does (an edition not built yet).
const editions::Edition* yearEdition();

// "edition NAME has no printing" (no e-declarations, no many-employee
// chooser) when `edition` lacks `part`, "edition NAME makes single
// e-declarations only" for collective ones of an edition that makes single
// ones; "" when it has it.
std::string missingPartText(const editions::Edition& edition, EditionPart part);

// kExitOk unless the year's edition is one of the library's and lacks `part`:
// then tells the user "taxslip: edition NAME has no ..." (or "makes ...") on stderr and
// answers kExitFailed. A year no edition serves is left to
// requireEditionFunction, which names the missing function.
int requireEditionPart(EditionPart part);

// The exported name of `function` in the edition that serves the host's
// accounting year: Exported::UpdateDialog is "AKTUALIZUJPIT11V27" for 2021.
// "" when no edition serves the year.
std::string editionFunction(editions::Exported function);

// kExitOk when the year's edition has every function of `functions` (the
// button's entry and the functions it calls by name); otherwise tells the
// user, on stderr, "taxslip: VERB is not available for the year YEAR (NAME is
// not built yet)" for the first one missing and answers kExitFailed.
int requireEditionFunction(std::string_view verb, std::initializer_list<editions::Exported> functions);

// The accounting year as the messages give it ("2021").
std::string yearText();

// For a verb's --check once requireEditionFunction passed: prints "VERB is
// available for the year YEAR (NAME)" and answers kStopBeforeOpen
// (form_session.h).
int reportAvailable(std::string_view verb, editions::Exported function);

}  // namespace taxslip::app
