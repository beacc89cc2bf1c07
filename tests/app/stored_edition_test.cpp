// File: tests/app/stored_edition_test.cpp
//
// A stored form carried into a year of another edition, as copying a year's
// tables over does: each year of a sample office filled by its own edition
// (the firm's NIP as an office may type it, "PL 123-456-32-18"), then
// Kowalski's stored form of one year copied into another year's PRACOW and
// shown there, as the program stores it now (with the layout mark of the
// editions of 151 slots) and as it stored it before the mark. The form is
// read where the editions read each other's forms, and otherwise set aside
// and told as another edition's, never shown in the wrong boxes; a form that
// 2009 or 2011 read in their own slots is theirs once they saved it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "host/form/codec/value_serialisation.h"
#include "tests/app/command.h"

namespace taxslip::test {
namespace {

constexpr int kOk = 0, kFailed = 1;

// The years of the office and their editions: 2009, 2011, 2012, 2013, 2015A,
// 2015B, 2016 and V24 to V27 (the form library's codec).
constexpr int kYears[] = {2010, 2011, 2012, 2013, 2014, 2015, 2016, 2018, 2019, 2020, 2021};
constexpr const char* kPayerNip = "PL 123-456-32-18";

std::string yearFile(const std::string& office, int year, const std::string& table) {
  return office + "/ALFA/" + std::to_string(year) + "/" + table + ".sqlite";
}

// Runs `sql` on `file` with `form` bound to its parameter (when given): the
// first column of the row it answers, 0 when it answers none, -1 when it
// fails or the file does not exist.
int runSql(const std::string& file, const char* sql, const std::string* form = nullptr) {
  int answer = -1;
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
      (!form || sqlite3_bind_blob(s, 1, form->data(), static_cast<int>(form->size()), SQLITE_TRANSIENT) == SQLITE_OK)) {
    const int step = sqlite3_step(s);
    answer = step == SQLITE_ROW ? sqlite3_column_int(s, 0) : step == SQLITE_DONE ? 0 : -1;
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return answer;
}

std::string storedForm(const std::string& file) {
  std::string form;
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT TAXSLIP FROM PRACOW WHERE recno = 1", -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_step(s) == SQLITE_ROW && sqlite3_column_blob(s, 0))
    form.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)), static_cast<size_t>(sqlite3_column_bytes(s, 0)));
  sqlite3_finalize(s);
  sqlite3_close(db);
  return form;
}

// `form` as the editions of 151 slots stored it before the layout mark: the
// slot after their last dropped. A form of the codec stays as it is.
std::string withoutMark(const std::string& form) {
  const host::Value value = host::deserializeValue(form);
  if (!value.isArray() || value.items().empty()) return form;
  host::Array slots = value.items();
  if (slots.back().isText() && slots.back().text().starts_with("układ PIT-11 ")) slots.pop_back();
  return host::serializeValue(host::Value::array(slots));
}

// One sample office, each year filled by its edition, for the whole suite;
// each test puts back the forms it copied.
class StoredEdition : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    suite_ = new TempDir();
    filled_ = new std::map<int, std::string>();
    ASSERT_EQ(runTaxslip({"sample", "office"}, suite_->path()).exitCode, kOk);
    const std::string setNip = std::string("UPDATE FIRMA SET NIP = '") + kPayerNip + "'";
    for (int year : kYears) {
      ASSERT_EQ(runSql(yearFile(office(), year, "firma"), setNip.c_str()), 0) << year;
      const auto fill = runTaxslip({"--office", office(), "--year", std::to_string(year), "--yes", "fill", "--all"},
                                   suite_->path());
      ASSERT_EQ(fill.exitCode, kOk) << year << ": " << fill.err;
      (*filled_)[year] = storedForm(yearFile(office(), year, "pracow"));
      ASSERT_FALSE((*filled_)[year].empty()) << year;
    }
  }
  static void TearDownTestSuite() {
    delete filled_;
    filled_ = nullptr;
    delete suite_;
    suite_ = nullptr;
  }
  void SetUp() override { ASSERT_EQ(filled_->size(), std::size(kYears)); }
  void TearDown() override {
    for (int year : kYears) {
      store(year, (*filled_)[year]);
      runSql(yearFile(office(), year, "odlozone"), "DELETE FROM ODLOZONE");
    }
  }

  static std::string office() { return *suite_ / "office"; }
  static const std::string& filled(int year) { return (*filled_)[year]; }
  static void store(int year, const std::string& form) {
    ASSERT_EQ(runSql(yearFile(office(), year, "pracow"), "UPDATE PRACOW SET TAXSLIP = ? WHERE recno = 1", &form), 0);
  }
  CommandResult taxslip(int year, std::vector<std::string> verb) {
    verb.insert(verb.begin(), {"--office", office(), "--year", std::to_string(year), "--yes"});
    return runTaxslip(verb, suite_->path());
  }
  // How many times ODLOZONE of `year` holds `form` (-1: no such table).
  static int setAside(int year, const std::string& form) {
    return runSql(yearFile(office(), year, "odlozone"), "SELECT count(*) FROM ODLOZONE WHERE DANE = ?", &form);
  }

  // Stores `form` for Kowalski in `year` and shows it there: 'r' expects it
  // read as the edition's own, 't' set aside and told as another edition's.
  void expectShown(int year, const std::string& form, char expected) {
    store(year, form);
    const auto shown = taxslip(year, {"show", "1"});
    if (expected == 'r') {
      EXPECT_EQ(shown.exitCode, kOk);
      EXPECT_EQ(shown.err, "");
      EXPECT_THAT(shown.out, ::testing::HasSubstr("Kowalski\n"));  // a box of the form, not the title
      return;
    }
    EXPECT_EQ(shown.exitCode, kFailed);
    EXPECT_THAT(shown.err, ::testing::StartsWith("Zapisany formularz PIT-11 pracownika Kowalski Jan pochodzi z "
                                                 "innej wersji formularza ("));
    EXPECT_THAT(shown.out, ::testing::Not(::testing::HasSubstr("Kowalski\n")));
    EXPECT_EQ(setAside(year, form), 1);
  }

  // Row: the year whose form is copied; per year it is copied into, in the
  // order of kYears: r read as the edition's own, t set aside and told.
  struct Row {
    int from;
    const char* into;
  };
  void expectTable(const Row (&rows)[std::size(kYears)], std::string (*asStored)(const std::string&)) {
    for (const Row& row : rows)
      for (size_t i = 0; i < std::size(kYears); ++i) {
        SCOPED_TRACE(std::to_string(row.from) + " into " + std::to_string(kYears[i]));
        expectShown(kYears[i], asStored(filled(row.from)), row.into[i]);
        store(kYears[i], filled(kYears[i]));
      }
  }

  static TempDir* suite_;
  static std::map<int, std::string>* filled_;
};

TempDir* StoredEdition::suite_ = nullptr;
std::map<int, std::string>* StoredEdition::filled_ = nullptr;

std::string asWritten(const std::string& form) { return form; }

// 2013 and 2015A, 2015B and 2016 share a layout; 2009 and 2011 set the marked
// forms of 2012 to 2016 aside.
TEST_F(StoredEdition, AMarkedFormOfAnotherLayoutIsSetAsideAndToldNeverShownInTheWrongBoxes) {
  const Row rows[] = {
      // into: 2010 .. 2016, 2018 .. 2021
      {2010, "rtttttt" "tttt"},
      {2011, "trttttt" "tttt"},
      {2012, "ttrtttt" "tttt"},
      {2013, "tttrrtt" "tttt"},
      {2014, "tttrrtt" "tttt"},
      {2015, "tttttrr" "tttt"},
      {2016, "tttttrr" "tttt"},
      {2018, "ttttttt" "rttt"},
      {2019, "ttttttt" "trtt"},
      {2020, "ttttttt" "ttrt"},
      {2021, "ttttttt" "tttr"},
  };
  expectTable(rows, asWritten);
}

// Without the mark the editions of 151 slots tell another layout by what its
// slots hold where they keep a date, a NIP or PESEL or a choice: a surname in
// the PESEL box, a NIP in the NIP/PESEL choice, a country or a foreign
// identity's kind as a birth date. 2012 and 2013 keep page 1's places in the
// same slots and an amount where the other keeps one; they are told by a text
// where the reader has no field (2013's amounts of page 1 in 2012, 2012's
// last fields of page 2 in 2013). 2009 and 2011 read the longer forms in their
// own slots.
TEST_F(StoredEdition, AFormStoredBeforeTheLayoutMarkIsToldByWhatItsSlotsHold) {
  const Row rows[] = {
      // into: 2010 .. 2016, 2018 .. 2021
      {2010, "rtttttt" "tttt"},
      {2011, "trttttt" "tttt"},
      {2012, "rrrtttt" "tttt"},
      {2013, "rrtrrtt" "tttt"},
      {2014, "rrtrrtt" "tttt"},
      {2015, "rrtttrr" "tttt"},
      {2016, "rrtttrr" "tttt"},
      {2018, "ttttttt" "rttt"},
      {2019, "ttttttt" "trtt"},
      {2020, "ttttttt" "ttrt"},
      {2021, "ttttttt" "tttr"},
  };
  expectTable(rows, withoutMark);
}

// 2009 and 2011 read an unmarked form of 2012 to 2016 in their own slots; the
// update dialog's OK saves it before the fill reads it again, and that save,
// like every later one, is read as theirs: nothing set aside, nothing told.
TEST_F(StoredEdition, ALongerFormReadBy2009Or2011IsTheirsOnceSaved) {
  for (int into : {2010, 2011})
    for (int from : {2012, 2013, 2014, 2015, 2016}) {
      SCOPED_TRACE(std::to_string(from) + " into " + std::to_string(into));
      const std::string form = withoutMark(filled(from));
      store(into, form);
      const auto fill = taxslip(into, {"fill", "1"});
      EXPECT_EQ(fill.exitCode, kOk);
      EXPECT_EQ(fill.err, "");
      EXPECT_THAT(fill.out, ::testing::HasSubstr("Filled the form PIT-11 of Kowalski Jan"));
      expectShown(into, storedForm(yearFile(office(), into, "pracow")), 'r');
      EXPECT_LE(setAside(into, form), 0);
      store(into, filled(into));
    }
}

}  // namespace
}  // namespace taxslip::test
