// File: tests/app/data_folder_test.cpp
//
// The built command and its data folder: without the override it finds the
// build tree's folder beside its own, and a page template or code list that
// cannot be read stops the step that needs it (exit 3, the file named),
// whether a verb or a script presses the button, and nothing is written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "host/vars/data_folder.h"
#include "tests/app/command.h"

namespace taxslip::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr int kOk = 0, kEnvironment = 3;

// Sets the override for the commands a test starts, and puts back what the
// test program had when the test ends.
class Override {
 public:
  explicit Override(const char* folder) : kept_(std::getenv(host::kDataFolderVariable)) {
    if (folder)
      ::setenv(host::kDataFolderVariable, folder, 1);
    else
      ::unsetenv(host::kDataFolderVariable);
  }
  ~Override() {
    if (kept_)
      ::setenv(host::kDataFolderVariable, kept_->c_str(), 1);
    else
      ::unsetenv(host::kDataFolderVariable);
  }

 private:
  std::optional<std::string> kept_;
};

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(runTaxslip({"sample", "office"}, dir_.path()).exitCode, kOk); }
  CommandResult taxslip(int year, std::vector<std::string> args) {
    args.insert(args.begin(), {"--office", "office", "--year", std::to_string(year)});
    return runTaxslip(args, dir_.path());
  }
  TempDir dir_;
};

TEST_F(DataFolderTest, TheBuildTreesCommandFindsItsFolderBesideItsOwn) {
  Override none(nullptr);
  const CommandResult version = runTaxslip({"--version"}, dir_.path());
  EXPECT_EQ(version.exitCode, kOk) << version.err;
  EXPECT_THAT(version.out, HasSubstr("data folder: " + fs::canonical(TAXSLIP_BUILD_DATA_DIR).string() + "\n"));
  ASSERT_EQ(taxslip(2020, {"--yes", "fill", "2"}).exitCode, kOk);
  const CommandResult written = taxslip(2020, {"--output", "d.xml", "edeclaration", "2"});
  EXPECT_EQ(written.exitCode, kOk) << written.err;
  EXPECT_THAT(fileText(dir_ / "d.xml"), HasSubstr(">PL</KodKraju>"));
}

TEST_F(DataFolderTest, AFileThatCannotBeReadStopsTheStepThatNeedsItNamingTheFile) {
  const fs::path data = dir_ / "data";
  fs::copy(TAXSLIP_BUILD_DATA_DIR, data, fs::copy_options::recursive);
  Override copy(data.c_str());
  const std::string list = (data / "schemas/mf-2020-03-11/KodyKrajow_v6-0E.xsd").string();
  fs::remove(list);
  dir_.write("press.txt", "in form: press \"EDeklaracja\"\nin menu: choose \"Dla tego pracownika\"\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
  };
  const Case withoutAList[] = {
      {"the verb", {"--output", "d.xml", "edeclaration", "2"}},
      {"its check", {"edeclaration", "--check", "2"}},
      {"a script pressing the button", {"--output", "d.xml", "run", "press.txt", "--record", "2"}},
  };
  for (const Case& c : withoutAList) {
    SCOPED_TRACE(c.what);
    const CommandResult r = taxslip(2020, c.args);
    EXPECT_EQ(r.exitCode, kEnvironment) << r.err;
    EXPECT_THAT(r.err, HasSubstr(list));
    EXPECT_FALSE(fs::exists(dir_ / "d.xml"));
  }
  EXPECT_EQ(taxslip(2020, {"show", "2"}).exitCode, kOk) << "a step that needs no list goes on";

  const std::string page = (data / "templates/fields/PIT11-26-1.tsv").string();
  fs::remove(page);
  const CommandResult shown = taxslip(2020, {"show", "2"});
  EXPECT_EQ(shown.exitCode, kEnvironment) << shown.err;
  EXPECT_THAT(shown.err, HasSubstr(page));
}

}  // namespace
}  // namespace taxslip::test
