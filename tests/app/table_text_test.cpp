// File: tests/app/table_text_test.cpp
//
// Text from the office's tables that is not fit to show as it stands:
// `taxslip edeclaration` when a text holds what XML cannot carry (a control
// character and a byte that is not UTF-8 in an employee's street): the
// document is written without them, reads back, passes the official types,
// and its remarks say what was left out; the window's rows print the street
// escaped. An escape sequence in a name reaches no terminal through any verb,
// and a name that is not UTF-8 prints with a replacement character and a
// notice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/app/command.h"
#include "tests/support/type_check.h"

namespace taxslip::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

constexpr int kOk = 0;

// Runs `sql` on the year's PRACOW.
void changeEmployees(const std::string& year, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((year + "/pracow.sqlite").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Sets a field of record `record` of the year's PRACOW to the bytes `hex`.
void setEmployeeBytes(const std::string& year, int record, const std::string& field, const std::string& hex) {
  changeEmployees(year, "UPDATE PRACOW SET " + field + " = CAST(X'" + hex + "' AS TEXT) WHERE recno = " + std::to_string(record));
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(TableText, WhatXmlCannotCarryIsLeftOutOfTheDeclarationAndNamedInItsRemarks) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  const std::string year = dir / "office/ALFA/2020";
  setEmployeeBytes(year, 2, "ULICA", "4B77690761746F7761FF");  // "Kwi" BEL "atowa" 0xFF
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

// Every verb that prints the employee's name (on its own lines, in the
// library's messages, in the transcript) writes the escape sequence of
// IMIE_P as an escape, never raw.
TEST(TableText, AnEscapeSequenceInANameReachesNoTerminal) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  setEmployeeBytes(dir / "office/ALFA/2020", 2, "IMIE_P", "4B61741B5B324A");  // "Kat" ESC "[2J"
  const std::vector<std::vector<std::string>> runs = {
      {"list"},
      {"open", "2"},
      {"show", "2"},
      {"set", "2", "29=100,00"},
      {"fill", "2"},
      {"--transcript", "fill", "2"},
      {"fill", "--all"},
      {"--printer", "p.pdf", "print", "2"},
      {"--output", "d.xml", "edeclaration", "2"},
  };
  for (const auto& run : runs) {
    std::vector<std::string> args = {"--office", "office", "--year", "2020", "--yes"};
    args.insert(args.end(), run.begin(), run.end());
    SCOPED_TRACE(run.front() + " " + run.back());
    const CommandResult r = runTaxslip(args, dir.path());
    EXPECT_EQ(r.exitCode, kOk) << r.err;
    EXPECT_EQ((r.out + r.err).find('\x1b'), std::string::npos) << r.out << r.err;
    EXPECT_NE(r.out.find("Lis Kat\\x1B[2J"), std::string::npos) << r.out;
  }
}

// The command's own messages quote the tables' text and the command line
// escaped: a script error that quotes the host's message, and a name that
// two records share.
TEST(TableText, MessagesQuoteTableTextAndTheCommandLineEscaped) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  // Kowalski Jan of 2008, with ESC "[2J" CR BEL after his first name, and a
  // stored form that no edition reads: the failure that tells so quotes him.
  setEmployeeBytes(dir / "office/ALFA/2008", 1, "IMIE_P", "4A616E1B5B324A0D07");
  changeEmployees(dir / "office/ALFA/2008", "UPDATE PRACOW SET TAXSLIP = X'6E6F20666F726D' WHERE recno = 1");
  dir.write("wrong.txt", "see information\nsee information\n");
  const CommandResult quoted = runTaxslip({"--office", "office", "--year", "2008", "run", "wrong.txt"}, dir.path());
  EXPECT_EQ(quoted.exitCode, 4);
  EXPECT_EQ(quoted.err.find_first_of("\x1b\r\x07"), std::string::npos) << quoted.err;
  EXPECT_NE(quoted.err.find("Kowalski Jan\\x1B[2J\\x0D\\x07"), std::string::npos) << quoted.err;

  // Two records of 2020 called "Lis Kat" ESC "[2J", named so on the command line.
  for (int record : {2, 3}) {
    setEmployeeBytes(dir / "office/ALFA/2020", record, "NAZWISKO", "4C6973");
    setEmployeeBytes(dir / "office/ALFA/2020", record, "IMIE_P", "4B61741B5B324A");
  }
  const CommandResult several = runTaxslip({"--office", "office", "--year", "2020", "open", "Lis Kat\x1b[2J"}, dir.path());
  EXPECT_EQ(several.exitCode, 3);
  EXPECT_EQ(several.err.find('\x1b'), std::string::npos) << several.err;
  EXPECT_NE(several.err.find("several employees are called \"Lis Kat\\x1B[2J\" (records 2, 3)"), std::string::npos)
      << several.err;
}

// A name that is not UTF-8, filled into the form, prints with the
// replacement character, and the user is told which text it was; the print
// is complete and replaces the previous file.
TEST(TableText, ANameThatIsNotUtf8PrintsWithAReplacementCharacterAndANotice) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  setEmployeeBytes(dir / "office/ALFA/2020", 2, "IMIE_P", "4B6174FF");  // "Kat" 0xFF
  dir.write("p.pdf", "the previous printout");
  ASSERT_EQ(runTaxslip({"--office", "office", "--year", "2020", "--yes", "fill", "2"}, dir.path()).exitCode, kOk);
  const CommandResult r =
      runTaxslip({"--office", "office", "--year", "2020", "--yes", "--printer", "p.pdf", "print", "2"}, dir.path());
  EXPECT_EQ(r.exitCode, kOk) << r.err;
  EXPECT_THAT(linesOf(r.err), Contains("taxslip: notice: \"Kat\\xFF\" is not valid UTF-8: drawn with the replacement "
                                       "character U+FFFD for its bad bytes"));
  EXPECT_EQ(r.err.find("cannot write"), std::string::npos) << r.err;
  EXPECT_NE(fileBytes(dir / "p.pdf"), "the previous printout");
  EXPECT_NE(outputOf("pdftotext '" + (dir / "p.pdf") + "' - 2>/dev/null").find("Kat\uFFFD"), std::string::npos);
}

}  // namespace
}  // namespace taxslip::test
