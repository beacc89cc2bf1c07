// File: tests/host/form/window_test.cpp
//
// Opening and ending a form: the checks and their seams, keeping the window,
// the end of a form, closing as it is.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "host/ui/dialog.h"
#include "host/ui/event_loop.h"
#include "host/ui/form_button.h"
#include "host/ui/scripted_driver.h"

namespace form_test {
namespace {

using WindowTest = FormFixture;

// Checks how the form window supplied by the fixture is opened, kept, ended and closed, by calling
// the global form functions and then reading what they left behind. Window and actions are reached
// through shared host fields, so a test sets a field such as OknoFormularza or ZakonczIZapiszForm,
// makes the call, and looks at the field, the window and a counter of saves. Answers placed in
// FormState stand in for the checks where a refusal is wanted. The later tests act as a user
// would, by a direct close or by a script run through the host's event loop.
TEST_F(WindowTest, OpenFormIsTheHostsFormWindow) {
  Host& host = scope.host();
  EXPECT_TRUE(window->isShown());
  EXPECT_EQ(UiState::current().innermost(), window.get());
  EXPECT_EQ(window->icon, 154);
  EXPECT_TRUE(host.oScrH.as<ScrollBar>());
  ASSERT_TRUE(host.oScrV.as<ScrollBar>());
  EXPECT_GT(host.oScrV.as<ScrollBar>()->setScrollBoxSize(), 0);  // readable without an argument
  double w = 0, h = 0;
  FORMULARZUSTALWIELKOSCOKNA(host.GOkno, w, h);
  EXPECT_EQ(w, 860);
  EXPECT_EQ(h, 984);
  FORMULARZUSTALWIELKOSCOKNA(Value(), w, h);  // no parent: a 1280 x 1024 screen
  EXPECT_EQ(w, 860);
}

// The return value and the keep argument are separate answers: the call returns true in all three
// cases here, while keep is true only when a window is open and FormWersja is in the given array.
TEST_F(WindowTest, KeepWindowFlagFollowsTheOpenWindowAndTheFormKind) {
  Host& host = scope.host();
  Value keep;
  host.FormWersja = 10;
  EXPECT_TRUE(FORMULARZSPRAWDZILOSC(Value::array({10}), keep));
  EXPECT_EQ(keep, Value(true));
  EXPECT_FALSE(window->isDestroyed());

  // A window showing a form of another kind is not kept: it is closed as it
  // is, so that the new form's window is the only one, and nothing is saved.
  int saves = 0;
  host.ZakonczIZapiszForm = Value::block([&saves](Args&) {
    ++saves;
    return Value();
  });
  // Kind 9 is not in the array {10}, so this call clears the host's window field as well as
  // destroying the window. The third case below relies on that.
  host.FormWersja = 9;
  EXPECT_TRUE(FORMULARZSPRAWDZILOSC(Value::array({10}), keep));
  EXPECT_EQ(keep, Value(false));
  EXPECT_TRUE(window->isDestroyed());
  EXPECT_TRUE(host.OknoFormularza.isNothing());
  EXPECT_EQ(saves, 0);

  // The kind matches again, so only the absent window can make the answer false. Starting kept at
  // true shows that the call writes it.
  host.FormWersja = 10;
  bool kept = true;
  EXPECT_TRUE(FORMULARZSPRAWDZILOSC(Value::array({10}), kept));
  EXPECT_FALSE(kept);  // no window to keep
}

// An answer set in FormState decides the result of the matching call, so each refusal can be
// tested without arranging its real cause.
TEST_F(WindowTest, SeamsMakeEachCheckRefuse) {
  FormState& state = FormState::current();
  bool keep = true;
  state.checkAnswer = false;
  EXPECT_FALSE(FORMULARZSPRAWDZILOSC(Value::array({10}), keep));
  EXPECT_FALSE(keep);
  state.initAnswer = false;
  EXPECT_FALSE(INICJALIZACJAFORMULARZA(Value(), Value(), true));
  state.keepAnswer = true;
  state.checkAnswer = true;
  EXPECT_TRUE(FORMULARZSPRAWDZILOSC(Value::array({10}), keep));
  EXPECT_TRUE(keep);

  // A second window, separate from the fixture's. The shared pointer keeps the object alive after
  // ShowOrDestroy destroys the window, so its state can still be read.
  auto other = std::make_shared<OKNOFORMULARZA>(Value(), Value(), Pair{}, Pair{860, 900}, Value(), Value(), "PIT-11");
  other->create();
  state.showAnswer = false;
  EXPECT_FALSE(other->ShowOrDestroy());
  EXPECT_TRUE(other->isDestroyed());
  EXPECT_FALSE(other->isOpenWindow());
}

TEST_F(WindowTest, EndingRunsTheSaveActionAndClosingAsItIsSavesNothing) {
  Host& host = scope.host();
  int saves = 0;
  host.ZakonczIZapiszForm = Value::block([&saves](Args&) {
    ++saves;
    return Value(true);
  });
  // The result is the one returned by the save block, and ending alone does not make the window go
  // away.
  EXPECT_EQ(ZAKONCZENIEFORMULARZA(), Value(true));
  EXPECT_EQ(saves, 1);

  // The counter stays at 1 because this path skips the save block, then clears both the window and
  // the block from the host.
  ZAMKNIJFORMULARZJAKJEST();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(window->isDestroyed());
  EXPECT_TRUE(host.OknoFormularza.isNothing());
  EXPECT_TRUE(host.ZakonczIZapiszForm.isNothing());
  EXPECT_EQ(UiState::current().innermost(), nullptr);
}

TEST_F(WindowTest, UserCloseRunsTheCloseActionThatDropsTheWindow) {
  Host& host = scope.host();
  int saves = 0;
  host.ZakonczIZapiszForm = Value::block([&saves](Args&) {
    ++saves;
    return Value();
  });
  // With a close action set, the action itself has to end the form, destroy the window and clear
  // the host's field.
  window->close = Value::block([](Args&) {
    Host& h = current();
    ZAKONCZENIEFORMULARZA();
    if (auto w = h.OknoFormularza.as<OKNOFORMULARZA>()) w->destroy();
    h.OknoFormularza = Value();
    return Value();
  });
  // The raw pointer is taken before the fixture's reference is given up. The action may release
  // the last reference during userClose, so the checks afterwards read only the host and the UI
  // state.
  auto* raw = window.get();
  window.reset();  // only the host holds the window now
  raw->userClose();
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(host.OknoFormularza.isNothing());
  EXPECT_EQ(UiState::current().innermost(), nullptr);
}

TEST_F(WindowTest, RemovingBlocksDropsThePreviousFormsActions) {
  Host& host = scope.host();
  auto button = std::make_shared<FormButton>("Drukuj");
  button->activate = Value::block([](Args&) { return Value(); });
  host.FormPrzyciskDruk = Value(button);
  host.ZakonczIZapiszForm = Value::block([](Args&) { return Value(); });
  host.PrzeczytajForm = Value::block([](Args&) { return Value(); });
  window->close = Value::block([](Args&) { return Value(); });
  // Only the actions are dropped. The button stays in FormPrzyciskDruk, which the call to
  // PRZESUNPRZYCISKI below needs in order to give it the form window as owner.
  USUNBLOKIOBSLUGIFORMULARZA();
  EXPECT_TRUE(host.ZakonczIZapiszForm.isNothing());
  EXPECT_TRUE(host.PrzeczytajForm.isNothing());
  EXPECT_TRUE(button->activate.isNothing());
  EXPECT_TRUE(window->close.isNothing());
  EXPECT_TRUE(page(1)->Zmiana.isNothing());

  PRZESUNPRZYCISKI();
  EXPECT_EQ(button->owner.as<OKNOFORMULARZA>(), window);
}

}  // namespace
}  // namespace form_test

namespace form_test {
namespace {

TEST_F(WindowTest, ScriptedUserActsInTheFormWindow) {
  Host& host = scope.host();
  ScriptedUiDriver user(R"(in form: edit page 1 field 12 = "2"
in form: edit box 12 cell 3 = "80010112345"
in form: select tab 2
in form: save
in form: close
)");
  host.setUi(&user);
  int saves = 0;
  host.ZakonczIZapiszForm = Value::block([&saves](Args&) {
    ++saves;
    return Value();
  });
  // The script's last step closes the form, which leaves no window open and lets the loop return.
  EXPECT_EQ(HostLoop::run(), HostLoop::End::WindowsClosed);
  user.finish();
  // The driver is local to this test while the host belongs to the fixture, so the host must let
  // go of the pointer before the driver goes out of scope.
  host.setUi(nullptr);

  EXPECT_EQ(page(1)->Pole[12]->tresc, "2");
  // Cell 3 of box 12 is Pole[19], and the second recorded change carries the same index. Selecting
  // a tab records no change, hence two in all.
  EXPECT_EQ(page(1)->Pole[19]->tresc, "80010112345");
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1].b, 19);
  EXPECT_EQ(page(2)->redraws(), 1);  // the tab's paint action redrew its page
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(window->isDestroyed());  // no close action: the window is destroyed
}

TEST_F(WindowTest, PayerFieldHoldsWhetherTheFirmPays) {
  auto dialog = std::make_shared<OKNOMODALNE>(Pair{340, 270}, "Aktualizacja");
  auto payer = make<POLEDANYCHPODATNIKA>(dialog->drawingarea, 240, 360);
  // The constructor's 240 becomes the vertical position and 360 the width; the horizontal position
  // is 10.
  EXPECT_EQ(payer->position, (Pair{10, 240}));
  EXPECT_EQ(payer->size.x, 360);
  std::vector<bool> seen;
  payer->selected = Value::block([&seen](Args& a) {
    seen.push_back(a[1].isTrue());
    return Value();
  });
  payer->UstawDana(true);  // from code: no action
  EXPECT_TRUE(payer->PobierzDana());
  EXPECT_TRUE(payer->userSet(false));
  EXPECT_FALSE(payer->PobierzDana());
  // A single false shows that UstawDana(true) did not reach the block and userSet(false) did so
  // once.
  EXPECT_EQ(seen, std::vector<bool>{false});
  EXPECT_EQ(payer->controlKind(), ControlKind::Payer);
}

}  // namespace
}  // namespace form_test
