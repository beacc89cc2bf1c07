// File: tests/host/ui/script_test.cpp
//
// Scripts that cannot be played fail clearly, with the script line: a step
// in the wrong window, a control that is not there, a script that ends while
// a modal window is open, questions and printer choices without their step,
// messages against their expectation, and malformed lines.
#include <gtest/gtest.h>

#include "host/ui/dialog.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/ui_error.h"
#include "host/util/messages.h"

namespace host {
namespace {

// "Aktualizacja" with a check box, a drop-down list with a repeated item and
// two buttons; OK shows a failure message, asks a question, asks for a
// printer, and destroys the dialog.
void runDialog() {
  auto okno = std::make_shared<OKNOMODALNE>(Pair{300, 200}, "Aktualizacja");
  okno->create();
  auto box = make<POLEZAZNACZENIA>(okno->drawingarea, Pair{10, 120}, "tylko nadal zatrudnieni");
  make<NAPIS>(okno->drawingarea, Pair{10, 150}, "Pracownik");
  // The top edge is -30 + 200 = 170, 20 above the label's 150, which places the list beside
  // "Pracownik"; the script finds it by that text.
  auto list = make<POLEZWIJANE>(okno->drawingarea, Pair{70, -30}, Pair{200, 200});
  // Two equal texts on purpose: choosing by text is then ambiguous and the script has to give the
  // item's number.
  list->AddItem("Nowak Jan");
  list->AddItem("Nowak Jan");
  auto ok = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{70, 10}, Pair{100, 25}, "OK");
  // The order of these calls fixes which step a script needs next. A message passes without a
  // step, but a question or a printer choice without one throws, so `destroy()` is not reached.
  // The answers are ignored: after "no" the printer is still asked for.
  ok->activate = Value::block([okno](Args&) {
    NIEPOWODZENIE("Poproszę wybrać przynajmniej jednego pracownika");
    PYTANIE("Czy drukować?");
    current().ui().choosePrinter("PIT-11");
    okno->destroy();
    return Value();
  });
  auto off = make<PRZYCISKZIKONA>(okno->drawingarea, Pair{180, 10}, Pair{100, 25}, "Anuluj");
  // Disabled for the case that presses it, which leaves OK as the one button that can end the
  // dialog.
  off->Disable();
  okno->show();
  EVENTLOOP(okno);
}

TEST(ScriptTest, StepsThatCannotBePlayedFailWithTheirLine) {
  const std::string ok = "in \"Aktualizacja\": press \"OK\"\n";
  struct Case {
    std::string script;
    std::string error;
  } cases[] = {
      {"in \"Wybór\": press \"OK\"",
       "script line 1: the step acts in \"Wybór\" but the innermost window is window \"Aktualizacja\""},
      {"in form: save", "script line 1: the step acts in the form window but the innermost window is window \"Aktualizacja\""},
      {"\n\nin \"Aktualizacja\": press \"Zapisz\"",
       "script line 3: window \"Aktualizacja\" has no control \"Zapisz\" (it has check \"tylko nadal zatrudnieni\", "
       "combo \"Pracownik\", button \"OK\", button \"Anuluj\")"},
      {"in \"Aktualizacja\": set check 2 = yes", "script line 1: window \"Aktualizacja\" has no check 2 (it has check \"tylko nadal zatrudnieni\")"},
      {"in \"Aktualizacja\": press \"Anuluj\"", "script line 1: button \"Anuluj\" in window \"Aktualizacja\" is disabled"},
      {"in \"Aktualizacja\": untick \"tylko nadal zatrudnieni\"", "script line 1: check \"tylko nadal zatrudnieni\" is not ticked"},
      {"in \"Aktualizacja\": press \"tylko nadal zatrudnieni\"", "script line 1: check \"tylko nadal zatrudnieni\" is not a button"},
      {"in \"Aktualizacja\": set \"Pracownik\" = \"Nowak Jan\"",
       "script line 1: combo \"Pracownik\" has several items \"Nowak Jan\": choose one by its number (item N)"},
      {"in \"Aktualizacja\": set \"Pracownik\" = item 3", "script line 1: combo \"Pracownik\" has no item 3 (it has 2)"},
      {"in \"Aktualizacja\": tick \"tylko nadal zatrudnieni\"",
       "the user's script ended while window \"Aktualizacja\" is open"},
      {"see failure \"x\"", "script line 1: expects the failure message \"x\" but the host waits for the user in window \"Aktualizacja\""},
      {ok, "the host asks \"Czy drukować?\" and the script does not answer it (answer yes|no) after the script's last step"},
      {ok + "see information", "script line 2: expects the information message but the host showed the failure message \"Poproszę wybrać przynajmniej jednego pracownika\""},
      {ok + "answer yes \"Czy?\"", "script line 2: expects the question \"Czy?\" but the host asks \"Czy drukować?\""},
      {ok + "answer yes\nin \"Aktualizacja\": press \"OK\"",
       "script line 3: the host asks for a printer and the script does not choose one (choose printer \"file.pdf\")"},
      {ok + "always answer no\ncancel printer\nin \"Aktualizacja\": press \"OK\"",
       "script line 4: the step was never run: no open window or host box asked for it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    HostScope scope;
    // Built outside the `try`, as these scripts are well formed and fail only when played.
    ScriptedUiDriver user(c.script);
    scope->setUi(&user);
    try {
      runDialog();
      // Inside the `try` because a step left over is reported here, after the dialog has closed
      // normally.
      user.finish();
      ADD_FAILURE() << "the script played";
    } catch (const ScriptError& e) {
      // The expected text is a std::string, so this compares the characters, not the pointers.
      EXPECT_EQ(e.what(), c.error);
    }
  }
}

TEST(ScriptTest, ModalBoxesTakeTheirStepsAndTheTranscriptKeepsThem) {
  HostScope scope;
  ScriptedUiDriver user(R"(
    in "Aktualizacja": press "OK"
    see failure "Poproszę wybrać przynajmniej jednego pracownika"
    answer no
    choose printer "/tmp/out.pdf"
  )");
  scope->setUi(&user);
  runDialog();
  user.finish();
  // One unbroken piece of transcript, from the press to the closing: the boxes opened by OK's
  // action are recorded between the step and the end of its window, in the order of the calls.
  EXPECT_NE(user.transcriptText().find("> in \"Aktualizacja\": press \"OK\"\n"
                                       "failure \"Poproszę wybrać przynajmniej jednego pracownika\"\n"
                                       "question \"Czy drukować?\" -> no\n"
                                       "printer \"PIT-11\" -> \"/tmp/out.pdf\"\n"
                                       "closed \"Aktualizacja\":"),
            std::string::npos)
      << user.transcriptText();
  // Entry 0 is the window being shown and entry 1 the press, so the message is entry 2.
  const UiEvent& failure = user.transcript()[2];
  EXPECT_EQ(failure.kind, UiEvent::Kind::Message);
  EXPECT_EQ(failure.messageKind, MessageKind::Failure);
  EXPECT_EQ(failure.line, 3);
}

// `parseScript` is called without a scope, a driver or a window, so these errors can come from
// reading the text alone.
TEST(ScriptTest, MalformedLinesAreRejectedBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"in \"A\" press \"OK\"", "script line 1: expected ':' after the window, found 'press'"},
      {"# a comment\nin \"A\": press \"OK", "script line 2: a text is not closed with \""},
      {"in \"A\": jump", "script line 1: unknown action, found 'jump'"},
      {"in \"A\": set combo 0 = item 1", "script line 1: the control's number must be a whole number from 1"},
      {"in \"A\": press 2", "script line 1: a control named by its number needs its kind (combo 2, check 1, ...)"},
      {"in \"A\": edit page 1 field 2 = \"x\"", "script line 1: unknown action, found 'edit'"},
      {"press \"OK\"", "script line 1: unknown step, found 'press' (steps in a window start with 'in')"},
      {"answer maybe", "script line 1: expected 'yes' or 'no', found 'maybe'"},
      {"in form: edit box 16 = \"x\" extra", "script line 1: unexpected 'extra' at the end of the step"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    try {
      parseScript(c.script);
      ADD_FAILURE() << "parsed";
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  const auto steps = parseScript("in form: edit box 97 cell 2 = \"a\\\"b\"\n\n  in menu: choose 2  ");
  // Must stop the test on a wrong count, because the lines below index both steps.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].box, 97);
  EXPECT_EQ(steps[0].cell, 2);
  EXPECT_EQ(steps[0].value.text, "a\"b");
  EXPECT_EQ(steps[1].line, 3);
  EXPECT_EQ(steps[1].source, "in menu: choose 2");
}

}  // namespace
}  // namespace host
