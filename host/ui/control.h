// File: host/ui/control.h
//
// `Control`, the base of the fields of a dialog: its parent drawing area, its
// position and size (dialog units, y upward from the bottom), its hint, and
// `Enable`/`Disable`. `LogicalField` is the base of the fields that hold a
// logical value and run `selected` after each change by the user (the check
// box here; the form library's payer-data field derives from it too).
//
// A control joins its parent's list of children when it is made with a
// parent, so the user's script finds it in the window in the order of making.
// Actions (`selected`, `itemSelected`, `activate`) are code blocks of the
// host's language (or nothing); they run with the arguments the toolkit gives.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/runtime/object.h"
#include "host/ui/geometry.h"
#include "host/ui/window.h"

namespace host {

// How the user's script addresses a control.
enum class ControlKind { Label, Combo, Check, Partner, Payer, Button, List };
// "label", "combo", "check", "partner", "payer", "button", "list".
const char* controlKindName(ControlKind kind);

class Control : public Object {
  TAXSLIP_CLASS(Control)
 public:
  explicit Control(ControlKind kind = ControlKind::Label) : kind_(kind) {}
  // Makes the control a child of `parent` (nothing happens for a null parent).
  Control(ControlKind kind, const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size = {});
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind controlKind() const { return kind_; }
  std::shared_ptr<DrawingArea> parent() const { return parent_.lock(); }
  // The window the control is in; null when none.
  UiWindow* window() const;

  Pair position;
  Pair size;
  std::string hint;

  // Shows the control, with its help hint when one is given.
  void create(std::string_view hint = {});
  bool isCreated() const { return created_; }
  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }
  bool isEnabled() const { return enabled_; }

  // Its own caption (check boxes, buttons); "" for controls without one.
  virtual std::string caption() const { return ""; }
  // The caption, or else the text of the label beside it, or "". The label
  // beside a control is the nearest `NAPIS` of the same area to its left
  // whose y is within 20 units of the control's row (`rowY`).
  std::string name() const;
  // What it shows, as a transcript writes it.
  virtual std::string shownValue() const { return ""; }
  // The bottom y of the row the control stands on: a drop-down list reaches
  // below its row, so it answers the top of its closed box.
  virtual double rowY() const { return position.y; }
  // Drops its actions (its window is destroyed).
  virtual void releaseActions() {}

  UiFieldState state() const;

 protected:
  // Attaches the control to `parent` (for controls set up after `new`).
  void attach(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size);

 private:
  ControlKind kind_;
  std::weak_ptr<DrawingArea> parent_;
  bool created_ = false;
  bool enabled_ = true;
};

// Makes a control as the host's `new(...)` makes it: with its constructor's
// arguments, held by its parent from the start (window.h).
template <typename T, typename... A>
std::shared_ptr<T> make(A&&... args) {
  auto made = std::make_shared<T>(std::forward<A>(args)...);
  if (auto area = made->parent()) area->hold(made);
  return made;
}

// Runs a code block with `args`, keeping it alive while it runs (the action
// may destroy the window that holds it). Nothing happens, and nothing is
// answered, when `action` is not a code block.
Value runAction(const Value& action, std::vector<Value> args = {});

class LogicalField : public Control {
  TAXSLIP_CLASS(LogicalField)
 public:
  using Control::Control;
  // The value; only the logical true counts as true.
  void UstawDana(const Value& value) { value_ = value.isTrue(); }
  bool PobierzDana() const { return value_; }
  // Run with the new value after each change by the user.
  Value selected;

  // The user sets the value: when it changes, `selected` runs with it.
  // Answers whether it changed.
  bool userSet(bool value);

  std::string shownValue() const override { return value_ ? "yes" : "no"; }
  void releaseActions() override { selected = Value(); }

 private:
  bool value_ = false;
};

}  // namespace host
