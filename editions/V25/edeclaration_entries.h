// File: editions/V25/edeclaration_entries.h
//
// The e-declaration button's actions of edition V25, which create and
// activate the declaration: the menu, the single declaration for the open
// employee and the collective one for the employees chosen in
// PIT11V25WYBIERZWIELUPRACOWNIKOW (see editions/common/edeclaration_entries.h).
#pragma once

#include "host/runtime/value.h"

namespace taxslip::v25 {

// Pops up the menu at the button; answers nothing.
host::Value URUCHOMPIT11V25ED(const host::Value& przycisk);
// A new EDeklaracjaPit11v25 for the open employee, activated.
host::Value URUCHOMPIT11V25EDDLAJEDNEGO();
// The chooser, then a collective EDeklaracjaPit11v25, activated; the failure
// message when no employee is chosen.
host::Value URUCHOMPIT11V25EDDLAWIELU();

}  // namespace taxslip::v25
