// Tests of the diagnostic log: lines written to the data directory and read
// back, one line per trace, and failures kept as a status instead of thrown.
#include "host/log/diagnostics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

// Gives each test a data directory of its own and a host that points at it, so that Diagnostyka()
// writes its file there. Tests trace lines, then compare two views: traced(), which holds what
// this host's log was given, and readLines(), which returns what the file holds. The directory
// must be set on the host before the first trace, which SetUp does for the outer host and the
// tests do for further ones.
class DiagnosticsTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("taxslip-log-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The log appends, so lines left by an interrupted run would otherwise turn up in readLines().
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    scope_.host().KatalogDanych = dir_.string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
  HostScope scope_;
};

TEST_F(DiagnosticsTest, TracesAreAppendedLinesOfTheDataDirectoryFile) {
  const auto log = Diagnostyka();
  EXPECT_EQ(log, Diagnostyka());  // one log per host
  log->trace("Aktualizuj 1");
  log->trace(" + 2021 id:7 p:Żaneta Łęcka");
  log->trace("");
  // A trace must stay one line in the file, so the line feed and the carriage return each become a
  // space, giving "dwie linie " with a trailing blank.
  log->trace("dwie\nlinie\r");
  const std::vector<std::string> expected = {"Aktualizuj 1", " + 2021 id:7 p:Żaneta Łęcka", "", "dwie linie "};
  EXPECT_EQ(log->traced(), expected);
  EXPECT_EQ(log->path(), (dir_ / "diagnostyka.log").string());
  auto lines = log->readLines();
  ASSERT_TRUE(lines.isOk()) << lines.status().message();
  EXPECT_EQ(*lines, expected);
  EXPECT_TRUE(log->status().isOk());
}

TEST_F(DiagnosticsTest, EarlierLinesAreKeptAcrossHosts) {
  Diagnostyka()->trace("pierwszy");
  {
    // The inner scope is a new host with a log of its own: its traced() starts empty, though the
    // file already holds the first host's line.
    HostScope next;
    next->KatalogDanych = dir_.string() + "\\";  // a data directory as the library builds it
    Diagnostyka()->trace("drugi");
    auto lines = Diagnostyka()->readLines();
    ASSERT_TRUE(lines.isOk());
    EXPECT_EQ(*lines, (std::vector<std::string>{"pierwszy", "drugi"}));
    EXPECT_EQ(Diagnostyka()->traced(), std::vector<std::string>{"drugi"});
  }
}

TEST_F(DiagnosticsTest, AFailedWriteIsKeptAsStatusNotThrown) {
  struct Row {
    const char* name;
    std::string directory;
    StatusCode code;
  } rows[] = {
      {"no data directory", "", StatusCode::Unavailable},
      {"missing directory", (dir_ / "brak").string(), StatusCode::Io},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A new host for each row, so that the status of one failure cannot carry over to the next.
    HostScope scope;
    scope->KatalogDanych = r.directory;
    const auto log = Diagnostyka();
    EXPECT_NO_THROW(log->trace("pierwsza"));
    EXPECT_NO_THROW(log->trace("druga"));
    EXPECT_EQ(log->status().code(), r.code);
    EXPECT_EQ(log->traced(), (std::vector<std::string>{"pierwsza", "druga"}));
    EXPECT_FALSE(log->readLines().isOk());
  }
  // Tracing into a missing directory does not create it.
  EXPECT_FALSE(fs::exists(dir_ / "brak"));
}

}  // namespace
}  // namespace host
