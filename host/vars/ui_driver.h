// File: host/vars/ui_driver.h
//
// `UiDriver`, the person at the screen: everything a user does reaches the
// host through it, and everything the host shows a user goes to it.
//
// Two ways in:
// - pushed: the modal boxes of the host (messages, questions, the printer and
//   file choices) call the driver and wait for its answer;
// - pulled: the host's own loop over the form window and every modal loop ask
//   the driver for the user's next action in the innermost open window
//   (`act`). host/ui builds the windows, the loops and the scripted driver on
//   this interface; the windows report what they show through `notice`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class UiWindow;  // an open window the user can act in (host/ui/window.h)

enum class MessageKind { Failure, Information };

// One control of a window as the user sees it, for transcripts.
struct UiFieldState {
  std::string kind;   // "label", "combo", "check", "partner", "payer", "button", "list", ...
  std::string name;   // its caption, or the label beside it; "" when it has neither
  std::string value;  // what it shows ("yes"/"no" for check-like fields, the item text, ...)
  bool enabled = true;
};

// Something the user was shown or did: what a driver sees besides the modal
// boxes, and what a transcript records.
struct UiEvent {
  enum class Kind {
    Message,        // `text`, `messageKind`
    Question,       // `text`, `answer`
    PrinterChoice,  // `text` = proposed name; `chosen` the file or nothing
    FileChoice,     // `text` = proposed name; `chosen` the file or nothing
    WindowShown,    // `window` = title; `fields`
    WindowClosed,   // `window` = title; `fields` as they were left
    MenuShown,      // `items`
    MenuChosen,     // `text` = item; `current` = its 1-based number
    MenuDismissed,
    ProgressShown,  // `text`, `total`
    ProgressStep,   // `text`, `current`, `total`
    ProgressClosed, // `text`, `current`, `total`
    WaitShown,      // `text`
    WaitClosed,     // `text`
    Action,         // a step the user took: `window`, `text` = the step
  };
  Kind kind = Kind::Action;
  std::string window;
  std::string text;
  MessageKind messageKind = MessageKind::Information;
  bool answer = false;
  std::optional<std::string> chosen;
  std::vector<std::string> items;
  std::vector<UiFieldState> fields;
  int current = 0;
  int total = 0;
  int line = 0;  // the script line that met the event, 0 when none
};

class UiDriver {
 public:
  virtual ~UiDriver();
  // A modal message (`NIEPOWODZENIE`, `POWIADOMIENIE`) that the user closes.
  virtual void message(MessageKind kind, std::string_view text) = 0;
  // A modal yes/no question (`PYTANIE`); true for yes.
  virtual bool question(std::string_view text) = 0;
  // The printer choice (`WYBORDRUKARKI`): in this host a printer is a PDF file,
  // so the answer is the path of the file to print into, or nothing when the
  // user cancelled. `proposedName` is the print job's proposed name.
  virtual std::optional<std::string> choosePrinter(std::string_view proposedName) = 0;
  // A file to write a document into (the e-declaration's XML), offered with
  // `proposedName`; nothing when the user cancelled.
  virtual std::optional<std::string> chooseOutputFile(std::string_view proposedName) = 0;

  // The user's next action in `innermost`, the innermost open window (a
  // modal dialog, a pop-up menu or the form window): the driver performs it
  // through the window's controls and answers true, or answers false when the
  // user has nothing more to do (a script has ended). A modal loop that hears
  // false while its window is open fails (host/ui/ui_error.h). A driver that
  // only answers modal boxes keeps this default.
  virtual bool act(UiWindow& innermost) {
    (void)innermost;
    return false;
  }
  // What the windows show: dialogs shown and closed, menus, progress and wait
  // windows. The default ignores them.
  virtual void notice(const UiEvent& event) { (void)event; }
};

// A driver that records what it is shown and answers every question with a
// fixed answer: the default of a fresh host and of the foundation's tests.
// It takes no action in a window, so a modal loop under it fails at once.
class RecordingUiDriver : public UiDriver {
 public:
  struct Message {
    MessageKind kind;
    std::string text;
  };
  void message(MessageKind kind, std::string_view text) override;
  bool question(std::string_view text) override;
  std::optional<std::string> choosePrinter(std::string_view proposedName) override;
  std::optional<std::string> chooseOutputFile(std::string_view proposedName) override;

  bool answer = true;
  // What the printer and file choices answer (nothing: cancelled).
  std::optional<std::string> printerFile;
  std::optional<std::string> outputFile;
  std::vector<Message> messages;
  std::vector<std::string> questions;
};

}  // namespace host
