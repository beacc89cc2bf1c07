// File: host/ui/script.h
//
// The user's script language (docs/script.md): one step per line, parsed
// into `Step`s. `parseScript` checks the whole text before anything runs; a
// malformed line is a `ScriptError` with its line number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/control.h"

namespace host {

// Which window a step acts in.
struct WindowRef {
  enum class Kind { Titled, Form, Menu };
  Kind kind = Kind::Titled;
  std::string title;  // for Titled
};

// A control of a window: by kind and name or order, and for lists a cell.
struct ControlRef {
  std::optional<ControlKind> kind;  // nothing: any kind but a label
  std::optional<std::string> name;  // its caption or the label beside it
  int order = 0;                    // 1-based among the window's controls of `kind`
  int row = 0, column = 0;          // a list cell (0: none)
};

// A value a step gives: a text, yes/no, or a number (item / record / plain).
struct StepValue {
  enum class Kind { Text, Yes, No, Item, Record, Number };
  Kind kind = Kind::Text;
  std::string text;
  double number = 0;
};

struct Step {
  enum class Verb {
    // in a window
    Press, Tick, Untick, Set, Close, Choose, Dismiss,
    EditField, EditBox, EditOrdZu, SelectTab, SwitchEmployee, Save,
    // the host's modal boxes
    SeeFailure, SeeInformation, Answer, AlwaysAnswer,
    ChoosePrinter, CancelPrinter, ChooseFile, CancelFile,
  };
  int line = 0;
  std::string source;  // the line as written, trimmed
  Verb verb = Verb::Press;
  std::optional<WindowRef> window;  // for steps in a window
  ControlRef control;               // Press, Tick, Untick, Set
  StepValue value;                  // Set, Choose, Edit*, SwitchEmployee, ...
  int page = 0, field = 0, box = 0, cell = 0, tab = 0;
  std::optional<std::string> text;  // See*, Answer: the text to match (none: any)
  bool yes = false;                 // Answer, AlwaysAnswer
  std::string path;                 // ChoosePrinter, ChooseFile
};

// Parses a whole script; blank lines and lines starting with '#' are skipped.
std::vector<Step> parseScript(std::string_view text);

// A text as the script writes it: in double quotes, with \" \\ \n \r \t.
std::string quoted(std::string_view text);

}  // namespace host
