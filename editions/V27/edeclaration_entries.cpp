// File: editions/V27/edeclaration_entries.cpp
//
// The e-declaration button's menu (the shared one, calling this edition's
// entries directly) and entries of edition V27 (see edeclaration_entries.h).
#include "editions/V27/edeclaration_entries.h"

#include "editions/common/edeclaration_entries.h"
#include "host/util/messages.h"

namespace taxslip::v27 {

using host::Value;

std::string komunikatBrakuSchem() {
  return "W chwili przygotowywania tej wersji programu nie były dostępne nowe wersje schem dla e-deklaracji."
         "\r\n\r\n"
         "E-deklaracja dla tego formularza będzie dostępna wkrótce";
}

Value URUCHOMPIT11V27EDDLAJEDNEGO() {
  host::NIEPOWODZENIE(komunikatBrakuSchem());
  return {};
}

Value URUCHOMPIT11V27EDDLAWIELU() {
  host::NIEPOWODZENIE(komunikatBrakuSchem());
  return {};
}

Value URUCHOMPIT11V27ED(const Value& przycisk) {
  return editions::uruchomMenuEDeklaracji(przycisk, URUCHOMPIT11V27EDDLAJEDNEGO, URUCHOMPIT11V27EDDLAWIELU);
}

}  // namespace taxslip::v27
