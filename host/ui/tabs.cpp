// File: host/ui/tabs.cpp
//
// Tab group, tab pages and scroll bars.
#include "host/ui/tabs.h"

#include "host/runtime/error.h"
#include "host/ui/control.h"

namespace host {

// Keeps a group of tab pages, of which one is selected, and runs a page's paint action when it is
// chosen. Pages are owned by the group and point back to it weakly, so the two don't keep each
// other alive. Indexes count from 1; a selection of 0 means the group has no pages yet.
TAXSLIP_DEFINE_CLASS(ZAKLADKA, "ZAKLADKA", DrawingArea::Class())
TAXSLIP_DEFINE_CLASS(GRUPAZAKLADEK, "GRUPAZAKLADEK", objectClass())
TAXSLIP_DEFINE_CLASS(ScrollBar, "ScrollBar", objectClass())

void ZAKLADKA::Paint() const { runAction(paint); }

GRUPAZAKLADEK::GRUPAZAKLADEK(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size)
    : parent(parent), position(position), size(size) {}

std::shared_ptr<ZAKLADKA> GRUPAZAKLADEK::dodaj(std::string caption, bool) {
  auto tab = std::make_shared<ZAKLADKA>();
  tab->caption = std::move(caption);
  // shared_from_this needs the group to be held by a shared_ptr already, so pages can't be added
  // to a group on the stack.
  tab->group = std::static_pointer_cast<GRUPAZAKLADEK>(shared_from_this());
  if (auto area = parent.lock()) {
    tab->setOwner(area->owner());
    tab->size = area->size;
  }
  tabs_.push_back(tab);
  if (selected_ == 0) selected_ = 1;
  return tab;
}

std::shared_ptr<ZAKLADKA> GRUPAZAKLADEK::zakladka(size_t i) const {
  if (i < 1 || i > tabs_.size()) throw RuntimeError("no tab page " + std::to_string(i));
  return tabs_[i - 1];
}

void GRUPAZAKLADEK::dostosuj() {
  ++fittings_;
  auto area = parent.lock();
  if (!area) return;
  // The margins are the group's position and size pairs: left/bottom and
  // right/top, the tabs' row included.
  const Pair inner{area->size.x - position.x - size.x, area->size.y - position.y - size.y};
  for (auto& tab : tabs_) {
    tab->setOwner(area->owner());
    tab->size = inner;
  }
}

std::shared_ptr<ZAKLADKA> GRUPAZAKLADEK::wybrana() const {
  return selected_ ? tabs_[selected_ - 1] : nullptr;
}

void GRUPAZAKLADEK::wybierz(size_t i) {
  // The lookup comes first: a bad index throws here and leaves the old selection standing. The
  // paint action then runs with the new selection already in place.
  auto tab = zakladka(i);
  selected_ = i;
  tab->Paint();
}

}  // namespace host
