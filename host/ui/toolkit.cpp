// File: host/ui/toolkit.cpp
//
// Colours, scaling, the network query, centring, the desktop and the focus.
#include "host/ui/toolkit.h"

#include <algorithm>
#include <cmath>

#include "host/ui/tabs.h"

namespace host {

// Packs and unpacks colours, centres windows, and keeps the desktop and the focus in the current
// host's UiState. The desktop is made on first request and then shared, while the focus is a weak
// reference, so a destroyed area simply stops being focused.
TAXSLIP_DEFINE_CLASS(DPISCALE, "DPISCALE", objectClass())
TAXSLIP_DEFINE_CLASS(SIEC, "SIEC", objectClass())
TAXSLIP_DEFINE_CLASS(MainWindow, "MainWindow", objectClass())

namespace {
int clampPart(int v) { return std::clamp(v, 0, 255); }
}  // namespace

Value RGB(int red, int green, int blue) {
  return Value(clampPart(red) + 256 * clampPart(green) + 65536 * clampPart(blue));
}

Rgb rgbParts(const Value& colour) {
  if (!colour.isNumber()) return {};
  // Undoes the packing byte by byte: RGB(255, 128, 0) gives 33023, whose low byte is 255, the next
  // 128 and the third 0.
  const long n = std::lround(colour.number());
  return {static_cast<int>(n & 0xff), static_cast<int>((n >> 8) & 0xff), static_cast<int>((n >> 16) & 0xff)};
}

SIEC::SIEC() : wersjaSieciowa(current().settings.networkVersion) {}

Pair SRODEKOKNA(const std::shared_ptr<DrawingArea>& area, Pair size) {
  if (!area) return {};
  // A 400 by 300 window in a 1280 by 1024 area lands at {440, 362}; one wider than the area gets x
  // = 0.
  return {std::max(0.0, (area->size.x - size.x) / 2), std::max(0.0, (area->size.y - size.y) / 2)};
}

MainWindow::MainWindow(Pair size) : drawingarea(std::make_shared<DrawingArea>(nullptr, size)) {}

std::shared_ptr<MainWindow> desktop() {
  auto& ui = UiState::current();
  if (!ui.desktop) ui.desktop = std::make_shared<MainWindow>();
  return ui.desktop;
}

void setFocus(const std::shared_ptr<DrawingArea>& area) {
  UiState::current().focus = area;
  if (auto tab = std::dynamic_pointer_cast<ZAKLADKA>(area)) {
    auto group = tab->group.lock();
    if (!group) return;
    for (size_t i = 1; i <= group->count(); ++i) {
      // Skipping the tab already selected keeps a repeated focus from running its paint action
      // again.
      if (group->zakladka(i) == tab && group->selectedIndex() != i) group->wybierz(i);
    }
  }
}

std::shared_ptr<DrawingArea> focused() { return UiState::current().focus.lock(); }

}  // namespace host
