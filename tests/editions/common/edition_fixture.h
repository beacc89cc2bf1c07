// File: tests/editions/common/edition_fixture.h
//
// The form side of an edition tested through its exported functions, one
// test body for every edition that runs on editions/common. An edition's test
// folder gives an `EditionCase` (its label, year, tables and the expected
// places and formulas of its boxes) and instantiates the family's tests
// (family_tests.cpp, sample_office_tests.cpp) with it.
//
// `EditionTest` is a fresh host over a small office (one business, the
// edition's year) whose PRACOW holds the employees a test gives, with the
// edition's exported functions registered and the host's main window and form
// buttons in place.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editions/common/edition.h"
#include "host/exports/exports.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/form.h"
#include "host/table/tables.h"
#include "host/ui/form_button.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace host {
// How gtest shows a Value in a failure.
void PrintTo(const Value& v, std::ostream* os);
}  // namespace host

namespace editions_test {

using namespace host;

// Where box `box` (cell `cell`, 0 for a one-field box) lies: page field and
// FormData slot.
struct BoxPlace {
  int box, cell;
  int page, field;
  size_t slot;
};

// Boxes typed in this order (each edit runs its page's handler), then the
// texts and zero-entry flags expected of boxes, and the texts of slots.
struct FormulaRow {
  const char* what;
  std::vector<std::pair<int, const char*>> typed;
  std::vector<std::pair<int, const char*>> boxes;
  std::vector<std::pair<int, bool>> zero;
  std::vector<std::pair<size_t, const char*>> slots;
};

struct EditionCase {
  const char* label;  // "V26": the exported names end in it
  int year;           // the accounting year the host's entry opens it for
  const taxslip::editions::Edition& (*edition)();
  void (*registerExports)(ExportTable&);
  std::vector<int> fieldCounts;  // pages 1 to 4
  double pit5Wersja;
  std::vector<BoxPlace> places;
  std::vector<FormulaRow> formulas;
  bool page2RunsPage3;  // a page-2 edit recomputes the page-3 boxes too
};

// The formulas of editions V25 and V26, which number their boxes alike: the
// rows of page 2, box 82 = 75 + 77 + 79 + 81, box 83 at most 3800 and box 86 =
// 87 + 88, with the slots in which boxes 82, 83 and 86 are stored.
std::vector<FormulaRow> amountFormulasOf2019And2020(size_t box82Slot, size_t box83Slot, size_t box86Slot);

// gtest's name of an instantiation, and how it shows a case: the label.
std::string caseName(const ::testing::TestParamInfo<EditionCase>& info);
void PrintTo(const EditionCase& c, std::ostream* os);

struct Employee {
  std::string surname, firstName;
  Date hired, left;
};

class EditionTest : public ::testing::TestWithParam<EditionCase> {
 protected:
  EditionTest();
  ~EditionTest() override;

  const EditionCase& edition() const { return GetParam(); }
  int year() const { return edition().year; }
  // An exported name of the edition: "*" in `pattern` becomes the label
  // ("PIT11*CZYTAJ" -> "PIT11V26CZYTAJ").
  std::string name(std::string_view pattern) const;
  Value call(std::string_view pattern, std::vector<Value> args = {});

  // Makes PRACOW with these employees (records 1..n); four by default: gone
  // before the year, hired after it, gone during it, still employed.
  void makeEmployees(const std::vector<Employee>& employees);
  std::vector<Employee> searchEmployees() const;
  // Calls the edition's window entry with (nothing, nothing, record, preview).
  bool open(Value record = Value(), Value preview = Value());
  // The user types into the open form window.
  void edit(int page, int field, std::string_view text);
  void editBox(int box, int cell, std::string_view text);
  // The memo of a record as stored, the slots it holds under the edition's
  // key, one of them (nothing when not there); storing slots under a key.
  std::string memo(double record);
  Array storedSlots(double record);
  Value storedSlot(double record, size_t n) { return Value::array(storedSlots(record)).get(n); }
  void store(double record, const Array& slots, std::string_view key = {});
  void storeRaw(double record, const std::string& bytes);
  std::vector<std::string> failures();

  std::shared_ptr<FORMULARZ> page(int n) { return host().F.get(static_cast<size_t>(n)).as<FORMULARZ>(); }
  std::shared_ptr<FORMMAPA> map() { return host().FMapa.as<FORMMAPA>(); }
  std::shared_ptr<OKNOFORMULARZA> window() { return host().OknoFormularza.as<OKNOFORMULARZA>(); }
  std::shared_ptr<FORMULARZ> ordZu() { return host().FOrdZu.as<FORMULARZ>(); }
  Host& host() { return scope.host(); }
  std::string slot(size_t n) { return host().FormData.get(n).textOr("<not text>"); }

  std::filesystem::path office;
  HostScope scope;
  std::shared_ptr<FormButton> akt, edecl, druk;
};

// The suites that the editions' test folders instantiate.
using FormSide = EditionTest;

// The sample office in the edition's year, with the host's entry and the
// edition's exported functions registered.
class SampleOffice : public ::testing::TestWithParam<EditionCase> {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path office;
  HostScope scope;
};

}  // namespace editions_test
