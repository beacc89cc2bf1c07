// File: app/terminal_driver.h
//
// `TerminalUiDriver`, the user of the command: the script's steps (a script
// file, or the steps a verb made) played as ScriptedUiDriver plays them, with
// the person at the terminal standing in where the script says nothing.
//
// - Messages are echoed as they come, as a person reads them: failures on
//   stderr, information on stdout (not echoed with `echoInformation` false,
//   when the transcript is printed instead). A failure that no `see failure`
//   step expected is counted (`unexpectedFailures`).
// - A question takes the script's `answer` step, else its standing answer
//   (`always answer`, or --yes/--no, which stand from the script's start); with
//   neither it is asked on the terminal when stdin is interactive, and is a
//   script error otherwise.
// - A printer or output-file choice takes the script's step, else the file
//   given on the command line, else the person's answer on an interactive
//   terminal, else it is a script error (a file choice is cancelled instead
//   with `cancelFileChoice`, for a trial that writes nothing). Every chosen file is checked
//   (output_path.h) before it is handed to the host.
// - Progress windows become a progress bar on stderr when stderr is a
//   terminal and the window stays open long enough to be worth one.
#pragma once

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "host/ui/scripted_driver.h"

namespace taxslip::app {

struct TerminalSettings {
  std::optional<bool> answer;   // the standing answer from --yes / --no
  std::string printer;          // --printer, "" when not given
  std::string output;           // --output, "" when not given
  bool echoInformation = true;  // echo information messages on stdout
  bool cancelFileChoice = false;  // a file choice the script leaves open is cancelled
  bool interactive = false;     // stdin is a terminal: ask the person
  bool userScript = false;      // the steps are a script file the user wrote (run), not a verb's
  bool progressBars = false;    // stderr is a terminal: draw progress bars
  // Where no bar is drawn: the word of the lines that tell how far a run of
  // many forms is ("Printed" for "Printed 200 of 2,000 forms"), taken from
  // the progress windows' steps; "" for none.
  std::string progressWord;
  // How often those lines come at the most, and from how many forms on.
  std::chrono::milliseconds progressLineInterval{3000};
  int progressLinesFrom = 50;
};

// The settings of the process's terminal: isatty on stdin and stderr.
TerminalSettings terminalSettings();

class TerminalUiDriver : public host::ScriptedUiDriver {
 public:
  // `script` is parsed at once (a malformed line is a ScriptError).
  TerminalUiDriver(std::string_view script, TerminalSettings settings, std::ostream& out, std::ostream& err,
                   std::istream& in);
  ~TerminalUiDriver() override;

  void message(host::MessageKind kind, std::string_view text) override;
  bool question(std::string_view text) override;
  std::optional<std::string> choosePrinter(std::string_view proposedName) override;
  std::optional<std::string> chooseOutputFile(std::string_view proposedName) override;
  void notice(const host::UiEvent& event) override;
  // When the steps have run out, asks `moreSteps` (if set) for the steps of
  // the window that wants the user's next action, then plays on.
  bool act(host::UiWindow& innermost) override;

  // Steps that depend on what a window shows (the rows of a chooser): asked
  // with the innermost window whenever the steps have run out; answers more
  // script text, or "" when the user has nothing more to do there.
  std::function<std::string(host::UiWindow&)> moreSteps;

  // Form `current` of `total` of a run is done (`word`: "Filled"): where no
  // bar is drawn (stderr no terminal), a line such as "Filled 200 of 2,000
  // forms" goes to stderr once the interval has passed since the run's
  // first form or the last line, for a run of progressLinesFrom forms or more.
  void formDone(std::string_view word, long current, long total);

  // Appends `more` to the steps to play (a malformed line is a ScriptError).
  void addSteps(const std::string& more);

  // The whole script played so far: the script given, then every part added
  // by `moreSteps`, so that a step's line number names its line here.
  const std::string& scriptText() const { return scriptText_; }

  // Failure messages that no `see failure` step expected.
  int unexpectedFailures() const { return unexpectedFailures_; }
  // All failure messages shown.
  int failures() const { return failures_; }
  // Failure messages shown since the user's first action (not those of
  // opening the form).
  int failuresDuringSteps() const { return failures_ - failuresBeforeSteps_; }

 private:
  // The person's answer at the terminal: yes, no, or (end of input) no.
  bool askPerson(std::string_view question);
  // A file named by the person; nothing when the answer is empty or input ended.
  std::optional<std::string> askFile(std::string_view what, std::string_view proposedName);
  // Records a choice made outside the script and checks the file.
  std::optional<std::string> chosenOutside(host::UiEvent::Kind kind, std::string_view proposedName,
                                           std::optional<std::string> chosen);
  void drawProgress(const host::UiEvent& event, bool closing);
  void clearProgress();

  TerminalSettings settings_;
  std::string scriptText_;
  std::ostream& out_;
  std::ostream& err_;
  std::istream& in_;
  int unexpectedFailures_ = 0;
  int failures_ = 0;
  bool acted_ = false;
  int failuresBeforeSteps_ = 0;
  // The progress window on show: when it opened, when the bar was drawn last.
  std::chrono::steady_clock::time_point progressOpened_;
  std::chrono::steady_clock::time_point progressDrawn_;
  bool progressOnScreen_ = false;
  // The lines of formDone: since when the interval counts.
  std::chrono::steady_clock::time_point lineSince_;
};

}  // namespace taxslip::app
