// File: tests/app/fill_table_lost_test.cpp
//
// `taxslip fill --all` when a table the fill reads goes away while the run
// is under way: the year before's employee table, removed once the first
// form is told saved. The forms saved before stay saved, the employees whose
// fill then meets the lost table are not filled and nothing is saved for
// them, and the run ends naming them, with exit status 3: through the
// chooser (V27, one run over all) and through the dialog opened once per
// employee (2016). The sample office is grown to some 300 to 400 employees;
// as the command's stdout pipe holds one page, the command cannot get more
// than two pages of lines (some 160 forms) ahead of the first line read, so
// many are left when the table goes, however fast either process runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/app/command.h"
#include "tests/app/sample_office_suite.h"
#include "tests/app/stored_forms.h"

namespace taxslip::test {
namespace {

using ::testing::StartsWith;

constexpr int kOk = 0, kEnvironment = 3;
constexpr int kCopies = 16;  // the employees of the sample office, this many times over
constexpr long kOpenRecord = 1;  // the employee whose form the fill opens

// One answer row of `sql` on the table file `file`, its columns joined by
// "\t"; every row, one a line. Fails the test when it cannot be read.
std::vector<std::string> query(const std::string& file, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_stmt* s = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << file << ": " << sqlite3_errmsg(db);
  } else {
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      std::string row;
      for (int c = 0; c < sqlite3_column_count(s); ++c) {
        const auto* text = sqlite3_column_text(s, c);
        row += (c ? "\t" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
      rows.push_back(row);
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << file << ": " << sqlite3_errmsg(db);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return rows;
}

// Adds `kCopies - 1` copies of every record of `table` in `file`: copy n
// with ID + 1000 n, the surname followed by n, and the PESEL and NIP given
// ending in n, so that no copy is taken for the same person as another's.
void multiply(const std::string& file, const std::string& table) {
  const std::map<std::string, std::string> changed = {
      {"ID", "ID + 1000 * k.n"},
      {"NAZWISKO", "NAZWISKO || k.n"},
      {"PESEL", "CASE WHEN PESEL = '' THEN '' ELSE substr(PESEL, 1, 5) || printf('%06d', k.n) END"},
      {"NIP", "CASE WHEN NIP = '' THEN '' ELSE substr(NIP, 1, 4) || printf('%06d', k.n) END"},
  };
  std::string columns, values;
  for (const std::string& column :
       query(file, "SELECT name FROM pragma_table_info('" + table + "') WHERE name <> 'recno'")) {
    const auto it = changed.find(column);
    columns += (columns.empty() ? "\"" : ", \"") + column + "\"";
    values += (values.empty() ? "" : ", ") + (it == changed.end() ? "\"" + column + "\"" : it->second);
  }
  query(file, "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < " +
                  std::to_string(kCopies - 1) + ") INSERT INTO " + table + " (" + columns + ") SELECT " + values +
                  " FROM " + table + ", k ORDER BY k.n, " + table + ".recno");
}

// "Surname First" of every employee record of a year's table, by record.
std::map<long, std::string> employeeNames(const std::string& year) {
  std::map<long, std::string> names;
  for (const std::string& row : query(year + "/pracow.sqlite", "SELECT recno, NAZWISKO || ' ' || IMIE_P FROM PRACOW")) {
    const size_t tab = row.find('\t');
    names[std::stol(row.substr(0, tab))] = row.substr(tab + 1);
  }
  return names;
}

// The records of the "Filled the form PIT-11 of NAME (record R)" lines of
// `out`; each other line is a failure of the test.
std::vector<long> filledRecords(const std::string& out) {
  static const std::regex filled(R"(Filled the form PIT-11 of .+ \(record (\d+)\))");
  std::vector<long> records;
  for (const std::string& line : linesOf(out)) {
    std::smatch m;
    if (std::regex_match(line, m, filled))
      records.push_back(std::stol(m[1]));
    else
      ADD_FAILURE() << "on stdout: " << line;
  }
  return records;
}

// The parts of "NAME (record R), NAME (record R), ...".
std::vector<std::string> namedEmployees(const std::string& list) {
  std::vector<std::string> parts;
  for (size_t at = 0; at < list.size();) {
    const size_t end = list.find("), ", at);
    parts.push_back(list.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at));
    at = end == std::string::npos ? list.size() : end + 3;
  }
  return parts;
}

class FillTableLost : public SampleOfficeSuite {};

TEST_F(FillTableLost, TheEmployeesAfterATableGoneAreNotFilledAndAreNamed) {
  struct Row {
    const char* what;
    int year;
    std::string told;  // how each employee not filled is told, in Polish; the office written $O
  };
  const Row rows[] = {
      {"V27, one run through the chooser", 2021, "Nie wypełniono formularza PIT-11 pracownika "},
      {"2016, the dialog once per employee", 2016,
       "Nie można wypełnić formularza PIT-11 z danych płacowych: nie ma tabeli PRACOW w katalogu $O/ALFA/2015/ "
       "(działalność ALFA, rok 2015)."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string year = std::to_string(row.year), before = std::to_string(row.year - 1);
    const std::string name = "office" + year, reference = "reference" + year, opened = "opened" + year;
    std::filesystem::copy(office(), work_ / name, std::filesystem::copy_options::recursive);
    const std::string office = std::filesystem::canonical(work_ / name).string();
    for (const std::string& y : {before, year}) {
      multiply(office + "/ALFA/" + y + "/pracow.sqlite", "PRACOW");
      multiply(office + "/ALFA/" + y + "/place.sqlite", "PLACE");
    }
    for (const std::string& copy : {reference, opened})
      std::filesystem::copy(office, work_ / copy, std::filesystem::copy_options::recursive);
    const auto fill = [&year](const std::string& dir, const std::string& who) {
      return std::vector<std::string>{"--office", dir, "--business", "ALFA", "--year", year, "--yes", "fill", who};
    };

    // The form opened is stored as it stands before the fill begins: what
    // it holds when its employee is not filled.
    const CommandResult other = runTaxslip(fill(opened, "--employees=2"), work_.path());
    ASSERT_EQ(other.exitCode, kOk) << other.err;
    const std::string openedForm = storedForms(work_ / opened, row.year).at(kOpenRecord);

    // The employees of the run, as the whole office fills them.
    const CommandResult whole = runTaxslip(fill(reference, "--all"), work_.path());
    ASSERT_EQ(whole.exitCode, kOk) << whole.err;
    const size_t summary = whole.out.rfind("\nFilled ") + 1;
    const std::vector<long> all = filledRecords(whole.out.substr(0, summary));
    EXPECT_EQ(whole.out.substr(summary), "Filled " + std::to_string(all.size()) + " forms\n");
    ASSERT_GE(all.size(), 250u);
    const std::map<long, std::string> filledWhole = storedForms(work_ / reference, row.year);

    const std::map<long, std::string> formsBefore = storedForms(office, row.year);
    RunningTaxslip run(fill(name, "--all"), work_.path());
    const std::optional<std::string> first = run.nextLine();
    ASSERT_TRUE(first.has_value());
    ASSERT_THAT(*first, StartsWith("Filled the form PIT-11 of "));
    for (const char* file : {"pracow.sqlite", "pracow.sqlite-wal", "pracow.sqlite-shm", "pracow.sqlite-journal"})
      std::filesystem::remove(office + "/ALFA/" + before + "/" + file);
    const CommandResult r = run.finish();
    EXPECT_EQ(r.exitCode, kEnvironment) << r.err;

    const std::vector<long> filled = filledRecords(r.out);
    std::vector<std::string> err = linesOf(r.err, office, "$O");
    ASSERT_FALSE(err.empty());
    const std::string closing = err.back();
    err.pop_back();
    // "taxslip: not filled (N forms, nothing saved for them): NAME (record
    // R), ...", read without a regular expression: the line is long.
    const std::string opening = "taxslip: not filled (", counted = ", nothing saved for them): ";
    ASSERT_THAT(closing, StartsWith(opening));
    const size_t namesAt = closing.find(counted);
    ASSERT_NE(namesAt, std::string::npos) << closing;
    const size_t count = std::stoul(closing.substr(opening.size()));
    EXPECT_EQ(closing.substr(opening.size(), namesAt - opening.size()),
              std::to_string(count) + (count == 1 ? " form" : " forms"));
    const std::map<long, std::string> names = employeeNames(office + "/ALFA/" + year);
    std::vector<long> unfilled;
    static const std::regex named(R"((.+) \(record (\d+)\))");
    for (const std::string& one : namedEmployees(closing.substr(namesAt + counted.size()))) {
      std::smatch n;
      ASSERT_TRUE(std::regex_match(one, n, named)) << one;
      unfilled.push_back(std::stol(n[2]));
      EXPECT_EQ(n[1].str(), names.at(unfilled.back()));
    }
    EXPECT_EQ(count, unfilled.size());
    // Many more are left than the pipe lets the command get ahead.
    EXPECT_GE(unfilled.size(), all.size() / 3);
    // Each is told once, in Polish.
    EXPECT_EQ(err.size(), unfilled.size()) << r.err;
    for (const std::string& line : err) EXPECT_THAT(line, StartsWith(row.told));

    // Every employee of the run is either filled or named, once.
    const std::set<long> filledSet(filled.begin(), filled.end()), unfilledSet(unfilled.begin(), unfilled.end());
    EXPECT_EQ(filledSet.size(), filled.size());
    EXPECT_EQ(unfilledSet.size(), unfilled.size());
    std::set<long> both = filledSet;
    both.insert(unfilledSet.begin(), unfilledSet.end());
    EXPECT_EQ(both.size(), filled.size() + unfilled.size()) << "an employee both filled and not filled";
    EXPECT_EQ(both, std::set<long>(all.begin(), all.end()));

    // The forms told saved are as the whole run saves them; nothing else
    // was saved but the form opened.
    const std::map<long, std::string> formsAfter = storedForms(office, row.year);
    ASSERT_EQ(formsAfter.size(), formsBefore.size());
    for (const auto& [record, form] : formsAfter) {
      if (filledSet.count(record))
        EXPECT_TRUE(form == filledWhole.at(record)) << "record " << record << " is not saved as filled";
      else
        EXPECT_TRUE(form == (record == kOpenRecord ? openedForm : formsBefore.at(record)))
            << "record " << record << " was saved";
    }
  }
}

}  // namespace
}  // namespace taxslip::test
