// File: tests/editions/common/family_tests.cpp
//
// The form side of an edition, one body for every edition that runs on
// editions/common, instantiated by each edition's test folder with its
// EditionCase: the window entry and its FormData sizing, where the boxes lie,
// the page formulas, the reader's sizing of a stored form, a failed save, the
// ORD-ZU slots and an employee switch that brings the edits back.
#include <gtest/gtest.h>

#include "editions/common/exported_call.h"
#include "host/ui/control.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

TEST_P(FormSide, OpensItsFourPagesForTheFirstEmployeeOfTheYear) {
  struct Row {
    const char* what;
    std::vector<int> employees;  // of searchEmployees()
    Value record;
    double expected;
  };
  const Row rows[] = {
      {"left on the year's first day qualifies", {0, 1, 2, 3}, 0, 3},
      {"a missing record number searches too", {0, 1, 2, 3}, Value(), 3},
      {"left the day before, hired the year after", {0, 1}, 0, 0},
      {"a record number is used as given", {0, 1, 2, 3}, 2, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    tables().closeAll();
    std::filesystem::remove(office / "FIRMA" / std::to_string(year()) / "pracow.sqlite");
    std::vector<Employee> employees;
    for (int i : row.employees) employees.push_back(searchEmployees()[static_cast<size_t>(i)]);
    makeEmployees(employees);
    ASSERT_TRUE(open(row.record));
    EXPECT_EQ(host().TaxslipPracownik, row.expected);
  }
  EXPECT_EQ(host().Pit5Wersja, edition().pit5Wersja);
  EXPECT_EQ(host().FormWersja, 10);
  EXPECT_EQ(host().FormData.size(), 151u);
  EXPECT_EQ(window()->windowTitle(), "PIT-11");
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    ASSERT_TRUE(page(p));
    EXPECT_EQ(page(p)->Pole.size(), static_cast<size_t>(edition().fieldCounts[static_cast<size_t>(p - 1)]));
    EXPECT_EQ(page(p)->nr, p);
    EXPECT_TRUE(runAction(page(p)->Tlo, {Value()}).isNothing());  // its template drawn nowhere
  }
}

TEST_P(FormSide, TheEntryEmpties150SlotsAndKeepsTheRest) {
  makeEmployees(searchEmployees());
  // In preview nothing is read, so what the entry made of FormData stays.
  struct Row {
    size_t before, after;
  } rows[] = {{151, 151}, {149, 150}, {200, 200}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.before);
    host().FormData = Value::array(Array(row.before, Value("x")));
    ASSERT_TRUE(open(4, true));
    ASSERT_EQ(host().FormData.size(), row.after);
    EXPECT_EQ(slot(1), "");
    EXPECT_EQ(slot(150), "");
    if (row.after > 150) {
      EXPECT_EQ(slot(151), "x");
    }
    EXPECT_EQ(window()->windowTitle(), "PIT-11 - podgląd na podstawie e-deklaracji");
  }
}

TEST_P(FormSide, ButtonsRunTheEditionsEntriesByName) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  Value passed;
  exports().add(name("URUCHOMPIT11*ED"), [&passed](Args& a) {
    passed = a[1];
    return Value();
  });
  akt->press();
  druk->press();
  edecl->press();
  EXPECT_EQ(failures(), (std::vector<std::string>{taxslip::editions::notAvailableText(name("AKTUALIZUJPIT11*")),
                                                  taxslip::editions::notAvailableText(name("DRUKUJFORMULARZPIT11*"))}));
  EXPECT_EQ(passed, Value(edecl));
}

TEST_P(FormSide, BoxesLieOnTheirFieldsAndSlots) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  for (const BoxPlace& place : edition().places) {
    SCOPED_TRACE("box " + std::to_string(place.box) + " cell " + std::to_string(place.cell));
    const auto binding = map()->binding(place.box, place.cell);
    EXPECT_EQ(binding.page, page(place.page));
    EXPECT_EQ(binding.field, place.field);
    if (place.slot == 0) continue;  // a derived box: see the formulas
    editBox(place.box, place.cell, "7");
    const std::string shown = place.cell ? map()->TSub(place.box, place.cell) : map()->T(place.box);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(slot(place.slot), shown);
    EXPECT_EQ(page(place.page)->Pole[place.field]->tresc, shown);
  }
}

TEST_P(FormSide, PageFormulas) {
  makeEmployees(searchEmployees());
  for (const FormulaRow& row : edition().formulas) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(open(3, false));  // a fresh, empty form for each row
    for (const auto& [box, text] : row.typed) editBox(box, 0, text);
    for (const auto& [box, text] : row.boxes) EXPECT_EQ(map()->T(box), text) << "box " << box;
    for (const auto& [box, flag] : row.zero) EXPECT_EQ(map()->WezCPole(box)->zerowpis, flag) << "box " << box;
    for (const auto& [n, text] : row.slots) EXPECT_EQ(slot(n), text) << "slot " << n;
  }
}

TEST_P(FormSide, TheReaderKeepsAShortStoredFormAndCutsALongOne) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  auto numbered = [](size_t n) {
    Array slots;
    for (size_t i = 1; i <= n; ++i) slots.push_back(Value(" s" + std::to_string(i) + " "));
    return slots;
  };
  struct Row {
    const char* what;
    Array stored;
    std::string key;
    size_t kept;  // slots read back as stored
  };
  const Row rows[] = {
      {"exactly 151", numbered(151), "", 151},
      {"150 slots are kept and padded", numbered(150), "", 150},
      {"a few slots are kept and padded", numbered(12), "", 12},
      {"160 slots are cut to 151", numbered(160), "", 151},
      {"another edition's form is not read", numbered(151), "27", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    store(4, row.stored, row.key);
    call("PIT11*CZYTAJ", {4});
    ASSERT_EQ(host().FormData.size(), 151u);
    for (size_t i = 1; i <= 151; ++i)
      ASSERT_EQ(slot(i), i <= row.kept ? "s" + std::to_string(i) : "") << "slot " << i;
    EXPECT_EQ(page(1)->Pole[1]->tresc, row.kept ? "s1" : "");
  }
  // What was kept is saved back whole, not overwritten by an empty form.
  store(4, numbered(150));
  call("PIT11*PRZECZYTAJ", {4, false});
  call("PIT11*PRZECZYTAJ", {3});
  const Array saved = storedSlots(4);
  ASSERT_EQ(saved.size(), 151u);
  EXPECT_EQ(saved[149], Value("s150"));
  EXPECT_EQ(saved[150], Value(""));
  EXPECT_TRUE(failures().empty());
}

TEST_P(FormSide, AFailedSaveIsToldAndLeavesTheRecordAlone) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  editBox(16, 0, "Gamma");
  tables().faults.refuseLocks = true;
  call("PIT11*ZAPISZ");
  tables().faults = TableFaults();
  EXPECT_EQ(failures(), std::vector<std::string>{"Nie udało się zapisać formularza PIT-11 pracownika Gamma Gerard. "
                                                 "Wprowadzone dane nie zostały zapisane."});
  EXPECT_EQ(memo(3), "");
}

TEST_P(FormSide, TheAttachmentLivesInSlots111To122) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  editBox(16, 0, "Gamma");
  editBox(7, 0, "2");
  ASSERT_TRUE(ordZu());
  EXPECT_TRUE(ordZu()->Zmiana.isBlock());
  EXPECT_EQ(ordZu()->Pole[7]->tresc, "Gamma");
  EXPECT_EQ(slot(117), "Gamma");
  ASSERT_TRUE(window()->editOrdZu(12, "Błędnie wykazany przychód").isOk());
  EXPECT_EQ(slot(122), "Błędnie wykazany przychód");

  // Away and back: the correction is read with its attachment filled.
  runAction(host().PrzeczytajForm, {Value(4)});
  EXPECT_FALSE(ordZu());
  runAction(host().PrzeczytajForm, {Value(3)});
  ASSERT_TRUE(ordZu());
  EXPECT_EQ(ordZu()->Pole[12]->tresc, "Błędnie wykazany przychód");
  EXPECT_EQ(storedSlot(3, 122), Value("Błędnie wykazany przychód"));
  EXPECT_EQ(storedSlot(3, 11), Value("2"));
}

}  // namespace
}  // namespace editions_test

namespace editions_test {
namespace {

TEST_P(FormSide, APage2EditRecomputesPage3OnlyWhenChained) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  map()->P(83, "5000");  // as a stored form may hold it
  map()->P(87, "10");
  editBox(29, 0, "5");
  const bool chained = edition().page2RunsPage3;
  EXPECT_EQ(map()->T(83), chained ? "3800.00" : "5000");
  editBox(88, 0, "20");
  EXPECT_EQ(map()->T(83), "3800.00");
  EXPECT_EQ(map()->T(86), "30.00");
}

}  // namespace
}  // namespace editions_test
