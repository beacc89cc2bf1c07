// File: tests/host/ui/loops_test.cpp
//
// Re-entrant loops: the host's loop over a form window, a host button whose
// deferred menu item opens a dialog, the dialog opening a chooser, the
// chooser opening a further modal window, and OK running a "fill" with a
// progress window and a question per employee.
#include <gtest/gtest.h>

#include "host/ui/dialog.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/form_button.h"
#include "host/ui/form_surface.h"
#include "host/ui/menu.h"
#include "host/ui/progress.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/ui/ui_error.h"
#include "host/util/messages.h"

namespace host {
namespace {

// Keeps its own copy of `fn`, so a lambda built in place can be handed over. What the lambda
// captures by reference must still outlive the block.
Value action(std::function<void()> fn) {
  return Value::block([fn](Args&) {
    fn();
    return Value();
  });
}

// A form window as the form library would plug it in: one page of 3 fields.
class FakeForm : public FormSurface {
 public:
  // The window opens with the object, so a FakeForm has to exist before HostLoop::run() for the
  // loop to have a window to wait in.
  FakeForm() { openWindow(); }
  std::string windowTitle() const override { return "PIT-11"; }
  Status editField(int page, int field, std::string_view text) override {
    // Fields are numbered 1 to 3 on page 1. A refusal is returned as a status, not thrown; the
    // driver turns its text into the script's error.
    if (page != 1 || field < 1 || field > 3) return {StatusCode::NotFound, "page " + std::to_string(page) + " has no field " + std::to_string(field)};
    // From the script's count to the array's: field 2 is stored in fields[1].
    fields[field - 1] = std::string(text);
    return {};
  }
  Status editBox(int, int, std::string_view) override { return {StatusCode::NotFound, "the form has no box map"}; }
  Status editOrdZu(int, std::string_view) override { return {StatusCode::NotFound, "no ORD-ZU page is open"}; }
  // A "close" step ends here, and closing the last window is what lets the host's loop return
  // WindowsClosed.
  void userClose() override { closeWindow(); }
  std::string fields[3];
};

// Passed around by reference, so that nested windows write into one list and the order of their
// lines can be compared.
struct Log {
  std::vector<std::string> lines;
  void operator()(std::string line) { lines.push_back(std::move(line)); }
};

// A modal window with one button that destroys it.
void runOneButtonWindow(const std::string& title, const std::string& caption, Log& log) {
  auto okno = std::make_shared<OKNOMODALNE>(Pair{200, 100}, title);
  okno->create();
  auto button = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{50, 10}, Pair{100, 25}, caption);
  // "closing" is written inside the action and "left" after the loop has returned, so the pair
  // shows that this window's loop ended before its caller went on.
  button->activate = action([okno, &log, title] {
    log("closing " + title);
    okno->destroy();
  });
  okno->show();
  EVENTLOOP(okno);
  log("left " + title);
}

// The chooser: "Druk wyb." opens a further modal window, OK answers true.
bool runChooser(Log& log) {
  bool answer = false;
  auto okno = std::make_shared<OKNOMODALNE>(Pair{560, 300}, "Wybór pracowników");
  okno->create();
  auto print = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{175, 10}, Pair{100, 25}, "Druk wyb.");
  // The further window runs its own loop inside this action. The chooser's loop gets no step until
  // that window is gone.
  print->activate = action([&log] { runOneButtonWindow("Drukowanie", "Zamknij", log); });
  auto ok = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{285, 10}, Pair{100, 25}, "OK");
  // `answer` is set after `destroy()` and still counts, because the loop returns only once the
  // action has finished. `answer` is a local of the function that waits in that loop.
  ok->activate = action([okno, &answer] {
    okno->destroy();
    answer = true;
  });
  okno->show();
  EVENTLOOP(okno);
  log(std::string("chooser answered ") + (answer ? "true" : "false"));
  return answer;
}

void runUpdate(Log& log) {
  auto okno = std::make_shared<OKNOMODALNE>(Pair{360, 340}, "Aktualizacja");
  okno->create();
  auto many = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{70, 270}, Pair{280, 20}, "Wybierz wielu");
  // The chooser's answer is not used here; it shows up only in the log.
  many->activate = action([&log] { runChooser(log); });
  auto ok = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{70, 10}, Pair{100, 25}, "OK");
  ok->activate = action([okno, &log] {
    // The total must match the number of names below, so that the window ends at 2/2.
    OKNOPOSTEPU progress(2);
    for (const char* name : {"Kowalski", "Nowak"}) {
      // PYTANIE holds the loop until the script answers, and `zrob` follows it. The transcript
      // therefore has question, 1/2, question, 2/2.
      log(std::string(name) + (PYTANIE(std::string("Czy ") + name + "?") ? " yes" : " no"));
      progress.zrob();
    }
    // The progress window is closed before the dialog under it.
    progress.Destroy();
    okno->destroy();
  });
  okno->show();
  EVENTLOOP(okno);
  log("left Aktualizacja");
}

class LoopsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto form = std::make_shared<FormButton>("Drukuj");
    // The button's action only builds the menu and pops it up. The choice arrives later, in a call
    // of its own from the loop, when this action has already returned.
    form->activate = action([this] {
      auto menu = std::make_shared<PopupMenu>(Value(desktop()));
      menu->create();
      menu->addItem("Dla tego pracownika");
      menu->addItem("Aktualizuj");
      // args[1] is the item's number, counted from 1 in the order of `addItem`, so 2 is
      // "Aktualizuj".
      menu->itemSelected = Value::block([this](Args& args) {
        log("item " + std::to_string(static_cast<int>(args[1].number())));
        // The dialog runs its whole loop within the handler, so the host's loop resumes only after
        // "left Aktualizacja".
        if (args[1].number() == 2) runUpdate(log);
        return Value();
      });
      menu->popUp(Value(), DPISCALE::Scale({10, 10}));
      log("menu popped up");  // popping up returns at once
    });
    scope->FormPrzyciskDruk = Value(form);
    // "switch employee 7" reaches this block with 7 in args[1].
    scope->PrzeczytajForm = Value::block([this](Args& args) {
      log("switch to " + std::to_string(static_cast<int>(args[1].number())));
      return Value();
    });
    scope->ZakonczIZapiszForm = action([this] { log("saved"); });
  }
  HostScope scope;
  Log log;
};

TEST_F(LoopsTest, NestedLoopsPullFromTheInnermostWindow) {
  FakeForm form;
  ScriptedUiDriver user(R"(
    in form: edit page 1 field 2 = "Kowalski"
    in form: press "Druk"
    in menu: choose "Aktualizuj"
    in "Aktualizacja": press "Wybierz wielu"
    in "Wybór pracowników": press "Druk wyb."
    in "Drukowanie": press "Zamknij"
    in "Wybór pracowników": press "OK"
    in "Aktualizacja": press "OK"
    answer yes "Czy Kowalski?"
    answer no
    in form: switch employee 7
    in form: save
    in form: close
  )");
  scope->setUi(&user);
  // Four loops are stacked at the deepest point: the host's, "Aktualizacja", the chooser and
  // "Drukowanie". The script then names the windows in the reverse order, as each step must act in
  // the innermost one.
  EXPECT_EQ(HostLoop::run(), HostLoop::End::WindowsClosed);
  user.finish();
  EXPECT_EQ(form.fields[1], "Kowalski");
  // "menu popped up" before "item 2" proves the deferred choice. "switch to 7" after "left
  // Aktualizacja" proves that the form gets steps again only when the dialogs are gone.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"menu popped up", "item 2", "closing Drukowanie", "left Drukowanie",
                                                 "chooser answered true", "Kowalski yes", "Nowak no",
                                                 "left Aktualizacja", "switch to 7", "saved"}));
  const std::string text = user.transcriptText();
  // Each entry spans several transcript lines, so a match also proves that nothing came between
  // them.
  for (const char* line : {"menu \"Dla tego pracownika\" | \"Aktualizuj\"\n> in menu: choose \"Aktualizuj\"\n"
                           "menu chose 2 \"Aktualizuj\"\nshown \"Aktualizacja\"",
                           "progress shown \"\" 0/2\nquestion \"Czy Kowalski?\" -> yes\nprogress \"\" 1/2\n"
                           "question \"Czy Nowak?\" -> no\nprogress \"\" 2/2\nprogress closed \"\" 2/2\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << text;
  }
}

TEST_F(LoopsTest, ADismissedMenuRunsNothing) {
  FakeForm form;
  ScriptedUiDriver user(R"(
    in form: press "Druk"
    in menu: dismiss
  )");
  scope->setUi(&user);
  // Running out of steps with just the form open is a normal end, DriverFinished, unlike the open
  // menu or dialog in the next test.
  EXPECT_EQ(HostLoop::run(), HostLoop::End::DriverFinished);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"menu popped up"}));
  EXPECT_NE(user.transcriptText().find("menu dismissed"), std::string::npos);
}

TEST_F(LoopsTest, AScriptThatEndsWithAMenuOrDialogOpenFails) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"in form: press \"Druk\"", "the user's script ended while the pop-up menu is open"},
      {"in form: press \"Druk\"\nin menu: choose 2\nin \"Aktualizacja\": press \"Wybierz wielu\"",
       "the user's script ended while window \"Wybór pracowników\" is open"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // The fixture's button is carried over because this new scope was not set up by SetUp. Its
    // action still writes to the fixture's log, which is not compared here.
    HostScope fresh;
    fresh->FormPrzyciskDruk = scope->FormPrzyciskDruk;
    FakeForm form;
    ScriptedUiDriver user(c.script);
    fresh->setUi(&user);
    try {
      HostLoop::run();
      ADD_FAILURE() << "no failure";
    } catch (const ScriptError& e) {
      // Two dialogs are open in the second case and the error names the inner one. No script line
      // is given, as no step is at fault.
      EXPECT_STREQ(e.what(), c.error);
    }
  }
}

TEST_F(LoopsTest, ADialogUnderTheRecordingDriverFailsInsteadOfHanging) {
  // No `setUi` here, so the scope keeps the driver it starts with, which must throw instead of
  // waiting for a user who does not exist.
  EXPECT_THROW(runOneButtonWindow("Drukowanie", "Zamknij", log), ScriptError);
}

TEST_F(LoopsTest, AnActionThatReplacesTheFormWindowHandsTheLoopToTheNewOne) {
  // Held by pointer so that the action can end one form and start the other while the loop is
  // running.
  auto first = std::make_unique<FakeForm>();
  std::unique_ptr<FakeForm> second;
  auto button = std::make_shared<FormButton>("Podgląd");
  button->activate = action([&] {
    // Between these two statements neither form exists. The loop must not take that for the end,
    // but go on with `second` once the action returns.
    first.reset();  // the preview closes one form and opens another
    second = std::make_unique<FakeForm>();
  });
  scope->FormPrzyciskEDeklaracja = Value(button);
  ScriptedUiDriver user(R"(
    in form: press "Podgląd"
    in form: edit page 1 field 3 = "Nowak"
    in form: close
  )");
  scope->setUi(&user);
  EXPECT_EQ(HostLoop::run(), HostLoop::End::WindowsClosed);
  // Stops the test if the action did not run; the next line would otherwise use a null pointer.
  ASSERT_TRUE(second);
  EXPECT_EQ(second->fields[2], "Nowak");
}

TEST_F(LoopsTest, FormStepsReportTheFormsOwnRefusals) {
  FakeForm form;
  ScriptedUiDriver user("in form: edit page 1 field 9 = \"x\"");
  scope->setUi(&user);
  try {
    HostLoop::run();
    FAIL();
  } catch (const ScriptError& e) {
    // The text is the one `editField` returned, with the script line put in front.
    EXPECT_STREQ(e.what(), "script line 1: page 1 has no field 9");
  }
}

}  // namespace
}  // namespace host
