// File: editions/common/stored_form/seen_forms.h
//
// What this process last saw of each employee's stored form: the bytes of
// the memo as it last read them or read back what it wrote, per table file
// and record, and beside them the bytes of a save that never read back as
// written. A save compares them, under the record lock, with what is stored
// then; stored bytes that are none of them mean another writer (another
// process or workstation) saved that employee since, and writing now would
// drop that writer's edit. Beside them it keeps the employee the record held
// when the form was opened (another employee there means a record before it
// or the record itself was removed, and the save would land in someone
// else's row), and whether an unreadable stored form of the record could not
// be set aside (a save would lose it).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/table/work_area.h"
#include "host/vars/host.h"

namespace taxslip::editions {

// The employee of a PRACOW record, as a save checks it: ID, surname and first
// name (trimmed).
struct OpenedEmployee {
  double id = 0;
  std::string surname, firstName;
  bool operator==(const OpenedEmployee&) const = default;
  // "Lis Katarzyna".
  std::string name() const;
};

// The employee of the record `employees` stands on; nothing when the record
// cannot be read.
std::optional<OpenedEmployee> employeeAt(host::WorkArea& employees);

class SeenForms : public host::Service {
 public:
  explicit SeenForms(host::Host&) {}
  // `bytes` are now what this process knows of record `record` of `file`,
  // in place of all it knew before.
  void remember(const std::string& file, double record, std::string bytes);
  // This process wrote `bytes` into the record but could not read them back:
  // the record holds them or what it held before. Nothing for a record it
  // never saw.
  void alsoWritten(const std::string& file, double record, std::string bytes);
  // Whether `stored`, the record's memo as it stands, is what this process
  // knows of it; true for a record it never read nor wrote (nothing seen,
  // nothing to lose).
  bool unchanged(const std::string& file, double record, std::string_view stored) const;

  // The form of record `record` was opened with `employee` at the record;
  // forgets whether a form of it was set aside.
  void opened(const std::string& file, double record, OpenedEmployee employee);
  // The employee the record held when its form was opened; nothing when this
  // process opened no form of it.
  const OpenedEmployee* openedEmployee(const std::string& file, double record) const;

  // The unreadable stored form of the record could not be set aside, for
  // `why` ("" once it has been).
  void notSetAside(const std::string& file, double record, std::string why);
  // Why the record's unreadable stored form is not set aside; "" when it
  // is, or when the form was readable.
  std::string whyNotSetAside(const std::string& file, double record) const;

 private:
  static std::string key(const std::string& file, double record);
  std::unordered_map<std::string, std::vector<std::string>> seen_;
  std::unordered_map<std::string, OpenedEmployee> employees_;
  std::unordered_map<std::string, std::string> notSetAside_;
};

// The current host's record of what it saw.
SeenForms& seenForms();

}  // namespace taxslip::editions
