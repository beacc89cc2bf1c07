// File: tests/host/vars/data_folder_test.cpp
//
// The one rule that finds the program's data folder: the override, else
// share/taxslip beside the program's folder, for the build tree's command
// and an installed one alike; and the host takes it as its setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "host/vars/data_folder.h"
#include "host/vars/host.h"

namespace host {
namespace {

TEST(DataFolder, TheOverrideElseShareBesideTheProgramsFolder) {
  struct Row {
    const char* override;
    const char* executable;
    const char* folder;
  };
  const Row rows[] = {
      {nullptr, "/usr/local/bin/taxslip", "/usr/local/share/taxslip"},
      {nullptr, "/home/u/taxslip/build/app/taxslip", "/home/u/taxslip/build/share/taxslip"},
      {"", "/opt/p/bin/taxslip", "/opt/p/share/taxslip"},
      {"/srv/taxslip-data", "/opt/p/bin/taxslip", "/srv/taxslip-data"},
      {"/srv/taxslip-data", "", "/srv/taxslip-data"},
      {nullptr, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.executable);
    EXPECT_EQ(dataFolderFor(row.override, row.executable), row.folder);
  }
}

// The host finds its folder when it is made: through the environment, else
// from this very program's place.
TEST(DataFolder, TheHostTakesTheFolderOfItsProgramAndEnvironment) {
  const std::string kept = std::getenv(kDataFolderVariable) ? std::getenv(kDataFolderVariable) : "";
  ::setenv(kDataFolderVariable, "/srv/taxslip-data", 1);
  {
    HostScope scope;
    EXPECT_EQ(scope->settings.dataFolder, "/srv/taxslip-data");
    EXPECT_EQ(scope->settings.templateFolder(), "/srv/taxslip-data/templates");
    EXPECT_EQ(scope->settings.schemaFolder(), "/srv/taxslip-data/schemas");
  }
  ::unsetenv(kDataFolderVariable);
  {
    HostScope scope;
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    EXPECT_EQ(scope->settings.dataFolder, (program.parent_path().parent_path() / "share/taxslip").string());
  }
  ::setenv(kDataFolderVariable, kept.c_str(), 1);
}

}  // namespace
}  // namespace host
