// File: tests/host/edecl/codes_test.cpp
//
// The class operations: page texts into document values and back, checked
// against the official lists read from the schemas.
#include <gtest/gtest.h>

#include "host/edecl/edeklaracja.h"
#include "host/edecl/official_codes.h"
#include "host/vars/host.h"

namespace host {
namespace {

// Checks the static EDeklaracja operations that turn page texts into document values and codes
// into readable texts. They take no list as argument: they look it up in the OfficialCodeLists
// service of the current HostScope, so every test opens a scope first. The last test points that
// service at a folder that does not exist and shows the operations answering without a list.
TEST(EDeclarationCodes, PreparedFromPageTexts) {
  HostScope scope;
  struct Row {
    std::string (*op)(const std::string&);
    const char* in;
    const char* out;
  };
  // Input that cannot be prepared gives an empty text: 31 February, an office code of three or
  // five digits, an unknown country name. Decoding behaves differently and hands an unknown code
  // back unchanged, as "QQ" shows.
  const Row rows[] = {
      {&EDeklaracja::PrzygotujNIP, "526-000-12-46", "5260001246"},
      {&EDeklaracja::PrzygotujNIP, " 526 000 12 46 ", "5260001246"},
      {&EDeklaracja::PrzygotujNIP, "   ", ""},
      {&EDeklaracja::PrzygotujNIP, "", ""},
      {&EDeklaracja::PrzygotujDate, "15-03-1980", "1980-03-15"},
      {&EDeklaracja::PrzygotujDate, "15031980", "1980-03-15"},
      {&EDeklaracja::PrzygotujDate, "1980-03-15", "1980-03-15"},
      {&EDeklaracja::PrzygotujDate, "31-02-1980", ""},
      {&EDeklaracja::PrzygotujDate, "          ", ""},
      {&EDeklaracja::PrzygotujKodUrzedu, "1471", "1471"},
      {&EDeklaracja::PrzygotujKodUrzedu, "1471 URZĄD SKARBOWY WARSZAWA-WŁOCHY", "1471"},
      {&EDeklaracja::PrzygotujKodUrzedu, "147", ""},
      {&EDeklaracja::PrzygotujKodUrzedu, "14711", ""},
      {&EDeklaracja::PrzygotujKodKraju, "PL", "PL"},
      {&EDeklaracja::PrzygotujKodKraju, "pl", "PL"},
      {&EDeklaracja::PrzygotujKodKraju, "Polska", "PL"},
      {&EDeklaracja::PrzygotujKodKraju, "POLSKA", "PL"},
      {&EDeklaracja::PrzygotujKodKraju, "DE - Niemcy", "DE"},
      {&EDeklaracja::PrzygotujKodKraju, "Atlantyda", ""},
      {&EDeklaracja::PrzygotujKodKraju, "", ""},
      {&EDeklaracja::ZdekodujKodKraju, "PL", "POLSKA"},
      {&EDeklaracja::ZdekodujKodKraju, "QQ", "QQ"},
      {&EDeklaracja::ZdekodujCelZlozenia, "2", "2 - korekta informacji"},
      {&EDeklaracja::ZdekodujCelZlozenia, "1 ", "1 - złożenie informacji"},
  };
  for (const Row& row : rows) {
    // All rows share one expectation, so the trace is what tells which input failed.
    SCOPED_TRACE(row.in);
    EXPECT_EQ(row.op(row.in), row.out);
  }
}

TEST(EDeclarationCodes, OfficeCodesCheckedAgainstTheOfficialList) {
  HostScope scope;
  // Reading must succeed first; otherwise the refusals below could come from a missing list
  // instead of an unknown code.
  ASSERT_TRUE(scope->service<OfficialCodeLists>().read().isOk());
  EXPECT_TRUE(EDeklaracja::SprawdzKodUrzedu("0202", 7));
  EXPECT_FALSE(EDeklaracja::SprawdzKodUrzedu("9999", 7));
  EXPECT_FALSE(EDeklaracja::SprawdzKodUrzedu("0000", 7));
  EXPECT_FALSE(EDeklaracja::SprawdzKodUrzedu("", 7));
  std::string decoded = EDeklaracja::ZdekodujKodUrzedu("0202");
  EXPECT_EQ(decoded, "0202 URZĄD SKARBOWY W BOLESŁAWCU");
  EXPECT_EQ(EDeklaracja::PrzygotujKodUrzedu(decoded), "0202") << "decoding and preparing are inverse";
  EXPECT_EQ(EDeklaracja::ZdekodujKodUrzedu("9999"), "9999");
  EXPECT_TRUE(EDeklaracja::SprawdzCelZlozenia("1"));
  // The blank before the 2 is ignored by the check, whereas an empty text is refused.
  EXPECT_TRUE(EDeklaracja::SprawdzCelZlozenia(" 2"));
  EXPECT_FALSE(EDeklaracja::SprawdzCelZlozenia("3"));
  EXPECT_FALSE(EDeklaracja::SprawdzCelZlozenia(""));
}

TEST(EDeclarationCodes, MissingListsAreAClearStatus) {
  HostScope scope;
  auto& lists = scope->service<OfficialCodeLists>();
  // The folder has to be changed before read(), which reports the failure in its status, with the
  // folder's name, and does not throw.
  lists.setSchemaFolder("/nonexistent/schemas");
  const Status& s = lists.read();
  EXPECT_FALSE(s.isOk());
  EXPECT_NE(s.message().find("/nonexistent/schemas"), std::string::npos);
  // 0202 is accepted when the list is there; without it the check says no and decoding returns the
  // bare code.
  EXPECT_FALSE(EDeklaracja::SprawdzKodUrzedu("0202"));
  EXPECT_EQ(EDeklaracja::ZdekodujKodUrzedu("0202"), "0202");
}

}  // namespace
}  // namespace host
