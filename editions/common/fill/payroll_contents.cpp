// File: editions/common/fill/payroll_contents.cpp
//
// The contents check of the payroll tables (fill/payroll_contents.h): one
// ID per employee record, and numbers in the payroll's numeric fields.
#include "editions/common/fill/payroll_contents.h"

#include <filesystem>
#include <optional>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/stored_values.h"
#include "host/table/tables.h"

namespace taxslip::editions::fill {
namespace {

using host::Status;
using host::StatusCode;

// How much of a stored text the message quotes.
constexpr size_t kQuotedCharacters = 40;

// "table NAME in DIRECTORY/", as the other table messages name a table.
std::string tableIn(const char* name, const std::string& directory) {
  const auto file = host::tables().tableFile(directory, name);
  const std::string where = file ? std::filesystem::path(*file).parent_path().string() + "/" : directory;
  return std::string("table ") + name + " in " + where;
}

// "Lis Katarzyna" of record n of PRACOW in `directory`.
std::string employeeOf(const std::string& directory, long n) {
  host::Tables& t = host::tables();
  host::WorkArea* before = t.selectedArea();
  host::WorkArea& employees = t.open(directory, "PRACOW");
  std::string name;
  host::guarded([&] {
    employees.goTo(static_cast<double>(n));
    name = host::trim(host::trim(employees.text("NAZWISKO")) + " " + host::trim(employees.text("IMIE_P")));
  });
  t.close(employees);
  if (before) t.select(*before);
  return name;
}

Status checkOneIdPerEmployee(const std::string& directory) {
  const auto shared = host::firstSharedValue(directory, "PRACOW", "ID");
  if (!shared) return shared.status();
  if (!shared.value()) return Status::ok();
  const host::SharedValue& s = *shared.value();
  return Status(StatusCode::Damaged,
                tableIn("PRACOW", directory) + " holds records " + std::to_string(s.first) + " (" +
                    employeeOf(directory, s.first) + ") and " + std::to_string(s.second) + " (" +
                    employeeOf(directory, s.second) + ") with one ID " +
                    host::trim(host::numberToText(host::textToNumber(s.value))) +
                    ", so the pays of that ID cannot be told apart");
}

Status checkPayNumbers(const std::string& directory) {
  const auto found = host::firstStoredNonNumber(directory, "PLACE");
  if (!found) return found.status();
  if (!found.value()) return Status::ok();
  const host::StoredNonNumber& n = *found.value();
  std::string what;
  if (n.bytes) {
    what = "bytes (" + std::to_string(n.text.size()) + ")";
  } else {
    const bool cut = host::characterCount(n.text) > kQuotedCharacters;
    what = "the text \"" + host::substring(n.text, 1, kQuotedCharacters) + (cut ? "..." : "") + "\"";
  }
  return Status(StatusCode::Damaged, tableIn("PLACE", directory) + ": record " + std::to_string(n.record) +
                                         ", field " + n.field + " holds " + what +
                                         " where the payroll keeps a number");
}

}  // namespace

Status checkPayrollContents(const std::string& directory) {
  if (Status s = checkOneIdPerEmployee(directory); !s) return s;
  return checkPayNumbers(directory);
}

}  // namespace taxslip::editions::fill
