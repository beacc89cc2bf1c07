// File: host/ui/event_loop.h
//
// The loops that pull the user's actions from the driver.
// - `EVENTLOOP`(window): the modal loop of a dialog. Until the window is
//   closed it asks the driver for the next action of the innermost open
//   window (the dialog itself, or a menu or a further dialog that an action
//   opened) and lets the driver perform it; actions may run further loops.
// - `HostLoop::run()`: the host's own loop over the open (modeless) form
//   window, between the library's calls: the same pull, until the driver has
//   no more actions or no window is open any more.
// When the driver has no action while a modal window (or a pop-up menu) is
// open, the loop throws `ScriptError` (ui_error.h).
#pragma once

#include "host/runtime/value.h"
#include "host/ui/window.h"

namespace host {

// Runs the modal loop of `window` (an object that is a window). Answers at
// once when it is not open (never created, or destroyed already); a value
// that is not a window is a runtime error.
void EVENTLOOP(const Value& window);
void EVENTLOOP(UiWindow& window);

class HostLoop {
 public:
  enum class End { DriverFinished, WindowsClosed };
  // Pulls actions while a window is open. Ends when the driver has no more
  // actions (an error if a dialog or menu is then still open) or when the last
  // window closed.
  static End run();
};

}  // namespace host
