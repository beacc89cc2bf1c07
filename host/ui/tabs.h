// File: host/ui/tabs.h
//
// The tab group `GRUPAZAKLADEK` over the pages of the form window, its tab
// pages `ZAKLADKA`, and the window's scroll bars.
// - `GRUPAZAKLADEK`(drawing area, position, size): `dodaj`(caption, flag)
//   adds a tab page; `zakladka`(i) is tab page i (1-based); `dostosuj` fits
//   the group to its area; `wybrana` is the selected tab page (the first
//   added until another is chosen); `wybierz`(i) selects tab i and runs its
//   paint action.
// - `ZAKLADKA`: a tab page, a drawing area with its caption and `paint`, the
//   action that draws what the page shows (the form library sets it).
// - `ScrollBar`: `setData`(position) and `setScrollBoxSize`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/geometry.h"
#include "host/ui/window.h"

namespace host {

class GRUPAZAKLADEK;

class ZAKLADKA : public DrawingArea {
  TAXSLIP_CLASS(ZAKLADKA)
 public:
  ZAKLADKA() = default;
  std::string caption;
  Value paint;  // run with no argument to draw the page
  std::weak_ptr<GRUPAZAKLADEK> group;
  // Runs `paint`.
  void Paint() const;
};

class GRUPAZAKLADEK : public Object {
  TAXSLIP_CLASS(GRUPAZAKLADEK)
 public:
  GRUPAZAKLADEK() = default;
  GRUPAZAKLADEK(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size);

  std::weak_ptr<DrawingArea> parent;
  Pair position;
  Pair size;

  // Adds a tab page with `caption`; the flag is kept, not used. Answers it.
  std::shared_ptr<ZAKLADKA> dodaj(std::string caption, bool flag = false);
  // Tab page `i` (1-based); a runtime error outside 1..count.
  std::shared_ptr<ZAKLADKA> zakladka(size_t i) const;
  size_t count() const { return tabs_.size(); }
  // Fits the group (and its tab pages) to its parent's size less its margins.
  void dostosuj();
  int fittings() const { return fittings_; }
  // The selected tab page; null while there is none.
  std::shared_ptr<ZAKLADKA> wybrana() const;
  size_t selectedIndex() const { return selected_; }
  // Selects tab `i` (1-based) and runs its paint action; a runtime error
  // outside 1..count.
  void wybierz(size_t i);

 private:
  std::vector<std::shared_ptr<ZAKLADKA>> tabs_;
  size_t selected_ = 0;
  int fittings_ = 0;
};

class ScrollBar : public Object {
  TAXSLIP_CLASS(ScrollBar)
 public:
  ScrollBar() = default;
  // Sets the position; answers it.
  double setData(double position) { return data_ = position; }
  double data() const { return data_; }
  // With a size, sets the scroll box's size; answers the size (so without an
  // argument it only answers it).
  double setScrollBoxSize(std::optional<double> size = std::nullopt) { return size ? box_ = *size : box_; }

 private:
  double data_ = 0;
  double box_ = 0;
};

}  // namespace host
