// File: entry/selection_payroll.h
//
// The payroll queries behind the selection list's preselection, as a per-host
// seam: by default they ask the payroll library's `PLACA` class operations
// (`dlaPracownikaPrzynajmniejJedna`, `dlaPracownika`) with the employee's ID,
// nothing for the month, the year, "PIT11" and the payroll-rules flag; a test
// may put stand-ins in their place (`host::current().service<SelectionPayroll>()`).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace taxslip {

// What the preselection reads of one payroll record.
struct SelectionPay {
  std::string cRyczalt;        // "N", "A", "T", ...: as the record answers it
  double placaPodstawowa = 0;  // basic pay
};

class SelectionPayroll : public host::Service {
 public:
  explicit SelectionPayroll(host::Host&);

  using HasPay = std::function<bool(const host::Value& id, const host::Value& year, const host::Value& rules)>;
  using Pays =
      std::function<std::vector<SelectionPay>(const host::Value& id, const host::Value& year, const host::Value& rules)>;

  // Whether the employee has at least one pay in the year.
  HasPay hasPay;
  // The employee's payroll records of the year.
  Pays pays;
};

}  // namespace taxslip
