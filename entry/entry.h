// File: entry/entry.h
//
// `URUCHOMPIT11`, the host's entry into the library: it completes its four
// optional arguments (parent, month, record, preview), hands the preview flag
// on through `FormTylkoPodglad`, chooses the edition from `RokKsiegowy` and
// calls that edition's window entry with (parent, month, record).
#pragma once

#include "host/runtime/value.h"

namespace taxslip {

// The entry. Answers the window entry's result: true when the form is open,
// false when the form library refused it or no edition serves the year.
host::Value UruchomPit11(host::Args& args);

}  // namespace taxslip
