// File: host/edecl/registry.h
//
// Which edition's classes a signed declaration is read into: each edition
// registers, per form code and variant, the factories of its declaration
// and, optionally, of its header and taxpayer identifier. The registry is
// process-wide, like the class objects it points to; registering the same
// form code and variant again replaces the entry.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/edecl/edeklaracja.h"

namespace host {

struct EDeklaracjaWzor {
  std::string kodFormularza;  // "PIT-11", "PIT-11Z"
  std::string wariant;        // "25"
  std::function<std::shared_ptr<EDeklaracja>()> deklaracja;
  // nullptr: the base header and identifier classes.
  std::function<std::shared_ptr<EDeklaracjaNaglowek>()> naglowek;
  std::function<std::shared_ptr<EDeklaracjaIdentyfikatorOsobyFizycznej>()> podatnik;
  // Every published form namespace of this form code and variant, as paths
  // under the namespace base address ("/wzor/2020/07/10/9720/"); a signed
  // file in another namespace is refused. Empty: any namespace is taken.
  std::vector<std::string> przestrzenieFormularza;
};

void zarejestrujWzorEDeklaracji(EDeklaracjaWzor wzor);
// The entry for a form code and variant (both compared trimmed, exactly).
std::optional<EDeklaracjaWzor> znajdzWzorEDeklaracji(const std::string& kodFormularza, const std::string& wariant);
// Drops every entry (tests).
void wyczyscWzoryEDeklaracji();

}  // namespace host
