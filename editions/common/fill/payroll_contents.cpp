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

// The folder of table `name` of `directory` as the table messages name it,
// ending in "/".
std::string folderOf(const char* name, const std::string& directory) {
  const auto file = host::tables().tableFile(directory, name);
  return file ? std::filesystem::path(*file).parent_path().string() + "/" : directory;
}

// "table NAME in DIRECTORY/", as the other table messages name a table.
std::string tableIn(const char* name, const std::string& directory) {
  return std::string("table ") + name + " in " + folderOf(name, directory);
}

// The same for the user: "tabela NAME w katalogu DIRECTORY/".
std::string tabelaW(const char* name, const std::string& directory) {
  return std::string("tabela ") + name + " w katalogu " + folderOf(name, directory);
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

// An ID as the message shows it: a number as a number ("7", not "7.0"),
// anything else as stored, quoted.
std::string idText(const std::string& stored) {
  if (host::isPlainNumberText(stored)) return host::trim(host::numberToText(host::textToNumber(stored)));
  return "\"" + stored + "\"";
}

TableProblem checkOneIdPerEmployee(const std::string& directory) {
  const auto shared = host::firstSharedValue(directory, "PRACOW", "ID");
  if (!shared) return {shared.status(), tabelaW("PRACOW", directory) + " nie da się odczytać w całości"};
  if (!shared.value()) return TableProblem::none();
  const host::SharedValue& s = *shared.value();
  const std::string first = std::to_string(s.first) + " (" + employeeOf(directory, s.first) + ")";
  const std::string second = std::to_string(s.second) + " (" + employeeOf(directory, s.second) + ")";
  const std::string id = idText(s.value);
  return {Status(StatusCode::Damaged, tableIn("PRACOW", directory) + " holds records " + first + " and " + second +
                                          " with one ID " + id + ", so the pays of that ID cannot be told apart"),
          tabelaW("PRACOW", directory) + " zawiera rekordy " + first + " i " + second + " o jednym ID " + id +
              ", więc wypłat tego ID nie da się rozdzielić"};
}

TableProblem checkPayNumbers(const std::string& directory) {
  const auto found = host::firstStoredNonNumber(directory, "PLACE");
  if (!found) return {found.status(), tabelaW("PLACE", directory) + " nie da się odczytać w całości"};
  if (!found.value()) return TableProblem::none();
  const host::StoredNonNumber& n = *found.value();
  std::string what, co;
  if (n.bytes) {
    what = "bytes (" + std::to_string(n.text.size()) + ")";
    co = "bajty (" + std::to_string(n.text.size()) + ")";
  } else {
    const bool cut = host::characterCount(n.text) > kQuotedCharacters;
    const std::string quoted = "\"" + host::substring(n.text, 1, kQuotedCharacters) + (cut ? "..." : "") + "\"";
    what = "the text " + quoted;
    co = "tekst " + quoted;
  }
  const std::string record = std::to_string(n.record);
  return {Status(StatusCode::Damaged, tableIn("PLACE", directory) + ": record " + record + ", field " + n.field +
                                          " holds " + what + " where the payroll keeps a number"),
          tabelaW("PLACE", directory) + ": rekord " + record + ", pole " + n.field + " zawiera " + co +
              " tam, gdzie płace przechowują liczbę"};
}

}  // namespace

TableProblem checkPayrollContents(const std::string& directory) {
  if (TableProblem p = checkOneIdPerEmployee(directory); !p) return p;
  return checkPayNumbers(directory);
}

}  // namespace taxslip::editions::fill
