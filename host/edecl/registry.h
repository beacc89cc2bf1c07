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

struct DeclarationTemplate {
  std::string formCode;  // "PIT-11", "PIT-11Z"
  std::string variant;   // "25"
  std::function<std::shared_ptr<EDeklaracja>()> declaration;
  // nullptr: the base header and identifier classes.
  std::function<std::shared_ptr<EDeklaracjaNaglowek>()> header;
  std::function<std::shared_ptr<EDeklaracjaIdentyfikatorOsobyFizycznej>()> taxpayer;
  // Every published form namespace of this form code and variant, as paths
  // under the namespace base address ("/wzor/2020/07/10/9720/"); a signed
  // file in another namespace is refused. Empty: any namespace is taken.
  std::vector<std::string> formNamespaces;
};

void registerDeclarationTemplate(DeclarationTemplate entry);
// The entry for a form code and variant (both compared trimmed, exactly).
std::optional<DeclarationTemplate> findDeclarationTemplate(const std::string& formCode, const std::string& variant);
// Drops every entry (tests).
void clearDeclarationTemplates();

}  // namespace host
