// File: tests/app/terminal_driver_test.cpp
//
// The command's user in-process: where messages go, who answers a question
// (the script's step, its standing answer, --yes/--no, the person at the
// terminal), how a printer choice is answered and checked, and the steps
// asked for when the script runs out.
#include "app/terminal_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include "app/output_path.h"
#include "app/terminal_text.h"
#include "host/ui/dialog.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/window.h"
#include "host/ui/ui_error.h"
#include "host/vars/host.h"

namespace taxslip::app {
namespace {

struct Terminal {
  std::ostringstream out, err;
  std::istringstream in;
};

// Where stderr is no terminal, a run of many forms says how far it is: a
// line at most once an interval, from the run's size on, none at its last
// form (the run's summary follows) and none where a bar is drawn.
TEST(TerminalUiDriver, ARunOfManyFormsTellsAPipeHowFarItIs) {
  host::HostScope scope;
  const struct {
    const char* what;
    bool bars;
    int from;
    std::chrono::milliseconds interval;
    std::string expected;
  } cases[] = {
      {"every step", false, 3, std::chrono::milliseconds(0), "Printed 1 of 1,200 forms\nPrinted 2 of 1,200 forms\n"},
      {"too few forms", false, 2000, std::chrono::milliseconds(0), ""},
      {"a bar instead", true, 3, std::chrono::milliseconds(0), ""},
      {"not yet time", false, 3, std::chrono::hours(1), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Terminal t;
    TerminalSettings settings;
    settings.progressBars = c.bars;
    settings.progressWord = "Printed";
    settings.progressLinesFrom = c.from;
    settings.progressLineInterval = c.interval;
    TerminalUiDriver user("", settings, t.out, t.err, t.in);
    for (int step : {1, 2, 1200}) {
      host::UiEvent event;
      event.kind = host::UiEvent::Kind::ProgressStep;
      event.text = "Drukowanie";
      event.current = step;
      event.total = 1200;
      user.notice(event);
    }
    const std::string err = t.err.str();
    if (c.bars)
      EXPECT_EQ(err.find(" forms"), std::string::npos) << err;  // the bar, not lines
    else
      EXPECT_EQ(err, c.expected);
  }
  Terminal t;
  TerminalSettings settings;
  settings.progressLinesFrom = 3;
  settings.progressLineInterval = std::chrono::milliseconds(0);
  TerminalUiDriver user("", settings, t.out, t.err, t.in);
  user.formDone("Filled", 1, 2000);
  user.formDone("Filled", 1000, 2000);
  user.formDone("Filled", 2000, 2000);
  EXPECT_EQ(t.err.str(), "Filled 1 of 2,000 forms\nFilled 1,000 of 2,000 forms\n");
}

TEST(TerminalUiDriver, MessagesReachTheirStreamsAndUnexpectedFailuresAreCounted) {
  host::HostScope scope;
  Terminal t;
  TerminalUiDriver user("see failure \"Brak danych.\"\n", TerminalSettings{}, t.out, t.err, t.in);
  user.message(host::MessageKind::Failure, "Brak danych.");
  user.message(host::MessageKind::Information, "Zapisano.\r\nGotowe.");
  user.message(host::MessageKind::Failure, "Drugi błąd.");
  EXPECT_EQ(t.err.str(), "Brak danych.\nDrugi błąd.\n");
  EXPECT_EQ(t.out.str(), "Zapisano.\nGotowe.\n");
  EXPECT_EQ(user.failures(), 2);
  EXPECT_EQ(user.unexpectedFailures(), 1);  // the first was the script's `see failure`
  user.finish();

  // With the transcript printed instead, information is not echoed.
  Terminal quiet;
  TerminalSettings settings;
  settings.echoInformation = false;
  TerminalUiDriver muted("", settings, quiet.out, quiet.err, quiet.in);
  muted.message(host::MessageKind::Information, "Zapisano.");
  EXPECT_EQ(quiet.out.str(), "");
  EXPECT_EQ(muted.transcriptText(), "information \"Zapisano.\"\n");
}

TEST(TerminalUiDriver, WhoAnswersAQuestion) {
  struct Case {
    const char* what;
    const char* script;
    std::optional<bool> flag;
    bool interactive;
    const char* typed;
    std::optional<bool> answer;  // nothing: a script error
    const char* prompt;          // what the person was asked ("" when not asked), or the error's message
    bool userScript = false;     // the steps are the user's script file, not a verb's
  };
  const Case cases[] = {
      {"the script's answer beats --yes", "answer no\n", true, false, "", false, ""},
      {"--yes answers what the script leaves", "", true, false, "", true, ""},
      {"the script's standing answer beats --yes", "always answer no\n", true, false, "", false, ""},
      {"no answer off a terminal, a verb's steps", "", std::nullopt, false, "", std::nullopt,
       "the host asks \"Czy zapisać?\" and nothing answers it: give --yes or --no"},
      {"no answer off a terminal, the user's script", "", std::nullopt, false, "", std::nullopt,
       "the host asks \"Czy zapisać?\" and the script does not answer it (answer yes|no, or give --yes or --no)", true},
      {"the person answers on a terminal", "", std::nullopt, true, "tak\n", true, "Czy zapisać? [t/n] "},
      {"a wrong reply is asked again", "", std::nullopt, true, "moze\nn\n", false, "Czy zapisać? [t/n] Czy zapisać? [t/n] "},
      {"the end of input is no", "", std::nullopt, true, "", false, "Czy zapisać? [t/n] \n"},
      {"a standing answer is not asked", "always answer yes\n", std::nullopt, true, "n\n", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::HostScope scope;
    Terminal t;
    t.in.str(c.typed);
    TerminalSettings settings;
    settings.answer = c.flag;
    settings.interactive = c.interactive;
    settings.userScript = c.userScript;
    TerminalUiDriver user(c.script, settings, t.out, t.err, t.in);
    if (!c.answer) {
      try {
        user.question("Czy zapisać?");
        ADD_FAILURE() << "no script error";
      } catch (const host::ScriptError& e) {
        EXPECT_EQ(std::string(e.what()), c.prompt);
      }
      continue;
    }
    EXPECT_EQ(user.question("Czy zapisać?"), *c.answer);
    EXPECT_EQ(t.err.str(), c.prompt);
    EXPECT_EQ(user.transcriptText(), std::string("question \"Czy zapisać?\" -> ") + (*c.answer ? "yes" : "no") + "\n");
    user.finish();
  }
}

TEST(TerminalUiDriver, PrinterChoice) {
  host::HostScope scope;
  const std::string dir = std::filesystem::temp_directory_path().string();
  Terminal t;
  TerminalSettings settings;
  settings.printer = dir + "/flag.pdf";
  TerminalUiDriver user("choose printer \"" + dir + "/script.pdf\"\n", settings, t.out, t.err, t.in);
  EXPECT_EQ(user.choosePrinter("PIT-11 2021"), dir + "/script.pdf");  // the script's step first
  EXPECT_EQ(user.choosePrinter("PIT-11 2021"), dir + "/flag.pdf");    // then the command line's file
  EXPECT_EQ(user.transcriptText(), "printer \"PIT-11 2021\" -> \"" + dir + "/script.pdf\"\nprinter \"PIT-11 2021\" -> \"" + dir +
                                       "/flag.pdf\"\n");

  // A file that cannot be written stops the run before the host writes.
  TerminalUiDriver bad("choose printer \"no-such-dir/x.pdf\"\n", TerminalSettings{}, t.out, t.err, t.in);
  EXPECT_THROW(bad.choosePrinter("PIT-11"), OutputPathError);

  // The person names the file; an empty answer cancels.
  Terminal person;
  person.in.str(dir + "/typed.pdf\n\n");
  TerminalSettings asking;
  asking.interactive = true;
  TerminalUiDriver typed("", asking, person.out, person.err, person.in);
  EXPECT_EQ(typed.choosePrinter("PIT-11"), dir + "/typed.pdf");
  EXPECT_EQ(typed.choosePrinter("PIT-11"), std::nullopt);

  // Off a terminal, with nothing to answer it, it is the script's error.
  TerminalUiDriver silent("", TerminalSettings{}, t.out, t.err, t.in);
  EXPECT_THROW(silent.choosePrinter("PIT-11"), host::ScriptError);
}

TEST(TerminalUiDriver, ProgressBarOnlyOnceARunTakesLong) {
  host::HostScope scope;
  Terminal t;
  TerminalSettings settings;
  settings.progressBars = true;
  TerminalUiDriver user("", settings, t.out, t.err, t.in);
  host::UiEvent event;
  event.text = "Zbieranie";
  event.total = 4;
  event.kind = host::UiEvent::Kind::ProgressShown;
  user.notice(event);
  event.kind = host::UiEvent::Kind::ProgressStep;
  event.current = 1;
  user.notice(event);
  EXPECT_EQ(t.err.str(), "");  // too soon for a bar
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  event.current = 2;
  user.notice(event);
  EXPECT_EQ(t.err.str(), "\rZbieranie [###############...............] 2/4\033[K");
  event.kind = host::UiEvent::Kind::ProgressClosed;
  event.current = 4;
  user.notice(event);
  EXPECT_EQ(t.err.str(), "\rZbieranie [###############...............] 2/4\033[K"
                         "\rZbieranie [##############################] 4/4\033[K\n");
  EXPECT_EQ(user.transcript().size(), 4u);  // the transcript has every step
}

TEST(OutputPath, WhatCanTakeAFile) {
  host::HostScope scope;
  const std::string dir = std::filesystem::temp_directory_path().string();
  struct Case {
    std::string path;
    bool ok;
  };
  const Case cases[] = {
      {dir + "/new.pdf", true}, {"relative.pdf", true}, {"", false}, {dir, false}, {dir + "/no-such-dir/x.pdf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(checkOutputPath(c.path).isOk(), c.ok);
  }
}

}  // namespace
}  // namespace taxslip::app

namespace taxslip::app {
namespace {

// A dialog "Okno" with the buttons "Dalej" and "Koniec"; "Koniec" closes it.
// Answers the presses of "Dalej".
int runDialog() {
  int presses = 0;
  auto okno = std::make_shared<host::OKNOMODALNE>(host::Pair{300, 100}, "Okno");
  okno->create();
  const auto& area = okno->drawingarea;
  auto next = host::make<host::PRZYCISKZIKONA>(area, host::Pair{10, 10}, host::Pair{100, 25}, "Dalej", 9);
  next->activate = host::Value::block([&presses](host::Args&) {
    ++presses;
    return host::Value();
  });
  next->create();
  std::weak_ptr<host::OKNOMODALNE> weak = okno;
  auto end = host::make<host::PRZYCISKZIKONA>(area, host::Pair{120, 10}, host::Pair{100, 25}, "Koniec", 24);
  end->activate = host::Value::block([weak](host::Args&) {
    if (auto o = weak.lock()) o->destroy();
    return host::Value();
  });
  end->create();
  okno->show();
  host::EVENTLOOP(*okno);
  return presses;
}

TEST(TerminalUiDriver, MoreStepsAreAskedWhenTheScriptRunsOut) {
  host::HostScope scope;
  Terminal t;
  TerminalUiDriver user("# the script's own step\nin \"Okno\": press \"Dalej\"\n", TerminalSettings{}, t.out, t.err, t.in);
  int asked = 0;
  user.moreSteps = [&asked](host::UiWindow& window) -> std::string {
    ++asked;
    EXPECT_EQ(window.windowTitle(), "Okno");
    return asked == 1 ? "in \"Okno\": press \"Dalej\"\nin \"Okno\": press \"Koniec\"\n" : "";
  };
  scope.host().setUi(&user);
  EXPECT_EQ(runDialog(), 2);
  EXPECT_EQ(asked, 1) << "asked only once the script's steps had run out";
  user.finish();
  EXPECT_EQ(user.scriptText(),
            "# the script's own step\nin \"Okno\": press \"Dalej\"\nin \"Okno\": press \"Dalej\"\nin \"Okno\": press "
            "\"Koniec\"\n");

  // A step added later that fails names its line in the whole script.
  Terminal t2;
  TerminalUiDriver wrong("in \"Okno\": press \"Dalej\"\n", TerminalSettings{}, t2.out, t2.err, t2.in);
  wrong.moreSteps = [](host::UiWindow&) { return std::string("# added\nin \"Okno\": press \"Zapisz\"\n"); };
  scope.host().setUi(&wrong);
  try {
    runDialog();
    ADD_FAILURE() << "the missing button was pressed";
  } catch (const host::ScriptError& e) {
    EXPECT_EQ(e.line(), 3);
    EXPECT_EQ(wrong.scriptText().substr(wrong.scriptText().rfind("in ")), "in \"Okno\": press \"Zapisz\"\n");
  }
  scope.host().setUi(nullptr);
}

}  // namespace
}  // namespace taxslip::app

namespace taxslip::app {
namespace {

// What a terminal would act on is shown, not done: names with escape
// sequences, control characters and broken UTF-8 from a table.
TEST(Printable, EscapesWhatATerminalWouldActOn) {
  struct Case {
    std::string text;
    std::string shown;
  };
  const Case cases[] = {
      {"Żak Michał", "Żak Michał"},
      {"\x1b[31mRed\x1b[0m", "\\x1B[31mRed\\x1B[0m"},
      {"\x1b]0;title\x07", "\\x1B]0;title\\x07"},
      {"a\r\nb\nc\rd\te", "a\\nb\\nc\\x0Dd\\x09e"},
      {"del\x7f", "del\\x7F"},
      {"c1 \xc2\x9b" "2J", "c1 \\xC2\\x9B2J"},
      {"bad \xff utf \xc5", "bad \\xFF utf \\xC5"},
      {"overlong \xc0\xaf", "overlong \\xC0\\xAF"},
      // Bidirectional overrides and isolates would show a name reordered;
      // other characters of their block stay.
      {"Lis \u202EanyzrataK\u202C", "Lis \\u202EanyzrataK\\u202C"},
      {"\u202A\u202B\u202D \u2066\u2067\u2068\u2069", "\\u202A\\u202B\\u202D \\u2066\\u2067\\u2068\\u2069"},
      {"\u2010 \u202F \u2065 \u206A \u20AC", "\u2010 \u202F \u2065 \u206A \u20AC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(printable(c.text), c.shown);
  }
}

// A message keeps its line breaks (the host's CR LF among them) and escapes
// the rest line by line.
TEST(Printable, AMessageKeepsItsLineBreaks) {
  EXPECT_EQ(printableLines("Lis \x1b[2J\r\nKatarzyna\nx\ry\n"), "Lis \\x1B[2J\nKatarzyna\nx\\x0Dy\n");
  EXPECT_EQ(printableLines(""), "");
}

}  // namespace
}  // namespace taxslip::app
