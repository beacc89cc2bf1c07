// File: host/payroll/expected_tables.h
//
// The employee tables a walk may not pass over. The record enumerators pass
// over a year the office does not have (no year directory, or one without
// its employee table), but a year whose employee table this host has seen
// readable, by a fill's tables check or by an earlier walk, is no such year:
// when a walk meets it without a readable table (the table or its folder
// removed, or damaged, during a run), the walk stops with an error, so that
// the employee's fill stops instead of saving too little.
//
//   host::expectEmployeeTable(yearDirectory);   // after a check found it readable
#pragma once

#include <string_view>

#include "host/table/work_area.h"

namespace host {

// Notes that the employee table PRACOW of `yearDirectory` (a host-spelled
// year directory) was found readable.
void expectEmployeeTable(std::string_view yearDirectory);

// Whether it was (separators, a trailing separator and letter case aside).
bool employeeTableExpected(std::string_view yearDirectory);

// For a walk that opened the employee table of `yearDirectory` into `area`:
// notes an open table as expected; raises TableError for one that did not
// open when it was expected or is there and cannot be read (anything but a
// missing table or directory), naming the table and the reason.
void requireEmployeeTable(std::string_view yearDirectory, const WorkArea& area);

}  // namespace host
