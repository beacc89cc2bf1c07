// File: editions/common/fill/table_problem.h
//
// What the tables check of a fill run (fill/run_tables.h) finds wrong with
// a table, said twice: the Status as the table engine words it, which the
// command prints, and the text the user reads in the fill's failure, in
// Polish throughout. Both name the table and where it lies.
#pragma once

#include <string>
#include <utility>

#include "host/runtime/status.h"

namespace taxslip::editions::fill {

struct TableProblem {
  host::Status status;
  std::string told;  // "" when the status is ok

  static TableProblem none() { return {}; }
  bool isOk() const { return status.isOk(); }
  explicit operator bool() const { return isOk(); }
};

}  // namespace taxslip::editions::fill
