// File: tests/editions/V27/edeclaration/acceptance_test.cpp
//
// The sample office's 2021 forms filled from payroll, then a single and a
// collective declaration written to files as the declaration window writes
// them. What the official common-type schemas cover (the 2016/01/25 set,
// complete and read offline through the schemas' catalog) is checked on the
// written files: the payer's and taxpayers' identities, the addresses, the
// taxpayers' office codes and the amounts. The signed single declaration
// then opens read-only in the preview with its boxes, reference number and
// signer.
#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "editions/V27/edeclaration.h"
#include "editions/library.h"
#include "host/edecl/preview.h"
#include "host/exports/exports.h"
#include "host/runtime/text.h"
#include "host/ui/scripted_driver.h"
#include "tests/editions/common/edeclaration/fixture.h"
#include "tests/support/signing.h"
#include "tests/support/type_check.h"

namespace collective_edecl_test {
using taxslip_test::Signer;
using taxslip_test::slurp;
using taxslip::v27::EDeklaracjaPit11v27;
namespace {

using Acceptance = CollectiveEDeclarationTest;


TEST_P(Acceptance, SampleOfficeDeclarationsPassTheOfficialTypesAndTheSignedOneOpensInThePreview) {
  taxslip::registerExports(exports());
  if (!exports().has("PIT11V27AKTUALIZACJA")) GTEST_SKIP() << "the fill from payroll is not built";
  Signer signer;
  // P_29 to P_95 are amounts: the whole-zloty ones and three texts apart.
  taxslip_test::TypeCheck types(office.string(), {29, 95, {33, 40, 46, 50, 54, 58, 61, 66, 69, 74}, {82, 84, 86}});
  ASSERT_TRUE(types.loaded()) << "the official schemas could not be loaded offline";

  // Kowalski Jan, Łukaszewicz Marek, the foreigner Ivanenko and Nowicka
  // Irena without NIP or PESEL, filled from their 2021 payroll.
  const Array chosen = {1, 3, 15, 16};
  ASSERT_TRUE(open(1));
  // The employee records hold the code of ALFA's tax office (Warszawa-Mokotów),
  // which the fill puts into box 6.
  for (const Value& r : chosen) {
    exports().call("PIT11V27AKTUALIZACJA", {r});
    ASSERT_EQ(host().TaxslipPracownik, r.number());
    ASSERT_EQ(host().FMapa.as<host::FORMMAPA>()->T(6), "1433");
  }
  EXPECT_TRUE(failures().empty()) << failures().front();

  const std::string single = writePath("pit11-kowalski.xml"), collective = writePath("pit11z.xml");
  ScriptedUiDriver user("choose file \"" + single + "\"\nchoose file \"" + collective + "\"");
  host().setUi(&user);
  ASSERT_TRUE(open(1));
  auto d = std::dynamic_pointer_cast<EDeklaracjaPit11v27>(taxslip::v27::EDEKLARACJAPIT11V27().New());
  d->Aktywuj();
  host().aPit11WieluPracownikow = Value::array(chosen);
  auto z = std::dynamic_pointer_cast<EDeklaracjaPit11v27>(taxslip::v27::EDEKLARACJAPIT11V27().New());
  z->lZbiorcza = true;
  z->Aktywuj();
  user.finish();
  host().setUi(nullptr);
  ASSERT_TRUE(std::filesystem::exists(single));
  ASSERT_TRUE(std::filesystem::exists(collective));
  ASSERT_EQ(z->aPozycje.size(), 4u);
  EXPECT_NE(std::find(z->aUwagi.begin(), z->aUwagi.end(),
                      "Brakujący PESEL i NIP uzupełniony dziewiątkami dla Nowicka Irena"),
            z->aUwagi.end());

  for (const std::string& file : {single, collective}) {
    SCOPED_TRACE(file);
    int identities = 0, amounts = 0;
    EXPECT_EQ(types.check(file, identities, amounts), "");
    EXPECT_EQ(identities, file == single ? 2 : 5);
    EXPECT_GT(amounts, 0);
  }

  {
    // The check itself refuses what the types do not allow.
    std::string bad = slurp(single);
    bad.replace(bad.find("<KodUrzedu>1433<"), 16, "<KodUrzedu>9999<");
    const std::string badFile = writePath("bad.xml");
    std::ofstream(badFile, std::ios::binary) << bad;
    int identities = 0, amounts = 0;
    EXPECT_NE(types.check(badFile, identities, amounts).find("9999"), std::string::npos);
  }

  if (!signer.ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  const std::string signedFile = signer.sign(single);
  ASSERT_FALSE(signedFile.empty());
  const std::string surname = map().T(16), amount = map().T(29);
  ASSERT_TRUE(open(3));
  ASSERT_TRUE(previewSignedDeclaration(signedFile, "REF-ALFA-1").isOk());
  EXPECT_TRUE(host().FormTylkoPodglad.isTrue());
  EXPECT_EQ(host().OknoFormularza.as<OKNOFORMULARZA>()->windowTitle(), "PIT-11 - podgląd na podstawie e-deklaracji");
  EXPECT_EQ(map().T(16), surname);
  EXPECT_EQ(map().T(29), amount);
  EXPECT_EQ(map().TSub(1, 4), "REF-ALFA-1");
  EXPECT_EQ(map().T(97), "Łucja Żółkiewska");
}

INSTANTIATE_TEST_SUITE_P(V27, Acceptance, editionV27(), caseName);

}  // namespace
}  // namespace collective_edecl_test
