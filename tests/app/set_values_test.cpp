// File: tests/app/set_values_test.cpp
//
// `taxslip set` on values a box cannot take, and on saves that cannot be
// made: each is refused or told with its reason, "Saved" is printed only after
// a save that worked, and the stored form is left as it was.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/app/command.h"

namespace taxslip::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr int kOk = 0, kFailed = 1, kUsage = 2;

class SetValuesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(runTaxslip({"sample", "office"}, dir_.path()).exitCode, kOk); }
  CommandResult taxslip(std::vector<std::string> args) {
    args.insert(args.begin(), {"--office", "office", "--year", "2020"});
    return runTaxslip(args, dir_.path());
  }
  std::string employeeTable() const { return dir_ / "office/ALFA/2020/pracow.sqlite"; }
  std::string fileBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  TempDir dir_;
};

TEST_F(SetValuesTest, ABoxTakesAnAmountAsTypedAndRefusesWhatItCannotCarry) {
  const CommandResult typed = taxslip({"set", "2", "29=12,50", "30=1 000,00"});
  EXPECT_EQ(typed.exitCode, kOk) << typed.err;
  EXPECT_THAT(linesOf(typed.out),
              ElementsAre("Saved the form PIT-11 of Lis Katarzyna (record 2)", "  box 29 = \"12.50\"", "  box 30 = \"1000.00\""));

  const std::string stored = fileBytes(employeeTable());
  struct Row {
    std::string edit;
    std::string err;
  };
  const Row rows[] = {
      {"29=abc", "taxslip: in form: edit box 29 = \"abc\": box 29: \"abc\" is not an amount (type it as 1234,56 or "
                 "1 234,56, at most 13 digits)"},
      {"29=12.5.1", "taxslip: in form: edit box 29 = \"12.5.1\": box 29: \"12.5.1\" is not an amount (type it as "
                    "1234,56 or 1 234,56, at most 13 digits)"},
      {"29=99999999999999999999", "taxslip: in form: edit box 29 = \"99999999999999999999\": box 29: "
                                  "\"99999999999999999999\" is not an amount (type it as 1234,56 or 1 234,56, at most "
                                  "13 digits)"},
      {"16=ctl\x01", "taxslip: in form: edit box 16 = \"ctl\\x01\": box 16 cannot take the control character U+0001 "
                     "at character 4"},
      {"16=Lis\nNowak", "taxslip: in form: edit box 16 = \"Lis\\nNowak\": box 16 cannot take the line break at "
                        "character 4: it takes one line of text"},
      {"16=" + std::string(30000, 'a'), "taxslip: in form: edit box 16 = \"" + std::string(56, 'a') +
                                            "...: box 16 takes at most 240 characters; the text has 30000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.edit.substr(0, 30));
    const CommandResult r = taxslip({"set", "2", row.edit});
    EXPECT_EQ(r.exitCode, kUsage);  // a value the command line typed
    EXPECT_THAT(linesOf(r.err), ElementsAre(row.err));
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
  EXPECT_EQ(fileBytes(employeeTable()), stored);  // nothing saved
}

// A date box of every edition takes a day of the calendar or nothing and
// refuses any other text with its reason, as an amount box refuses what is
// no amount, leaving the stored form as it was; what `set` prints of a day
// it took is read back from the stored form.
TEST_F(SetValuesTest, ADateBoxTakesOnlyADayOfTheCalendarInEveryEdition) {
  struct Row {
    int year;
    std::string box;   // BOX or BOX.CELL
    std::string step;  // the edit step naming it
    std::string bad;
  };
  const Row rows[] = {
      {2009, "2", "box 2", "31022020"},       {2009, "3", "box 3", "00000000"},
      {2009, "23", "box 23", "05111"},        {2011, "22", "box 22", "abcdefgh"},
      {2012, "9.2", "box 9 cell 2", "29022019"}, {2012, "23", "box 23", "31022020"},
      {2013, "13", "box 13", "00000000"},     {2014, "13", "box 13", "05111"},
      {2015, "17", "box 17", "abcdefgh"},     {2016, "17", "box 17", "29022019"},
      {2018, "17", "box 17", "31022020"},     {2018, "86.3", "box 86 cell 3", "00000000"},
      {2019, "18", "box 18", "05111"},        {2020, "18", "box 18", "abcdefgh"},
      {2021, "10.2", "box 10 cell 2", "29022019"}, {2021, "18", "box 18", "31-02-2020"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.year) + " box " + row.box);
    const std::string year = std::to_string(row.year);
    const std::string table = dir_ / ("office/ALFA/" + year + "/pracow.sqlite");
    const auto set = [&](const std::string& text) {
      return runTaxslip({"--office", "office", "--year", year, "set", "2", row.box + "=" + text}, dir_.path());
    };
    const std::string stored = fileBytes(table);
    const CommandResult refused = set(row.bad);
    EXPECT_EQ(refused.exitCode, kUsage);
    EXPECT_THAT(linesOf(refused.err), ElementsAre("taxslip: in form: edit " + row.step + " = \"" + row.bad + "\": box " +
                                                  row.box + ": \"" + row.bad +
                                                  "\" is not a day of the calendar (type it as DD-MM-YYYY)"));
    EXPECT_TRUE(refused.out.empty()) << refused.out;
    EXPECT_EQ(fileBytes(table), stored);

    const CommandResult taken = set("29-02-2016");
    EXPECT_EQ(taken.exitCode, kOk) << taken.err;
    EXPECT_THAT(linesOf(taken.out),
                ElementsAre(StartsWith("Saved the form PIT-11 of "), "  box " + row.box + " = \"29-02-2016\""));
    const CommandResult emptied = set("");
    EXPECT_EQ(emptied.exitCode, kOk) << emptied.err;
  }
}

TEST_F(SetValuesTest, ASaveThatFailsIsToldWithItsCauseAndNotCalledSaved) {
  // Another workstation holds the lock of record 2 (its byte in the table's
  // lock file) for as long as the descriptor is open.
  const int held = ::open((employeeTable() + "-reclock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  struct flock lock{};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 2;
  lock.l_len = 1;
  ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &lock), 0);
  const CommandResult locked = taxslip({"set", "2", "29=100,00"});
  ::close(held);
  EXPECT_EQ(locked.exitCode, kFailed);
  EXPECT_THAT(linesOf(locked.out),
              ElementsAre("Not saved: the form PIT-11 of Lis Katarzyna (record 2) keeps what was stored before; these "
                          "values were not saved",
                          HasSubstr("box 29 = ")));
  EXPECT_THAT(linesOf(locked.err),
              ElementsAre("Nie udało się zapisać formularza PIT-11 pracownika Lis Katarzyna: rekord pracownika jest "
                          "zablokowany przez innego użytkownika. Wprowadzone dane nie zostały zapisane."));

  const CommandResult free = taxslip({"set", "2", "29=100,00"});
  EXPECT_EQ(free.exitCode, kOk) << free.err;
  EXPECT_THAT(free.out, HasSubstr("Saved the form PIT-11 of Lis Katarzyna (record 2)"));
}

}  // namespace
}  // namespace taxslip::test
