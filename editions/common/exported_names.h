// File: editions/common/exported_names.h
//
// The exported names (names/exported_names.h) as the editions use them,
// with the name of a function of an `Edition` made from its label:
//
//   exportedName(edition, Exported::WriteForm)  -> "PIT11V27ZAPISZ" for V27
#pragma once

#include <string>

#include "editions/common/edition.h"
#include "names/exported_names.h"

namespace taxslip::editions {

using names::Exported;
using names::exportedName;
using names::kExportedName;
using names::labelOfWindowEntry;

inline std::string exportedName(const Edition& edition, Exported function, int page = 0) {
  return exportedName(edition.label, function, page);
}

}  // namespace taxslip::editions
