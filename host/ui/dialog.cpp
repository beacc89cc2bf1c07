// File: host/ui/dialog.cpp
//
// The modal dialog: open, shown, destroyed.
#include "host/ui/dialog.h"

namespace host {

// A dialog goes from open through shown to destroyed, and destroyed is final: later create, show
// and destroy calls do nothing. The host's ui is told of each showing, and of the closing only if
// the dialog was shown.
TAXSLIP_DEFINE_CLASS(OKNOMODALNE, "OKNOMODALNE", objectClass())

OKNOMODALNE::OKNOMODALNE(Pair size, std::string title)
    : size(size), title(std::move(title)), drawingarea(std::make_shared<DrawingArea>(this, size)) {}

OKNOMODALNE::~OKNOMODALNE() {
  // The area is shared and may outlive the dialog; without this its controls would still reach the
  // dead window.
  drawingarea->setOwner(nullptr);
  drawingarea->releaseChildren();
}

void OKNOMODALNE::create() {
  if (destroyed_) return;
  openWindow();
}

void OKNOMODALNE::show() {
  if (destroyed_) return;
  create();
  shown_ = true;
  UiEvent event;
  event.kind = UiEvent::Kind::WindowShown;
  event.window = title;
  event.fields = fieldStates();
  UiState::current().host().ui().notice(event);
}

void OKNOMODALNE::destroy() {
  if (destroyed_) return;
  // Set before the notice, so a destroy call made during it returns at once.
  destroyed_ = true;
  if (shown_) {
    UiEvent event;
    event.kind = UiEvent::Kind::WindowClosed;
    event.window = title;
    // Field states must be read before the children are released below.
    event.fields = fieldStates();
    UiState::current().host().ui().notice(event);
  }
  closeWindow();
  drawingarea->releaseChildren();
}

std::vector<std::shared_ptr<Control>> OKNOMODALNE::windowControls() const { return drawingarea->children(); }

}  // namespace host
