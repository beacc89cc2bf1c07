// File: host/ui/ui_error.h
//
// `ScriptError`: the user cannot do what the user's script says (a step names
// a window that is not the innermost one, a control that is not there, the
// script ends while a modal window is open). It is not a runtime error of the
// host's language, so no guarded step swallows it: it leaves every loop and
// callback and reaches the test or the command, which reports it.
#pragma once

#include <stdexcept>
#include <string>

namespace host {

class ScriptError : public std::runtime_error {
 public:
  // `line` is the script line of the step that failed, 0 when there is none
  // (the user had no action at all); the text then starts "script line N: ".
  ScriptError(int line, const std::string& what)
      : std::runtime_error(line > 0 ? "script line " + std::to_string(line) + ": " + what : what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

}  // namespace host
