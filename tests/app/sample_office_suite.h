// File: tests/app/sample_office_suite.h
//
// `SampleOfficeSuite`: a fixture whose suite makes one sample office with
// the built command, for the tests that only read it or copy from it, and
// gives each test a fresh folder of its own (`work_`).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/app/command.h"

namespace taxslip::test {

class SampleOfficeSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    suite_ = new TempDir();
    const CommandResult made = runTaxslip({"sample", "office"}, suite_->path());
    ASSERT_EQ(made.exitCode, 0) << made.err;
  }
  static void TearDownTestSuite() {
    delete suite_;
    suite_ = nullptr;
  }
  // The suite's office.
  static std::string office() { return *suite_ / "office"; }

  inline static TempDir* suite_ = nullptr;
  TempDir work_;
};

}  // namespace taxslip::test
