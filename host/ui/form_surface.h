// File: host/ui/form_surface.h
//
// `FormSurface`: what the user can do in the form window, for the form
// library (host/form) to implement on its form window. The window opens
// itself with `openWindow()` when it is shown and closes with
// `closeWindow()` when destroyed; while open it is the bottom of the open
// windows and the host's loop (`HostLoop`) pulls the user's actions in it.
//
// The user's script reaches it with `in form: ...` steps. The host's form
// buttons, the tab pages (`ZFormularz`), the employee switch
// (`PrzeczytajForm`) and the save (`ZakonczIZapiszForm`) are reached through
// the host variables by the driver itself; the page fields and closing the
// window (`userClose`) go through this interface. A form window may tell the
// driver what it shows (UiEvent WindowShown/WindowClosed with its boxes as
// fields) for the transcript; the driver needs nothing of it to act.
#pragma once

#include <string_view>

#include "host/runtime/status.h"
#include "host/ui/window.h"

namespace host {

class FormSurface : public UiWindow {
 public:
  WindowKind windowKind() const final { return WindowKind::Form; }

  // The user types `text` into field `field` of page `page` (both 1-based),
  // so that the page's change handling runs. A page or field that is not
  // there, one the user cannot edit, or a text the field does not take (a
  // control character, too long, not an amount) answers a Status naming it.
  virtual Status editField(int page, int field, std::string_view text) = 0;
  // The same for box `box` of the box map (`FMapa`); `cell` is the cell of a
  // box of several cells, 0 for a box of one. No map, or a box the map does
  // not bind, answers a Status.
  virtual Status editBox(int box, int cell, std::string_view text) = 0;
  // The same for field `field` of the ORD-ZU attachment page; a Status when no
  // attachment page is open.
  virtual Status editOrdZu(int field, std::string_view text) = 0;
  // (UiWindow) `userClose`: the user closes the window; its close action runs.
};

}  // namespace host
