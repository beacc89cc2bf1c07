// File: tests/app/table_text_test.cpp
//
// `taxslip edeclaration` when a text from the office's tables holds what XML
// cannot carry (a control character and a byte that is not UTF-8 in an
// employee's street): the document is written without them, reads back,
// passes the official types, and its remarks say what was left out; the
// window's rows print the street escaped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "tests/app/command.h"
#include "tests/support/type_check.h"

namespace taxslip::test {
namespace {

using ::testing::Contains;

constexpr int kOk = 0;

TEST(TableText, WhatXmlCannotCarryIsLeftOutOfTheDeclarationAndNamedInItsRemarks) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  const std::string year = dir / "office/ALFA/2020";
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((year + "/pracow.sqlite").c_str(), &db), SQLITE_OK);
    // "Kwi" BEL "atowa" 0xFF
    EXPECT_EQ(sqlite3_exec(db, "UPDATE PRACOW SET ULICA = CAST(X'4B77690761746F7761FF' AS TEXT) WHERE recno = 2",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  const std::vector<std::string> office = {"--office", "office", "--year", "2020", "--yes"};
  std::vector<std::string> fill = office, declare = office;
  fill.insert(fill.end(), {"fill", "2"});
  ASSERT_EQ(runTaxslip(fill, dir.path()).exitCode, kOk);
  declare.insert(declare.end(), {"--output", "d.xml", "edeclaration", "2"});
  const CommandResult r = runTaxslip(declare, dir.path());
  ASSERT_EQ(r.exitCode, kOk) << r.err;
  EXPECT_EQ(r.out.find_first_of("\x07\xFF"), std::string::npos) << "the window's rows reach the terminal raw";
  EXPECT_THAT(linesOf(r.out), Contains("  pole: Z pozycji Ulica usunięto znaki, których nie można zapisać w e-deklaracji "
                                       "(znaki sterujące lub bajty spoza UTF-8); zapisano: \"Kwiatowa\""));

  const std::string xml = dir / "d.xml";
  EXPECT_THAT(outputOf("xmllint --xpath \"string(//*[local-name()='Ulica'])\" '" + xml + "' 2>&1"),
              ::testing::MatchesRegex("Kwiatowa\n?"));
  taxslip_test::TypeCheck types(dir.path(), {29, 88, {33, 40, 46, 50, 54, 58, 61, 68}, {76, 78, 80}});
  ASSERT_TRUE(types.loaded()) << "the official schemas could not be loaded offline";
  int identities = 0, amounts = 0;
  EXPECT_EQ(types.check(xml, identities, amounts), "");
  EXPECT_EQ(identities, 2);
}

}  // namespace
}  // namespace taxslip::test
