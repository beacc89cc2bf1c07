// File: tests/editions/common/edeclaration/filing_test.cpp
//
// A PIT-11 (25) correction with the structure and values of one that was
// filed and accepted (filing/pit11-25-korekta.xml: the first published form
// namespace of the variant, schema version 1-0E, the payer as a firm in the
// form's namespace, Pouczenie, the ORD-ZU attachment), signed at test time
// with an enveloped signature whose key info names the signer by a subject
// name with hex-encoded values. It opens in edition V25's preview with every
// box of the document, the signer's decoded names and the ORD-ZU page.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture.h"
#include "host/edecl/preview.h"
#include "host/form/form.h"
#include "tests/support/signing.h"

namespace collective_edecl_test {
namespace {

using Filing = CollectiveEDeclarationTest;

TEST_P(Filing, TheAcceptedCorrectionOpensInThePreviewWithEveryBox) {
  taxslip_test::Signer signer;
  if (!signer.ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  const std::string copy = writePath("pit11-25-korekta.xml");
  std::filesystem::copy_file(TAXSLIP_SOURCE_DIR "/tests/editions/common/edeclaration/filing/pit11-25-korekta.xml", copy);
  // GN "Łucja" and SN "Kowalska" as UTF8String values.
  const std::string file =
      signer.signWithSubjectName(copy, "2.5.4.42=#0C06C58175636A61,2.5.4.4=#0C084B6F77616C736B61,CN=Łucja Kowalska,C=PL");
  ASSERT_FALSE(file.empty());

  ASSERT_TRUE(open(3));
  bool signed_ = false;
  ASSERT_TRUE(previewSignedDeclaration(file, "REF-2020-0042", &signed_).isOk());
  EXPECT_TRUE(signed_);
  EXPECT_TRUE(failures().empty());
  EXPECT_TRUE(host().FormTylkoPodglad.isTrue());
  const std::pair<std::string, std::string> boxes[] = {
      {"1.1", "0"},           {"1.2", "1234563218"}, {"1.3", ""},     {"1.4", "REF-2020-0042"},
      {"4", "2019"},          {"5", "00"},           {"7", "2"},      {"8", "1"},
      {"9", "Piekarnia Alfa Spółka jawna"},          {"11", "1"},     {"12.1", "1"},
      {"12.2", ""},           {"12.3", "82110509868"}, {"16", "Lis"}, {"17", "Katarzyna"},
      {"18", "05-11-1982"},   {"20", "MAZOWIECKIE"}, {"21", "Warszawa"}, {"22", "Warszawa"},
      {"23", "Puławska"},     {"24", "25"},          {"25", "4"},     {"26", "Warszawa"},
      {"27", "02-515"},       {"28.1", "1"},         {"28.2", ""},    {"29", "13536.00"},
      {"30", "1500.00"},      {"31", "12036.00"},    {"32", "0.00"},  {"33", "1081"},
      {"69", "1855.80"},      {"72", "905.16"},      {"83", "0"},     {"89", "2"},
      {"90", "Łucja Kowalska"},
  };
  for (const auto& [box, text] : boxes) {
    const size_t dot = box.find('.');
    const int n = std::stoi(box.substr(0, dot));
    EXPECT_EQ(dot == std::string::npos ? map().T(n) : map().TSub(n, std::stoi(box.substr(dot + 1))), text)
        << "box " << box;
  }
  EXPECT_NE(map().T(6).find("1471"), std::string::npos) << map().T(6);
  EXPECT_FALSE(map().T(19).empty());
  EXPECT_EQ(host().FormEdeklaracjaPodpisData, Value(Date::of(2022, 2, 15)));

  auto ordzu = host().FOrdZu.as<FORMULARZ>();
  ASSERT_TRUE(ordzu) << "the correction's ORD-ZU page is attached";
  const std::pair<int, const char*> page[] = {
      {1, "1234563218"},  {2, "82110509868"}, {3, "Piekarnia Alfa Spółka jawna"}, {4, "Piekarnia Alfa Spółka jawna"},
      {7, "Lis"},         {8, "Katarzyna"},   {9, "05-11-1982"},                  {10, "82110509868"},
      {12, "Korekta zaliczki w poz. 33 po zwrocie nadpłaconych składek."}};
  for (const auto& [field, text] : page) EXPECT_EQ(ordzu->Pole[field]->tresc, text) << "ORD-ZU field " << field;
}

INSTANTIATE_TEST_SUITE_P(V25, Filing, ::testing::Values(kCases[0]), caseName);

}  // namespace
}  // namespace collective_edecl_test
