// File: tests/app/refused_declaration_test.cpp
//
// `taxslip edeclaration` over forms whose document the tax authority
// refuses: the file is written as built, each refused part is told on
// stderr with its box and employee, and the command exits 1. One table of
// cases over the editions (a plain fill of 2012 and 2015, a birth date of
// the year 1, a period that ends before it starts, an office of no list, a
// collective correction, also one whose header comes from the first
// employee declared), a sound declaration beside them; and a collective
// declaration over a damaged stored form, which gets no position.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "tests/app/command.h"

namespace taxslip::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kOk = 0, kFailed = 1;

std::vector<std::string> withOffice(const std::string& year, std::vector<std::string> args) {
  std::vector<std::string> all = {"--office", "office", "--year", year, "--yes"};
  all.insert(all.end(), args.begin(), args.end());
  return all;
}

// How many elements of that local name the file holds ("" when it cannot be read).
std::string xmlCount(const std::string& file, const std::string& local) {
  std::string n = outputOf("xmllint --xpath \"count(//*[local-name()='" + local + "'])\" '" + file + "' 2>/dev/null");
  while (!n.empty() && (n.back() == '\n' || n.back() == ' ')) n.pop_back();
  return n;
}

TEST(RefusedDeclaration, EachRefusedPartIsToldWithItsBoxAndEmployee) {
  const std::string refused = "Urząd skarbowy odrzuci tę e-deklarację: ";
  struct Case {
    const char* name;
    const char* year;
    std::vector<std::vector<std::string>> before;  // steps before the declaration
    std::vector<std::string> declare;
    int exit;
    std::vector<std::string> err;
  };
  const Case cases[] = {
      {"a sound declaration", "2020", {{"fill", "2"}}, {"edeclaration", "2"}, kOk, {}},
      {"a plain fill of 2015: no purpose, an empty P_10", "2015", {{"fill", "1"}}, {"edeclaration", "1"}, kFailed,
       {refused + "brak wymaganego elementu CelZlozenia (pole 6, pracownik Kowalski Jan)",
        refused + "element P_10 jest pusty (pole 10, pracownik Kowalski Jan)"}},
      {"a plain fill of 2012: no purpose", "2012", {{"fill", "4"}}, {"edeclaration", "4"}, kFailed,
       {refused + "brak wymaganego elementu CelZlozenia (pole 6, pracownik Szymański Piotr)"}},
      {"a birth date of the year 1", "2020", {{"fill", "2"}, {"set", "2", "18=01-01-0001"}}, {"edeclaration", "2"},
       kFailed, {refused + "data 0001-01-01 w elemencie DataUrodzenia jest sprzed 1900 roku (pole 18, pracownik Lis Katarzyna)"}},
      {"a period that ends before it starts", "2009", {{"fill", "1"}, {"set", "1", "2=31122009", "3=01012009"}},
       {"edeclaration", "1"}, kFailed,
       {refused + "okres kończy się (2009-01-01) przed swoim początkiem (2009-12-31) (pola 2 i 3, pracownik Kowalski Jan)"}},
      {"an office of no list", "2020", {{"fill", "2"}, {"set", "2", "6=9999"}}, {"edeclaration", "2"}, kFailed,
       {refused + "kodu urzędu skarbowego 9999 nie ma w urzędowym wykazie (pole 6, pracownik Lis Katarzyna)"}},
      {"a collective correction", "2020", {{"fill", "--employees", "1,2"}, {"set", "1", "7=2"}},
       {"edeclaration", "1", "--collective", "--employees", "1,2"}, kFailed,
       {"PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11."}},
      {"a collective declaration without EMPLOYEE: the header of the first declared", "2020",
       {{"fill", "--employees", "1,2"}, {"set", "2", "7=2"}}, {"edeclaration", "--collective", "--employees", "2"},
       kFailed, {"PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
    for (const auto& step : c.before) {
      const CommandResult r = runTaxslip(withOffice(c.year, step), dir.path());
      ASSERT_EQ(r.exitCode, kOk) << r.err;
    }
    std::vector<std::string> declare = {"--output", "d.xml"};
    declare.insert(declare.end(), c.declare.begin(), c.declare.end());
    const CommandResult r = runTaxslip(withOffice(c.year, declare), dir.path());
    EXPECT_EQ(r.exitCode, c.exit);
    EXPECT_EQ(linesOf(r.err), c.err);
    EXPECT_THAT(linesOf(r.out), Contains("Written into d.xml")) << "the document is written all the same";
    EXPECT_TRUE(std::filesystem::exists(dir / "d.xml"));
  }
}

TEST(RefusedDeclaration, ACollectiveOneLeavesOutAndNamesAnEmployeeWhoseFormCannotBeRead) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  ASSERT_EQ(runTaxslip(withOffice("2020", {"fill", "--employees", "1,2,3"}), dir.path()).exitCode, kOk);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "office/ALFA/2020/pracow.sqlite").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "UPDATE PRACOW SET TAXSLIP = X'0102030405' WHERE recno = 2", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  const CommandResult r = runTaxslip(
      withOffice("2020", {"--output", "z.xml", "edeclaration", "1", "--collective", "--employees", "1,2,3"}), dir.path());
  EXPECT_EQ(r.exitCode, kFailed);
  EXPECT_THAT(r.err, HasSubstr("pracownika Lis Katarzyna jest uszkodzony"));
  EXPECT_THAT(linesOf(r.out), Contains("  pole: Pominięto pracownika Lis Katarzyna: jego zapisanego formularza nie można "
                                       "odczytać, e-deklaracja nie zawiera jego pozycji"));
  EXPECT_THAT(linesOf(r.out), Contains("Written into z.xml"));
  EXPECT_EQ(xmlCount(dir / "z.xml", "Informacja"), "2");
  EXPECT_EQ(xmlCount(dir / "z.xml", "Nazwisko"), "2");
}

}  // namespace
}  // namespace taxslip::test
