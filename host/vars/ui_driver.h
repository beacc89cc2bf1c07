// File: host/vars/ui_driver.h
//
// `UiDriver`, the person at the screen: everything a user does reaches the
// host through it, and everything the host shows a user goes to it. The host's
// loops pull the user's next action from it (host/ui builds the windows and
// the scripted and terminal drivers on this interface); the modal messages of
// the utility library come here directly.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class MessageKind { Failure, Information };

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
};

// A driver that records what it is shown and answers every question with a
// fixed answer: the default of a fresh host and of the foundation's tests.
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
