// File: tests/editions/end_to_end/year_run_host.h
//
// What the whole-year runs on the sample office share, for a run table whose
// rows give the `year` and the `edition`: the sample office of that year with
// the library's exported functions, one signer for the whole suite and the
// office's files by name.
//
//   class YearRunTest : public taxslip_test::YearRunHost<YearRun> { ... };
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editions/common/edition.h"
#include "editions/library.h"
#include "tests/support/sample_office_host.h"
#include "tests/support/signing.h"

namespace taxslip_test {

template <typename Run>
class YearRunHost : public ::testing::TestWithParam<Run>, protected SampleOfficeHost, protected SuiteSigner {
 protected:
  explicit YearRunHost(std::string_view tag)
      : SampleOfficeHost(tag, ::testing::TestWithParam<Run>::GetParam().year, {taxslip::registerExports}) {}
  using SuiteSigner::SetUpTestSuite;
  using SuiteSigner::TearDownTestSuite;
  void SetUp() override { ASSERT_TRUE(made()); }

  const taxslip::editions::Edition& edition() const { return this->GetParam().edition(); }
  std::string path(const std::string& name) const { return (office / name).string(); }
};

}  // namespace taxslip_test
