// File: host/ui/event_loop.cpp
//
// The modal loop and the host's loop: both pull the user's next action in the
// innermost open window from the driver.
#include "host/ui/event_loop.h"

#include "host/runtime/error.h"
#include "host/ui/ui_error.h"

namespace host {

namespace {

const char* kindWord(WindowKind kind) {
  switch (kind) {
    case WindowKind::Dialog: return "window";
    case WindowKind::Menu: return "pop-up menu";
    case WindowKind::Form: return "form window";
  }
  return "window";
}

std::string windowName(const UiWindow& window) {
  if (window.windowKind() == WindowKind::Menu) return "the pop-up menu";
  return std::string(kindWord(window.windowKind())) + " \"" + window.windowTitle() + "\"";
}

// One pull: the driver acts in the innermost window or has nothing more.
bool pull(UiState& ui) {
  UiWindow* inner = ui.innermost();
  return inner && ui.host().ui().act(*inner);
}

}  // namespace

void EVENTLOOP(UiWindow& window) {
  auto& ui = UiState::current();
  while (ui.isOpen(&window)) {
    if (!pull(ui)) {
      throw ScriptError(0, "the user's script ended while " + windowName(*ui.innermost()) + " is open");
    }
  }
}

void EVENTLOOP(const Value& window) {
  const ObjectRef object = window.isObject() ? window.object() : nullptr;
  auto* target = dynamic_cast<UiWindow*>(object.get());
  if (!target) throw RuntimeError("EVENTLOOP needs a window");
  EVENTLOOP(*target);  // `object` keeps the window alive while its loop runs
}

HostLoop::End HostLoop::run() {
  auto& ui = UiState::current();
  while (ui.innermost()) {
    if (pull(ui)) continue;
    for (UiWindow* open : ui.openWindows()) {
      if (open->windowKind() != WindowKind::Form) {
        throw ScriptError(0, "the user's script ended while " + windowName(*open) + " is open");
      }
    }
    return End::DriverFinished;
  }
  return End::WindowsClosed;
}

}  // namespace host
