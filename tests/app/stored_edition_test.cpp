// File: tests/app/stored_edition_test.cpp
//
// A stored form carried into a year of another edition, as copying a year's
// tables over does: each year of a sample office filled by its own edition,
// then Kowalski's stored form of one year copied into another year's PRACOW
// and shown there. The form is read where the editions read each other's
// forms, and otherwise set aside and told as another edition's, never shown
// in the wrong boxes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <string>

#include "tests/app/command.h"

namespace taxslip::test {
namespace {

constexpr int kOk = 0, kFailed = 1;

std::string pracow(const TempDir& work, int year) {
  return work / ("office/ALFA/" + std::to_string(year) + "/pracow.sqlite");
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

// Runs `sql` on `file` with `form` bound to its parameter: the first column
// of the row it answers, 0 when it answers none, -1 when it fails.
int runWithForm(const std::string& file, const char* sql, const std::string& form) {
  int answer = -1;
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK &&
      sqlite3_bind_blob(s, 1, form.data(), static_cast<int>(form.size()), SQLITE_TRANSIENT) == SQLITE_OK) {
    const int step = sqlite3_step(s);
    answer = step == SQLITE_ROW ? sqlite3_column_int(s, 0) : step == SQLITE_DONE ? 0 : -1;
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return answer;
}

TEST(StoredEdition, AFormOfAnotherEditionsLayoutIsSetAsideAndToldNeverShownInTheWrongBoxes) {
  TempDir work;
  ASSERT_EQ(runTaxslip({"sample", "office"}, work.path()).exitCode, kOk);
  // The years and their editions: 2009, 2011, 2012, 2013, 2015A, 2015B,
  // 2016 and V24 (the form library's codec).
  const int years[] = {2010, 2011, 2012, 2013, 2014, 2015, 2016, 2018};
  std::map<int, std::string> filled;
  for (int year : years) {
    const auto fill = runTaxslip({"--office", "office", "--year", std::to_string(year), "--yes", "fill", "--all"},
                                 work.path());
    ASSERT_EQ(fill.exitCode, kOk) << year << ": " << fill.err;
    filled[year] = storedForm(pracow(work, year));
    ASSERT_FALSE(filled[year].empty()) << year;
  }
  // Row: the year whose form is copied; per year it is copied into, in the
  // order of `years`: r read as the edition's own, t set aside and told.
  // 2013 and 2015A, 2015B and 2016 share a layout; 2009 and 2011 read the
  // longer forms of 2012 to 2016 in their own.
  struct Row {
    int from;
    const char* into;
  };
  const Row rows[] = {
      // into: 2010 2011 2012 2013 2014 2015 2016 2018
      {2010, "-ttttttt"},
      {2011, "t-tttttt"},
      {2012, "rr-ttttt"},
      {2013, "rrt-rttt"},
      {2014, "rrtr-ttt"},
      {2015, "rrttt-rt"},
      {2016, "rrtttr-t"},
      {2018, "ttttttt-"},
  };
  for (const Row& row : rows) {
    for (size_t i = 0; i < std::size(years); ++i) {
      const int into = years[i];
      if (into == row.from) continue;
      SCOPED_TRACE(std::to_string(row.from) + " into " + std::to_string(into));
      const std::string& form = filled[row.from];
      ASSERT_EQ(runWithForm(pracow(work, into), "UPDATE PRACOW SET TAXSLIP = ? WHERE recno = 1", form), 0);
      const auto shown = runTaxslip({"--office", "office", "--year", std::to_string(into), "show", "1"}, work.path());
      const std::string odlozone = work / ("office/ALFA/" + std::to_string(into) + "/odlozone.sqlite");
      if (row.into[i] == 'r') {
        EXPECT_EQ(shown.exitCode, kOk);
        EXPECT_EQ(shown.err, "");
        EXPECT_THAT(shown.out, ::testing::HasSubstr("Kowalski\n"));  // a box of the form, not the title
      } else {
        EXPECT_EQ(shown.exitCode, kFailed);
        EXPECT_THAT(shown.err, ::testing::StartsWith("Zapisany formularz PIT-11 pracownika Kowalski Jan pochodzi z "
                                                     "innej wersji formularza ("));
        EXPECT_THAT(shown.out, ::testing::Not(::testing::HasSubstr("Kowalski\n")));
        EXPECT_EQ(runWithForm(odlozone, "SELECT count(*) FROM ODLOZONE WHERE DANE = ?", form), 1);
      }
    }
    for (int year : years)
      runWithForm(pracow(work, year), "UPDATE PRACOW SET TAXSLIP = ? WHERE recno = 1", filled[year]);
  }
}

}  // namespace
}  // namespace taxslip::test
