// File: tests/app/archived_year_test.cpp
//
// A year of an office archived in place, as its own user does it: the
// year's folder made read-only while its tables stay writable, or tables
// made read-only in a writable folder. The command is run as a user who
// owns the office copy (another user where the tests run as root, whom file
// permissions do not bind).
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "tests/app/another_user.h"
#include "tests/app/command.h"
#include "tests/app/sample_office_suite.h"

namespace taxslip::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr int kOk = 0, kFailed = 1, kEnvironment = 3;
constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

class ArchivedYearTest : public SampleOfficeSuite {
 protected:
  // A copy of the sample office's years 2020 and 2022 of ALFA in this
  // test's folder, owned by the user who runs the command; answers the office.
  std::string officeCopy() {
    const fs::path office = work_ / "office";
    fs::create_directories(office / "ALFA");
    for (const char* year : {"2020", "2022"})
      fs::copy(SampleOfficeSuite::office() + "/ALFA/" + year, office / "ALFA" / year, fs::copy_options::recursive);
    fs::create_directories(work_ / "out");
    fs::permissions(work_ / "out", fs::perms::all);
    fs::permissions(work_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    EXPECT_TRUE(giveToAnotherUser(office.string()));
    return office.string();
  }
  // The command on `office` as that user, for `year`.
  CommandResult taxslip(const std::string& office, const char* year, std::vector<std::string> args) {
    args.insert(args.begin(), {"--office", office, "--year", year, "--yes"});
    return runTaxslipAsAnotherUser(args, work_.path());
  }
  // The files beside the tables of `folder`: their names.
  static std::vector<std::string> companions(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() != ".sqlite") out.push_back(entry.path().filename().string());
    return out;
  }
};

// `chmod a-w ALFA/2022`: the tables in it stay writable, yet nothing can be
// written beside them, so the year is read as a read-only office is, and a
// save is refused naming the folder.
TEST_F(ArchivedYearTest, AYearFolderMadeReadOnlyIsReadAndRefusesSavesNamingIt) {
  const std::string office = officeCopy();
  SKIP_UNLESS_ANOTHER_USER_CAN_RUN_IN(work_.path());
  for (const char* year : {"2020", "2022"}) fs::permissions(office + "/ALFA/" + year, kWrite, fs::perm_options::remove);
  struct Row {
    const char* year;
    std::vector<std::string> verb;
    int exitCode;
    std::string says;  // on stdout, or on stderr for a failure
  };
  const Row rows[] = {
      {"2022", {"list"}, kOk, "Lis Katarzyna"},
      {"2022", {"show", "2"}, kOk, "PIT-11 of Lis Katarzyna (record 2)"},
      {"2022", {"print", "2", "--printer", "out/one.pdf"}, kOk, "Printed 1 form into"},
      // A form never filled: written, then its refused parts told (exit 1).
      {"2020", {"edeclaration", "2", "--output", "out/one.xml"}, kFailed,
       "Urząd skarbowy odrzuci tę e-deklarację: brak wymaganego elementu CelZlozenia"},
      {"2022", {"set", "2", "6=x"}, kFailed,
       "tabela PRACOW jest tylko do odczytu: ten program nie może zapisywać w " + office + "/ALFA/2022"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.verb[0]);
    const CommandResult r = taxslip(office, row.year, row.verb);
    EXPECT_EQ(r.exitCode, row.exitCode) << r.err;
    EXPECT_THAT(row.exitCode == kOk ? r.out : r.err, HasSubstr(row.says));
  }
}

// A table made read-only in a writable folder is read straight from its
// file: nothing is left beside it that would stop a save once it is
// writable again.
TEST_F(ArchivedYearTest, AReadOfAReadOnlyTableLeavesNothingBesideIt) {
  const std::string office = officeCopy();
  SKIP_UNLESS_ANOTHER_USER_CAN_RUN_IN(work_.path());
  const fs::path year = office + "/ALFA/2022";
  const std::vector<std::string> before = companions(year);
  for (const auto& entry : fs::directory_iterator(year)) fs::permissions(entry.path(), kWrite, fs::perm_options::remove);
  const CommandResult shown = taxslip(office, "2022", {"show", "2"});
  EXPECT_EQ(shown.exitCode, kOk) << shown.err;
  EXPECT_EQ(companions(year), before);
  for (const auto& entry : fs::directory_iterator(year))
    fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
  const CommandResult saved = taxslip(office, "2022", {"set", "2", "6=x"});
  EXPECT_EQ(saved.exitCode, kOk) << saved.err;
}

// A stored form that cannot be read opens empty; in a year this user cannot
// write, its bytes cannot be set aside, and no save can replace them either.
TEST_F(ArchivedYearTest, ADamagedFormInAReadOnlyYearIsNotSaidToBeReplacedBySaving) {
  const std::string office = officeCopy();
  SKIP_UNLESS_ANOTHER_USER_CAN_RUN_IN(work_.path());
  const std::string year = office + "/ALFA/2020";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((year + "/pracow.sqlite").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "UPDATE PRACOW SET TAXSLIP = X'6E6F20666F726D' WHERE recno = 2", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  fs::permissions(year, kWrite, fs::perm_options::remove);
  const CommandResult opened = taxslip(office, "2020", {"open", "2"});
  EXPECT_EQ(opened.exitCode, kFailed);
  EXPECT_THAT(opened.err, HasSubstr("i został otwarty jako pusty. Zapisanych danych nie odłożono (ten program nie może "
                                    "zapisywać w " + year + "/); żaden zapis formularza ich nie zastąpi."));
}

// A log with content tells of a writer at work, whose shared-memory file
// this user could not make in a read-only folder: the message names it.
TEST_F(ArchivedYearTest, AWritersLogWithoutItsSharedMemoryIsNamed) {
  const std::string office = officeCopy();
  SKIP_UNLESS_ANOTHER_USER_CAN_RUN_IN(work_.path());
  const std::string table = office + "/ALFA/2022/pracow.sqlite";
  std::ofstream(table + "-wal") << "frames of a writer at work";
  fs::permissions(office + "/ALFA/2022", kWrite, fs::perm_options::remove);
  const CommandResult shown = taxslip(office, "2022", {"show", "2"});
  EXPECT_EQ(shown.exitCode, kEnvironment);
  EXPECT_THAT(shown.err, HasSubstr("its shared-memory file " + table + "-shm is missing"));
}

}  // namespace
}  // namespace taxslip::test
