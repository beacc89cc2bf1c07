// File: app/terminal_driver.cpp
//
// The command's user: the script first, then the command line's answers,
// then the person at the terminal.
#include "app/terminal_driver.h"

#include <unistd.h>

#include <algorithm>
#include <istream>
#include <ostream>

#include "app/output_path.h"
#include "app/terminal_text.h"
#include "host/runtime/text.h"
#include "host/ui/ui_error.h"

namespace taxslip::app {

namespace {

using host::Step;
using Verb = host::Step::Verb;

// The script's steps, with the command line's standing answer before them:
// the script's own `always answer` steps take over from it where they stand.
std::vector<Step> stepsWithStandingAnswer(std::string_view script, std::optional<bool> answer) {
  std::vector<Step> steps = host::parseScript(script);
  if (answer) {
    Step standing;
    standing.verb = Verb::AlwaysAnswer;
    standing.yes = *answer;
    standing.source = *answer ? "always answer yes" : "always answer no";
    steps.insert(steps.begin(), standing);
  }
  return steps;
}

bool nextStepIs(const Step* step, Verb a, Verb b) { return step && (step->verb == a || step->verb == b); }

// How long a progress window must stay open before a bar is drawn, and how
// often the bar is redrawn after that.
constexpr auto kProgressDelay = std::chrono::milliseconds(300);
constexpr auto kProgressRedraw = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;

}  // namespace

TerminalSettings terminalSettings() {
  TerminalSettings settings;
  // The two streams are tested apart: questions need a person on stdin, while bars are drawn on
  // stderr, so redirecting stdout changes neither.
  settings.interactive = ::isatty(STDIN_FILENO) == 1;
  settings.progressBars = ::isatty(STDERR_FILENO) == 1;
  return settings;
}

// The base class is initialised before the members, so settings.answer is read before settings is
// moved into settings_.
TerminalUiDriver::TerminalUiDriver(std::string_view script, TerminalSettings settings, std::ostream& out,
                                   std::ostream& err, std::istream& in)
    : ScriptedUiDriver(stepsWithStandingAnswer(script, settings.answer)),
      settings_(std::move(settings)),
      scriptText_(script),
      out_(out),
      err_(err),
      in_(in) {}

// Erases a bar still on screen when the session ends early, for example by an exception, so that
// the next message starts on a clean line.
TerminalUiDriver::~TerminalUiDriver() { clearProgress(); }

void TerminalUiDriver::message(host::MessageKind kind, std::string_view text) {
  const bool failure = kind == host::MessageKind::Failure;
  // Looked up before the base class handles the message, because that may move the script past its
  // `see` step.
  const bool expected = nextStepIs(peek(), Verb::SeeFailure, Verb::SeeInformation);
  clearProgress();
  if (failure) {
    err_ << printableLines(text) << "\n" << std::flush;
  } else if (settings_.echoInformation) {
    out_ << printableLines(text) << "\n" << std::flush;
  }
  ScriptedUiDriver::message(kind, text);  // a `see` step that does not match fails here
  if (failure) {
    ++failures_;
    if (!expected) ++unexpectedFailures_;
  }
}

bool TerminalUiDriver::question(std::string_view text) {
  const Step* step = peek();
  // An explicit answer step goes straight to the base class, outside the try, so an error from it
  // is not taken for a missing answer.
  if (step && step->verb == Verb::Answer) return ScriptedUiDriver::question(text);
  // A standing answer (the script's, or --yes/--no) answers; without one the
  // person at the terminal does. Without a terminal the run stops, saying
  // what would have answered: a verb's steps are none the user wrote.
  try {
    return ScriptedUiDriver::question(text);
  } catch (const host::ScriptError& e) {
    if (settings_.userScript && !settings_.interactive)
      throw host::ScriptError(e.line(), "the host asks " + host::quoted(text) +
                                            " and the script does not answer it (answer yes|no, or give --yes or --no)");
    if (!settings_.interactive)
      throw host::ScriptError(0, "the host asks " + host::quoted(text) + " and nothing answers it: give --yes or --no");
  }
  // The base class gave no answer here, so the person's reply is reported to it as an event by
  // hand.
  host::UiEvent event;
  event.kind = host::UiEvent::Kind::Question;
  event.text = std::string(text);
  event.answer = askPerson(text);
  ScriptedUiDriver::notice(event);
  return event.answer;
}

// The first source that has an answer wins: the script's next step, the printer setting, the
// person at the terminal. A chosen path is checked before the library gets it, and a bad one
// leaves through OutputPathError.
std::optional<std::string> TerminalUiDriver::choosePrinter(std::string_view proposedName) {
  if (nextStepIs(peek(), Verb::ChoosePrinter, Verb::CancelPrinter)) {
    auto chosen = ScriptedUiDriver::choosePrinter(proposedName);
    if (chosen) requireOutputPath(*chosen);
    return chosen;
  }
  if (!settings_.printer.empty()) return chosenOutside(host::UiEvent::Kind::PrinterChoice, proposedName, settings_.printer);
  if (settings_.interactive) {
    return chosenOutside(host::UiEvent::Kind::PrinterChoice, proposedName, askFile("Print into which PDF file", proposedName));
  }
  return ScriptedUiDriver::choosePrinter(proposedName);  // the script has no answer: a script error
}

std::optional<std::string> TerminalUiDriver::chooseOutputFile(std::string_view proposedName) {
  if (nextStepIs(peek(), Verb::ChooseFile, Verb::CancelFile)) {
    auto chosen = ScriptedUiDriver::chooseOutputFile(proposedName);
    if (chosen) requireOutputPath(*chosen);
    return chosen;
  }
  // Stands before the output setting, so a trial cancels the choice even when an output path was
  // given.
  if (settings_.cancelFileChoice) return chosenOutside(host::UiEvent::Kind::FileChoice, proposedName, std::nullopt);
  if (!settings_.output.empty()) return chosenOutside(host::UiEvent::Kind::FileChoice, proposedName, settings_.output);
  if (settings_.interactive) {
    return chosenOutside(host::UiEvent::Kind::FileChoice, proposedName, askFile("Write into which file", proposedName));
  }
  return ScriptedUiDriver::chooseOutputFile(proposedName);
}

// Completes a choice made outside the script: checks the path, then reports the choice to the base
// class. An empty optional means cancelled; it is reported too, but there is no path to check.
std::optional<std::string> TerminalUiDriver::chosenOutside(host::UiEvent::Kind kind, std::string_view proposedName,
                                                           std::optional<std::string> chosen) {
  if (chosen) requireOutputPath(*chosen);
  host::UiEvent event;
  event.kind = kind;
  event.text = std::string(proposedName);
  event.chosen = chosen;
  ScriptedUiDriver::notice(event);
  return chosen;
}

// Repeats the question until the reply is recognised, ignoring case and surrounding blanks. End of
// input counts as no; without that a closed stdin would loop forever.
bool TerminalUiDriver::askPerson(std::string_view question) {
  clearProgress();
  for (;;) {
    err_ << printableLines(question) << " [t/n] " << std::flush;
    std::string line;
    if (!std::getline(in_, line)) {
      err_ << "\n";
      return false;
    }
    const std::string answer = host::upperCase(host::trim(line));
    if (answer == "T" || answer == "TAK" || answer == "Y" || answer == "YES") return true;
    if (answer == "N" || answer == "NIE" || answer == "NO") return false;
  }
}

// The proposed name is only shown, not taken as a default: a blank line or end of input cancels
// the choice.
std::optional<std::string> TerminalUiDriver::askFile(std::string_view what, std::string_view proposedName) {
  clearProgress();
  err_ << what << " (proposed: " << printable(proposedName) << "; empty cancels)? " << std::flush;
  std::string line;
  if (!std::getline(in_, line)) {
    err_ << "\n";
    return std::nullopt;
  }
  line = host::trim(line);
  if (line.empty()) return std::nullopt;
  return line;
}

bool TerminalUiDriver::act(host::UiWindow& innermost) {
  // Remembers how many failures had been told before the first step is played, so that they can be
  // told apart from those the steps cause.
  if (!acted_) {
    acted_ = true;
    failuresBeforeSteps_ = failures_;
  }
  // Asked before the base class acts, so that it finds the new steps instead of the end of the
  // script.
  if (moreSteps && atEnd()) addSteps(moreSteps(innermost));
  return ScriptedUiDriver::act(innermost);
}

void TerminalUiDriver::addSteps(const std::string& more) {
  if (more.empty()) return;
  // Blank lines first, so that the new steps' line numbers go on from the
  // script's.
  if (!scriptText_.empty() && scriptText_.back() != '\n') scriptText_ += '\n';
  const std::string part =
      std::string(static_cast<size_t>(std::count(scriptText_.begin(), scriptText_.end(), '\n')), '\n') + more;
  scriptText_ += more;  // first, so that an error in `more` can quote its line
  append(part);
}

namespace {
// 2000 as "2,000".
std::string withThousands(long n) {
  std::string digits = std::to_string(n < 0 ? -n : n), out;
  // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one with six
  // left and one with three left, giving "1,234,567".
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}
}  // namespace

void TerminalUiDriver::formDone(std::string_view word, long current, long total) {
  if (settings_.progressBars || total < settings_.progressLinesFrom) return;
  const auto now = std::chrono::steady_clock::now();
  // The first form starts the clock, so the first line comes no sooner than one interval later and
  // a quick run prints none. The last form prints no line either.
  if (current <= 1) lineSince_ = now;
  if (now - lineSince_ < settings_.progressLineInterval || current >= total) return;
  lineSince_ = now;
  err_ << word << " " << withThousands(current) << " of " << withThousands(total) << " forms\n" << std::flush;
}

void TerminalUiDriver::notice(const host::UiEvent& event) {
  using Kind = host::UiEvent::Kind;
  if (!settings_.progressBars && !settings_.progressWord.empty() && event.kind == Kind::ProgressStep)
    formDone(settings_.progressWord, event.current, event.total);
  if (settings_.progressBars) {
    const auto now = std::chrono::steady_clock::now();
    switch (event.kind) {
      case Kind::ProgressShown:
        clearProgress();
        progressOpened_ = now;
        break;
      case Kind::ProgressStep:
        // A window that closes within 300 ms shows no bar, which avoids flicker; after that, steps
        // arriving less than 100 ms after the last drawing are skipped.
        if (now - progressOpened_ >= kProgressDelay && now - progressDrawn_ >= kProgressRedraw) drawProgress(event, false);
        break;
      case Kind::ProgressClosed:
        if (progressOnScreen_) drawProgress(event, true);
        break;
      default:
        break;
    }
  }
  ScriptedUiDriver::notice(event);
}

void TerminalUiDriver::drawProgress(const host::UiEvent& event, bool closing) {
  // A total of zero would divide by zero below, and a count beyond the total would make the number
  // of dots negative. For 50 of 200, filled is 50 * 30 / 200 = 7, so 7 marks and 23 dots are
  // drawn.
  const int total = event.total > 0 ? event.total : 1;
  const int done = std::min(event.current, total);
  const int filled = done * kBarWidth / total;
  err_ << "\r" << event.text << " [" << std::string(filled, '#') << std::string(kBarWidth - filled, '.') << "] "
       << event.current << "/" << event.total << "\033[K";
  // Closing ends the line and leaves the bar standing as output; the cleared flag keeps
  // clearProgress from erasing the line after it.
  if (closing) {
    err_ << "\n";
    progressOnScreen_ = false;
  } else {
    progressOnScreen_ = true;
    progressDrawn_ = std::chrono::steady_clock::now();
  }
  err_ << std::flush;
}

// Called before other text is written to the terminal, which would otherwise run on from the bar.
// Without a bar it writes nothing, so redirected output gets no escape codes from here.
void TerminalUiDriver::clearProgress() {
  if (!progressOnScreen_) return;
  err_ << "\r\033[K" << std::flush;
  progressOnScreen_ = false;
}

}  // namespace taxslip::app
