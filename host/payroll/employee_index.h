// File: host/payroll/employee_index.h
//
// An index of one employee table PRACOW by the fields that tell whose a
// record is: ID, NIP (trimmed as stored, and without "-" as person.h
// compares it), PESEL (trimmed), first name and surname (trimmed). A walk
// over many employees looks each one's records up in it instead of visiting
// every record of the table for every employee.
//
// The index of a table file is made by reading those fields of every record
// once, and kept for the host until the table changes: another connection or
// process changes the file, the file is opened anew, or this process writes
// one of the indexed fields (writes of the stored form do not count).
//
//   auto index = employeeIndexOf(area);   // area: an open PRACOW work area
//   for (long r : index->byPesel("80010112345")) ...
//
// Every lookup answers record numbers in record order; a key nobody has
// answers no records. Keys are compared exactly, as given.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/table/work_area.h"

namespace host {

class EmployeeIndex {
 public:
  using Records = std::vector<long>;

  const Records& byId(double id) const;
  // The record's trimmed NIP as stored (dashes kept).
  const Records& byNip(std::string_view trimmedNip) const;
  // The record's NIP as normalizedNip (person.h) gives it.
  const Records& byNormalizedNip(std::string_view nip) const;
  const Records& byPesel(std::string_view trimmedPesel) const;
  const Records& byNames(std::string_view trimmedFirstName, std::string_view trimmedSurname) const;

  // Reads the indexed fields of every record of `area` (its position is
  // kept). Raises what the field reads raise for a table that cannot be read.
  static std::shared_ptr<const EmployeeIndex> read(WorkArea& area);

 private:
  std::unordered_map<double, Records> ids_;
  std::unordered_map<std::string, Records> nips_, normalizedNips_, pesels_, names_;
};

// The index of the employee table open in `area`: the one kept for its file
// while the table is unchanged, else one read now (and kept).
std::shared_ptr<const EmployeeIndex> employeeIndexOf(WorkArea& area);

// The records of several lookups together, each once, in record order.
std::vector<long> recordsOfAny(std::initializer_list<const EmployeeIndex::Records*> lookups);

}  // namespace host
