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

// Without a numeric year the messages still read as a sentence: "for the year given".
std::string yearText() {
  const host::Value& year = host::current().RokKsiegowy;
  return year.isNumber() ? host::STRTRIM(year.number()) : std::string("given");
}

// Passes the host clock's date along with the accounting year, so the clock has to be set before
// this is asked. The other functions here find the edition through this label.
std::string yearLabel() {
  const host::Host& h = host::current();
  return std::string(editions::labelOfWindowEntry(windowEntryForYear(h.RokKsiegowy, h.today())));
}

// The empty label is caught before a name is built, so an empty result always means that no
// edition serves the year. requireEditionFunction relies on this to choose its wording.
std::string editionFunction(editions::Exported function) {
  const std::string label = yearLabel();
  return label.empty() ? std::string() : editions::exportedName(label, function);
}

// The label may belong to an edition that the library does not hold; the search then finds nothing
// and the answer is null, although yearLabel is not empty.
const editions::Edition* yearEdition() {
  const std::string label = yearLabel();
  for (const editions::Edition* edition : allEditions()) {
    if (edition->label == label) return edition;
  }
  return nullptr;
}

// Most cases only set the missing word, and the sentence is put together at the end. A null
// `missing` means that the edition has the part.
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
      // The lack of any e-declarations is tested first, so such an edition is not described as
      // making single ones only.
      if (!edition.makesEDeclarations()) {
        missing = "e-declarations";
      } else if (!edition.collectiveDeclarations) {
        return "edition " + std::string(edition.label) + " makes single e-declarations only";
      }
      break;
    case EditionPart::Chooser:
      if (!edition.dialog.hasChooser()) missing = "many-employee chooser";
      break;
  }
  return missing ? "edition " + std::string(edition.label) + " has no " + missing : std::string();
}

int requireEditionPart(EditionPart part) {
  const editions::Edition* edition = yearEdition();
  // Passing here is not a promise that the verb can run: a verb must also call
  // requireEditionFunction, which rejects the year when no edition serves it.
  if (!edition) return kExitOk;
  const std::string missing = missingPartText(*edition, part);
  if (missing.empty()) return kExitOk;
  std::cerr << "taxslip: " << missing << "\n";
  return kExitFailed;
}

int requireEditionFunction(std::string_view verb, std::initializer_list<editions::Exported> functions) {
  // Stops at the first function that cannot be called, so the order of the list decides which name
  // the user sees. An empty list passes.
  for (editions::Exported function : functions) {
    const std::string name = editionFunction(function);
    // The name is tested for being empty first, so the export table is not asked about an empty
    // name.
    if (!name.empty() && host::exports().has(name)) continue;
    std::cerr << "taxslip: " << verb << " is not available for the year " << yearText() << " ("
              << (name.empty() ? std::string("no edition serves the year") : name + " is not built yet") << ")\n";
    return kExitFailed;
  }
  return kExitOk;
}

// The name is printed without a test for being empty, hence the need for requireEditionFunction to
// have passed. playOnForm turns the returned value into kExitOk and ends before the form opens.
int reportAvailable(std::string_view verb, editions::Exported function) {
  std::cout << verb << " is available for the year " << yearText() << " (" << editionFunction(function) << ")\n";
  return kStopBeforeOpen;
}

}  // namespace taxslip::app
