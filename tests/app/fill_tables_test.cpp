// File: tests/app/fill_tables_test.cpp
//
// `taxslip fill` when a table it reads cannot be read (the payroll table
// missing, a payroll field dropped, the firm table cut short) or holds what
// a fill cannot sum (two employee records with one ID, a pay stored as text):
// the fill stops before anything is saved, naming the table, with exit status 3; played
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
using ::testing::Eq;
using ::testing::Matcher;
using ::testing::StartsWith;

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

// A fresh copy of one sample office, made once, as `name` in `dir`; answers
// its canonical path.
std::string sampleOffice(const TempDir& dir, const std::string& name) {
  static TempDir pristine;
  static const bool made = runTaxslip({"sample", "office"}, pristine.path()).exitCode == kOk;
  if (!made) return "";
  std::filesystem::copy(pristine / "office", dir / name, std::filesystem::copy_options::recursive);
  return std::filesystem::canonical(dir / name).string();
}

TEST(FillTables, ATableThatCannotBeReadStopsTheFillBeforeAnythingIsSaved) {
  struct Row {
    const char* what;
    std::function<void(const std::string& year)> spoil;
    std::string err;   // with the year directory written $YEAR
    std::string told;  // what the dialog's fill tells, after its opening words
  };
  const Row rows[] = {
      {"payroll table missing", [](const std::string& y) { std::filesystem::remove(y + "/place.sqlite"); },
       "taxslip: table PLACE does not exist in $YEAR/", "nie ma tabeli PLACE w katalogu $YEAR/"},
      {"payroll field dropped", [](const std::string& y) { runSql(y + "/place.sqlite", "ALTER TABLE PLACE DROP COLUMN PRZYCHOD"); },
       "taxslip: table PLACE in $YEAR/ lacks field PRZYCHOD (its structure needs an update)",
       "tabeli PLACE w katalogu $YEAR/ nie da się odczytać w całości (jest uszkodzona albo ma nieaktualną strukturę)"},
      {"firm table cut short", [](const std::string& y) { std::filesystem::resize_file(y + "/firma.sqlite", 4096); },
       "taxslip: table FIRMA: $YEAR/firma.sqlite: database disk image is malformed",
       "tabeli FIRMA w katalogu $YEAR/ nie da się odczytać w całości (jest uszkodzona albo ma nieaktualną strukturę)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir dir;
    ASSERT_FALSE(sampleOffice(dir, "office").empty());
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

    // The dialog's own fill, as a script plays it, refuses too, in Polish
    // throughout.
    dir.write("fill.txt", "in form: press \"Akt\"\nin \"Aktualizacja\": press \"OK\"\n");
    std::vector<std::string> played = office;
    played.insert(played.end(), {"run", "fill.txt"});
    const CommandResult s = runTaxslip(played, dir.path());
    EXPECT_EQ(s.exitCode, kFailed);
    EXPECT_THAT(linesOf(s.err, year, "$YEAR"),
                ElementsAre("Nie można wypełnić formularza PIT-11 z danych płacowych: " + row.told + "."));
    EXPECT_TRUE(storedForms(year + "/pracow.sqlite") == forms) << "a form was saved";
  }
}

// The tables a run reads beyond the accounting year's: the year before that
// the payroll rules reach, the businesses the all-businesses options take
// in; and the firm record the payer is written from, through each of the
// three fill bodies (V24 to V27, 2012 to 2016, 2009 and 2011). Each stops the
// run before anything is saved, from the command (exit 3) and from the
// dialog's own OK as a script plays it (the failure told, exit 1).
TEST(FillTables, ATableAnotherYearOrTheFirmCannotGiveStopsTheRun) {
  struct Row {
    const char* what;
    const char* year;
    std::vector<std::string> options;
    std::function<void(const std::string& office)> spoil;
    std::string err;  // with the office directory written $O; ending in ": ", the start of the line
    std::string told;  // what the dialog's fill tells, after its opening words, in Polish throughout
    bool dialogDefaults = true;  // the dialog as it opens reads the spoilt table too
  };
  const auto remove = [](const char* file) { return [file](const std::string& o) { std::filesystem::remove(o + file); }; };
  const auto cut = [](const char* file, uintmax_t size) {
    return [file, size](const std::string& o) { std::filesystem::resize_file(o + file, size); };
  };
  const auto sql = [](const char* file, const char* statement) {
    return [file, statement](const std::string& o) { runSql(o + file, statement); };
  };
  const Row rows[] = {
      {"the year before's employees cut short", "2018", {}, cut("/ALFA/2017/pracow.sqlite", 3000),
       "taxslip: table PRACOW: $O/ALFA/2017/pracow.sqlite: database disk image is malformed (business ALFA, year 2017)",
       "tabeli PRACOW w katalogu $O/ALFA/2017/ nie da się odczytać w całości (jest uszkodzona albo ma nieaktualną strukturę) (działalność ALFA, rok 2017)"},
      {"the year before's employees removed", "2018", {}, remove("/ALFA/2017/pracow.sqlite"),
       "taxslip: table PRACOW does not exist in $O/ALFA/2017/ (business ALFA, year 2017)",
       "nie ma tabeli PRACOW w katalogu $O/ALFA/2017/ (działalność ALFA, rok 2017)"},
      {"the year before's payroll removed", "2018", {}, remove("/ALFA/2017/place.sqlite"),
       "taxslip: table PLACE does not exist in $O/ALFA/2017/ (business ALFA, year 2017)",
       "nie ma tabeli PLACE w katalogu $O/ALFA/2017/ (działalność ALFA, rok 2017)"},
      {"the year before's payroll field dropped", "2018", {}, sql("/ALFA/2017/place.sqlite", "ALTER TABLE PLACE DROP COLUMN PRZYCHOD"),
       "taxslip: table PLACE in $O/ALFA/2017/ lacks field PRZYCHOD (its structure needs an update) (business ALFA, year 2017)",
       "tabeli PLACE w katalogu $O/ALFA/2017/ nie da się odczytać w całości (jest uszkodzona albo ma nieaktualną strukturę) (działalność ALFA, rok 2017)"},
      {"2016: the year before's payroll removed", "2016", {"--pay-rule", "payroll"}, remove("/ALFA/2015/place.sqlite"),
       "taxslip: table PLACE does not exist in $O/ALFA/2015/ (business ALFA, year 2015)", "", false},
      // What the payroll tables hold, read as the fill would sum it.
      {"V26: two employee records with one ID", "2020", {}, sql("/ALFA/2020/pracow.sqlite", "UPDATE PRACOW SET ID = 2 WHERE recno = 4"),
       "taxslip: table PRACOW in $O/ALFA/2020/ holds records 2 (Lis Katarzyna) and 4 (Śliwa Tomasz) with one ID 2, so "
       "the pays of that ID cannot be told apart",
       "tabela PRACOW w katalogu $O/ALFA/2020/ zawiera rekordy 2 (Lis Katarzyna) i 4 (Śliwa Tomasz) o jednym ID 2, więc "
       "wypłat tego ID nie da się rozdzielić"},
      {"2013: two employee records with one ID", "2013", {}, sql("/ALFA/2013/pracow.sqlite", "UPDATE PRACOW SET ID = 1 WHERE recno = 5"),
       "taxslip: table PRACOW in $O/ALFA/2013/ holds records 1 (Kowalski Jan) and 5 (Żak Michał) with one ID 1, so "
       "the pays of that ID cannot be told apart",
       "tabela PRACOW w katalogu $O/ALFA/2013/ zawiera rekordy 1 (Kowalski Jan) i 5 (Żak Michał) o jednym ID 1, więc "
       "wypłat tego ID nie da się rozdzielić"},
      {"V26: a pay stored as text with blanks and a comma", "2020", {},
       sql("/ALFA/2020/place.sqlite", "UPDATE PLACE SET PRZYCHOD = '6 252,00' WHERE recno = 3"),
       "taxslip: table PLACE in $O/ALFA/2020/: record 3, field PRZYCHOD holds the text \"6 252,00\" where the payroll "
       "keeps a number",
       "tabela PLACE w katalogu $O/ALFA/2020/: rekord 3, pole PRZYCHOD zawiera tekst \"6 252,00\" tam, gdzie płace "
       "przechowują liczbę"},
      {"the year before's pay stored as letters", "2018", {},
       sql("/ALFA/2017/place.sqlite", "UPDATE PLACE SET ZALICZKA = 'abc' WHERE recno = 2"),
       "taxslip: table PLACE in $O/ALFA/2017/: record 2, field ZALICZKA holds the text \"abc\" where the payroll keeps a "
       "number (business ALFA, year 2017)",
       "tabela PLACE w katalogu $O/ALFA/2017/: rekord 2, pole ZALICZKA zawiera tekst \"abc\" tam, gdzie płace "
       "przechowują liczbę (działalność ALFA, rok 2017)"},
      {"2016: the year before's pay stored as bytes", "2016", {"--pay-rule", "payroll"},
       sql("/ALFA/2015/place.sqlite", "UPDATE PLACE SET UB_SPOL = X'3132' WHERE recno = 1"),
       "taxslip: table PLACE in $O/ALFA/2015/: record 1, field UB_SPOL holds bytes (2) where the payroll keeps a number "
       "(business ALFA, year 2015)", "", false},
      {"2009: a pay month stored as text", "2010", {}, sql("/ALFA/2010/place.sqlite", "UPDATE PLACE SET MIESIAC = 'III' WHERE recno = 3"),
       "taxslip: table PLACE in $O/ALFA/2010/: record 3, field MIESIAC holds the text \"III\" where the payroll keeps a "
       "number",
       "tabela PLACE w katalogu $O/ALFA/2010/: rekord 3, pole MIESIAC zawiera tekst \"III\" tam, gdzie płace "
       "przechowują liczbę"},
      {"another business of any NIP without its payroll", "2020", {"--all-businesses-any-nip"}, remove("/BETA/2020/place.sqlite"),
       "taxslip: table PLACE does not exist in $O/BETA/2020/ (business BETA, year 2020)", "", false},
      {"another business of the NIP without its employees", "2021", {"--all-businesses-same-nip"},
       remove("/ALFA_ODDZIAL/2021/pracow.sqlite"),
       "taxslip: table PRACOW does not exist in $O/ALFA_ODDZIAL/2021/ (business ALFA_ODDZIAL, year 2021)", "", false},
      {"another business's firm table damaged", "2020", {"--all-businesses-same-nip"}, cut("/BETA/2020/firma.sqlite", 5000),
       "taxslip: table FIRMA in $O/BETA/2020/ is damaged: ", "", false},
      {"2016: another business's firm table damaged", "2016", {"--all-businesses-same-nip"}, cut("/BETA/2016/firma.sqlite", 5000),
       "taxslip: table FIRMA in $O/BETA/2016/ is damaged: ", "", false},
      {"the same-NIP businesses of a firm without NIP", "2020", {"--all-businesses-same-nip"},
       sql("/ALFA/2020/firma.sqlite", "UPDATE FIRMA SET NIP = ''"),
       "taxslip: the firm in table FIRMA in $O/ALFA/2020/ has no NIP, so the businesses of its NIP cannot be found", "",
       false},
      {"V26: no firm record", "2020", {}, sql("/ALFA/2020/firma.sqlite", "DELETE FROM FIRMA"),
       "taxslip: table FIRMA in $O/ALFA/2020/ holds no firm record",
       "tabela FIRMA w katalogu $O/ALFA/2020/ nie zawiera danych firmy"},
      {"V24: the firm without NIP and name", "2018", {}, sql("/ALFA/2018/firma.sqlite", "UPDATE FIRMA SET NIP = '', NAZWAPELNA = ''"),
       "taxslip: the firm in table FIRMA in $O/ALFA/2018/ has neither a NIP nor a name",
       "firma w tabeli FIRMA w katalogu $O/ALFA/2018/ nie ma ani NIP-u, ani nazwy"},
      {"2013: no firm record", "2013", {}, sql("/ALFA/2013/firma.sqlite", "DELETE FROM FIRMA"),
       "taxslip: table FIRMA in $O/ALFA/2013/ holds no firm record",
       "tabela FIRMA w katalogu $O/ALFA/2013/ nie zawiera danych firmy"},
      {"2013: the firm table cut to a zeroed row", "2013", {}, cut("/ALFA/2013/firma.sqlite", 5000),
       "taxslip: table FIRMA in $O/ALFA/2013/ is damaged: ",
       "tabeli FIRMA w katalogu $O/ALFA/2013/ nie da się odczytać w całości (jest uszkodzona albo ma nieaktualną strukturę)"},
      {"2009: no firm record", "2010", {}, sql("/ALFA/2010/firma.sqlite", "DELETE FROM FIRMA"),
       "taxslip: table FIRMA in $O/ALFA/2010/ holds no firm record",
       "tabela FIRMA w katalogu $O/ALFA/2010/ nie zawiera danych firmy"},
      {"2011: the firm table cut to a zeroed row", "2011", {}, cut("/ALFA/2011/firma.sqlite", 5000),
       "taxslip: table FIRMA in $O/ALFA/2011/ is damaged: ",
       "tabeli FIRMA w katalogu $O/ALFA/2011/ nie da się odczytać w całości (jest uszkodzona albo ma nieaktualną strukturę)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir dir;
    const std::string office = sampleOffice(dir, "office");
    ASSERT_FALSE(office.empty());
    const std::string forms = office + "/ALFA/" + row.year + "/pracow.sqlite";
    row.spoil(office);
    const std::vector<std::string> before = storedForms(forms);
    ASSERT_FALSE(before.empty());
    const std::vector<std::string> start = {"--office", "office", "--year", row.year, "--yes"};

    // One employee's fill checks what a fill of all of them does.
    std::vector<std::string> fill = start;
    fill.insert(fill.end(), {"fill", "1"});
    fill.insert(fill.end(), row.options.begin(), row.options.end());
    const CommandResult r = runTaxslip(fill, dir.path());
    EXPECT_EQ(r.exitCode, kEnvironment);
    // The engine's own words for damaged pages are not the program's.
    const bool whole = !row.err.ends_with(": ");
    EXPECT_THAT(linesOf(r.err, office, "$O"), ElementsAre(whole ? Matcher<std::string>(Eq(row.err)) : StartsWith(row.err)));
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_TRUE(storedForms(forms) == before) << "a form was saved";
    if (!row.dialogDefaults) continue;

    dir.write("fill.txt", "in form: press \"Akt\"\nin \"Aktualizacja\": press \"OK\"\n");
    std::vector<std::string> played = start;
    played.insert(played.end(), {"run", "fill.txt"});
    const CommandResult s = runTaxslip(played, dir.path());
    EXPECT_EQ(s.exitCode, kFailed);
    EXPECT_THAT(linesOf(s.err, office, "$O"),
                ElementsAre("Nie można wypełnić formularza PIT-11 z danych płacowych: " + row.told + "."));
    EXPECT_TRUE(storedForms(forms) == before) << "a form was saved";
  }
}

// What the walks pass over is no error: a year before the office began, a
// business without the year, the year before's field that the 2016 walk's
// own structure update brings back.
TEST(FillTables, WhatTheWalksPassOverFillsAsBefore) {
  struct Row {
    const char* what;
    const char* year;
    std::vector<std::string> options;
    std::function<void(const std::string& office)> change;
  };
  const Row rows[] = {
      {"no year before", "2018", {}, [](const std::string& o) { std::filesystem::remove_all(o + "/ALFA/2017"); }},
      {"another business without the year", "2020", {"--all-businesses-any-nip"},
       [](const std::string& o) { std::filesystem::remove_all(o + "/BETA/2020"); }},
      {"another business without its firm table", "2020", {"--all-businesses-same-nip"},
       [](const std::string& o) { std::filesystem::remove(o + "/ALFA_ODDZIAL/2020/firma.sqlite"); }},
      {"2016: a field the walk brings back", "2016", {"--pay-rule", "payroll"},
       [](const std::string& o) { runSql(o + "/ALFA/2015/place.sqlite", "ALTER TABLE PLACE DROP COLUMN PRZYCHOD"); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempDir dir;
    const std::string office = sampleOffice(dir, "office");
    ASSERT_FALSE(office.empty());
    row.change(office);
    std::vector<std::string> fill = {"--office", "office", "--year", row.year, "--yes", "fill", "1"};
    fill.insert(fill.end(), row.options.begin(), row.options.end());
    const CommandResult r = runTaxslip(fill, dir.path());
    EXPECT_EQ(r.exitCode, kOk) << r.err;
    EXPECT_TRUE(r.err.empty()) << r.err;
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
