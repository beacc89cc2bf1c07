// File: tests/editions/common/edition_fixture.h
//
// The form side of an edition tested through its exported functions, one
// test body for every edition that runs on editions/common. An edition's test
// folder gives an `EditionCase` (its label, year, tables and the expected
// places and formulas of its boxes) and instantiates the family's tests
// (family_tests*.cpp, sample_office_tests.cpp) with it.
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
#include "editions/common/exported_names.h"
#include "host/exports/exports.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/form.h"
#include "host/table/tables.h"
#include "host/ui/form_button.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"

namespace host {
// How gtest shows a Value in a failure.
void PrintTo(const Value& v, std::ostream* os);
}  // namespace host

namespace editions_test {

using namespace host;
using taxslip::editions::Exported;

// Where box `box` (cell `cell`, 0 for a one-field box) lies: page field and
// FormData slot. Slot 0: only the binding is checked (a derived box, whose
// slot the formulas show, or a cell that takes no typed "7").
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

// Page-3 boxes a test of the page-3 rules works with: the box kept at most
// 3800, and a sum of (among others) two entered boxes, stored in `sumSlot`.
struct Page3Boxes {
  int limitBox;
  int sumBox;
  size_t sumSlot;
  int firstPart, secondPart;
};

// A box (cell `cell`, 0 for a one-field box) and its text.
struct BoxText {
  int box, cell;
  const char* text;
};

// The edition's own boxes in the sample office's round trip: edited after
// the boxes every edition shares, then shown after the switch back, and the
// boxes whose zero-entry flag is then set.
struct SampleRoundTrip {
  std::vector<BoxText> edits;
  std::vector<BoxText> shown;
  std::vector<int> zeroFlagged;
};

// How the amount boxes of an edition are numbered and computed.
struct AmountBoxes {
  std::vector<FormulaRow> formulas;
  Page3Boxes page3;
  bool page2RunsPage3;  // a page-2 edit recomputes the page-3 boxes too
  SampleRoundTrip sample;
};

struct EditionCase {
  const char* label;  // "V26": the exported names end in it
  int year;           // the accounting year the host's entry opens it for
  const taxslip::editions::Edition& (*edition)();
  void (*registerExports)(ExportTable&);
  std::vector<int> fieldCounts;  // pages 1 to 4
  double pit5Wersja;
  size_t entrySlots;       // the window entry empties FormData to here
  size_t ordZuSlotBase;    // ORD-ZU field i lies in slot ordZuSlotBase + i
  size_t fieldlessSlot;    // a slot below the ORD-ZU slots that no page field owns
  const char* foreignKey;  // the codec key of another edition's stored form
  int highestBox;
  std::vector<BoxPlace> places;  // of pages 2 and 3: page 1 is every edition's
  AmountBoxes amounts;
};

// The amount boxes of editions V25 and V26, which number them alike: the
// rows of page 2, box 82 = 75 + 77 + 79 + 81, box 83 at most 3800 and box 86 =
// 87 + 88, with the slots in which boxes 82, 83 and 86 are stored.
AmountBoxes amountBoxesOf2019And2020(size_t box82Slot, size_t box83Slot, size_t box86Slot);

// gtest's name of an instantiation, and how it shows a case: the label.
std::string caseName(const ::testing::TestParamInfo<EditionCase>& info);
void PrintTo(const EditionCase& c, std::ostream* os);

struct Employee {
  std::string surname, firstName;
  Date hired, left;
};

class EditionTest : public ::testing::TestWithParam<EditionCase>, protected taxslip_test::OfficeHost {
 protected:
  EditionTest();
  ~EditionTest() override;

  const EditionCase& edition() const { return GetParam(); }
  int year() const { return edition().year; }
  // An exported name of the edition (Exported::ReadEmployee: "PIT11V26CZYTAJ").
  std::string name(taxslip::editions::Exported function, int page = 0) const;
  Value call(taxslip::editions::Exported function, std::vector<Value> args = {});

  // Makes PRACOW with these employees (records 1..n).
  void makeEmployees(const std::vector<Employee>& employees);
  // The four employees of the first-employee search, in record order: gone
  // on the last day before the year, hired in the next year, gone on its
  // first day, still employed.
  std::vector<Employee> searchEmployees() const;
  // Calls the edition's window entry with (nothing, nothing, record, preview).
  bool open(Value record = Value(), Value preview = Value());
  // The four employees of searchEmployees() with record 3's form open.
  bool openThird();
  // The user types into the open form window.
  void edit(int page, int field, std::string_view text);
  void editBox(int box, int cell, std::string_view text);
  // The slots a record holds under the edition's key (its memo as stored:
  // storedMemo), one of them (nothing when not there); storing slots under a
  // key (the memo as it stands: storeMemo).
  Array storedSlots(double record);
  Value storedSlot(double record, size_t n) { return Value::array(storedSlots(record)).get(n); }
  void store(double record, const Array& slots, std::string_view key = {});
  // Messages the user was shown.
  std::vector<std::string> failures();
  std::vector<std::string> notices();

  std::shared_ptr<FORMULARZ> page(int n) { return host().F.get(static_cast<size_t>(n)).as<FORMULARZ>(); }
  std::shared_ptr<FORMMAPA> map() { return host().FMapa.as<FORMMAPA>(); }
  std::shared_ptr<OKNOFORMULARZA> window() { return host().OknoFormularza.as<OKNOFORMULARZA>(); }
  std::shared_ptr<FORMULARZ> ordZu() { return host().FOrdZu.as<FORMULARZ>(); }
  // Field i of the attached ORD-ZU page, and the FormData slot it lies in.
  std::string ordZuField(int i) { return ordZu()->Pole[i]->tresc; }
  size_t ordZuSlot(int i) const { return edition().ordZuSlotBase + static_cast<size_t>(i); }
  std::string slot(size_t n) { return host().FormData.get(n).textOr("<not text>"); }

};

// The suites that the editions' test folders instantiate (with
// TAXSLIP_EDITION_TESTS below).
using FormSide = EditionTest;

// The sample office in the edition's year, with the host's entry and the
// edition's exported functions registered.
class SampleOffice : public ::testing::TestWithParam<EditionCase>, protected taxslip_test::SampleOfficeHost {
 protected:
  SampleOffice();
  void SetUp() override { ASSERT_TRUE(made()); }
};

}  // namespace editions_test

// Runs the family's suites for an edition: in the edition's test folder,
// inside namespace editions_test, TAXSLIP_EDITION_TESTS(V26, kV26) with kV26
// its EditionCase.
#define TAXSLIP_EDITION_TESTS(label, editionCase)                                      \
  INSTANTIATE_TEST_SUITE_P(label, FormSide, ::testing::Values(editionCase), caseName); \
  INSTANTIATE_TEST_SUITE_P(label, SampleOffice, ::testing::Values(editionCase), caseName)
