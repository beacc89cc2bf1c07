// File: tests/editions/common/family_tests.cpp
//
// The window entry of every edition that runs on editions/common, one body
// instantiated by each edition's test folder with its EditionCase: the
// employee it opens, the form and host variables it sets up, FormData's
// sizing, keeping a window, the refusals, the buttons wired by exported name,
// the close and the preview.
#include <gtest/gtest.h>

#include <algorithm>

#include "editions/common/exported_call.h"
#include "editions/common/window_entry.h"
#include "host/ui/control.h"
#include "host/ui/window.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

TEST_P(FormSide, ARecordBelowOneOpensTheFirstEmployeeOfTheYear) {
  const auto all = searchEmployees();
  Employee goneInMarch = all[2];
  goneInMarch.left = Date::of(year(), 3, 15);
  struct Row {
    const char* what;
    std::vector<Employee> employees;
    Value record;
    double expected;
  };
  const Row rows[] = {
      {"left on the year's first day qualifies", all, 0, 3},
      {"left during the year qualifies", {all[0], all[1], goneInMarch, all[3]}, 0, 3},
      {"a missing record number searches too", all, Value(), 3},
      {"left the day before, hired the year after: nobody qualifies", {all[0], all[1]}, 0, 0},
      {"a record number is used as given", all, 2, 2},
      {"also one past the last record", all, 7, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    tables().closeAll();
    std::filesystem::remove(office / "FIRMA" / std::to_string(year()) / "pracow.sqlite");
    makeEmployees(row.employees);
    ASSERT_TRUE(open(row.record));
    EXPECT_EQ(host().TaxslipPracownik, row.expected);
    EXPECT_TRUE(tables().openAreas().empty());
  }
}

TEST_P(FormSide, OpeningSetsUpTheFormAndItsHostVariables) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(4));
  Host& h = host();
  EXPECT_EQ(h.Pit5Wersja, edition().pit5Wersja);
  EXPECT_EQ(h.FormWersja, 10);
  EXPECT_EQ(h.FormMaxMiesiac, 12);
  EXPECT_EQ(h.Filosc, 4);
  EXPECT_EQ(h.FormSzary, RGB(200, 200, 200));
  EXPECT_EQ(h.FormCiemny, RGB(100, 100, 100));
  ASSERT_TRUE(window());
  EXPECT_TRUE(window()->isShown());
  EXPECT_EQ(window()->icon, 154);
  EXPECT_EQ(window()->windowTitle(), "PIT-11");
  auto tabs = h.ZFormularz.as<GRUPAZAKLADEK>();
  ASSERT_TRUE(tabs);
  ASSERT_EQ(tabs->count(), 4u);
  EXPECT_EQ(tabs->zakladka(4)->caption, "PIT-11 strona 4");
  EXPECT_EQ(focused(), tabs->zakladka(1));
  const int fittings = tabs->fittings();
  window()->userResize();
  EXPECT_EQ(tabs->fittings(), fittings + 1);
  for (int p = 1; p <= 4; ++p) {
    SCOPED_TRACE(p);
    ASSERT_TRUE(page(p));
    EXPECT_EQ(page(p)->Pole.size(), static_cast<size_t>(edition().fieldCounts[static_cast<size_t>(p - 1)]));
    EXPECT_EQ(page(p)->nr, p);
    EXPECT_EQ(page(p)->nrmax, 4);
    EXPECT_TRUE(page(p)->Zmiana.isBlock());
    EXPECT_TRUE(page(p)->Tlo.isBlock());
    EXPECT_TRUE(runAction(page(p)->Tlo, {Value()}).isNothing());  // its template drawn nowhere
  }
  EXPECT_TRUE(h.ZakonczIZapiszForm.isBlock());
  EXPECT_TRUE(h.PrzeczytajForm.isBlock());
  EXPECT_TRUE(h.FOrdZu.isNothing());
  EXPECT_EQ(h.FormData.size(), 151u);
}

TEST_P(FormSide, TheEntryEmptiesFormDataToItsSlotsAndKeepsTheRest) {
  makeEmployees(searchEmployees());
  const size_t emptied = edition().entrySlots;
  // In preview nothing is read, so what the entry made of FormData stays;
  // otherwise the read leaves exactly 151 slots.
  struct Row {
    size_t before;
    bool preview;
    size_t after;
  } rows[] = {{100, false, 151}, {151, true, std::max<size_t>(151, emptied)}, {149, true, emptied}, {200, true, 200}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.before) + (row.preview ? " in preview" : ""));
    host().FormData = Value::array(Array(row.before, Value("x")));
    ASSERT_TRUE(open(4, row.preview));
    ASSERT_EQ(host().FormData.size(), row.after);
    for (size_t i = 1; i <= row.after; ++i)
      ASSERT_EQ(slot(i), row.preview && i > emptied ? "x" : "") << "slot " << i;
    EXPECT_EQ(window()->windowTitle(), row.preview ? "PIT-11 - podgląd na podstawie e-deklaracji" : "PIT-11");
  }
}

TEST_P(FormSide, OpeningAgainKeepsTheWindowAndTabGroupAndMakesNewPages) {
  ASSERT_TRUE(openThird());
  const auto firstWindow = window();
  const Value firstTabs = host().ZFormularz;
  const auto firstPage = page(1);
  ASSERT_TRUE(open(4));
  EXPECT_EQ(window(), firstWindow);
  EXPECT_EQ(host().ZFormularz, firstTabs);
  EXPECT_EQ(host().ZFormularz.as<GRUPAZAKLADEK>()->count(), 4u);
  EXPECT_NE(page(1), firstPage);
  EXPECT_TRUE(firstPage->Zmiana.isNothing());  // the old pages' callbacks are gone
  EXPECT_EQ(map()->binding(29).page, page(2));
  EXPECT_EQ(host().TaxslipPracownik, 4);

  // A window of another form kind is not kept.
  host().FormWersja = 9;
  ASSERT_TRUE(open(4));
  EXPECT_NE(window(), firstWindow);
  EXPECT_NE(host().ZFormularz, firstTabs);
}

TEST_P(FormSide, ARefusedOpeningLeavesNothingStale) {
  makeEmployees(searchEmployees());
  enum class Refusal { Check, Init, Show };
  for (Refusal refusal : {Refusal::Check, Refusal::Init, Refusal::Show}) {
    SCOPED_TRACE(static_cast<int>(refusal));
    FormState& state = FormState::current();
    state = FormState(host());
    ASSERT_TRUE(open(3));
    editBox(29, 0, "100");
    host().FormWersja = 9;  // so that a new window is built
    state.checkAnswer = refusal != Refusal::Check;
    state.initAnswer = refusal != Refusal::Init;
    state.showAnswer = refusal != Refusal::Show;
    EXPECT_FALSE(open(4, true));
    if (refusal == Refusal::Check) {
      // The open form stays whole and still belongs to its own employee.
      EXPECT_EQ(host().TaxslipPracownik, 3);
      EXPECT_EQ(host().FormTylkoPodglad, Value(false));
      ASSERT_TRUE(window());
      EXPECT_TRUE(window()->isShown());
      runAction(host().ZakonczIZapiszForm);
      EXPECT_EQ(storedSlot(3, 39), Value("100"));
      EXPECT_TRUE(storedSlots(4).empty());
      window()->userClose();
      continue;
    }
    EXPECT_TRUE(host().OknoFormularza.isNothing());
    EXPECT_TRUE(host().ZFormularz.isNothing());
    EXPECT_TRUE(host().ZakonczIZapiszForm.isNothing());
    EXPECT_TRUE(host().PrzeczytajForm.isNothing());
    EXPECT_TRUE(akt->activate.isNothing());
    EXPECT_EQ(UiState::current().innermost(), nullptr);
    for (const Value& p : host().F.items()) EXPECT_TRUE(p.as<FORMULARZ>()->Zmiana.isNothing());
    host().FormTylkoPodglad = false;
  }
}

TEST_P(FormSide, ButtonsRunTheEditionsEntriesByExportedName) {
  makeEmployees(searchEmployees());
  // Entries that are not registered are told to the user when pressed.
  exports().remove(name(Exported::UpdateDialog));
  exports().remove(name(Exported::PrintMenu));
  host().FormPrzyciskDruk = Value();  // a host without a print button
  ASSERT_TRUE(open(3));
  EXPECT_TRUE(druk->activate.isNothing());

  akt->press();
  EXPECT_EQ(failures(), std::vector<std::string>{taxslip::editions::notAvailableText(name(Exported::UpdateDialog))});

  std::vector<std::string> calls;
  Value passed;
  for (const std::string& entry : {name(Exported::UpdateDialog), name(Exported::EDeclarationEntry)}) {
    exports().add(entry, [&calls, &passed, entry](Args& a) {
      calls.push_back(entry);
      passed = a[1];
      return Value(true);
    });
  }
  akt->press();
  edecl->press();
  EXPECT_EQ(calls, (std::vector<std::string>{name(Exported::UpdateDialog), name(Exported::EDeclarationEntry)}));
  EXPECT_EQ(passed, Value(edecl));

  host().FormPrzyciskDruk = Value(druk);
  ASSERT_TRUE(open(3));
  druk->press();
  EXPECT_EQ(failures(), (std::vector<std::string>{taxslip::editions::notAvailableText(name(Exported::UpdateDialog)),
                                                  taxslip::editions::notAvailableText(name(Exported::PrintMenu))}));
}

// An older edition's entry: no search for the first employee (a record
// number below 1 opens record 1), and no print action, so the host's print
// button is left as it is.
TEST_P(FormSide, AnEntryWithoutTheSearchOpensRecordOneAndLeavesAButtonItHasNoActionFor) {
  makeEmployees(searchEmployees());
  taxslip::editions::Edition older = edition().edition();
  older.searchesFirstEmployee = false;
  older.printEntry = "";
  exports().add(name(Exported::WindowEntry),
                [&older](Args& a) { return Value(taxslip::editions::openFormWindow(older, a)); });
  for (const Value& record : {Value(), Value(0), Value(-2)}) {
    ASSERT_TRUE(open(record));
    EXPECT_EQ(host().TaxslipPracownik, 1);
  }
  EXPECT_TRUE(druk->activate.isNothing());
  EXPECT_FALSE(akt->activate.isNothing());
}

TEST_P(FormSide, ClosingEndsTheFormSavingItAndDropsTheWindow) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(4));
  editBox(16, 0, "Delta");
  auto* raw = window().get();
  raw->userClose();
  EXPECT_TRUE(host().OknoFormularza.isNothing());
  EXPECT_EQ(UiState::current().innermost(), nullptr);
  EXPECT_EQ(storedSlot(4, 23), Value("Delta"));
}

TEST_P(FormSide, PreviewFlagAndPreviewSwitch) {
  makeEmployees(searchEmployees());
  struct Row {
    Value jestFormularz, before, argument, expected;
  };
  const Row rows[] = {
      {false, false, true, true},
      {false, false, 1, false},    // not a logical value: unchanged
      {true, false, true, false},  // the host shows a form itself
      {Value(), true, Value(), true},
  };
  for (const Row& row : rows) {
    host().JestFormularz = row.jestFormularz;
    host().FormTylkoPodglad = row.before;
    ASSERT_TRUE(open(3, row.argument));
    EXPECT_EQ(host().FormTylkoPodglad, row.expected);
  }

  // In preview the switch ignores the record, runs the refill and retitles.
  host().FormTylkoPodglad = true;
  int refills = 0;
  host().FormWypelnijPodglad = Value::block([&refills](Args&) {
    ++refills;
    return Value();
  });
  store(4, Array(151, Value("z")));
  runAction(host().PrzeczytajForm, {Value(4)});
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(host().TaxslipPracownik, 3);
  EXPECT_EQ(window()->windowTitle(), "PIT-11 - podgląd na podstawie e-deklaracji");
  EXPECT_EQ(slot(1), "");
  host().FormWypelnijPodglad = Value();
  runAction(host().PrzeczytajForm, {Value(4)});
  EXPECT_EQ(refills, 1);
}

}  // namespace
}  // namespace editions_test
