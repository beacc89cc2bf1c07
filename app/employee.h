// File: app/employee.h
//
// Finding the employee whose form a verb opens: by record number in the
// employee table PRACOW of the current data directory, or by name.
#pragma once

#include <string>
#include <string_view>

#include "host/runtime/status.h"

namespace taxslip::app {

struct Employee {
  long record = 0;
  std::string name;  // trimmed NAZWISKO, a blank, trimmed IMIE_P
};

// Whether `text` is written as a record number: one to nine digits.
bool isRecordNumber(std::string_view text);

// The employee `who` names: a whole number is a record number (1 to the
// table's count); any other text is matched against "NAZWISKO IMIE_P"
// (trimmed, blanks between words collapsed, case ignored, Polish letters
// included). Fails with NotFound for a record outside the table or a name no
// record has, Invalid for a name that several records have (the message lists
// their record numbers), and with the table's own status when PRACOW cannot
// be opened (a damaged or missing table).
host::Result<Employee> findEmployee(std::string_view who);

// "NAZWISKO IMIE_P (record N)" as the command prints it: the name with what a
// terminal would act on written as an escape (terminal_text.h).
std::string employeeText(const Employee& employee);

}  // namespace taxslip::app
