// File: tests/editions/common/edeclaration/preview_test.cpp
//
// Declarations of V25 and V26 (which number their boxes alike; V27's
// preview: tests/editions/V27/edeclaration) written as the declaration
// window writes them, checked against what the official common-type schemas
// cover, signed here with openssl and xmlsec1, read back by the host and shown read-only in the
// edition's window: the boxes, the reference number, the signer and the
// ORD-ZU reason come back; a collective one shows each position in turn. A
// declaration that lacks a part refills what it has and leaves the rest.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "fixture.h"
#include "host/edecl/preview.h"
#include "host/form/ordzu.h"
#include "host/form/window_entry.h"
#include "host/ui/scripted_driver.h"
#include "tests/support/signing.h"
#include "tests/support/type_check.h"

namespace collective_edecl_test {
using taxslip_test::slurp;
namespace {

class Preview : public CollectiveEDeclarationTest, protected taxslip_test::SuiteSigner {
 protected:
  using SuiteSigner::SetUpTestSuite;
  using SuiteSigner::TearDownTestSuite;

  // Activates a new declaration as the user does, choosing `file`.
  std::shared_ptr<CollectiveFormDeclaration> activate(bool collective, const std::string& file) {
    ScriptedUiDriver user("choose file \"" + file + "\"");
    host().setUi(&user);
    auto d = make();
    d->lZbiorcza = collective;
    d->Aktywuj();
    user.finish();
    host().setUi(nullptr);
    EXPECT_TRUE(std::filesystem::exists(file));
    return d;
  }
  // Saves the open form, activates its single declaration into `name` in the
  // office and answers the signed copy ("" when signing failed).
  std::string saveActivateAndSign(const std::string& name) {
    save();
    const std::string written = writePath(name);
    activate(false, written);
    return sign(written);
  }
  bool canSign() const { return signer_->ready(); }
};

const std::vector<Box>& extras() {
  static const std::vector<Box> boxes = {{5, 0, "3"},         {13, 0, "FP1234567"}, {14, 0, "2"},
                                         {15, 0, "UA"},       {36, 0, "1200.00"},   {76, 0, "Ulga"},
                                         {77, 0, "200.00"},   {87, 0, "300.00"},    {28, 1, ""},
                                         {28, 3, "1"}};
  return boxes;
}

TEST_P(Preview, WrittenDeclarationsPassTheOfficialTypes) {
  // P_29 to P_88 are amounts: the whole-zloty ones and three texts apart.
  taxslip_test::TypeCheck types(office.string(), {29, 88, {33, 40, 46, 50, 54, 58, 61, 68}, {76, 78, 80}});
  ASSERT_TRUE(types.loaded()) << "the official schemas could not be loaded offline";
  const struct {
    double record;
    const char* surname;
    const char* pesel;
  } people[] = {{1, "Kowalski", "80031512349"}, {2, "Lis", "85010112345"}, {3, "Nowicka", ""}};
  for (const auto& p : people) {
    ASSERT_TRUE(open(p.record));
    fill(filledForm(ed(), p.surname, "Anna", p.pesel));
    fill(extras());
    save();
  }
  ASSERT_TRUE(open(1));
  const std::string single = writePath("single.xml"), collective = writePath("collective.xml");
  activate(false, single);
  host().aPit11WieluPracownikow = Value::array({1, 2, 3});
  auto z = activate(true, collective);
  EXPECT_EQ(z->aPozycje.size(), 3u);
  for (const std::string& file : {single, collective}) {
    SCOPED_TRACE(file);
    int identities = 0, amounts = 0;
    EXPECT_EQ(types.check(file, identities, amounts), "");
    EXPECT_EQ(identities, file == single ? 2 : 4);
    EXPECT_GT(amounts, 5);
  }
}

TEST_P(Preview, SignedSingleDeclarationOpensReadOnlyWithItsBoxes) {
  if (!canSign()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  fill(extras());
  std::map<int, std::string> expected;
  for (int n : {4, 11, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 33, 36, 76, 77, 82, 86, 87, 89})
    expected[n] = map().T(n);
  const std::string file = saveActivateAndSign("pit11.xml");
  ASSERT_FALSE(file.empty());

  // Another employee is open when the host shows the signed file.
  ASSERT_TRUE(open(2));
  ASSERT_TRUE(previewSignedDeclaration(file, "REF-ALFA-1").isOk());
  EXPECT_TRUE(host().FormTylkoPodglad.isTrue());
  auto shown = host().FormEdeklaracjaPodgladu.as<CollectiveFormDeclaration>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->className(), std::string("EDeklaracjaPit11v") + ed().variant);
  for (const auto& [box, text] : expected) EXPECT_EQ(map().T(box), text) << "box " << box;
  EXPECT_EQ(map().T(5), "03");
  EXPECT_EQ(map().T(8), "1");
  EXPECT_EQ(map().T(9), "ALFA Sp. z o.o.");
  EXPECT_EQ(map().TSub(1, 2), "1234563218");
  EXPECT_EQ(map().TSub(28, 3), "1");
  EXPECT_EQ(map().TSub(28, 1), "");
  EXPECT_EQ(map().TSub(1, 4), "REF-ALFA-1");
  EXPECT_EQ(map().T(90), "Łucja Żółkiewska");
  EXPECT_EQ(host().FormEdeklaracjaNumerReferencyjny, Value("REF-ALFA-1"));
}

TEST_P(Preview, AWindowLeftEditableByTheHostIsClosedUnfilled) {
  if (!canSign()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  const std::string file = saveActivateAndSign("pit11.xml");
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(open(2));
  const std::string surname = map().T(16);
  host().FormTylkoPodglad = false;
  host().JestFormularz = true;  // the entry then leaves FormTylkoPodglad as it is
  EXPECT_TRUE(previewSignedDeclaration(file, "REF-1").isOk()) << "shown, then closed";
  EXPECT_EQ(failures(), std::vector<std::string>{"Podglądu e-deklaracji nie można otworzyć w formularzu do edycji."});
  EXPECT_TRUE(host().OknoFormularza.isNothing()) << "the window is closed as it is";
  host().JestFormularz = Value();
  ASSERT_TRUE(open(2));
  EXPECT_EQ(map().T(16), surname) << "nothing of the declaration reached the stored form";
}

TEST_P(Preview, SignedCorrectionBringsBackItsOrdZuReason) {
  if (!canSign()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  fill({{7, 0, "2"}});
  ASSERT_TRUE(host().OknoFormularza.as<OKNOFORMULARZA>()->editOrdZu(12, "Błędna kwota").isOk());
  const std::string file = saveActivateAndSign("korekta.xml");
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(open(2));
  ASSERT_TRUE(previewSignedDeclaration(file, "REF-2").isOk());
  EXPECT_EQ(map().T(7), "2");
  auto ordzu = host().FOrdZu.as<FORMULARZ>();
  ASSERT_TRUE(ordzu) << "the correction's ORD-ZU page is attached";
  EXPECT_EQ(ordzu->Pole[12]->tresc, "Błędna kwota");
  // The identification copied from page 1 stays beside the reason.
  const std::pair<int, const char*> identification[] = {
      {1, "1234563218"}, {2, "80031512349"}, {3, "ALFA Sp. z o.o."}, {4, "ALFA Sp. z o.o."}, {7, "Kowalski"},
      {8, "Jan"},        {10, "80031512349"}};
  for (const auto& [field, text] : identification) EXPECT_EQ(ordzu->Pole[field]->tresc, text) << "field " << field;
  EXPECT_EQ(ordzu->Pole[9]->tresc, map().T(18));
  EXPECT_FALSE(map().T(18).empty());
}

TEST_P(Preview, SignedCollectiveShowsEachPositionInTurn) {
  if (!canSign()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  const struct {
    double record;
    const char* surname;
    const char* office;
    const char* amount;
  } people[] = {{1, "Kowalski", "1471", "50000.00"}, {2, "Lis", "1435", "41000.00"}};
  for (const auto& p : people) {
    ASSERT_TRUE(open(p.record));
    fill(filledForm(ed(), p.surname, "Anna", "80031512349"));
    fill({{6, 0, p.office}, {29, 0, p.amount}});
    save();
  }
  host().aPit11WieluPracownikow = Value::array({1, 2});
  const std::string f = writePath("pit11z.xml");
  activate(true, f);
  const std::string file = sign(f);
  ASSERT_FALSE(file.empty());
  ASSERT_TRUE(previewSignedDeclaration(file, "REF-Z").isOk());
  EXPECT_TRUE(host().FormPodgladZbiorczy.isTrue());
  for (size_t n : {2u, 1u}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(showCollectivePreviewPosition(n).isOk());
    EXPECT_EQ(map().T(16), people[n - 1].surname);
    EXPECT_EQ(map().T(29), people[n - 1].amount);
    EXPECT_EQ(map().T(6).substr(0, 4), people[n - 1].office) << "the position's own office";
  }
}

// A declaration lacking a section when it reaches the preview: each missing one is skipped,
// its boxes keep what they held, nothing throws.
TEST_P(Preview, ADeclarationLackingAPartRefillsWhatItHas) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  save();
  host().aPit11WieluPracownikow = Value::array({1});
  struct Row {
    const char* what;
    bool collective;
    std::function<void(CollectiveFormDeclaration&)> drop;
    std::vector<std::pair<int, std::string>> boxes;
  };
  const std::string year = std::to_string(ed().year);
  const Row rows[] = {
      {"no taxpayer", false, [](CollectiveFormDeclaration& d) { d.oPodatnik.reset(); },
       {{4, year}, {16, ""}, {29, "50000.00"}}},
      {"no address", false, [](CollectiveFormDeclaration& d) { d.oPodatnik->oAdres.reset(); },
       {{16, "Kowalski"}, {26, ""}}},
      {"no inner address", false, [](CollectiveFormDeclaration& d) { d.oPodatnik->oAdres->oAdres.reset(); },
       {{16, "Kowalski"}, {26, ""}}},
      {"no payer identity", false, [](CollectiveFormDeclaration& d) { d.oPodmiot->oOsoba.reset(); },
       {{9, ""}, {16, "Kowalski"}}},
      {"no payer, no header", false,
       [](CollectiveFormDeclaration& d) {
         d.oPodmiot.reset();
         d.oNaglowek.reset();
       },
       {{4, ""}, {16, "Kowalski"}}},
      {"collective position out of range", true,
       [](CollectiveFormDeclaration&) { current().FormPodgladZbiorczyNr = 5; }, {{4, year}, {16, ""}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The host closes the preview of the row before and leaves read-only mode.
    ZAMKNIJFORMULARZJAKJEST();
    host().FormTylkoPodglad = false;
    ASSERT_TRUE(open(1));
    auto d = build(row.collective);
    host().FormPodgladZbiorczy = row.collective;
    host().FormPodgladZbiorczyNr = 0;
    row.drop(*d);
    EXPECT_NO_THROW(d->ObejrzyjFormularz(Value("REF"), Value(""), Value(), Value()));
    EXPECT_TRUE(host().FormTylkoPodglad.isTrue());
    EXPECT_EQ(map().TSub(1, 4), "REF");
    for (const auto& [box, text] : row.boxes) EXPECT_EQ(map().T(box), text) << "box " << box;
  }
}

INSTANTIATE_TEST_SUITE_P(Editions, Preview, editionsOf2019And2020(), caseName);

}  // namespace
}  // namespace collective_edecl_test
