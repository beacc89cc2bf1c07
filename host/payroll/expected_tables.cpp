// File: host/payroll/expected_tables.cpp
//
// The employee tables this host has seen readable (expected_tables.h).
#include "host/payroll/expected_tables.h"

#include <set>
#include <string>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace host {
namespace {

class ExpectedTables : public Service {
 public:
  explicit ExpectedTables(Host&) {}
  std::set<std::string> directories;
};

// One spelling of a directory: "/" for every separator, none doubled or at
// the end, upper case.
std::string keyOf(std::string_view directory) {
  std::string key;
  for (char c : directory) {
    const char s = c == '\\' ? '/' : c;
    if (s == '/' && !key.empty() && key.back() == '/') continue;
    key += s;
  }
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return upperCase(key);
}

}  // namespace

void expectEmployeeTable(std::string_view yearDirectory) {
  current().service<ExpectedTables>().directories.insert(keyOf(yearDirectory));
}

bool employeeTableExpected(std::string_view yearDirectory) {
  return current().service<ExpectedTables>().directories.count(keyOf(yearDirectory)) > 0;
}

void requireEmployeeTable(std::string_view yearDirectory, const WorkArea& area) {
  if (area.isOpen()) {
    expectEmployeeTable(yearDirectory);
    return;
  }
  const Status& s = area.openStatus();
  if (s.code() == StatusCode::NotFound && !employeeTableExpected(yearDirectory)) return;
  throw TableError("the employee table of " + std::string(yearDirectory) + " cannot be read: " + s.message());
}

}  // namespace host
