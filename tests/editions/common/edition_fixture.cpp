// File: tests/editions/common/edition_fixture.cpp
#include "tests/editions/common/edition_fixture.h"

#include "host/table/writer.h"

namespace host {
// Lives in namespace host because gtest finds PrintTo by argument-dependent lookup, in the
// namespace of the printed type.
void PrintTo(const Value& v, std::ostream* os) {
  switch (v.kind()) {
    case Kind::Nothing: *os << "nothing"; break;
    case Kind::Logical: *os << (v.logical() ? ".T." : ".F."); break;
    case Kind::Number: *os << v.number(); break;
    // The quotes tell the text "7" from the number 7 and make an empty text visible.
    case Kind::Text: *os << '"' << v.text() << '"'; break;
    case Kind::Array: *os << "array of " << v.size(); break;
    default: *os << kindLetter(v.kind()); break;
  }
}
}  // namespace host

namespace editions_test {

// gtest builds test names from this, so a label must be unique within its suite and hold only
// letters and digits.
std::string caseName(const ::testing::TestParamInfo<EditionCase>& info) { return info.param.label; }
void PrintTo(const EditionCase& c, std::ostream* os) { *os << c.label; }

// GetParam() can be used for the second base because gtest sets the parameter before it constructs
// the fixture. The year's folder is created here, before a test writes its tables.
EditionTest::EditionTest()
    : OfficeHost(GetParam().label, "FIRMA", GetParam().year, {GetParam().registerExports}) {
  std::filesystem::create_directories(yearDir(year()));
}

EditionTest::~EditionTest() = default;

std::string EditionTest::name(taxslip::editions::Exported function, int page) const {
  return taxslip::editions::exportedName(edition().label, function, page);
}

Value EditionTest::call(taxslip::editions::Exported function, std::vector<Value> args) {
  return exports().call(name(function), std::move(args));
}

// For 2020: Alfa left on 2019-12-31, Beta starts on 2021-01-02, Gamma left on 2020-01-01 and Delta
// has no leaving date. The first to qualify is therefore record 3, a number the tests rely on, so
// keep the order.
std::vector<Employee> EditionTest::searchEmployees() const {
  const int y = year();
  return {
      {"Alfa", "Adam", Date::of(y - 6, 1, 1), Date::of(y - 1, 12, 31)},
      {"Beta", "Barbara", Date::of(y + 1, 1, 2), Date()},
      {"Gamma", "Gerard", Date::of(y - 3, 1, 1), Date::of(y, 1, 1)},
      {"Delta", "Dorota", Date::of(y - 2, 5, 1), Date()},
  };
}

// A failed ASSERT returns from this helper only, not from the test that called it.
void EditionTest::makeEmployees(const std::vector<Employee>& employees) {
  auto w = TableWriter::create(host().KatalogDanych, "PRACOW");
  ASSERT_TRUE(w.isOk()) << w.status().message();
  double id = 0;
  for (const Employee& e : employees) {
    ASSERT_TRUE(w->append({{"ID", ++id},
                           {"NAZWISKO", e.surname},
                           {"IMIE_P", e.firstName},
                           {"DATA_ZA", e.hired},
                           {"DATA_ZW", e.left}})
                    .isOk());
  }
  ASSERT_TRUE(w->finish().isOk());
}

bool EditionTest::open(Value record, Value preview) {
  return call(Exported::WindowEntry, {Value(), Value(), record, preview}).isTrue();
}

// The fatal-failure check keeps the window from opening over a table that was not fully written.
bool EditionTest::openThird() {
  makeEmployees(searchEmployees());
  return !::testing::Test::HasFatalFailure() && open(3);
}

// Needs an open form window. On a failure the calling test still runs on after this helper
// returns.
void EditionTest::edit(int p, int field, std::string_view text) {
  ASSERT_TRUE(window());
  Status s = window()->editField(p, field, text);
  ASSERT_TRUE(s.isOk()) << s.message();
}

void EditionTest::editBox(int box, int cell, std::string_view text) {
  ASSERT_TRUE(window());
  Status s = window()->editBox(box, cell, text);
  ASSERT_TRUE(s.isOk()) << s.message();
}

Array EditionTest::storedSlots(double record) {
  // The qualification is needed: the one-argument overload here hides the base's two-argument one.
  return OfficeHost::storedSlots(record, edition().edition().codecKey);
}

// An empty key means the edition's own codec key; passing another stores the form as a different
// edition would.
void EditionTest::store(double record, const Array& slots, std::string_view key) {
  storeMemo(record, encodeFormData(slots, "PIT11", key.empty() ? edition().edition().codecKey : key));
}

namespace {
// Keeps the order in which messages were shown and clears nothing, so a later check in the same
// test also sees the earlier ones.
std::vector<std::string> messagesOf(Host& h, MessageKind kind) {
  std::vector<std::string> out;
  for (const auto& m : h.recordingUi().messages)
    if (m.kind == kind) out.push_back(m.text);
  return out;
}
}  // namespace

std::vector<std::string> EditionTest::failures() { return messagesOf(host(), MessageKind::Failure); }
std::vector<std::string> EditionTest::notices() { return messagesOf(host(), MessageKind::Information); }

}  // namespace editions_test

namespace editions_test {

// The slots are parameters because the box numbers are shared, while the places of boxes 82, 83
// and 86 in FormData are given by each edition.
AmountBoxes amountBoxesOf2019And2020(size_t box82Slot, size_t box83Slot, size_t box86Slot) {
  AmountBoxes a;
  // An expected "" is a result that would fall below zero: 100 less 300 leaves box 31 empty, yet
  // its zero-entry flag is set. Box 44 is a plain copy and keeps -12.50.
  a.formulas = {
      {"income less costs", {{29, "1000.00"}, {30, "250.00"}}, {{31, "750.00"}},
       {{31, true}, {32, true}, {33, true}, {38, false}}, {{39, "1000.00"}, {41, "750.00"}}},
      {"costs above income give nothing", {{29, "100"}, {30, "300"}}, {{31, ""}}, {{31, true}}, {}},
      {"box 44 copies 43, also below zero", {{43, "-12.50"}}, {{44, "-12.50"}}, {{44, true}, {46, true}}, {}},
      {"box 60 adds 62", {{59, "1"}, {62, "2"}, {63, "0.5"}}, {{60, "2.50"}}, {{60, true}, {61, true}}, {}},
      {"box 66 never below zero, flagged by 64 or 65", {{64, "100.00"}, {65, "150.00"}}, {{66, ""}},
       {{66, true}, {67, true}, {68, true}}, {}},
      {"box 65 alone flags its row", {{65, "5"}}, {{66, ""}}, {{66, true}, {68, true}}, {}},
      {"boxes 68 and 72 are entered, not derived", {{67, "4"}, {70, "9"}, {71, "1"}}, {{68, ""}, {72, ""}},
       {{72, false}}, {}},
      {"box 82 sums 75, 77, 79 and 81 and is stored at once", {{75, "10"}, {77, "20"}, {79, "30"}, {81, "40.5"}},
       {{82, "100.50"}}, {}, {{box82Slot, "100.50"}}},
      {"box 82 is not limited", {{75, "-10"}}, {{82, "-10.00"}}, {}, {{box82Slot, "-10.00"}}},
      {"box 83 at most 3800", {{83, "5000"}}, {{83, "3800.00"}}, {}, {{box83Slot, "3800.00"}}},
      {"box 86 sums 87 and 88", {{87, "10"}, {88, "20"}}, {{86, "30.00"}}, {}, {{box86Slot, "30.00"}}},
  };
  a.page3 = {.limitBox = 83, .sumBox = 86, .sumSlot = box86Slot, .firstPart = 87, .secondPart = 88};
  a.page2RunsPage3 = false;
  // Box 82 shows 10 + 100 = 110.00 from boxes 75 and 81 alone, box 83 is cut from 5000 to 3800.00,
  // and box 86 is 10 + 20. Box 66 stays empty, since 65 exceeds 64, but is flagged.
  a.sample = {
      .edits = {{64, 0, "100.00"}, {65, 0, "150.00"}, {75, 0, "10"}, {81, 0, "100"}, {83, 0, "5000"},
                {87, 0, "10"}, {88, 0, "20"}, {90, 1, "Jan Kowalski"}},
      .shown = {{66, 0, ""}, {82, 0, "110.00"}, {83, 0, "3800.00"}, {86, 0, "30.00"}, {90, 1, "Jan Kowalski"}},
      .zeroFlagged = {66},
  };
  return a;
}

}  // namespace editions_test
