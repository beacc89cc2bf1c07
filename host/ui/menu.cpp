// File: host/ui/menu.cpp
//
// The deferred pop-up menu.
#include "host/ui/menu.h"

#include "host/runtime/error.h"
#include "host/ui/control.h"

namespace host {

// Opens a menu without waiting for the answer, and closes it on the user's choice or dismissal.
TAXSLIP_DEFINE_CLASS(PopupMenu, "PopupMenu", objectClass())

PopupMenu::~PopupMenu() = default;

void PopupMenu::popUp(Value owner, Pair position) {
  this->owner = std::move(owner);
  this->position = position;
  // Popping up an open menu only moves it to the new owner and position; the driver gets no second
  // notice.
  if (isOpenWindow()) return;
  openWindow();
  // Holds the menu while it is open, even if the caller drops it; `self` below does so past the
  // release.
  UiState::current().keep(shared_from_this());
  UiEvent event;
  event.kind = UiEvent::Kind::MenuShown;
  event.window = windowTitle();
  event.items = items_;
  UiState::current().host().ui().notice(event);
}

void PopupMenu::userChoose(size_t n) {
  if (n < 1 || n > items_.size()) throw RuntimeError("no item " + std::to_string(n) + " in the pop-up menu");
  // The menu closes first; the action runs afterwards and may open others.
  const ObjectRef self = shared_from_this();
  closeWindow();
  UiState::current().release(this);
  // Runs from a copy, so the action may replace `itemSelected`.
  const Value action = itemSelected;
  runAction(action, {static_cast<double>(n)});
}

void PopupMenu::userDismiss() {
  const ObjectRef self = shared_from_this();
  closeWindow();
  UiState::current().release(this);
}

}  // namespace host
