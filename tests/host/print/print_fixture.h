// File: tests/host/print/print_fixture.h
//
// A fresh host per test whose user chooses printers from a queue of answers
// (a path, or nothing for a cancel) and records what each choice proposed;
// and a scratch directory for the PDF files.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/vars/host.h"

namespace print_test {

class PrinterUser : public host::RecordingUiDriver {
 public:
  std::optional<std::string> choosePrinter(std::string_view proposedName) override {
    proposals.emplace_back(proposedName);
    if (answers.empty()) ADD_FAILURE() << "the printer choice was not expected";
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> proposals;
};

class PrintTest : public ::testing::Test {
 protected:
  PrintTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("taxslip-print-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    scope_.host().setUi(&user_);
  }
  ~PrintTest() override { std::filesystem::remove_all(dir_); }

  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  host::HostScope scope_;
  PrinterUser user_;
  std::filesystem::path dir_;
};

}  // namespace print_test
