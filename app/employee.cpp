// File: app/employee.cpp
//
// The employee a verb names, looked up in PRACOW.
#include "app/employee.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "app/terminal_text.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace {

// Upper case, trimmed, with every run of blanks inside made one blank.
std::string comparable(std::string_view text) {
  std::string out;
  for (char c : host::trim(text)) {
    // A blank is added only after a non-blank, so "Lis \t Katarzyna" becomes "Lis Katarzyna"
    // before the change to upper case.
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return host::upperCase(out);
}

// Reads the record the table stands on, so the caller must position it first.
std::string nameOf(host::WorkArea& pracow) {
  return host::trim(pracow.text("NAZWISKO")) + " " + host::trim(pracow.text("IMIE_P"));
}

// Closes the table this lookup opened, on every path.
struct OpenTable {
  ~OpenTable() { host::ZAMKNIJZBIOR(); }
};

}  // namespace

// Nine digits at most keep the value below 2147483647, so std::stol cannot overflow even where
// long has 32 bits. The test for empty text is needed because all_of is true for an empty range. A
// minus sign makes the text a name.
bool isRecordNumber(std::string_view text) {
  return !text.empty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

host::Result<Employee> findEmployee(std::string_view who) {
  const std::string dataDirectory = host::current().KatalogDanych;
  const std::string wanted = host::trim(who);
  const bool opened = host::OTWORZZBIOR("PRACOW");
  // Declared before the first return, so the table is closed after a failed open too. Each return
  // value is built before this destructor runs, which lets the returns still read from `pracow`.
  OpenTable closer;
  host::WorkArea& pracow = host::selected();
  if (!opened) return pracow.openStatus();

  if (isRecordNumber(wanted)) {
    const long record = std::stol(wanted);
    // "0" passes isRecordNumber and is turned away here, since records count from 1. Checking the
    // range before goTo keeps the name from being read off a position outside the table.
    if (record < 1 || record > pracow.recCount()) {
      return host::Status(host::StatusCode::NotFound, "no employee of record " + wanted + " in " + dataDirectory + " (it has " +
                                                          std::to_string(pracow.recCount()) + ")");
    }
    pracow.goTo(record);
    return Employee{record, nameOf(pracow)};
  }

  const std::string key = comparable(wanted);
  std::vector<Employee> found;
  // Goes through the whole table instead of stopping at the first match; otherwise a second
  // employee of the same name would go unnoticed and the wrong form could open.
  for (pracow.goTop(); !pracow.eof(); pracow.skip()) {
    if (comparable(nameOf(pracow)) == key) found.push_back({pracow.recNo(), nameOf(pracow)});
  }
  if (found.empty()) {
    return host::Status(host::StatusCode::NotFound, "no employee \"" + printable(wanted) + "\" in " + dataDirectory);
  }
  // The list of records gives the user what to type next, as a record number is the one way to
  // tell namesakes apart.
  if (found.size() > 1) {
    std::string records;
    for (const Employee& e : found) records += (records.empty() ? "" : ", ") + std::to_string(e.record);
    return host::Status(host::StatusCode::Invalid, "several employees are called \"" + printable(wanted) + "\" (records " + records +
                                                       "): name one by its record number");
  }
  return found.front();
}

std::string employeeText(const Employee& employee) {
  return printable(employee.name) + " (record " + std::to_string(employee.record) + ")";
}

}  // namespace taxslip::app
