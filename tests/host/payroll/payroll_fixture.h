// File: tests/host/payroll/payroll_fixture.h
//
// A small office in a temporary directory for the payroll library's tests:
// a fresh host whose office is the temporary directory and whose data
// directory is ALFA/2022, and helpers that write the employee, firm and
// payroll tables of a business's year with the table writer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/runtime/date.h"
#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace host::testing {

using Fields = std::vector<std::pair<std::string_view, Value>>;

// One pay: the employee ID, the month it is for, the payout date, the income.
struct Pay {
  double id;
  int year, month;
  Date paid;
  double income;
};

struct Employee {
  double id;
  std::string surname, firstName, nip, pesel;
  std::string contract = "P";
};

class PayrollTest : public ::testing::Test {
 protected:
  PayrollTest();
  ~PayrollTest() override;

  std::string yearDir(const std::string& business, int year) const;
  // Writes (replacing) a table of a business's year.
  void write(const std::string& business, int year, std::string_view table, const std::vector<Fields>& rows);
  void writePays(const std::string& business, int year, const std::vector<Pay>& pays);
  void writeEmployees(const std::string& business, int year, const std::vector<Employee>& employees);
  void writeFirm(const std::string& business, int year, const std::string& nip);
  // Makes ALFA/2022 (or another) the data directory current.
  void enter(const std::string& business, int year);

  std::filesystem::path office_;
  HostScope scope_;
};

}  // namespace host::testing
