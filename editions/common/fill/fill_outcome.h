// File: editions/common/fill/fill_outcome.h
//
// What became of each employee's fill in a run, for whoever runs the fills.
//
// A fill of one employee that a table stopped while it read it (a table
// that went bad or went away during the run, after the run's tables check):
// nothing of it is saved, the open form shows the employee's stored form
// again (so that no later save writes the half-filled pages), the user is
// told which employee was not filled and why, and the run goes on with the
// next employee. An employee whose fill the tables check refused before it
// began (fill/run_tables.h) is not filled either. The employees not filled
// are kept for the host, in the order they failed, so that the run's caller
// can name them at the end.
//
// A fill that saved its form is told to the host's listener at once, so
// that a caller can show each form as it is saved.
//
//   fillOrTell(record, [&] { fillOne(e, one); }, [&] { readEmployee(e, Value(record)); });
#pragma once

#include <functional>
#include <vector>

#include "editions/common/edition.h"

namespace taxslip::editions::fill {

// Runs `fill` for the employee of record `record`; when it raises
// host::TableError, tells the user, runs `showStored` (which reads the
// employee's stored form back into the pages) and notes the employee. True
// when the fill ran through; when it also saved the form, the listener is
// told.
bool fillOrTell(double record, const std::function<void()>& fill, const std::function<void()>& showStored);
// The same, the stored form read back by edition `e`'s reader.
bool fillOrTell(const Edition& e, double record, const std::function<void()>& fill);

// Notes the employee of record `record` as not filled, nothing of it saved.
void noteUnfilled(double record);

// The record numbers of the employees not filled in this host, in order
// (an employee not filled twice is named twice).
const std::vector<double>& unfilledEmployees();

// Called with the record number of each employee whose fill saved the form,
// when it is saved; none by default.
void setFilledListener(std::function<void(double record)> listener);

}  // namespace taxslip::editions::fill
