// File: app/employee_choice.cpp
//
// Whom a verb over many employees acts on.
#include "app/employee_choice.h"

#include <iostream>

#include "app/employee.h"
#include "app/exit_codes.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::app {

// The options are bound to the fields of `choice`, so it must outlive the parsing of the command
// line.
void addEmployeeChoice(CLI::App& cmd, EmployeeChoice& choice, const std::string& what) {
  cmd.add_option("EMPLOYEE", choice.employee,
                 "the employee to " + what + ": a record number in PRACOW, or the name \"NAZWISKO IMIE\"; with "
                 "--employees or --all, the employee whose form opens (default: record 1)");
  auto* list = cmd.add_option("--employees", choice.employees,
                              "the employees to " + what + ", chosen in the many-employee chooser (record numbers or "
                              "names, separated by commas)")
                   ->delimiter(',');
  auto* all = cmd.add_flag("--all", choice.all, "every employee the many-employee chooser lists");
  list->excludes(all);
}

// Looks at what was typed, not at `records`, so it can run before any table is opened.
std::string checkEmployeeChoice(const EmployeeChoice& choice) {
  if (choice.employee.empty() && !choice.many()) return "name an EMPLOYEE, or give --employees LIST or --all";
  return "";
}

// Clearing first lets a second call start afresh. Since `records` is a set, naming an employee
// both by number and by name gives one entry. On failure the records found before the bad one stay
// in the set, so the caller must stop on any other answer than kExitOk.
int resolveEmployees(EmployeeChoice& choice) {
  choice.records.clear();
  for (const std::string& who : choice.employees) {
    const auto found = findEmployee(who);
    if (!found) {
      std::cerr << "taxslip: " << found.status().message() << "\n";
      return kExitEnvironment;
    }
    choice.records.insert(found.value().record);
  }
  return kExitOk;
}

std::vector<Employee> chosenEmployees() {
  std::vector<Employee> out;
  const host::Value chosen = host::current().aPit11WieluPracownikow;
  for (size_t i = 1; i <= chosen.size(); ++i) {
    const double record = chosen.get(i).numberOr(0);
    // The number is turned into trimmed text so that findEmployee takes its record-number path.
    // Each pass opens and closes PRACOW again.
    const auto found = findEmployee(host::STRTRIM(record));
    // A record that cannot be looked up is kept under the name "?", so the count and order still
    // match what the chooser handed over.
    out.push_back(found ? found.value() : Employee{static_cast<long>(record), "?"});
  }
  return out;
}

std::string formsText(size_t count) { return std::to_string(count) + (count == 1 ? " form" : " forms"); }

// With a list, resolveEmployees must have run before: `records` would otherwise be empty and the
// steps would unmark every row. `made` starts false, so each returned object serves one chooser.
ChooserMarks chooserMarks(const EmployeeChoice& choice, const std::string& after) {
  ChooserMarks marks;
  marks.records = choice.records;
  marks.all = choice.all;
  marks.after = after;
  return marks;
}

}  // namespace taxslip::app
