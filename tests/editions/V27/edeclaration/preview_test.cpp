// File: tests/editions/V27/edeclaration/preview_test.cpp
//
// The read-only preview of a signed V27 declaration: a declaration built
// from a filled form is written, signed here with openssl and xmlsec1 (a
// throwaway certificate whose subject has a given name and a surname, an
// enveloped signature with a XAdES signing time), read back by the host and
// shown; the boxes come back. A declaration that lacks a part refills what
// it has and leaves the rest of the form as it was.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "editions/V27/edeclaration.h"
#include "host/edecl/ordzu.h"
#include "host/edecl/preview.h"
#include "host/exports/exports.h"
#include "host/runtime/text.h"
#include "tests/editions/common/edeclaration/fixture.h"
#include "tests/support/signing.h"

namespace collective_edecl_test {
using taxslip_test::slurp;
using taxslip::v27::EDeklaracjaPit11v27;
namespace {

namespace fs = std::filesystem;

class SignedPreview : public CollectiveEDeclarationTest, protected taxslip_test::SuiteSigner {
 protected:
  using SuiteSigner::SetUpTestSuite;
  using SuiteSigner::TearDownTestSuite;
  void SetUp() override {
    if (!signer_->ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  }

  // Builds the declaration from the open form, writes it as Aktywuj does
  // (the user chooses the file), and signs it.
  std::string writeSigned(bool collective, const std::string& name,
                          const std::function<void(std::string&)>& edit = nullptr) {
    auto d = build(collective);
    std::string text = xml(*d);
    if (edit) edit(text);
    const std::string file = writePath(name);
    std::ofstream(file, std::ios::binary) << text;
    return sign(file);
  }

  std::string cell(int box, int k) { return map().TSub(box, k); }
};

const std::vector<Box>& extras() {
  static const std::vector<Box> boxes = {{5, 0, "7"},  {13, 0, "FP1234567"}, {14, 0, "2"}, {15, 0, "UA"},
                                         {28, 1, ""},  {28, 3, "1"},         {36, 0, "1200.00"},
                                         {88, 0, "30"}, {83, 0, "12.5"},     {82, 0, "Opis ulgi"}, {96, 0, "1"}};
  return boxes;
}

TEST_P(SignedPreview, SignedSingleDeclarationOpensReadOnlyWithItsBoxes) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  fill(extras());
  std::map<int, std::string> expected;
  for (int n : {4, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 29, 30, 31, 33, 36, 75, 82, 88, 89, 96})
    expected[n] = map().T(n);
  save();
  const std::string file = writeSigned(false, "pit11.xml");

  // Another employee is open when the host shows the signed file.
  ASSERT_TRUE(open(2));
  fill(filledForm(ed(), "Lis", "Katarzyna", "85010112345"));
  ASSERT_TRUE(previewSignedDeclaration(file, "REF-2021-0042").isOk()) << failures().size();
  EXPECT_TRUE(failures().empty()) << failures().front();

  Host& h = host();
  EXPECT_TRUE(h.FormTylkoPodglad.isTrue());
  auto d = h.FormEdeklaracjaPodgladu.as<EDeklaracjaPit11v27>();
  ASSERT_TRUE(d);
  EXPECT_EQ(h.FormEdeklaracjaNumerReferencyjny, Value("REF-2021-0042"));
  EXPECT_EQ(h.FormEdeklaracjaPodpisImie, Value("Łucja"));
  EXPECT_EQ(h.FormEdeklaracjaPodpisNazwisko, Value("Żółkiewska"));
  EXPECT_EQ(h.FormEdeklaracjaPodpisData, Value(Date::of(2022, 2, 15)));
  EXPECT_TRUE(h.FormWypelnijPodglad.isBlock());

  for (const auto& [box, text] : expected) EXPECT_EQ(map().T(box), text) << "box " << box;
  EXPECT_EQ(map().T(5), "07");
  EXPECT_EQ(map().T(19), "POLSKA") << "the country's name for its code";
  EXPECT_EQ(map().T(83), "12.50") << "the amount as the declaration holds it";
  EXPECT_EQ(map().T(7), "1");
  EXPECT_EQ(map().T(8), "1");
  EXPECT_EQ(map().T(9), "ALFA Sp. z o.o.");
  EXPECT_EQ(cell(10, 1), "");
  EXPECT_EQ(cell(1, 1), "0");
  EXPECT_EQ(cell(1, 2), "1234563218");
  EXPECT_EQ(cell(1, 3), "");
  EXPECT_EQ(cell(1, 4), "REF-2021-0042");
  EXPECT_EQ(h.F.get(1).as<FORMULARZ>()->Pole[4]->kolorTla, h.FormSzary);
  EXPECT_EQ(map().T(6).substr(0, 4), "1471");
  EXPECT_EQ(map().T(11), "1");
  EXPECT_EQ(trim(cell(12, 1)), "1");
  EXPECT_EQ(cell(12, 3), "80031512349");
  EXPECT_EQ(map().T(13), "FP1234567");
  EXPECT_EQ(map().T(14), "2");
  EXPECT_EQ(map().T(15), "UA");
  EXPECT_EQ(cell(28, 1), "");
  EXPECT_EQ(cell(28, 3), "1");
  EXPECT_EQ(map().T(97), "Łucja Żółkiewska");

  // Every re-read of the preview window refills it from the declaration.
  map().P(16, "Inny");
  exports().call("PIT11V27PRZECZYTAJ", {3});
  EXPECT_EQ(map().T(16), "Kowalski");
}

TEST_P(SignedPreview, PayerPersonCorrectionAndCollectivePosition) {
  // Three employees with stored forms; the payer is a person; purpose 2.
  const char* names[][3] = {{"Kowalski", "Jan", "1471"}, {"Lis", "Katarzyna", "1435"}, {"Śliwa", "Tomasz", "0202"}};
  for (int r = 1; r <= 3; ++r) {
    ASSERT_TRUE(open(r));
    fill(filledForm(ed(), names[r - 1][0], names[r - 1][1], "8001011234" + std::to_string(r)));
    fill({{8, 0, "2"}, {10, 1, "Nowak Kowalska Anna"}, {10, 2, "01-02-1970"}, {1, 1, "1"}, {1, 3, "70020112342"},
          {6, 0, names[r - 1][2]}, {29, 0, std::to_string(1000 * r) + ".00"}, {7, 0, "2"}});
    save();
  }
  host().aPit11WieluPracownikow = Value::array({1, 2, 3});
  const std::string file = writeSigned(true, "pit11z.xml");
  ASSERT_TRUE(previewSignedDeclaration(file, "REF-Z").isOk());
  EXPECT_TRUE(failures().empty()) << failures().front();
  EXPECT_EQ(map().T(16), "Kowalski") << "the host shows the first position";
  ASSERT_TRUE(showCollectivePreviewPosition(2).isOk());
  EXPECT_EQ(map().T(16), "Lis");
  EXPECT_EQ(map().T(29), "2000.00");
  EXPECT_EQ(map().T(6).substr(0, 4), "1435");
  EXPECT_EQ(map().T(8), "2");
  EXPECT_EQ(map().T(9), "");
  EXPECT_EQ(cell(10, 1), "Nowak Kowalska Anna");
  EXPECT_EQ(cell(10, 2), "01-02-1970");
  EXPECT_EQ(cell(1, 1), "0") << "the payer person has a NIP";
  EXPECT_EQ(map().T(7), "2");
  EXPECT_EQ(map().T(4), "2021");
}

// Sections the declaration lacks are skipped; their boxes keep what they held.
TEST_P(SignedPreview, MissingPartsAreSkipped) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  save();
  host().aPit11WieluPracownikow = Value::array({1, 2});
  // A collective declaration whose second position has no taxpayer.
  const std::string collective = writeSigned(true, "z.xml", [](std::string& t) {
    size_t second = t.find("<Informacja>", t.find("<Informacja>") + 1);
    size_t from = t.find("<Podmiot2", second), to = t.find("</Podmiot2>", second) + 11;
    t.erase(from, to - from);
  });
  // A single declaration whose taxpayer has no address.
  const std::string noAddress = writeSigned(false, "a.xml", [](std::string& t) {
    size_t from = t.find("<AdresZamieszkania"), to = t.find("</AdresZamieszkania>") + 20;
    t.erase(from, to - from);
  });

  ASSERT_TRUE(previewSignedDeclaration(noAddress, "R1").isOk());
  EXPECT_TRUE(failures().empty());
  EXPECT_EQ(map().T(16), "Kowalski");
  EXPECT_EQ(map().T(23), "") << "the preview window opens empty";
  map().P(23, "Stara");
  host().FormWypelnijPodglad.call();
  EXPECT_EQ(map().T(23), "Stara") << "the address boxes keep what they held";
  EXPECT_EQ(map().T(29), "50000.00");

  ASSERT_TRUE(previewSignedDeclaration(collective, "R2").isOk());
  EXPECT_TRUE(failures().empty());
  map().P(16, "Poprzedni");
  ASSERT_TRUE(showCollectivePreviewPosition(2).isOk()) << "a position without taxpayer";
  EXPECT_EQ(map().T(16), "Poprzedni");
  EXPECT_EQ(map().T(4), "2021") << "the header and payer are still shown";

  // Out-of-range position numbers, an empty declaration, another form kind.
  auto d = host().FormEdeklaracjaPodgladu.as<EDeklaracjaPit11v27>();
  ASSERT_TRUE(d);
  for (Value nr : {Value(0), Value(3), Value(-1), Value("1"), Value()}) {
    host().FormPodgladZbiorczyNr = nr;
    EXPECT_NO_THROW(d->WypelnijFormularzPodgladu());
    EXPECT_EQ(map().T(16), "Poprzedni");
  }
  auto empty = std::make_shared<EDeklaracjaPit11v27>();
  EXPECT_NO_THROW(empty->WypelnijFormularzPodgladu());
  EXPECT_EQ(map().T(4), "2021");
  EXPECT_EQ(map().T(16), "Poprzedni");
  host().FormWersja = 9;
  map().P(29, "5.00");
  d->WypelnijFormularzPodgladu();
  EXPECT_EQ(map().T(29), "5.00") << "another form kind is not written";
}


// The ORD-ZU attachment: added only when its page holds anything, and put
// back on the page of a previewed correction.
TEST_P(SignedPreview, CorrectionCarriesItsOrdZuIntoThePreview) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  EXPECT_TRUE(host().FOrdZu.isNothing());
  EXPECT_FALSE(build()->ZnajdzZalacznik(EDEKLARACJAORDZUV3())) << "no attachment page";
  fill({{7, 0, "2"}});
  auto page = host().FOrdZu.as<FORMULARZ>();
  ASSERT_TRUE(page) << "a correction attaches the page";
  for (const auto& field : page->Pole) field->tresc.clear();
  EXPECT_FALSE(build()->ZnajdzZalacznik(EDEKLARACJAORDZUV3())) << "an empty page";
  page->Pole[12]->tresc = "Błędna kwota przychodu";
  auto d = build();
  ASSERT_TRUE(d->ZnajdzZalacznik(EDEKLARACJAORDZUV3()));
  std::string text = xml(*d);
  EXPECT_NE(text.find("<zzu:P_13>Błędna kwota przychodu</zzu:P_13>"), std::string::npos);
  const std::string file = writePath("korekta.xml");
  std::ofstream(file, std::ios::binary) << text;
  const std::string signedFile = sign(file);

  ASSERT_TRUE(previewSignedDeclaration(signedFile, "REF-K").isOk());
  EXPECT_EQ(map().T(7), "2");
  auto preview = host().FOrdZu.as<FORMULARZ>();
  ASSERT_TRUE(preview) << "the preview attaches the page";
  EXPECT_EQ(preview->Pole[12]->tresc, "Błędna kwota przychodu");
  EXPECT_EQ(preview->Zmiana.call({Value(preview), 12, Value()}), Value(1)) << "the page changes nothing";

  // A declaration of purpose 1 removes the page.
  ASSERT_TRUE(open(2));
  fill(filledForm(ed(), "Lis", "Katarzyna", "85010112345"));
  std::ofstream(file, std::ios::binary) << xml(*build());
  ASSERT_TRUE(previewSignedDeclaration(sign(file), "REF-1").isOk());
  EXPECT_TRUE(host().FOrdZu.isNothing());
  EXPECT_EQ(map().T(16), "Lis");
}

INSTANTIATE_TEST_SUITE_P(V27, SignedPreview, editionV27(), caseName);

}  // namespace
}  // namespace collective_edecl_test
