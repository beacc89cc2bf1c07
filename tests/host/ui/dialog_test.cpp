// File: tests/host/ui/dialog_test.cpp
//
// A dialog played from a script end to end: fields found by label, caption
// and order, a `selected` action that disables another field, OK that reads
// the fields and destroys the dialog, and the transcript of it all.
#include <gtest/gtest.h>

#include "host/runtime/error.h"
#include "host/ui/dialog.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/ui/ui_error.h"

namespace host {
namespace {

// `fn` is copied into the block, so the wrapped callable lives as long as the block does. The
// arguments are dropped and an empty Value goes back, which suits handlers that need neither.
Value action(std::function<void()> fn) {
  return Value::block([fn](Args&) {
    fn();
    return Value();
  });
}

// What the dialog's OK handed on.
struct Result {
  // These defaults are what a run without OK returns: `ok` stays false and the numbers stay 0.
  bool ok = false;
  double employee = 0, partner = 0, rule = 0;
  bool firm = false, december = false;
};

// A small update dialog in the layout of the editions' dialogs: labels at the
// left of their drop-down lists and partner field, y counted up from the
// bottom.
Result runUpdateDialog() {
  // OK's action captures this local by reference. That holds because the loop runs inside this
  // function, so the variable is still alive when the button is pressed.
  Result result;
  auto okno = std::make_shared<OKNOMODALNE>(Pair{360, 250}, "Aktualizacja");
  okno->create();
  auto area = okno->drawingarea;
  make<NAPIS>(area, Pair{10, 210}, "Pracownik");
  // The top edge is y plus height: 10 + 220 = 230, which is 20 above the label's 210. The second
  // list does the same with -110 + 220 = 110 against its label at 90, so a changed height needs a
  // changed y to stay beside the label.
  auto employee = make<POLEZWIJANE>(area, Pair{70, 10}, Pair{280, 220});
  employee->create("hint");
  employee->AddItem("<wielu>");
  employee->AddItem("Kowalski Jan (01-02-2020, P)");
  employee->AddItem("Nowak Anna (01-03-2019, Z)");
  // Item numbers count from 1, so this preselects "<wielu>", the text the transcript shows while
  // the script leaves the list alone.
  employee->UstawDana(1);
  auto firm = make<POLEZAZNACZENIA>(area, Pair{10, 180}, "płatnikiem jest firma");
  make<NAPIS>(area, Pair{10, 150}, "Płatnik podatku");
  auto partner = make<POLEWSPOLNIKA>(area, Pair{110, 150}, Pair{240, 20}, "PIT-11");
  partner->create("hint");
  auto december = make<POLEZAZNACZENIA>(area, Pair{10, 120}, "uwzględnij grudzień");
  make<NAPIS>(area, Pair{10, 90}, "Wypłata");
  auto rule = make<POLEZWIJANE>(area, Pair{70, -110}, Pair{280, 220});
  rule->AddItem("Zgodnie z zasadami płac");
  rule->AddItem("Rozliczana w miesiącu wprowadzenia");
  rule->UstawDana(1);
  // args[1] carries the new state of the check box. Both branches are needed, as unticking has to
  // give the partner field back.
  firm->selected = Value::block([partner](Args& args) {
    if (args[1].isTrue()) {
      partner->Disable();
    } else {
      partner->Enable();
    }
    return Value();
  });
  auto ok = make<PRZYCISKZIKONA>(area, Pair{70, 10}, Pair{100, 25}, "OK", 9);
  ok->helpLink = Value(std::make_shared<POMOC>("Naciśnij"));
  // The fields are read before `destroy()`, while the window still stands. The values follow the
  // member order of Result (ok, employee, partner, rule, firm, december), not the order of the
  // captures, so reordering the struct means reordering this list.
  ok->activate = action([&result, okno, employee, firm, partner, december, rule] {
    result = {true, employee->PobierzDana(), partner->PobierzDana(), rule->PobierzDana(), firm->PobierzDana(),
              december->PobierzDana()};
    okno->destroy();
  });
  auto cancel = make<PRZYCISKZIKONA>(area, Pair{180, 10}, Pair{100, 25}, "Anuluj", 24);
  cancel->activate = action([okno] { okno->destroy(); });
  okno->show();
  // Control stays here until one of the actions, or the user's close, destroys `okno`; `result` is
  // final only after that.
  EVENTLOOP(okno);
  return result;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first member of a pair is the record number that a script names as "record 2" and that
    // PobierzDana returns.
    UiState::current().partners = {{1, "Spółka A"}, {2, "Wspólnik B"}};
  }
  HostScope scope;
};

TEST_F(DialogTest, ScriptFillsTheFieldsAndOkEndsTheLoop) {
  // The delimiter S is needed because the employee's text ends in `Z)"`, which would close a plain
  // raw string early.
  ScriptedUiDriver user(R"S(
    # choose by the label beside the field, by caption and by order
    in "Aktualizacja": set combo "Pracownik" = "Nowak Anna (01-03-2019, Z)"
    in "Aktualizacja": set partner "Płatnik podatku" = record 2
    in "Aktualizacja": tick "uwzględnij grudzień"
    in "Aktualizacja": set combo 2 = item 2
    in "Aktualizacja": press "OK"
  )S");
  scope->setUi(&user);
  const Result r = runUpdateDialog();
  user.finish();
  EXPECT_TRUE(r.ok);
  // "Nowak Anna" was added third, after "<wielu>" and "Kowalski Jan", hence 3.
  EXPECT_EQ(r.employee, 3);
  EXPECT_EQ(r.partner, 2);
  EXPECT_TRUE(r.december);
  EXPECT_FALSE(r.firm);
  // "combo 2" is the second drop-down list in order of creation. The partner field between the two
  // is a kind of its own and does not count.
  EXPECT_EQ(r.rule, 2);
  EXPECT_TRUE(UiState::current().openWindows().empty());
}

TEST_F(DialogTest, SelectedActionDisablesAnotherFieldAndTheTranscriptShowsIt) {
  ScriptedUiDriver user(R"(
    in "Aktualizacja": tick "płatnikiem jest firma"
    in "Aktualizacja": press "OK"
  )");
  scope->setUi(&user);
  EXPECT_TRUE(runUpdateDialog().firm);
  const std::string text = user.transcriptText();
  // The "shown" entry is the state before any step ran: the box reads "no" and the partner field
  // has no mark of being disabled.
  EXPECT_NE(text.find("shown \"Aktualizacja\": label=\"Pracownik\", combo \"Pracownik\"=\"<wielu>\", "
                      "check \"płatnikiem jest firma\"=\"no\", label=\"Płatnik podatku\", partner \"Płatnik podatku\"=\"\""),
            std::string::npos)
      << text;
  // The "closed" entry repeats the same controls with their last values, so the "yes" and the
  // "(disabled)" prove that the `selected` block ran.
  EXPECT_NE(text.find("closed \"Aktualizacja\": label=\"Pracownik\", combo \"Pracownik\"=\"<wielu>\", "
                      "check \"płatnikiem jest firma\"=\"yes\", label=\"Płatnik podatku\", "
                      "partner \"Płatnik podatku\"=\"\" (disabled)"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("> in \"Aktualizacja\": tick \"płatnikiem jest firma\""), std::string::npos);
}

TEST_F(DialogTest, ADisabledFieldCannotBeUsed) {
  ScriptedUiDriver user(R"(
    in "Aktualizacja": tick "płatnikiem jest firma"
    in "Aktualizacja": set partner "Płatnik podatku" = "Spółka A"
  )");
  scope->setUi(&user);
  try {
    runUpdateDialog();
    FAIL() << "the disabled partner field was set";
  } catch (const ScriptError& e) {
    EXPECT_EQ(e.line(), 3);
    EXPECT_STREQ(e.what(), "script line 3: partner \"Płatnik podatku\" in window \"Aktualizacja\" is disabled");
  }
}

TEST_F(DialogTest, ClosingTheWindowDestroysItWithoutItsActions) {
  ScriptedUiDriver user(R"(in "Aktualizacja": close)");
  scope->setUi(&user);
  // Only OK's action sets `ok`, so false shows that closing did not pass through it.
  EXPECT_FALSE(runUpdateDialog().ok);
}

TEST(ToolkitTest, CentringColoursNetworkAndTabs) {
  HostScope scope;
  auto area = std::make_shared<DrawingArea>(nullptr, Pair{800, 600});
  // Centring halves the space left over: (800 - 360) / 2 = 220 and (600 - 200) / 2 = 200.
  EXPECT_EQ(SRODEKOKNA(area, {360, 200}), (Pair{220, 200}));
  // A window larger than the area would start at -100 and -50; the position is held at 0 instead.
  EXPECT_EQ(SRODEKOKNA(area, {1000, 700}), (Pair{0, 0}));
  EXPECT_EQ(SRODEKOKNA(nullptr, {10, 10}), (Pair{0, 0}));
  EXPECT_EQ(DPISCALE::Scale({70, 120}), (Pair{70, 120}));
  // Three different values, so that swapped channels would show up.
  const Rgb grey = rgbParts(RGB(200, 100, 50));
  EXPECT_EQ(grey.red, 200);
  EXPECT_EQ(grey.green, 100);
  EXPECT_EQ(grey.blue, 50);
  EXPECT_FALSE(SIEC().wersjaSieciowa);
  // A SIEC made after this change sees the new setting, while the one made before it read false.
  scope->settings.networkVersion = true;
  EXPECT_TRUE(SIEC().wersjaSieciowa);

  auto tabs = std::make_shared<GRUPAZAKLADEK>(area, Pair{5, 5}, Pair{5, 35});
  for (int i = 1; i <= 4; ++i) tabs->dodaj("PIT-11 strona " + std::to_string(i), false);
  int painted = 0;
  // `painted` keeps the number of the page painted last, which tells which `paint` action ran.
  tabs->zakladka(1)->paint = action([&] { painted = 1; });
  tabs->zakladka(3)->paint = action([&] { painted = 3; });
  // The first page added is the chosen one without a call to `wybierz`.
  EXPECT_EQ(tabs->wybrana(), tabs->zakladka(1));
  tabs->wybierz(3);
  EXPECT_EQ(painted, 3);
  setFocus(tabs->zakladka(1));  // the focus on a tab page brings it forward
  EXPECT_EQ(tabs->wybrana(), tabs->zakladka(1));
  EXPECT_EQ(painted, 1);
  EXPECT_EQ(focused(), tabs->zakladka(1));
  tabs->dostosuj();
  // The page takes the area less the two margins given to the group: 800 - 5 - 5 = 790 and 600 - 5
  // - 35 = 560.
  EXPECT_EQ(tabs->zakladka(2)->size, (Pair{790, 560}));
  // Pages are numbered 1 to 4 here, and asking for a fifth throws instead of returning an empty
  // pointer.
  EXPECT_THROW(tabs->zakladka(5), RuntimeError);
}

}  // namespace
}  // namespace host
