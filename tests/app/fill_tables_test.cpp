// File: tests/app/fill_tables_test.cpp
//
// `taxslip fill` when a table it reads cannot be read (the payroll table
// missing, a payroll field dropped, the firm table cut short): the fill stops
// before anything is saved, naming the table, with exit status 3; played
// from a script, the library itself refuses to fill and says why. And a
// list naming an employee the dialog does not list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "tests/app/command.h"

namespace taxslip::test {
namespace {

using ::testing::ElementsAre;

constexpr int kOk = 0, kFailed = 1, kEnvironment = 3;

// The stored forms of the employee table, in record order.
std::vector<std::string> storedForms(const std::string& file) {
  std::vector<std::string> forms;
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT TAXSLIP FROM PRACOW ORDER BY recno", -1, &s, nullptr) == SQLITE_OK) {
    while (sqlite3_step(s) == SQLITE_ROW)
      forms.emplace_back(static_cast<const char*>(sqlite3_column_blob(s, 0)) ? static_cast<const char*>(sqlite3_column_blob(s, 0)) : "",
                         static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return forms;
}

void runSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(FillTables, ATableThatCannotBeReadStopsTheFillBeforeAnythingIsSaved) {
  struct Row {
    const char* what;
    std::function<void(const std::string& year)> spoil;
    std::string err;  // with the year directory written $YEAR
  };
  const Row rows[] = {
      {"payroll table missing", [](const std::string& y) { std::filesystem::remove(y + "/place.sqlite"); },
       "taxslip: table PLACE does not exist in $YEAR/"},
      {"payroll field dropped", [](const std::string& y) { runSql(y + "/place.sqlite", "ALTER TABLE PLACE DROP COLUMN PRZYCHOD"); },
       "taxslip: table PLACE in $YEAR/ lacks field PRZYCHOD (its structure needs an update)"},
      {"firm table cut short", [](const std::string& y) { std::filesystem::resize_file(y + "/firma.sqlite", 4096); },
       "taxslip: table FIRMA: $YEAR/firma.sqlite: database disk image is malformed"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir dir;
    ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
    const std::string year = std::filesystem::canonical(dir / "office/ALFA/2020").string();
    row.spoil(year);
    const std::vector<std::string> forms = storedForms(year + "/pracow.sqlite");
    ASSERT_FALSE(forms.empty());
    const std::vector<std::string> office = {"--office", "office", "--year", "2020", "--yes"};

    std::vector<std::string> fill = office;
    fill.insert(fill.end(), {"fill", "--all"});
    const CommandResult r = runTaxslip(fill, dir.path());
    EXPECT_EQ(r.exitCode, kEnvironment);
    EXPECT_THAT(linesOf(r.err, year, "$YEAR"), ElementsAre(row.err));
    EXPECT_TRUE(r.out.empty()) << r.out;

    // The dialog's own fill, as a script plays it, refuses too.
    dir.write("fill.txt", "in form: press \"Akt\"\nin \"Aktualizacja\": press \"OK\"\n");
    std::vector<std::string> played = office;
    played.insert(played.end(), {"run", "fill.txt"});
    const CommandResult s = runTaxslip(played, dir.path());
    EXPECT_EQ(s.exitCode, kFailed);
    EXPECT_THAT(linesOf(s.err, year, "$YEAR"),
                ElementsAre("Nie można wypełnić formularza PIT-11 z danych płacowych: " + row.err.substr(9) + "."));
    EXPECT_TRUE(storedForms(year + "/pracow.sqlite") == forms) << "a form was saved";
  }
}

// Without a chooser (2014) a list is filled one employee after another; one
// the dialog does not list, gone before the accounting year, stops the run
// before anybody is filled.
TEST(FillTables, AListNamingAnEmployeeTheDialogDoesNotListFillsNobody) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  const std::string year = std::filesystem::canonical(dir / "office/ALFA/2014").string();
  runSql(year + "/pracow.sqlite", "UPDATE PRACOW SET DATA_ZW = '2013-06-30' WHERE recno = 3");
  const std::vector<std::string> forms = storedForms(year + "/pracow.sqlite");
  const CommandResult r = runTaxslip(
      {"--office", "office", "--year", "2014", "--today", "15-01-2015", "--yes", "fill", "--employees", "4,3"},
      dir.path());
  EXPECT_EQ(r.exitCode, kEnvironment);
  EXPECT_THAT(linesOf(r.err), ElementsAre("taxslip: Łukaszewicz Marek (record 3) is not listed in the window "
                                          "\"Aktualizacja\" (not employed in the accounting year); nobody was filled"));
  EXPECT_TRUE(storedForms(year + "/pracow.sqlite") == forms) << "a form was saved";
}

}  // namespace
}  // namespace taxslip::test
