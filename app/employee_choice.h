// File: app/employee_choice.h
//
// Whom a verb over many employees acts on, as the command line gives it: one
// EMPLOYEE, a list (--employees, by record number or name, comma-separated
// or repeated) or --all (every employee the chooser lists). One employee
// opens that employee's form and acts on it; a list or --all opens the form
// of EMPLOYEE (record 1 when none is given) and marks the employees in the
// many-employee chooser (chooser_marks.h), or, where the edition has none,
// goes through them one after another.
#pragma once

#include <CLI/CLI.hpp>

#include <set>
#include <string>
#include <vector>

#include "app/chooser_marks.h"
#include "app/employee.h"

namespace taxslip::app {

struct EmployeeChoice {
  std::string employee;                // "" when not given
  std::vector<std::string> employees;  // --employees
  bool all = false;                    // --all
  std::set<long> records;              // the list's records, once resolved

  // Whether the chooser is used (a list or --all).
  bool many() const { return all || !employees.empty(); }
  // The employee whose form opens: EMPLOYEE, else record 1.
  std::string formEmployee() const { return employee.empty() ? "1" : employee; }
};

// Declares EMPLOYEE (optional), --employees and --all on `cmd`; --employees
// and --all exclude each other. `what` says what is done to them ("fill").
void addEmployeeChoice(CLI::App& cmd, EmployeeChoice& choice, const std::string& what);

// "" when `choice` names whom to act on (one employee, a list or --all), else
// the usage message.
std::string checkEmployeeChoice(const EmployeeChoice& choice);

// Finds the employees of --employees in the open year (employee.h) and keeps
// their records in `choice.records`; answers kExitOk, or tells the user and
// answers kExitEnvironment when one cannot be found.
int resolveEmployees(EmployeeChoice& choice);

// The employees the chooser handed over last (`aPit11WieluPracownikow`), in
// its order; empty when it handed none over.
std::vector<Employee> chosenEmployees();

// "1 form", "2 forms".
std::string formsText(size_t count);

// The marks for `choice` in the chooser, with `after` the steps that follow
// the chooser's "OK".
ChooserMarks chooserMarks(const EmployeeChoice& choice, const std::string& after);

}  // namespace taxslip::app
