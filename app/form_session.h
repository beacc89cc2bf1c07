// File: app/form_session.h
//
// The one way every verb plays the host on a form: open the office, set up
// the host application, open the employee's form through the library's entry
// `URUCHOMPIT11`, play the user's steps in the host's loop (`HostLoop`), let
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
// the office, the employee, a table or an output path cannot be used;
// kExitScript when the steps cannot be played; kExitFailed when the form did
// not open or the library told of a failure no `see failure` step expected;
// else what `whileOpen` answers (kExitOk without one).
#pragma once

#include <functional>
#include <string>

#include "app/app_options.h"
#include "app/employee.h"

namespace taxslip::app {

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
};

int playOnForm(const AppOptions& options, const FormPlay& play);

}  // namespace taxslip::app
