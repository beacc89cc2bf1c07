// File: app/form_session.h
//
// The one way every verb plays the host on a form: open the office, set up
// the host application, let the verb check what it needs (`beforeOpen`), open
// the employee's form through the library's entry `URUCHOMPIT11` (or as the
// verb opens it: `open`), play the user's steps in the host's loop
// (`HostLoop`; steps that depend on a window's rows come from `moreSteps`), let
// the verb look at the form, then close the form as it stands (saving nothing
// the steps did not save), complete the printer's file and answer the exit
// status.
//
//   FormPlay play;
//   play.employee = "3";
//   play.script = "in form: edit box 29 = \"100.00\"\nin form: save\n";
//   return playOnForm(options, play);
//
// Exit statuses (exit_codes.h), the first that applies: kExitEnvironment when
// the office, the employee, a table, a file of the data folder (a page
// template, an official code list) or an output path cannot be used, or a
// chooser does not list an employee asked for; what `beforeOpen` answers when
// it stops the session;
// `scriptErrorExit` (kExitScript) when the steps cannot be played; kExitFailed when the form did
// not open or the library told of a failure no `see failure` step expected;
// else what `whileOpen` answers (kExitOk without one).
#pragma once

#include <functional>
#include <string>

#include "app/app_options.h"
#include "app/exit_codes.h"
#include "app/employee.h"

namespace host {
class UiWindow;
}

namespace taxslip::app {

// What `beforeOpen` answers to end the session there with kExitOk, the form
// not opened (a verb's --check).
inline constexpr int kStopBeforeOpen = -1;

struct FormPlay {
  // The user's steps after the form opened (docs/script.md).
  std::string script;
  // Where the steps come from, for messages: a script file's name, or "" for
  // the steps a verb made (an error then names the step, not a line).
  std::string origin;
  // The employee to open: a record number or a name (employee.h).
  std::string employee = "1";
  // Runs after the steps were played, when the form had opened (the steps
  // may have closed it since), with the employee the form was opened for,
  // before the form is closed; answers an exit status.
  std::function<int(const Employee&)> whileOpen;
  // Runs in the session before the form opens (the office is open and the
  // host set up, the employee found): answers kExitOk to go on,
  // kStopBeforeOpen to stop with kExitOk, or the exit status to stop with,
  // having told the user why.
  std::function<int()> beforeOpen;
  // Steps that depend on the year's edition (its dialog's captions, whether
  // its button opens a menu): asked once `beforeOpen` has let the session
  // go on, and played after `script`.
  std::function<std::string()> editionSteps;
  // Steps that depend on what a window shows (terminal_driver.h): asked
  // whenever the steps have run out and a window wants the user's action.
  std::function<std::string(host::UiWindow&)> moreSteps;
  // Opens the form instead of the library's entry for `employee` (which is
  // then not looked up; `whileOpen` gets an Employee with record 0): answers
  // whether a form window is open.
  std::function<bool()> open;
  // The exit status of steps that cannot be played: kExitScript, or
  // kExitUsage when the verb made them from the command line's values (a box
  // the form does not have is then a wrong command line).
  int scriptErrorExit = kExitScript;
  // A trial that writes no document: every file choice the steps leave open
  // is cancelled (--output is not used).
  bool cancelFileChoices = false;
  // The word of the lines that tell, where stderr is no terminal, how far the
  // progress windows of a run of many forms are ("Printed"); "" for none.
  std::string progressWord;
};

int playOnForm(const AppOptions& options, const FormPlay& play);

}  // namespace taxslip::app
