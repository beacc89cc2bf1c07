// File: tests/editions/V27/fill/fill_fixture.h
//
// A small office for the V27 fill tests: business ALFA
// with the years 2020 and 2021 (accounting year 2021), a firm, two partners
// and three employees:
//   1 Nowak Anna       P " "  hired 2015, still employed; a record in 2020
//                             too; each 2021 pay of month m is 1000 + m,
//                             paid on the 10th of the next month; the 2020
//                             December pay of 500.00 is paid in January and
//                             the November one of 400.00 in January as well
//   2 Wiśniewski Piotr P " "  hired 01-03-2021, left 31-10-2021: 2000.00 a
//                             month and a bonus of 300.00 for December
//   3 Żak Michał       D "A"  specific work: 1000.00 with costs 200.00 and
//                             500.00 with 50% costs 250.00 each month
// Partners (WSPOLNIK record order): 1 Nowak Jan (NIP and PESEL), 2 Żuławska
// Anna (PESEL only). The form is opened through URUCHOMPIT11V27; the host
// is set up by tests/support/sample_office_host.h.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/form/form.h"
#include "host/runtime/value.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"

namespace v27_fill_test {

using Fields = std::vector<std::pair<std::string_view, host::Value>>;

class FillTest : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  FillTest();
  ~FillTest() override;

  void write(int year, std::string_view table, const std::vector<Fields>& rows);
  // Opens the form of `record` through URUCHOMPIT11V27.
  bool open(double record);
  // PIT11V27AKTUALIZACJA through the exported table.
  void fill(std::vector<host::Value> args);
  // A box's (or cell's) text on the open form.
  std::string box(int b, int cell = 0);
  // The slots stored for a record (codec key "27").
  host::Array storedSlots(double record);
  std::vector<std::string> traces() const;
};

}  // namespace v27_fill_test
