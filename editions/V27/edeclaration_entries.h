// File: editions/V27/edeclaration_entries.h
//
// The actions behind the e-declaration button of an open V27 form. The
// button pops up a menu: the declaration for the open employee, or the
// collective one for many. In this edition both end in a failure message
// saying that the new e-declaration schemas are not yet available: neither
// builds a declaration, opens the chooser, changes aPit11WieluPracownikow or
// touches the open form.
#pragma once

#include <string>

#include "host/runtime/value.h"

namespace taxslip::v27 {

// Pops up the menu at `przycisk` (a FormButton: the menu opens in its owner
// at its position; anything else: at no owner, position 0, 0). Item 1 runs
// URUCHOMPIT11V27EDDLAJEDNEGO, any other URUCHOMPIT11V27EDDLAWIELU; closing
// the menu runs neither. Answers nothing.
host::Value URUCHOMPIT11V27ED(const host::Value& przycisk);
// Both tell the user, once, that the schemas are not available yet.
host::Value URUCHOMPIT11V27EDDLAJEDNEGO();
host::Value URUCHOMPIT11V27EDDLAWIELU();

// The text of that message.
std::string komunikatBrakuSchem();

}  // namespace taxslip::v27
