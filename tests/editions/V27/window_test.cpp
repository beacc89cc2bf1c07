// File: tests/editions/V27/window_test.cpp
//
// The V27 window entry: the employee it opens, FormData, keeping a window,
// the refusals, the buttons wired by exported name, the close and preview.
#include <gtest/gtest.h>

#include "editions/common/exported_call.h"
#include "host/ui/window.h"
#include "tests/editions/V27/v27_fixture.h"

namespace v27_test {
namespace {

using WindowTest = V27Test;

// Each row builds its own employee table, opens the form with the row's record and reads the
// chosen employee from TaxslipPracownik. A record of 0 and a missing one both start the search: it
// lands on 3 in the full list and gives 0 when just the first two employees exist.
TEST_F(WindowTest, RecordBelowOneOpensTheFirstEmployeeOfTheYear) {
  struct Row {
    const char* what;
    std::vector<Employee> employees;
    Value record;
    double expected;
  };
  const auto all = searchEmployees();
  const Row rows[] = {
      {"gone during the year qualifies", all, 0, 3},
      {"missing record number searches too", all, Value(), 3},
      {"nobody qualifies", {all[0], all[1]}, 0, 0},
      {"a record number is used as given", all, 7, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The tables are closed before their file is removed, and the file goes before makeEmployees
    // writes the next list. Otherwise an area still open on the old table could let the previous
    // row's employees decide this one.
    tables().closeAll();
    std::filesystem::remove(office / "FIRMA" / "2021" / "pracow.sqlite");
    makeEmployees(row.employees);
    ASSERT_TRUE(open(row.record));
    EXPECT_EQ(host().TaxslipPracownik, row.expected);
    // The search has to give back the work areas it used, also when it finds nobody.
    EXPECT_TRUE(tables().openAreas().empty());
  }
}

TEST_F(WindowTest, OpeningSetsUpTheFormAndItsHostVariables) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(4));
  Host& h = host();
  EXPECT_EQ(h.Pit5Wersja, 27);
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
  // The counter is read first and compared with one more, so the check holds however often the
  // opening itself has fitted the tabs.
  const int fittings = tabs->fittings();
  window()->userResize();
  EXPECT_EQ(tabs->fittings(), fittings + 1);
  // Page 4 has no fields but is still a full page with its number and callbacks. Pages count from
  // 1 and this array from 0, hence i - 1.
  const size_t fields[] = {38, 55, 17, 0};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(page(i));
    EXPECT_EQ(page(i)->Pole.size(), fields[i - 1]);
    EXPECT_EQ(page(i)->nr, i);
    EXPECT_EQ(page(i)->nrmax, 4);
    EXPECT_TRUE(page(i)->Zmiana.isBlock());
    EXPECT_TRUE(page(i)->Tlo.isBlock());
  }
  EXPECT_TRUE(h.ZakonczIZapiszForm.isBlock());
  EXPECT_TRUE(h.PrzeczytajForm.isBlock());
  // A plain opening makes no attachment page, yet FormData already has the attachment's slots,
  // from 115 up to 151.
  EXPECT_TRUE(h.FOrdZu.isNothing());
  EXPECT_EQ(h.FormData.size(), 151u);
}

TEST_F(WindowTest, FormDataIsEmptiedToItsSlotsAndLongerFormDataKeepsItsTail) {
  makeEmployees(searchEmployees());
  // 100 slots are fewer than the entry needs: the array must grow to 151, and the old "x" in slot
  // 100 must be gone.
  host().FormData = Value::array(Array(100, Value("x")));
  ASSERT_TRUE(open(1));
  ASSERT_EQ(host().FormData.size(), 151u);
  EXPECT_EQ(slot(100), "");

  // In preview the stored form is not read, so what the entry made stays.
  Array longer(200, Value("x"));
  // 200 slots are more than needed: 1 to 151 are emptied, while 152 to 200 keep their "x" and the
  // array is not cut.
  host().FormData = Value::array(longer);
  ASSERT_TRUE(open(1, true));
  ASSERT_EQ(host().FormData.size(), 200u);
  EXPECT_EQ(slot(1), "");
  EXPECT_EQ(slot(151), "");
  EXPECT_EQ(slot(152), "x");
  EXPECT_EQ(slot(200), "x");
}

TEST_F(WindowTest, OpeningAgainKeepsTheWindowAndTabGroupAndMakesNewPages) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  const auto firstWindow = window();
  const Value firstTabs = host().ZFormularz;
  const auto firstPage = page(1);
  ASSERT_TRUE(open(4));
  EXPECT_EQ(window(), firstWindow);
  EXPECT_EQ(host().ZFormularz, firstTabs);
  EXPECT_EQ(host().ZFormularz.as<GRUPAZAKLADEK>()->count(), 4u);
  EXPECT_NE(page(1), firstPage);
  EXPECT_TRUE(firstPage->Zmiana.isNothing());  // the old pages' callbacks are gone
  // Box 29 is the first box of page 2. Its binding must lead to the new page, or edits made
  // through the box map would land on a page that is no longer shown.
  EXPECT_EQ(map()->binding(29).page, page(2));
  EXPECT_EQ(host().TaxslipPracownik, 4);

  // A window of another form kind is not kept.
  host().FormWersja = 9;
  // FormWersja was 10 after the first opening; with 9 in its place the entry takes the open window
  // for a foreign one and builds both window and tab group anew.
  ASSERT_TRUE(open(4));
  EXPECT_NE(window(), firstWindow);
  EXPECT_NE(host().ZFormularz, firstTabs);
}

TEST_F(WindowTest, ARefusedOpeningLeavesNothingStale) {
  makeEmployees(searchEmployees());
  enum class Refusal { Check, Init, Show };
  for (Refusal refusal : {Refusal::Check, Refusal::Init, Refusal::Show}) {
    SCOPED_TRACE(static_cast<int>(refusal));
    FormState& state = FormState::current();
    // A fresh state drops the refusing answer of the round before, which would otherwise refuse
    // the opening of employee 3 as well.
    state = FormState(host());
    ASSERT_TRUE(open(3));
    // This edit is not saved yet, so the Check round can show under which employee it ends up.
    editBox(29, 0, "100");
    host().FormWersja = 9;  // so that a new window is built
    state.checkAnswer = refusal != Refusal::Check;
    state.initAnswer = refusal != Refusal::Init;
    state.showAnswer = refusal != Refusal::Show;
    // The refused call asks for another employee and for preview, so either of them leaking into
    // the host shows in the checks below.
    EXPECT_FALSE(open(4, true));
    if (refusal == Refusal::Check) {
      // The open form stays whole and still belongs to its own employee.
      EXPECT_EQ(host().TaxslipPracownik, 3);
      EXPECT_EQ(host().FormTylkoPodglad, Value(false));
      ASSERT_TRUE(window());
      EXPECT_TRUE(window()->isShown());
      // Ending the form after the refusal must save to employee 3. Box 29 lies in slot 29 + 10 =
      // 39, and employee 4 must get no record at all.
      runAction(host().ZakonczIZapiszForm);
      EXPECT_EQ(storedSlot(3, 39), Value("100"));
      EXPECT_TRUE(storedSlots(4).empty());
      window()->userClose();
      continue;
    }
    // Init and Show refuse later than Check, when the old form can no longer be kept. The window,
    // the tabs, the actions and the button wiring must then all be cleared together, since one
    // left over would act on a form that is gone.
    EXPECT_TRUE(host().OknoFormularza.isNothing());
    EXPECT_TRUE(host().ZFormularz.isNothing());
    EXPECT_TRUE(host().ZakonczIZapiszForm.isNothing());
    EXPECT_TRUE(host().PrzeczytajForm.isNothing());
    EXPECT_TRUE(akt->activate.isNothing());
    EXPECT_EQ(UiState::current().innermost(), nullptr);
    for (const Value& p : host().F.items()) EXPECT_TRUE(p.as<FORMULARZ>()->Zmiana.isNothing());
    // The refused call asked for preview; the next round has to start as an ordinary, editable
    // form.
    host().FormTylkoPodglad = false;
  }
}

TEST_F(WindowTest, ButtonsRunTheirEntriesByExportedName) {
  makeEmployees(searchEmployees());
  host().FormPrzyciskDruk = Value();  // a host without a print button
  ASSERT_TRUE(open(3));
  EXPECT_TRUE(druk->activate.isNothing());

  akt->press();
  EXPECT_EQ(failures(), std::vector<std::string>{taxslip::editions::notAvailableText("AKTUALIZUJPIT11V27")});

  std::vector<std::string> calls;
  Value passed;
  for (const char* name : {"AKTUALIZUJPIT11V27", "URUCHOMPIT11V27ED"}) {
    // The name is captured by value because the entries run after the loop has ended. The other
    // two are locals of the test and outlive the presses, and passed holds the button of the
    // latest call.
    exports().add(name, [&calls, &passed, name](Args& a) {
      calls.push_back(name);
      passed = a[1];
      return Value(true);
    });
  }
  // The same window, not opened again, now reaches the entries: the name is looked up at each
  // press and not when the button is wired.
  akt->press();
  edecl->press();
  EXPECT_EQ(calls, (std::vector<std::string>{"AKTUALIZUJPIT11V27", "URUCHOMPIT11V27ED"}));
  EXPECT_EQ(passed, Value(edecl));
  EXPECT_EQ(failures().size(), 1u);

  host().FormPrzyciskDruk = Value(druk);
  ASSERT_TRUE(open(3));
  druk->press();
  EXPECT_EQ(failures().back(), taxslip::editions::notAvailableText("DRUKUJFORMULARZPIT11V27"));
}

TEST_F(WindowTest, ClosingEndsTheFormSavingItAndDropsTheWindow) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(4));
  editBox(16, 0, "Delta");
  // A raw pointer adds no owner that could keep the window alive through the close. It must not be
  // used afterwards.
  auto* raw = window().get();
  raw->userClose();
  EXPECT_TRUE(host().OknoFormularza.isNothing());
  EXPECT_EQ(UiState::current().innermost(), nullptr);
  EXPECT_EQ(storedSlot(4, 23), Value("Delta"));
}

TEST_F(WindowTest, PreviewFlagAndPreviewSwitch) {
  makeEmployees(searchEmployees());
  struct Row {
    Value jestFormularz, before, argument, expected;
  };
  const Row rows[] = {
      {false, false, true, true},
      {false, false, 1, false},  // not a logical value: unchanged
      {true, false, true, false},  // the host shows a form itself
      {Value(), true, Value(), true},
  };
  for (const Row& row : rows) {
    host().JestFormularz = row.jestFormularz;
    // The flag is set before opening so that an unchanged value can be told from a default: the
    // last row passes no argument and must keep true.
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
  // If the switch did read record 4, slot 1 would show "z" and the employee would become 4; both
  // are checked below.
  store(4, Array(151, Value("z")));
  runAction(host().PrzeczytajForm, {Value(4)});
  EXPECT_EQ(refills, 1);
  EXPECT_EQ(host().TaxslipPracownik, 3);
  EXPECT_EQ(window()->windowTitle(), "PIT-11 - podgląd na podstawie e-deklaracji");
  EXPECT_EQ(slot(1), "");
  // The refill block is optional: without it the switch still runs and the count stays at 1.
  host().FormWypelnijPodglad = Value();
  runAction(host().PrzeczytajForm, {Value(4)});
  EXPECT_EQ(refills, 1);
}

}  // namespace
}  // namespace v27_test
