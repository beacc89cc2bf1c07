// File: tests/app/reliability_test.cpp
//
// Reliability runs of the built command on fresh sample offices: a fill of
// every employee killed part-way leaves each stored form as it was or as
// filled (never damaged) and a second run completes it; two commands saving
// forms of one business at once both finish, tell the user of a save they
// could not make, and lose no stored form; several users opening one
// damaged form at once set its bytes aside once and never write over them.
// The stored forms are read straight from the employee table (the TAXSLIP
// memo of every PRACOW record) and decoded with the form codec. The checks
// are invariants that hold whatever the timing of the kill or of the
// commands.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/form/codec/form_data_codec.h"
#include "tests/app/command.h"
#include "tests/app/stored_forms.h"

namespace taxslip::test {
namespace {

constexpr int kOk = 0;
using Clock = std::chrono::steady_clock;

// "" when `memo` decodes to a PIT-11 form of the edition `key`, else why not.
std::string decodeProblem(const std::string& memo, const char* key) {
  const auto decoded = host::decodeFormData(memo, "PIT11", key);
  if (!decoded.isOk()) return "damaged: " + decoded.status().message();
  if (!decoded.value().has_value()) return "holds no form of the edition";
  return "";
}

// Whether `memo` holds a form of the edition `key` whose every box is empty:
// what a record without a form shows when opened.
bool isBlankForm(const std::string& memo, const char* key) {
  const auto decoded = host::decodeFormData(memo, "PIT11", key);
  if (!decoded.isOk() || !decoded.value().has_value()) return false;
  for (const host::Value& slot : *decoded.value()) {
    if (!slot.isNothing() && !(slot.isText() && slot.text().empty())) return false;
  }
  return true;
}

// Starts the command with `args` in `workDir`, its output thrown away; the
// child's process id.
pid_t startTaxslip(const std::vector<std::string>& args, const std::string& workDir) {
  std::string command = TAXSLIP_COMMAND;
  std::vector<std::string> copies(args);
  std::vector<char*> argv{command.data()};
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    if (::chdir(workDir.c_str()) != 0) ::_exit(126);
    ::execv(command.c_str(), argv.data());
    ::_exit(127);
  }
  return pid;
}

std::vector<std::string> onOffice(const std::string& office, int year, std::vector<std::string> args) {
  args.insert(args.begin(), {"--office", office, "--year", std::to_string(year)});
  return args;
}

TEST(ReliabilityTest, FillKilledPartWayLeavesEveryFormWholeAndASecondRunCompletesIt) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "pristine"}, dir.path()).exitCode, kOk);
  const std::string pristine = dir / "pristine";
  const std::vector<std::string> fillAll{"--yes", "fill", "--all"};
  const std::map<long, std::string> before = storedForms(pristine, 2021);
  ASSERT_FALSE(before.empty());

  // The completed run, in a copy, gives each employee's filled form.
  std::filesystem::copy(pristine, dir / "complete", std::filesystem::copy_options::recursive);
  const auto started = Clock::now();
  const CommandResult full = runTaxslip(onOffice("complete", 2021, fillAll), dir.path());
  const auto fullTime = Clock::now() - started;
  ASSERT_EQ(full.exitCode, kOk) << full.err;
  const std::map<long, std::string> filled = storedForms(dir / "complete", 2021);
  ASSERT_EQ(filled.size(), before.size());
  int changed = 0;
  for (const auto& [record, memo] : filled) {
    ASSERT_EQ(decodeProblem(memo, "27"), "") << "record " << record;
    if (memo != before.at(record)) ++changed;
  }
  ASSERT_GT(changed, 1) << "the fill must store several forms for the kill to fall between them";

  // Kills at several points of the run, each in a fresh copy of the office;
  // whatever point the kill hits, every form is either untouched or whole.
  int partial = 0;  // kills that fell between the first and the last form
  const double fractions[] = {0.1, 0.25, 0.4, 0.55, 0.7, 0.85};
  for (size_t attempt = 0; attempt < std::size(fractions); ++attempt) {
    SCOPED_TRACE("kill after " + std::to_string(fractions[attempt]) + " of the full run");
    const std::string office = "office" + std::to_string(attempt);
    std::filesystem::copy(pristine, dir / office, std::filesystem::copy_options::recursive);
    const pid_t child = startTaxslip(onOffice(office, 2021, fillAll), dir.path());
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(fullTime * fractions[attempt]));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    const std::map<long, std::string> after = storedForms(dir / office, 2021);
    ASSERT_EQ(after.size(), before.size());
    int done = 0;
    for (const auto& [record, memo] : after) {
      SCOPED_TRACE("record " + std::to_string(record));
      if (memo == filled.at(record)) {
        ++done;
      } else if (before.at(record).empty() && isBlankForm(memo, "27")) {
        // The fill stores the form of the employee open when it starts as
        // it stands (blank) before filling it: no data is lost by that.
      } else {
        EXPECT_EQ(memo, before.at(record)) << "neither as it was nor as filled";
      }
      if (!memo.empty()) {
        EXPECT_EQ(decodeProblem(memo, "27"), "");
      }
    }
    if (done > 0 && done < static_cast<int>(after.size())) ++partial;

    // A second run completes what the killed one left.
    const CommandResult again = runTaxslip(onOffice(office, 2021, fillAll), dir.path());
    ASSERT_EQ(again.exitCode, kOk) << again.err;
    EXPECT_EQ(storedForms(dir / office, 2021), filled);
    std::filesystem::remove_all(dir / office);
  }
  // Which points fall mid-run depends on the machine; the checks above hold
  // for every point, so this is told, not required.
  std::cout << "[ note ] " << partial << " of " << std::size(fractions) << " kills fell mid-fill\n";
}

// The boxes a `set` of one workstation gives each employee.
struct Edit {
  const char* surname;  // box 16
  const char* income;   // box 29
};

// The set-aside stored forms of record `record` in `business`'s `year`: the
// DANE of every ODLOZONE record of that employee's ID; none when there is no
// such table yet.
std::vector<std::string> setAsideForms(const std::string& office, int year, double id) {
  std::vector<std::string> kept;
  const std::string file = office + "/ALFA/" + std::to_string(year) + "/odlozone.sqlite";
  if (!std::filesystem::exists(file)) return kept;
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
      sqlite3_busy_timeout(db, 10000) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT DANE FROM ODLOZONE WHERE ID = ?1 ORDER BY recno", -1, &statement, nullptr) ==
          SQLITE_OK) {
    sqlite3_bind_double(statement, 1, id);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
      kept.emplace_back(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
    }
  } else {
    ADD_FAILURE() << "cannot read " << file << ": " << sqlite3_errmsg(db);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return kept;
}

// Stores `bytes` as the form of record `record`, as a damaged office holds it.
void storeForm(const std::string& office, int year, long record, const std::string& bytes) {
  const std::string file = office + "/ALFA/" + std::to_string(year) + "/pracow.sqlite";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 10000);
  sqlite3_stmt* update = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "UPDATE PRACOW SET TAXSLIP = ?1 WHERE recno = ?2", -1, &update, nullptr), SQLITE_OK);
  sqlite3_bind_blob(update, 1, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(update, 2, record);
  EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(db);
  sqlite3_finalize(update);
  sqlite3_close(db);
}

// Several users open one employee's damaged form at once, half of them to
// save it: its bytes are set aside exactly once, before the first save
// writes over them, whichever user gets there first; a save that could not
// be made is told, and none writes over bytes that were not set aside.
TEST(ReliabilityTest, UsersOpeningOneDamagedFormAtOnceSetItAsideOnceAndNeverWriteOverIt) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  const std::string office = dir / "office";
  constexpr int kRounds = 4, kUsers = 8;
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string damaged = "damaged form of round " + std::to_string(round);
    storeForm(office, 2020, 2, damaged);
    std::vector<CommandResult> results(kUsers);
    std::vector<std::thread> users;
    for (int u = 0; u < kUsers; ++u)
      users.emplace_back([&, u] {
        const std::vector<std::string> verb =
            u % 2 == 0 ? std::vector<std::string>{"set", "2", "16=Runda" + std::to_string(round)}
                       : std::vector<std::string>{"show", "2"};
        results[static_cast<size_t>(u)] = runTaxslip(onOffice("office", 2020, verb), dir.path());
      });
    for (std::thread& u : users) u.join();

    // A user who opened the damaged form is told so (exit 1) and that its
    // bytes were set aside, never that they could not be; one who opened it
    // after another user's save finds a form and is told nothing.
    for (const CommandResult& r : results) {
      if (r.err.empty()) {
        EXPECT_EQ(r.exitCode, kOk);
        continue;
      }
      EXPECT_EQ(r.exitCode, 1) << r.err;
      EXPECT_THAT(r.err, ::testing::HasSubstr("Zapisane dane odłożono w tabeli ODLOZONE"));
      EXPECT_THAT(r.err, ::testing::Not(::testing::HasSubstr("Nie udało się odłożyć")));
    }
    // Kept once, with what the rounds before kept.
    const std::vector<std::string> kept = setAsideForms(office, 2020, 2);
    ASSERT_EQ(kept.size(), static_cast<size_t>(round));
    EXPECT_EQ(kept.back(), damaged);
    const std::string memo = storedForms(office, 2020).at(2);
    if (memo != damaged) {
      EXPECT_EQ(decodeProblem(memo, "26"), "");
    }
  }
}

TEST(ReliabilityTest, TwoWorkstationsSavingAtOnceBothFinishAndLoseNoForm) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  const std::vector<std::string> employees{"2", "3", "4", "5", "6", "7"};
  const Edit edits[2] = {{"Pierwsza", "1111.00"}, {"Druga", "2222.00"}};
  constexpr int kRounds = 3;

  // Each workstation saves every employee several times, the second in the
  // reverse order, so that their saves of one record meet.
  std::vector<CommandResult> results[2];
  auto workstation = [&](int which) {
    for (int round = 0; round < kRounds; ++round) {
      for (size_t i = 0; i < employees.size(); ++i) {
        const std::string& employee = which == 0 ? employees[i] : employees[employees.size() - 1 - i];
        results[which].push_back(runTaxslip(onOffice("office", 2020,
                                                     {"set", employee, std::string("16=") + edits[which].surname,
                                                      std::string("29=") + edits[which].income}),
                                            dir.path()));
      }
    }
  };
  std::thread first(workstation, 0), second(workstation, 1);
  first.join();
  second.join();

  // Both finish every command; a save that could not be made is told.
  int told = 0;  // commands that told of a save refused at first
  for (int which = 0; which < 2; ++which) {
    ASSERT_EQ(results[which].size(), employees.size() * kRounds);
    for (const CommandResult& r : results[which]) {
      SCOPED_TRACE("workstation " + std::to_string(which + 1));
      EXPECT_LT(r.exitCode, 128) << "killed by a signal: " << r.err;
      if (r.err.find("Nie udało się zapisać formularza PIT-11") != std::string::npos) ++told;
      if (r.exitCode != kOk) {
        EXPECT_THAT(r.err, ::testing::HasSubstr("Nie udało się zapisać formularza PIT-11")) << "a failure not told";
      }
    }
  }

  std::cout << "[ note ] " << told << " of " << 2 * employees.size() * kRounds << " saves told of a refused write\n";

  // No stored form is lost or damaged: each decodes and holds the boxes of
  // one of the two workstations, both boxes from the same save.
  const std::map<long, std::string> memos = storedForms(dir / "office", 2020);
  for (const std::string& employee : employees) {
    SCOPED_TRACE("employee " + employee);
    const std::string& memo = memos.at(std::stol(employee));
    ASSERT_EQ(decodeProblem(memo, "26"), "");
    const CommandResult shown = runTaxslip(onOffice("office", 2020, {"show", employee}), dir.path());
    ASSERT_EQ(shown.exitCode, kOk) << shown.err;
    std::string surname = "?", income = "?";
    for (const std::string& line : linesOf(shown.out)) {
      // "page field  box    caption  text": the box in columns 12 to 18.
      if (line.size() < 19) continue;
      const std::string box = line.substr(12, 7);
      const size_t end = line.find_last_of(' ');
      if (box == "16     ") surname = line.substr(end + 1);
      if (box == "29     ") income = line.substr(end + 1);
    }
    EXPECT_TRUE((surname == edits[0].surname && income == edits[0].income) ||
                (surname == edits[1].surname && income == edits[1].income))
        << "box 16 " << surname << ", box 29 " << income;
  }
}

TEST(ReliabilityTest, TwoWorkstationsFillingEveryoneAtOnceBothFinishAndLeaveEveryFormFilled) {
  TempDir dir;
  ASSERT_EQ(runTaxslip({"sample", "office"}, dir.path()).exitCode, kOk);
  std::filesystem::copy(dir / "office", dir / "reference", std::filesystem::copy_options::recursive);
  const std::vector<std::string> fillAll{"--yes", "fill", "--all"};
  ASSERT_EQ(runTaxslip(onOffice("reference", 2021, fillAll), dir.path()).exitCode, kOk);
  const std::map<long, std::string> filled = storedForms(dir / "reference", 2021);

  // Both fill the same forms at once, so that each save meets the other's.
  CommandResult results[2];
  std::thread first([&] { results[0] = runTaxslip(onOffice("office", 2021, fillAll), dir.path()); });
  std::thread second([&] { results[1] = runTaxslip(onOffice("office", 2021, fillAll), dir.path()); });
  first.join();
  second.join();
  bool refused = false;  // a save that one of them told it could not make
  for (const CommandResult& r : results) {
    EXPECT_LT(r.exitCode, 128) << "killed by a signal: " << r.err;
    const bool told = r.err.find("Nie udało się zapisać formularza PIT-11") != std::string::npos;
    if (r.exitCode != kOk) {
      EXPECT_TRUE(told) << "a failure not told: " << r.err;
    }
    refused = refused || told;
  }

  // Every form decodes and shows the filled boxes (a save retried after a
  // refused one may store the texts padded with blanks, which the form reads
  // back trimmed, so the boxes are compared, not the bytes); a form is left
  // unstored only where a workstation told the user it could not save it.
  const std::map<long, std::string> memos = storedForms(dir / "office", 2021);
  ASSERT_EQ(memos.size(), filled.size());
  for (const auto& [record, memo] : memos) {
    SCOPED_TRACE("record " + std::to_string(record));
    if (memo.empty()) {
      EXPECT_TRUE(refused) << "a form neither stored nor told";
      continue;
    }
    EXPECT_EQ(decodeProblem(memo, "27"), "");
    const std::string employee = std::to_string(record);
    const CommandResult shown = runTaxslip(onOffice("office", 2021, {"show", employee}), dir.path());
    const CommandResult expected = runTaxslip(onOffice("reference", 2021, {"show", employee}), dir.path());
    ASSERT_EQ(shown.exitCode, kOk) << shown.err;
    EXPECT_EQ(linesOf(shown.out), linesOf(expected.out));
  }
}

}  // namespace
}  // namespace taxslip::test
