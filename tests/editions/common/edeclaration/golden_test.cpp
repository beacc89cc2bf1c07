// File: tests/editions/common/edeclaration/golden_test.cpp
//
// Golden documents: for every edition (V24 with its boxes on page fields),
// the whole document of each kind of declaration built from the same forms,
// compared line by line with the
// recorded one in golden/LABEL/KIND.xml: a single declaration, a collective
// one of two employees, a correction with its ORD-ZU attachment, a payer who
// is a natural person, and a foreign taxpayer with a foreign identity number
// and address. TAXSLIP_RECORD_GOLDEN=1 writes what is built now into the
// folder instead (check the difference before committing it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "fixture.h"
#include "tests/support/golden.h"
#include "tests/support/signing.h"

namespace collective_edecl_test {
namespace {

namespace fs = std::filesystem;

using GoldenDocuments = CollectiveEDeclarationTest;

TEST_P(GoldenDocuments, EachKindIsWrittenWholeAsRecorded) {
  const fs::path folder = fs::path(TAXSLIP_SOURCE_DIR) / "tests/editions/common/edeclaration/golden" / ed().label;
  const bool recording = std::getenv("TAXSLIP_RECORD_GOLDEN") != nullptr;
  struct Kind {
    const char* name;
    std::function<void()> form;  // the form of record 1 beyond filledForm, typed in
    bool collective;
  };
  const Kind kinds[] = {
      {"single", [] {}, false},
      {"collective", [] {}, true},
      {"correction",
       [this] {
         fill({{7, 0, "2"}});
         ASSERT_TRUE(host().OknoFormularza.as<OKNOFORMULARZA>()->editOrdZu(12, "Błędna kwota zaliczki").isOk());
       },
       false},
      {"person-payer",
       [this] {
         fill({{8, 0, "2"}, {10, 1, "Nowak Kowalska Anna"}, {10, 2, "01-02-1970"}});
         put({{1, 3, "70020112342"}});
       },
       false},
      {"foreign",
       [this] {
         fill({{12, 1, "1"}, {13, 0, "FP1234567"}, {14, 0, "2"}, {15, 0, "UA"}, {19, 0, "UA"}, {20, 0, ""},
               {21, 0, ""}, {22, 0, ""}, {23, 0, "Chreszczatyk"}, {24, 0, "46"}, {25, 0, "15"}, {26, 0, "Kijów"},
               {27, 0, "01001"}});
         fill(ed().foreignExtras);
         put({{12, 3, ""}});
       },
       false},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ASSERT_TRUE(open(2));
    fill(filledForm(ed(), "Lis", "Katarzyna", "85010112345"));
    save();
    ASSERT_TRUE(open(1));
    fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
    kind.form();
    save();
    host().aPit11WieluPracownikow = Value::array({1, 2});
    auto d = build(kind.collective);
    ASSERT_TRUE(d);
    const std::string text = xml(*d);
    const fs::path file = folder / (std::string(kind.name) + ".xml");
    if (recording) {
      fs::create_directories(folder);
      std::ofstream(file, std::ios::binary) << text;
      continue;
    }
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(taxslip_test::lines(text), taxslip_test::lines(taxslip_test::slurp(file)));
  }
  if (recording) GTEST_SKIP() << "recorded into " << folder;
}

INSTANTIATE_TEST_SUITE_P(Editions, GoldenDocuments, everyEdition(), caseName);
INSTANTIATE_TEST_SUITE_P(EditionV24, GoldenDocuments, editionV24(), caseName);

}  // namespace
}  // namespace collective_edecl_test
