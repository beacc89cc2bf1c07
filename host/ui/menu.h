// File: host/ui/menu.h
//
// `PopupMenu`, the GUI toolkit's pop-up menu. It is deferred, as the
// toolkit's is: `popUp` opens it and returns at once; the user's choice comes
// later, from the loop that pulls the next action (the menu is then the
// innermost window), and only then does `itemSelected` run, with the 1-based
// item number (`nItemIndex`). Dismissing the menu runs nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ui/geometry.h"
#include "host/ui/window.h"

namespace host {

class PopupMenu : public Object, public UiWindow {
  TAXSLIP_CLASS(PopupMenu)
 public:
  // `parent` is the desktop window (or any window); it is kept, not used.
  explicit PopupMenu(Value parent = {}) : parent(std::move(parent)) {}
  ~PopupMenu() override;

  Value parent;
  void create() {}
  void addItem(std::string caption) { items_.push_back(std::move(caption)); }
  const std::vector<std::string>& items() const { return items_; }
  // Run with the chosen item's 1-based number.
  Value itemSelected;

  // Opens the menu over `owner` at `position` and returns at once.
  void popUp(Value owner, Pair position);
  Value owner;
  Pair position;

  // The user chooses item `n` (1..items): the menu closes, then
  // `itemSelected` runs with `n`.
  void userChoose(size_t n);
  // The user closes the menu without a choice.
  void userDismiss();

  WindowKind windowKind() const override { return WindowKind::Menu; }
  std::string windowTitle() const override { return "menu"; }
  void userClose() override { userDismiss(); }
  void abandon() override { itemSelected = Value(); }

 private:
  std::vector<std::string> items_;
};

}  // namespace host
