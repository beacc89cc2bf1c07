// File: app/form_session.cpp
//
// Playing the host on a form: the session of every form verb.
#include "app/form_session.h"

#include <iostream>
#include <sstream>

#include "app/chooser_marks.h"
#include "app/exit_codes.h"
#include "app/host_application.h"
#include "app/office_session.h"
#include "app/output_path.h"
#include "app/terminal_driver.h"
#include "app/terminal_text.h"
#include "host/exports/exports.h"
#include "host/form/window_entry.h"
#include "host/log/diagnostics.h"
#include "host/print/printer.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/templates/drawn_text.h"
#include "host/ui/event_loop.h"
#include "host/ui/script.h"
#include "host/ui/ui_error.h"

namespace taxslip::app {

namespace {

// Line n of `text`, trimmed, as a message may quote it: a line longer than
// 80 characters (a long value a verb typed) is cut with "...", and what a
// terminal would act on is written as an escape (`printable`), so that
// nothing reaches the terminal raw; "" past the end.
std::string lineOf(const std::string& text, int n) {
  constexpr size_t kLongest = 80;
  std::istringstream lines(text);
  std::string line;
  for (int i = 1; std::getline(lines, line); ++i) {
    if (i != n) continue;
    line = host::trim(line);
    if (host::characterCount(line) > kLongest) line = host::substring(line, 1, kLongest) + "...";
    return printable(line);
  }
  return "";
}

// A script error as the user reads it: "FILE:LINE: what" for a script file,
// "STEP: what" for a step a verb made.
std::string describeScriptError(const host::ScriptError& error, const FormPlay& play, const std::string& script) {
  // The error may quote what a window showed, text of the tables among it.
  std::string what = printableLines(error.what());
  if (error.line() > 0) {
    const std::string prefix = "script line " + std::to_string(error.line()) + ": ";
    if (what.rfind(prefix, 0) == 0) what.erase(0, prefix.size());
    if (!play.origin.empty()) return play.origin + ":" + std::to_string(error.line()) + ": " + what;
    return lineOf(script, error.line()) + ": " + what;
  }
  return play.origin.empty() ? what : play.origin + ": " + what;
}

// Raises `status` to `candidate` unless a weightier one is kept: the
// environment, then the script, then the command line, then the library's
// failure.
int rank(int status) {
  switch (status) {
    case kExitEnvironment: return 4;
    case kExitScript: return 3;
    case kExitUsage: return 2;
    case kExitFailed: return 1;
    default: return 0;
  }
}
void keepWorst(int& status, int candidate) {
  if (rank(candidate) > rank(status)) status = candidate;
}

// Ends the host's work on the form and the printer, whatever happened before.
void closeForm(int& status) {
  try {
    if (host::otwarteOknoFormularza()) host::ZAMKNIJFORMULARZJAKJEST();
  } catch (const std::exception& e) {
    std::cerr << "taxslip: closing the form: " << e.what() << "\n";
    keepWorst(status, kExitFailed);
  }
  const host::Status printed = host::print::finishPrinting();
  if (!printed) {
    std::cerr << "taxslip: " << printed.message() << "\n";
    keepWorst(status, kExitEnvironment);
  }
  // Drawn all the same, so the run goes on; the user learns which texts of
  // the tables the pages do not show as stored.
  for (const std::string& text : host::current().service<host::ReplacedTexts>().take())
    std::cerr << "taxslip: notice: " << printable(host::quoted(text))
              << " is not valid UTF-8: drawn with the replacement character U+FFFD for its bad bytes\n";
  // Told, but never in place of what went wrong before: in a read-only
  // office the log cannot be written either.
  const host::Status logged = host::Diagnostyka()->status();
  if (!logged) {
    std::cerr << "taxslip: the diagnostic log could not be written: " << logged.message() << "\n";
    if (status == kExitOk) status = kExitEnvironment;
  }
}

// The user for this run: the terminal's settings and the command line's
// answers and files.
TerminalSettings userSettings(const AppOptions& options, const FormPlay& play) {
  TerminalSettings settings = terminalSettings();
  settings.cancelFileChoice = play.cancelFileChoices;
  settings.answer = options.answer;
  settings.printer = options.printer;
  settings.output = options.output;
  settings.echoInformation = !options.transcript;
  settings.userScript = !play.origin.empty();
  settings.progressWord = play.progressWord;
  return settings;
}

// Opens the form of `employee` and plays the steps; answers the exit status
// of what happened (the form is still to be closed).
int playSteps(host::Host& h, TerminalUiDriver& user, const Employee& employee, const FormPlay& play) {
  try {
    bool opened = false;
    if (play.open) {
      opened = play.open();
    } else {
      host::Args args{h.GOkno, h.MiesiacKsiegowy, static_cast<double>(employee.record)};
      opened = host::exports().call("URUCHOMPIT11", args).isTrue();
    }
    host::HostLoop::run();
    user.finish();
    if (!opened) {
      if (user.failures() == 0) std::cerr << "taxslip: the form did not open\n";
      return kExitFailed;
    }
    return play.whileOpen ? play.whileOpen(employee) : kExitOk;
  } catch (const host::ScriptError& e) {
    std::cerr << "taxslip: " << describeScriptError(e, play, user.scriptText()) << "\n";
    return play.scriptErrorExit;
  } catch (const OutputPathError& e) {
    std::cerr << "taxslip: " << e.what() << "\n";
    return kExitEnvironment;
  } catch (const UnusableChoice& e) {
    std::cerr << "taxslip: " << e.what() << "\n";
    return kExitEnvironment;
  } catch (const host::TableError& e) {
    std::cerr << "taxslip: " << e.what() << "\n";
    return kExitEnvironment;
  } catch (const host::DataFolderError& e) {
    std::cerr << "taxslip: " << e.what() << "\n";
    return kExitEnvironment;
  } catch (const host::RuntimeError& e) {
    std::cerr << "taxslip: the library stopped with a runtime error: " << e.what() << "\n";
    return kExitFailed;
  }
}

}  // namespace

int playOnForm(const AppOptions& options, const FormPlay& play) {
  auto session = OfficeSession::open(options.office);
  if (!session) {
    std::cerr << "taxslip: " << session.status().message() << "\n";
    return kExitEnvironment;
  }
  host::Host& h = session.value()->host();
  setUpHostApplication(h, options);

  const TerminalSettings settings = userSettings(options, play);
  for (const std::string& path : {settings.printer, settings.output}) {
    if (path.empty()) continue;
    const host::Status writable = checkOutputPath(path);
    if (!writable) {
      std::cerr << "taxslip: " << writable.message() << "\n";
      return kExitEnvironment;
    }
  }
  std::unique_ptr<TerminalUiDriver> user;
  try {
    user = std::make_unique<TerminalUiDriver>(play.script, settings, std::cout, std::cerr, std::cin);
  } catch (const host::ScriptError& e) {
    std::cerr << "taxslip: " << describeScriptError(e, play, play.script) << "\n";
    return play.scriptErrorExit;
  }
  user->moreSteps = play.moreSteps;
  Employee employee;
  if (!play.open) {
    const auto found = findEmployee(play.employee);
    if (!found) {
      std::cerr << "taxslip: " << found.status().message() << "\n";
      return kExitEnvironment;
    }
    employee = found.value();
  }
  if (play.beforeOpen) {
    const int ready = play.beforeOpen();
    if (ready == kStopBeforeOpen) return kExitOk;
    if (ready != kExitOk) return ready;
  }
  if (play.editionSteps) {
    try {
      user->addSteps(play.editionSteps());
    } catch (const host::ScriptError& e) {
      std::cerr << "taxslip: " << describeScriptError(e, play, user->scriptText()) << "\n";
      return play.scriptErrorExit;
    }
  }

  h.setUi(user.get());
  int status = playSteps(h, *user, employee, play);
  closeForm(status);
  if (user->unexpectedFailures() > 0) keepWorst(status, kExitFailed);
  if (options.transcript) std::cout << printableLines(user->transcriptText()) << std::flush;
  h.setUi(nullptr);
  return status;
}

}  // namespace taxslip::app
