// File: tests/host/payroll/office_layout_test.cpp
//
// The office layout kept for a run (office.h, OfficeLayoutForRun): what a
// run found first is answered until the outermost run ends, and what a
// lookup depends on beside the disk is looked up anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/payroll/office.h"
#include "tests/host/payroll/payroll_fixture.h"

namespace host::testing {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

Names businessNames() {
  Names names;
  for (const std::string& b : officeBusinesses()) names.push_back(fs::path(b).filename().string());
  return names;
}

TEST_F(PayrollTest, ARunKeepsTheOfficeLayoutUntilTheOutermostRunEnds) {
  fs::create_directories(yearDir("ALFA", 2022));
  const std::string beta = (office_ / "BETA").string();
  {
    const OfficeLayoutForRun run;
    EXPECT_EQ(businessNames(), Names{"ALFA"});
    EXPECT_FALSE(canonicalKey(beta));
    fs::create_directories(office_ / "BETA" / "INNA");
    { const OfficeLayoutForRun inner; }
    EXPECT_EQ(businessNames(), Names{"ALFA"});
    EXPECT_FALSE(canonicalKey(beta));
    // Another office, asked within the run, is the office as it is now.
    const std::string office = current().KatalogBiura;
    current().KatalogBiura = beta;
    EXPECT_EQ(businessNames(), Names{"INNA"});
    current().KatalogBiura = office;
    EXPECT_EQ(businessNames(), Names{"ALFA"});
  }
  EXPECT_EQ(businessNames(), (Names{"ALFA", "BETA"}));
  EXPECT_TRUE(canonicalKey(beta));
  // Outside a run every call looks at the disk.
  fs::remove_all(office_ / "BETA");
  EXPECT_EQ(businessNames(), Names{"ALFA"});
  EXPECT_FALSE(canonicalKey(beta));
}

}  // namespace
}  // namespace host::testing
