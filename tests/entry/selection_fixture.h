// File: tests/entry/selection_fixture.h
//
// A fresh host over a one-business office in a temporary directory (year
// 2021, today 15 December 2021), helpers that write a small employee table,
// a stand-in for the payroll queries that counts its calls, a driver that
// records the windows shown, and a parent area for the selection list.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "entry/selection_list.h"
#include "entry/selection_payroll.h"
#include "host/runtime/value.h"
#include "host/ui/window.h"
#include "host/vars/host.h"

namespace taxslip::testing {

// One employee record of the fixture's PRACOW.
struct Employee {
  double id = 0;
  std::string surname, firstName, nip, pesel;
  std::string contract = "P";  // TYP_UMOWY
  host::Date left;             // DATA_ZW
};

// Records the progress and wait windows besides the messages.
class WindowRecorder : public host::RecordingUiDriver {
 public:
  void notice(const host::UiEvent& event) override { events.push_back(event); }
  int count(host::UiEvent::Kind kind) const;
  std::vector<host::UiEvent> events;
};

class SelectionTest : public ::testing::Test {
 protected:
  SelectionTest();
  ~SelectionTest() override;

  // Writes PRACOW with these records (record n is employees[n - 1]).
  void writeEmployees(const std::vector<Employee>& employees);
  // A list made as a chooser makes it.
  std::shared_ptr<PrzegladarkaPit11WyborPracownikow> makeList();
  // Reads the rows with the three flags.
  void read(PrzegladarkaPit11WyborPracownikow& list, host::Value merge = false, host::Value rules = true,
            host::Value stillEmployed = true);
  // Element `element` of each row, in row order.
  static std::vector<host::Value> column(const PrzegladarkaPit11WyborPracownikow& list, size_t element);
  // Record numbers (element 2) of the marked rows.
  static std::vector<double> markedKeys(const PrzegladarkaPit11WyborPracownikow& list);

  std::filesystem::path office_;
  host::HostScope scope_;
  WindowRecorder ui_;
  std::shared_ptr<host::DrawingArea> parent_ = std::make_shared<host::DrawingArea>();

  // The stand-in payroll: pays per employee ID; the calls it answered.
  std::map<double, std::vector<SelectionPay>> pays_;
  int hasPayCalls_ = 0;
  int paysCalls_ = 0;
  host::Value yearSeen_, rulesSeen_;
};

}  // namespace taxslip::testing
