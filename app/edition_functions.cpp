// File: app/edition_functions.cpp
//
// The year's edition and the functions it offers.
#include "app/edition_functions.h"

#include <iostream>

#include "app/exit_codes.h"
#include "app/form_session.h"
#include "editions/library.h"
#include "entry/edition_choice.h"
#include "host/exports/exports.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace {

constexpr std::string_view kWindowEntryPrefix = "URUCHOMPIT11";

}  // namespace

std::string yearText() {
  const host::Value& year = host::current().RokKsiegowy;
  return year.isNumber() ? host::STRTRIM(year.number()) : std::string("given");
}

std::string editionFunction(std::string_view pattern) {
  const host::Host& h = host::current();
  const std::string_view entry = windowEntryForYear(h.RokKsiegowy, h.today());
  if (entry.size() <= kWindowEntryPrefix.size() || entry.substr(0, kWindowEntryPrefix.size()) != kWindowEntryPrefix)
    return "";
  const std::string label(entry.substr(kWindowEntryPrefix.size()));
  std::string name(pattern);
  const size_t star = name.find('*');
  if (star != std::string::npos) name.replace(star, 1, label);
  return name;
}

const editions::Edition* yearEdition() {
  const std::string entry = editionFunction("*");
  for (const editions::Edition* edition : allEditions()) {
    if (edition->label == entry) return edition;
  }
  return nullptr;
}

std::string missingPartText(const editions::Edition& edition, EditionPart part) {
  const char* missing = nullptr;
  switch (part) {
    case EditionPart::Printing:
      if (!edition.prints()) missing = "printing";
      break;
    case EditionPart::EDeclarations:
      if (!edition.makesEDeclarations()) missing = "e-declarations";
      break;
    case EditionPart::CollectiveDeclarations:
      if (!edition.makesEDeclarations() || !edition.collectiveDeclarations) missing = "collective e-declarations";
      break;
  }
  return missing ? "edition " + std::string(edition.label) + " has no " + missing : std::string();
}

int requireEditionPart(EditionPart part) {
  const editions::Edition* edition = yearEdition();
  if (!edition) return kExitOk;
  const std::string missing = missingPartText(*edition, part);
  if (missing.empty()) return kExitOk;
  std::cerr << "taxslip: " << missing << "\n";
  return kExitFailed;
}

int requireEditionFunction(std::string_view verb, std::initializer_list<std::string_view> patterns) {
  for (std::string_view pattern : patterns) {
    const std::string name = editionFunction(pattern);
    if (!name.empty() && host::exports().has(name)) continue;
    std::cerr << "taxslip: " << verb << " is not available for the year " << yearText() << " ("
              << (name.empty() ? std::string("no edition serves the year") : name + " is not built yet") << ")\n";
    return kExitFailed;
  }
  return kExitOk;
}

int reportAvailable(std::string_view verb, std::string_view pattern) {
  std::cout << verb << " is available for the year " << yearText() << " (" << editionFunction(pattern) << ")\n";
  return kStopBeforeOpen;
}

}  // namespace taxslip::app
