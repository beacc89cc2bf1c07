// File: host/ui/toolkit.h
//
// Small pieces of the core library and GUI toolkit: RGB colours, DPI scaling
// (`DPISCALE`), the network-version query (`SIEC`), centring a window
// (`SRODEKOKNA`), the desktop and the host's main window (what `GOkno` holds),
// and the keyboard focus.
#pragma once

#include <memory>

#include "host/runtime/object.h"
#include "host/ui/geometry.h"
#include "host/ui/window.h"

namespace host {

// An RGB colour value: the number r + 256 g + 65536 b, each part 0..255
// (outside parts are clamped).
Value RGB(int red, int green, int blue);
struct Rgb {
  int red = 0, green = 0, blue = 0;
};
// The parts of a colour made by RGB; black for anything that is not a number.
Rgb rgbParts(const Value& colour);

// DPI scaling. Headless, the screen has the dialog units' own resolution, so
// `Scale` answers its pair unchanged (positions and sizes alike).
class DPISCALE : public Object {
  TAXSLIP_CLASS(DPISCALE)
 public:
  static Pair Scale(Pair p) { return p; }
};

// The network-version query: `wersjaSieciowa` is the host setting
// `networkVersion` of the current host at the time the object is made.
class SIEC : public Object {
  TAXSLIP_CLASS(SIEC)
 public:
  SIEC();
  bool wersjaSieciowa = false;
};

// The position that centres a window of `size` in `area`: half the spare room
// on each axis, never below 0; {0, 0} when `area` is null.
Pair SRODEKOKNA(const std::shared_ptr<DrawingArea>& area, Pair size);

// The host's main window, the object `GOkno` holds and the default parent of
// the form window: it answers `drawingarea`, the screen's working area.
class MainWindow : public Object {
  TAXSLIP_CLASS(MainWindow)
 public:
  explicit MainWindow(Pair size = {1280, 1024});
  std::shared_ptr<DrawingArea> drawingarea;
};

// The desktop window of the current host, parent of pop-up menus.
std::shared_ptr<MainWindow> desktop();

// The keyboard focus: which area (a tab page, a window's drawing area) has it.
// Moving the focus to a tab page also selects that tab (tabs.h).
void setFocus(const std::shared_ptr<DrawingArea>& area);
std::shared_ptr<DrawingArea> focused();

}  // namespace host
