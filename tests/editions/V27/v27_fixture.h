// File: tests/editions/V27/v27_fixture.h
//
// A fresh host over a small office (one business, year 2021) whose PRACOW
// holds the employees a test gives, with edition V27's exported functions
// registered and the host's main window and form buttons in place. Helpers
// open the form through URUCHOMPIT11V27, edit it as the user does, and read
// and write the stored memo directly.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editions/V27/exports.h"
#include "host/exports/exports.h"
#include "host/form/form.h"
#include "host/form/codec/form_data_codec.h"
#include "host/table/tables.h"
#include "host/ui/form_button.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace host {
// How gtest shows a Value in a failure.
void PrintTo(const Value& v, std::ostream* os);
}  // namespace host

namespace v27_test {

using namespace host;

struct Employee {
  std::string surname, firstName;
  Date hired, left;
};

// The four employees of the first-employee search, in record order:
// gone before 2021, hired after 2021, gone during 2021, still employed.
std::vector<Employee> searchEmployees();

class V27Test : public ::testing::Test {
 protected:
  V27Test();
  ~V27Test() override;

  // Makes PRACOW with these employees (records 1..n).
  void makeEmployees(const std::vector<Employee>& employees);
  // Calls URUCHOMPIT11V27 with (nothing, nothing, record, preview).
  bool open(Value record = Value(), Value preview = Value());
  // The user types into a field of the open form window.
  void edit(int page, int field, std::string_view text);
  void editBox(int box, int cell, std::string_view text);
  // The memo of a record, exactly as stored; and the slots it holds.
  std::string memo(double record);
  Array storedSlots(double record);
  // Slot n (1-based) of what a record stores; nothing when it is not there.
  Value storedSlot(double record, size_t n) { return Value::array(storedSlots(record)).get(n); }
  // Stores `slots` in the memo of a record (codec key "27").
  void store(double record, const Array& slots);
  void storeRaw(double record, const std::string& bytes);
  // Messages the user was shown.
  std::vector<std::string> failures() const;
  std::vector<std::string> notices() const;

  std::shared_ptr<FORMULARZ> page(int n) { return scope.host().F.get(n).as<FORMULARZ>(); }
  std::shared_ptr<FORMMAPA> map() { return scope.host().FMapa.as<FORMMAPA>(); }
  std::shared_ptr<OKNOFORMULARZA> window() { return scope.host().OknoFormularza.as<OKNOFORMULARZA>(); }
  Host& host() { return scope.host(); }
  std::string slot(size_t n) { return host().FormData.get(n).textOr("<not text>"); }

  std::filesystem::path office;
  HostScope scope;
  std::shared_ptr<FormButton> akt, edecl, druk;
};

}  // namespace v27_test
