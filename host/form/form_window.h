// File: host/form/form_window.h
//
// `OKNOFORMULARZA`, the form window. It is made with (the parent's drawing
// area, the parent, the position, the size {w, h}, nothing, nothing, the
// title); `create` makes it, `ShowOrDestroy` shows it (or, when the host
// cannot show it, destroys it and answers false), `SetTitle` retitles it and
// `destroy` closes it for good. Its `resize` and `close` members are the
// actions the editions install: `close` runs when the user closes the window
// (without one the window is destroyed), `resize` when it is resized.
//
// While shown it is the host's modeless form window (host/ui FormSurface):
// the user's script edits page fields (the pages in `F`), boxes (through the
// box map in `FMapa`, or, for a form without one, the box numbers of the
// pages' field definitions; a box of several cells edited without a cell
// takes its first cell) and the ORD-ZU attachment page (`FOrdZu`) here; an edit sets the
// field's text and runs its page's change action (host/form/page.h). Showing
// the window gives the tab page of each page in `F` its paint action, which
// redraws the page.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/runtime/object.h"
#include "host/ui/form_surface.h"
#include "host/ui/geometry.h"
#include "host/ui/window.h"

namespace host {

// Where box `box` (cell `cell`; 0: a one-field box, or the first cell of a
// box of several) lies by the field definitions of the pages in `F`: the
// page's number and the field's; {0, 0} when no field is that box.
struct BoxField {
  int page = 0;
  int field = 0;
};
BoxField boxFieldByDefinition(int box, int cell);

class OKNOFORMULARZA : public Object, public FormSurface {
  TAXSLIP_CLASS(OKNOFORMULARZA)
 public:
  OKNOFORMULARZA() : OKNOFORMULARZA({}, {}, {}, {}) {}
  OKNOFORMULARZA(Value obszarRodzica, Value rodzic, Pair pozycja, Pair rozmiar, Value a5 = {}, Value a6 = {},
                 std::string tytul = "");
  ~OKNOFORMULARZA() override;

  double icon = 0;   // the window's icon number
  Value resize;      // action run after a resize
  Value close;       // action run when the user closes the window
  std::shared_ptr<DrawingArea> drawingarea;
  Value obszarRodzica;  // the parent's drawing area
  Value rodzic;         // the parent window
  Pair pozycja;
  Pair rozmiar;
  std::string tytul;

  // Makes the window (not yet shown). Again, or after destroy, does nothing.
  void create();
  // Shows the window: true when it is shown. When the host cannot show it
  // (FormState::showAnswer false) the window is destroyed and false answered.
  bool ShowOrDestroy();
  void SetTitle(std::string_view title);
  // Closes the window for good; its controls and actions are dropped. Again
  // does nothing.
  void destroy();
  void Destroy() { destroy(); }

  bool isCreated() const { return created_; }
  bool isShown() const { return shown_; }
  bool isDestroyed() const { return destroyed_; }
  // The window was resized: the `resize` action runs.
  void userResize();

  // UiWindow / FormSurface
  std::string windowTitle() const override { return tytul; }
  void userClose() override;
  void abandon() override;
  Status editField(int page, int field, std::string_view text) override;
  Status editBox(int box, int cell, std::string_view text) override;
  Status editOrdZu(int field, std::string_view text) override;

 private:
  void paintPages();
  bool created_ = false;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace host
