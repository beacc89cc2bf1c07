// File: tests/app/command_test.cpp
//
// End-to-end runs of the built taxslip command on fresh sample offices: its
// whole output lines and its exit statuses, on good and on bad input. The
// office path in the output is written $OFFICE in the expectations.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include <sqlite3.h>

#include "tests/app/another_user.h"
#include "tests/app/command.h"
#include "tests/app/sample_office_suite.h"
#include "tests/small_disk.h"

namespace taxslip::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr int kOk = 0, kFailed = 1, kUsage = 2, kEnvironment = 3, kScript = 4;

constexpr const char* kRetiredYearNotice =
    "Formularz PIT-11 dla lat do 2008 roku jest już niedostępny. Zostanie otwarta nowsza wersja formularza.";
constexpr const char* kDamagedForm = "Zapisany formularz PIT-11 pracownika Kowalski Jan jest uszkodzony";

// One sample office for the tests that only read it.
class CommandTest : public SampleOfficeSuite {
 protected:
  // The command on the suite's office (unless `args` name another), run in
  // this test's own directory, where scripts and outputs go.
  CommandResult taxslip(std::vector<std::string> args, const std::string& input = "") {
    if (std::find(args.begin(), args.end(), "--office") == args.end()) args.insert(args.begin(), {"--office", office()});
    return runTaxslip(args, work_.path(), input);
  }
  std::vector<std::string> lines(const std::string& text) const { return linesOf(text, office(), "$OFFICE"); }
};

TEST_F(CommandTest, SampleThenList) {
  const CommandResult made = runTaxslip({"sample", "office"}, work_.path());
  EXPECT_EQ(made.exitCode, kOk) << made.err;
  EXPECT_THAT(linesOf(made.out), ElementsAre("Sample office created in office"));

  // A second sample into the same office would overwrite it: refused.
  const CommandResult again = runTaxslip({"sample", "office"}, work_.path());
  EXPECT_EQ(again.exitCode, kEnvironment);
  EXPECT_TRUE(again.out.empty());

  const CommandResult listed = runTaxslip({"--office", "office", "--business", "BETA", "--year", "2021", "list"}, work_.path());
  EXPECT_EQ(listed.exitCode, kOk) << listed.err;
  EXPECT_EQ(linesOf(listed.out, std::filesystem::canonical(work_ / "office").string(), "$OFFICE"),
            goldenLines("list_beta_2021.txt"));

  // Without --business and --year: the first business, its latest year; the
  // global options may also follow the verb.
  const CommandResult byDefault = runTaxslip({"list", "--office", "office"}, work_.path());
  EXPECT_EQ(byDefault.exitCode, kOk) << byDefault.err;
  EXPECT_THAT(linesOf(byDefault.out, std::filesystem::canonical(work_ / "office").string(), "$OFFICE"),
              ::testing::Contains("Employees of $OFFICE/ALFA/2022:"));
}

TEST_F(CommandTest, BadInputExitStatuses) {
  const std::string kData = std::filesystem::canonical(TAXSLIP_BUILD_DATA_DIR).string();
  const std::string kPartnerRange =
      "--partner: a partner is named by its record number in WSPOLNIK, a whole number from 1 to 999999999";
  const std::string kMoreHelp = "Run with --help for more information.";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int exitCode;
    std::vector<std::string> err;  // the whole of stderr; empty: not compared
  };
  const std::vector<Case> cases = {
      {"missing office", {"--office", "nowhere", "list"}, kEnvironment, {"taxslip: no office directory nowhere"}},
      {"missing office, form verb", {"--office", "nowhere", "open", "1"}, kEnvironment, {"taxslip: no office directory nowhere"}},
      {"missing business", {"--business", "GAMMA", "open", "1"}, kEnvironment, {"taxslip: no business GAMMA in $OFFICE"}},
      {"missing year", {"--year", "2030", "open", "1"}, kEnvironment, {"taxslip: the business ALFA has no year 2030"}},
      {"year 0", {"--year", "0", "list"}, kEnvironment, {"taxslip: the business ALFA has no year 0"}},
      {"year -1", {"--year", "-1", "list"}, kEnvironment, {"taxslip: the business ALFA has no year -1"}},
      {"unknown employee by name", {"open", "Nikt Nikodem"}, kEnvironment,
       {"taxslip: no employee \"Nikt Nikodem\" in $OFFICE/ALFA/2022"}},
      {"record past the table", {"show", "25"}, kEnvironment, {"taxslip: no employee of record 25 in $OFFICE/ALFA/2022 (it has 24)"}},
      {"record 0", {"set", "0", "6=x"}, kEnvironment, {"taxslip: no employee of record 0 in $OFFICE/ALFA/2022 (it has 24)"}},
      {"a name two records have", {"--year", "2021", "open", "kowalski  JAN"}, kEnvironment,
       {"taxslip: several employees are called \"kowalski  JAN\" (records 1, 20): name one by its record number"}},
      {"picture into a missing directory", {"show", "1", "--png", "1", "no-such-dir/page.png"}, kEnvironment,
       {"taxslip: cannot write no-such-dir/page.png: no directory no-such-dir"}},
      {"printer into a directory", {"--printer", ".", "open", "1"}, kEnvironment, {"taxslip: cannot write .: it is a directory"}},
      {"missing script", {"run", "no-such-script.txt"}, kEnvironment, {"taxslip: cannot read the script no-such-script.txt"}},
      {"a directory as the script", {"run", "."}, kEnvironment, {"taxslip: cannot read the script .: it is a directory"}},
      {"an endless script", {"run", "/dev/zero"}, kScript, {"taxslip: /dev/zero:1: the line is longer than 65536 characters"}},
      {"no verb", {}, kUsage, {}},
      {"box without a value", {"set", "1", "6"}, kUsage, {}},
      {"box that is not a number", {"set", "1", "P6=x"}, kUsage, {}},
      {"not a date for the clock", {"--today", "31-02-2021", "open", "1"}, kUsage, {}},
      {"both answers", {"--yes", "--no", "open", "1"}, kUsage, {}},
      {"unknown verb", {"frobnicate"}, kUsage, {}},
      {"partner 0", {"fill", "2", "--partner", "0"}, kUsage, {kPartnerRange, kMoreHelp}},
      {"a partner past every record", {"fill", "2", "--partner", "99999999999999999999"}, kUsage, {kPartnerRange, kMoreHelp}},
      {"a signer with an escape", {"--signer-first-name", "An\x1b[2Jna", "fill", "2"}, kUsage,
       {"--signer-first-name: the signature box cannot take the control character U+001B at character 3", kMoreHelp}},
      {"a signer longer than the box", {"--signer-surname", std::string(300, 'x'), "fill", "2"}, kUsage,
       {"--signer-surname: the signature box takes at most 240 characters; the text has 300", kMoreHelp}},
      {"help of no verb", {"help", "frobnicate"}, kUsage, {"help: no verb frobnicate", kMoreHelp}},
      {"a sample into the data folder", {"sample", kData + "/office"}, kEnvironment,
       {"taxslip: cannot use " + kData + "/office as an office: it lies in the program's data folder (" + kData + ")"}},
      {"an office in the data folder", {"--office", kData, "--yes", "fill", "2"}, kEnvironment,
       {"taxslip: cannot use " + kData + " as an office: it lies in the program's data folder (" + kData + ")"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CommandResult r = taxslip(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    if (!c.err.empty()) {
      EXPECT_EQ(lines(r.err), c.err);
    }
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  // Nothing was written into the working directory, nor into the data folder.
  EXPECT_TRUE(std::filesystem::is_empty(work_.path()));
  EXPECT_FALSE(std::filesystem::exists(kData + "/office"));
}

// Every verb's help names the global options it needs, and `help` prints
// what --help does.
TEST_F(CommandTest, HelpNamesWhatAVerbNeeds) {
  const struct {
    const char* verb;
    const char* needs;
  } verbs[] = {
      {"print", "Needs --printer FILE.pdf"},
      {"edeclaration", "Needs --output FILE.xml"},
      {"fill", "Needs --yes or --no"},
      {"run", "takes --yes or --no (questions), --printer FILE.pdf (the printer)"},
  };
  for (const auto& v : verbs) {
    SCOPED_TRACE(v.verb);
    const CommandResult help = taxslip({v.verb, "--help"});
    EXPECT_EQ(help.exitCode, kOk);
    EXPECT_THAT(help.out, HasSubstr(v.needs));
    const CommandResult asVerb = taxslip({"help", v.verb});
    EXPECT_EQ(asVerb.exitCode, kOk);
    EXPECT_EQ(asVerb.out, help.out);
  }
  const CommandResult all = taxslip({"help"});
  EXPECT_EQ(all.exitCode, kOk);
  EXPECT_EQ(all.out, taxslip({"--help"}).out);
}

TEST_F(CommandTest, DamagedEmployeeTable) {
  // A business whose employee table is not a table at all.
  std::filesystem::create_directories(work_ / "office/FIRMA/2021");
  work_.write("office/FIRMA/2021/pracow.sqlite", "this is not a table\n");
  for (const char* verb : {"open", "show"}) {
    SCOPED_TRACE(verb);
    const CommandResult r = runTaxslip({"--office", "office", verb, "1"}, work_.path());
    EXPECT_EQ(r.exitCode, kEnvironment);
    EXPECT_THAT(linesOf(r.err, std::filesystem::canonical(work_ / "office").string(), "$OFFICE"),
                ElementsAre("taxslip: table PRACOW: $OFFICE/FIRMA/2021/pracow.sqlite: file is not a database"));
  }
}

// An office on a read-only file system can still be listed and shown; a
// save is refused, not reported as done.
TEST_F(CommandTest, AReadOnlyOfficeIsListedAndShown) {
  taxslip_test::SmallDisk disk(4 << 20);
  if (!disk.mounted()) GTEST_SKIP() << "a small disk needs root to mount";
  const std::string copy = disk.path() + "/office/ALFA";
  std::filesystem::create_directories(copy);
  std::filesystem::copy(office() + "/ALFA/2022", copy + "/2022", std::filesystem::copy_options::recursive);
  ASSERT_TRUE(disk.makeReadOnly());
  const std::vector<std::string> at = {"--office", disk.path() + "/office"};
  const auto with = [&at](std::vector<std::string> args) {
    args.insert(args.begin(), at.begin(), at.end());
    return args;
  };
  const CommandResult listed = taxslip(with({"list"}));
  EXPECT_EQ(listed.exitCode, kOk) << listed.err;
  EXPECT_THAT(listed.out, HasSubstr("Lis Katarzyna"));
  const CommandResult shown = taxslip(with({"show", "2"}));
  EXPECT_EQ(shown.exitCode, kOk) << shown.err;
  EXPECT_THAT(shown.out, HasSubstr("PIT-11 of Lis Katarzyna (record 2)"));
  const CommandResult saved = taxslip(with({"set", "2", "6=x"}));
  EXPECT_NE(saved.exitCode, kOk);
}

// An office whose folders and tables this user may not write (an archived
// year on a read-only share): it is listed, shown, printed and declared;
// the save before printing many forms or the collective e-declaration has
// nothing to store, and a changed form is refused, naming the cause.
TEST_F(CommandTest, AnOfficeThisUserCannotWriteIsReadAndRefusesSaves) {
  namespace fs = std::filesystem;
  const fs::path copy = work_ / "archive/ALFA";
  fs::create_directories(copy);
  for (const char* year : {"2020", "2022"}) fs::copy(office() + "/ALFA/" + year, copy / year, fs::copy_options::recursive);
  const std::string at = work_ / "archive";
  for (const char* year : {"2020", "2022"})
    ASSERT_EQ(runTaxslip({"--office", at, "--year", year, "--yes", "fill", "--all"}, work_.path()).exitCode, kOk);
  fs::create_directories(work_ / "out");
  fs::permissions(work_ / "out", fs::perms::all);
  fs::permissions(work_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  SKIP_UNLESS_ANOTHER_USER_CAN_RUN_IN(work_.path());
  const auto change = [root = work_ / "archive"](fs::perms perms, fs::perm_options how) {
    for (const auto& entry : fs::recursive_directory_iterator(root)) fs::permissions(entry.path(), perms, how);
    fs::permissions(root, perms, how);
  };
  const fs::perms write = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  change(write, fs::perm_options::remove);
  struct Row {
    const char* year;
    std::vector<std::string> verb;
    int exitCode;
    const char* says;  // on stdout, or on stderr for a failure
  };
  const Row rows[] = {
      {"2022", {"list"}, kOk, "Lis Katarzyna"},
      {"2022", {"show", "2"}, kOk, "PIT-11 of Lis Katarzyna (record 2)"},
      {"2022", {"print", "2", "--printer", "out/one.pdf"}, kOk, "Printed 1 form into"},
      {"2022", {"print", "--all", "--printer", "out/all.pdf"}, kOk, "forms into"},
      {"2020", {"edeclaration", "--all", "--collective", "--output", "out/all.xml"}, kOk, "Written into"},
      {"2022", {"set", "2", "6=x"}, kFailed, "tabela PRACOW jest tylko do odczytu: ten program nie może zapisywać w"},
      // Filled before, so the fill would store what is stored: still told,
      // not hidden behind the diagnostic log it cannot write either.
      {"2022", {"fill", "2"}, kFailed, "taxslip: table PRACOW can only be read: this process may not write in "},
      {"2022", {"fill", "2"}, kFailed, "; nothing was filled\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.verb[0]);
    std::vector<std::string> args = {"--office", at, "--year", row.year, "--yes"};
    args.insert(args.end(), row.verb.begin(), row.verb.end());
    const CommandResult r = runTaxslipAsAnotherUser(args, work_.path());
    EXPECT_EQ(r.exitCode, row.exitCode) << r.err;
    EXPECT_THAT(row.exitCode == kOk ? r.out : r.err, HasSubstr(row.says));
  }
  change(fs::perms::owner_write, fs::perm_options::add);  // so that the directory can be removed
}

TEST_F(CommandTest, ScriptErrorsNameTheLine) {
  work_.write("malformed.txt", "# two comment lines\n\nin form: frobnicate\n");
  const CommandResult malformed = taxslip({"run", "malformed.txt"});
  EXPECT_EQ(malformed.exitCode, kScript);
  EXPECT_THAT(lines(malformed.err), ElementsAre("taxslip: malformed.txt:3: unknown action, found 'frobnicate'"));

  // The form's buttons are "Akt", "EDeklaracja" and "Druk": "Zapisz" is none.
  work_.write("missing.txt", "# press a button the form does not have\nin form: press \"Zapisz\"\n");
  const CommandResult missing = taxslip({"run", "missing.txt"});
  EXPECT_EQ(missing.exitCode, kScript);
  EXPECT_THAT(lines(missing.err), ElementsAre("taxslip: missing.txt:2: the form window has no control \"Zapisz\" (it has "
                                              "\"Akt\", \"EDeklaracja\", \"Druk\")"));

  // Steps that no window asks for any more (the first one closes the form):
  // the first one left is named.
  work_.write("leftover.txt", "# close, then save\nin form: close\nin form: save\n");
  const CommandResult leftover = taxslip({"run", "leftover.txt"});
  EXPECT_EQ(leftover.exitCode, kScript);
  EXPECT_THAT(lines(leftover.err), ElementsAre("taxslip: leftover.txt:3: the step was never run: no open window or host "
                                               "box asked for it"));
}

TEST_F(CommandTest, LibraryFailureIsShownAndExitsOne) {
  // Years up to 2008 open edition 2009 after a notice. The stored form of
  // Kowalski is none the edition can read: the library keeps it aside, opens
  // the form empty and tells that as a failure.
  ASSERT_EQ(runTaxslip({"sample", "office"}, work_.path()).exitCode, kOk);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((work_ / "office/ALFA/2008/pracow.sqlite").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, "UPDATE PRACOW SET TAXSLIP = X'6E6F20666F726D' WHERE recno = 1", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const auto inOffice = [](std::vector<std::string> args) {
    args.insert(args.begin(), {"--office", "office", "--year", "2008"});
    return args;
  };
  const std::string damaged = std::string(kDamagedForm) + " (nie da się go odczytać: nie jest to zapisany formularz żadnej wersji) i został "
                              "otwarty jako pusty. Zapisane dane odłożono w tabeli ODLOZONE; zapis formularza ich nie "
                              "zastąpi.";
  const CommandResult plain = taxslip(inOffice({"open", "1"}));
  EXPECT_EQ(plain.exitCode, kFailed);
  EXPECT_THAT(lines(plain.out), ElementsAre(kRetiredYearNotice, "The form PIT-11 of Kowalski Jan (record 1) is open: 2 pages"));
  EXPECT_THAT(lines(plain.err), ElementsAre(damaged));

  // With --transcript stdout holds the transcript instead of the echo.
  const CommandResult transcript = taxslip(inOffice({"--transcript", "open", "1"}));
  EXPECT_EQ(transcript.exitCode, kFailed);
  EXPECT_EQ(lines(transcript.out), goldenLines("open_retired_year.txt"));

  // A failure that the script expects is no error of the run: the form
  // opened, and the message is still shown.
  work_.write("expect.txt", "see information\nsee failure \"" + damaged + "\"\n");
  const CommandResult expected = taxslip(inOffice({"run", "expect.txt"}));
  EXPECT_EQ(expected.exitCode, kOk) << expected.err;
  EXPECT_THAT(lines(expected.err), ElementsAre(damaged));

  // A `see` step that meets another message is the script's error.
  work_.write("wrong.txt", "see failure\n");
  const CommandResult wrong = taxslip(inOffice({"run", "wrong.txt"}));
  EXPECT_EQ(wrong.exitCode, kScript);
  EXPECT_THAT(lines(wrong.err).back(), StartsWith("taxslip: wrong.txt:1: expects the failure message but the host showed "
                                                  "the information message"));
}

// --- the current edition's form ---

TEST_F(CommandTest, OpenShowsWhichFormIsOpen) {
  const CommandResult r = taxslip({"open", "Lis Katarzyna"});
  EXPECT_EQ(r.exitCode, kOk) << r.err;
  EXPECT_THAT(lines(r.out), ElementsAre("The form PIT-11 of Lis Katarzyna (record 2) is open: 4 pages"));

  // A picture of a page, and of a page the form does not have.
  const CommandResult picture = taxslip({"show", "2", "--png", "1", "page.png"});
  EXPECT_EQ(picture.exitCode, kOk) << picture.err;
  EXPECT_EQ(lines(picture.out).back(), "Page 1 drawn into page.png");
  std::ifstream png(work_ / "page.png", std::ios::binary);
  std::string magic(4, '\0');
  png.read(magic.data(), 4);
  EXPECT_EQ(magic, "\x89PNG");
  const CommandResult noPage = taxslip({"show", "2", "--png", "9", "other.png"});
  EXPECT_EQ(noPage.exitCode, kUsage);
  EXPECT_THAT(lines(noPage.err), ElementsAre("taxslip: the form has no page 9 (it has 4)"));
  EXPECT_FALSE(std::filesystem::exists(work_ / "other.png"));
}

TEST_F(CommandTest, ScriptEndingInAModalWindow) {
  work_.write("modal.txt", "in form: press \"Akt\"\n");
  const CommandResult modal = taxslip({"run", "modal.txt"});
  if (modal.err.find("nie jest jeszcze dostępna (") != std::string::npos) GTEST_SKIP() << "the update dialog is not built yet";
  EXPECT_EQ(modal.exitCode, kScript);
  EXPECT_THAT(lines(modal.err), ElementsAre("taxslip: modal.txt: the user's script ended while window \"Aktualizacja\" is open"));
}

TEST(CommandFormEdit, SetThenShowReadsTheBoxBack) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);

  const CommandResult set = runTaxslip({"--office", "office", "set", "2", "6=Urząd Skarbowy Testowy"}, dir.path());
  EXPECT_EQ(set.exitCode, kOk) << set.err;
  EXPECT_THAT(linesOf(set.out), ElementsAre("Saved the form PIT-11 of Lis Katarzyna (record 2)",
                                            "  box 6 = \"Urząd Skarbowy Testowy\""));

  // A later command reads the stored form back; the other employee is untouched.
  const CommandResult shown = runTaxslip({"--office", "office", "show", "2"}, dir.path());
  EXPECT_EQ(shown.exitCode, kOk) << shown.err;
  EXPECT_THAT(linesOf(shown.out), ::testing::Contains(::testing::AllOf(StartsWith("   1    10  6      Urząd skarbowy"),
                                                                       ::testing::EndsWith("  Urząd Skarbowy Testowy"))));
  const CommandResult other = runTaxslip({"--office", "office", "show", "1"}, dir.path());
  EXPECT_THAT(other.out, ::testing::Not(HasSubstr("Urząd Skarbowy Testowy")));

  // A box the form does not have is a wrong command line.
  const CommandResult missing = runTaxslip({"--office", "office", "set", "2", "999=x"}, dir.path());
  EXPECT_EQ(missing.exitCode, kUsage);
  EXPECT_THAT(linesOf(missing.err), ElementsAre("taxslip: in form: edit box 999 = \"x\": the box map does not bind box 999"));
}

}  // namespace
}  // namespace taxslip::test
