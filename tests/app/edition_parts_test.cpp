// File: tests/app/edition_parts_test.cpp
//
// What the command says of a verb whose edition lacks the part behind it:
// an edition without printing, without e-declarations, with single
// e-declarations only, or without the many-employee chooser.
#include <gtest/gtest.h>

#include "app/edition_functions.h"
#include "editions/V27/edition_v27.h"
#include "editions/library.h"

namespace taxslip::app {
namespace {

TEST(EditionParts, AVerbTheEditionLacksIsNamed) {
  editions::Edition noPrinting = v27::edition();
  noPrinting.printEntry = "";
  editions::Edition noDeclarations = v27::edition();
  noDeclarations.edeclEntry = "";
  editions::Edition singleOnly = v27::edition();
  singleOnly.collectiveDeclarations = false;
  editions::Edition noChooser = v27::edition();
  noChooser.dialog.chooseMany = "";

  struct Case {
    const char* what;
    const editions::Edition& edition;
    EditionPart part;
    const char* message;
  };
  const Case cases[] = {
      {"whole edition, printing", v27::edition(), EditionPart::Printing, ""},
      {"whole edition, collective", v27::edition(), EditionPart::CollectiveDeclarations, ""},
      {"no printing", noPrinting, EditionPart::Printing, "edition V27 has no printing"},
      {"no printing, e-declarations", noPrinting, EditionPart::EDeclarations, ""},
      {"no e-declarations", noDeclarations, EditionPart::EDeclarations, "edition V27 has no e-declarations"},
      {"no e-declarations, collective", noDeclarations, EditionPart::CollectiveDeclarations,
       "edition V27 has no e-declarations"},
      {"single only, single", singleOnly, EditionPart::EDeclarations, ""},
      {"single only, collective", singleOnly, EditionPart::CollectiveDeclarations,
       "edition V27 makes single e-declarations only"},
      {"whole edition, chooser", v27::edition(), EditionPart::Chooser, ""},
      {"no chooser", noChooser, EditionPart::Chooser, "edition V27 has no many-employee chooser"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(missingPartText(c.edition, c.part), c.message);
  }
}

// The fill finds the chooser by the dialog's button, the registration makes
// it by the edition's flag: they must agree, and a list without "<wielu>"
// has no chooser to stand for.
TEST(EditionParts, TheDialogOffersTheChooserExactlyWhenTheEditionHasOne) {
  for (const editions::Edition* edition : allEditions()) {
    SCOPED_TRACE(edition->label);
    EXPECT_EQ(edition->dialog.hasChooser(), edition->chooser);
    EXPECT_EQ(!edition->dialog.manyItem.empty(), edition->chooser);
    EXPECT_FALSE(edition->dialog.title.empty());
  }
}

}  // namespace
}  // namespace taxslip::app
