// File: host/ui/control.cpp
//
// The base of the dialog fields: parent, state, names, and running actions.
#include "host/ui/control.h"

#include <cmath>

#include "host/ui/fields.h"

namespace host {

TAXSLIP_DEFINE_CLASS(Control, "Control", objectClass())
TAXSLIP_DEFINE_CLASS(LogicalField, "LogicalField", Control::Class())

const char* controlKindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Combo: return "combo";
    case ControlKind::Check: return "check";
    case ControlKind::Partner: return "partner";
    case ControlKind::Payer: return "payer";
    case ControlKind::Button: return "button";
    case ControlKind::List: return "list";
  }
  return "control";
}

Control::Control(ControlKind kind, const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size)
    : kind_(kind) {
  attach(parent, position, size);
}

void Control::attach(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size) {
  this->position = position;
  this->size = size;
  if (auto old = parent_.lock()) old->leave(this);
  parent_ = parent;
  if (!parent) return;
  parent->join(this);
  // Set up after `new` (a list's `init`): a shared pointer exists already.
  if (auto self = std::dynamic_pointer_cast<Control>(weak_from_this().lock())) parent->hold(self);
}

Control::~Control() {
  if (auto area = parent_.lock()) area->leave(this);
}

UiWindow* Control::window() const {
  auto area = parent();
  return area ? area->owner() : nullptr;
}

void Control::create(std::string_view hint) {
  if (!hint.empty()) this->hint = std::string(hint);
  created_ = true;
}

// The label beside a control: among the labels of the same area that stand to
// its left, those whose row is within one row (20 units) of the control's
// row; the nearest of them to the control's left edge.
std::string Control::name() const {
  std::string own = caption();
  if (!own.empty() || kind_ == ControlKind::Label) return own;
  auto area = parent();
  if (!area) return "";
  const NAPIS* best = nullptr;
  for (const auto& child : area->children()) {
    auto label = std::dynamic_pointer_cast<NAPIS>(child);
    if (!label || label->position.x >= position.x) continue;
    if (std::fabs(label->position.y - rowY()) >= 20) continue;
    if (!best || label->position.x > best->position.x) best = label.get();
  }
  return best ? best->text : "";
}

UiFieldState Control::state() const {
  return {controlKindName(kind_), name(), shownValue(), enabled_};
}

Value runAction(const Value& action, std::vector<Value> args) {
  if (!action.isBlock()) return Value();
  const Value keep = action;
  return keep.call(std::move(args));
}

bool LogicalField::userSet(bool value) {
  if (value == value_) return false;
  value_ = value;
  runAction(selected, {value});
  return true;
}

}  // namespace host
