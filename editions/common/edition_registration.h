// File: editions/common/edition_registration.h
//
// The one registration of an edition: every exported function of the
// edition, named from its label ("URUCHOMPIT11V27", "PIT11V27ZAPISZ",
// "AKTUALIZUJPIT11V27", "EDEKLARACJAPIT11V27", ...), each calling the shared
// algorithm of editions/common with the edition's tables. An edition folder
// holds only its `Edition` value and the tables and rules of its own.
#pragma once

#include "editions/common/edition.h"
#include "host/exports/exports.h"

namespace taxslip::editions {

// Adds every exported function of `edition` to `table`, and registers the
// edition's e-declaration classes with the signed-declaration reader.
void registerEdition(host::ExportTable& table, const Edition& edition);

// The registration of one edition as a plain function, for a host that takes
// registrations by pointer: registerEditionOf<v27::edition>.
template <const Edition& (*edition)()>
void registerEditionOf(host::ExportTable& table) {
  registerEdition(table, edition());
}

}  // namespace taxslip::editions
