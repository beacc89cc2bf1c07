// File: host/ui/window.cpp
//
// Open windows, drawing areas and the per-host state of the core library.
#include "host/ui/window.h"

#include <algorithm>

#include "host/ui/control.h"
#include "host/ui/toolkit.h"

namespace host {

// Tracks the open windows of a host and the controls made in each drawing area. A window puts
// itself on the UiState list when opened and leaves it when closed or destroyed; its stack_
// pointer is set exactly while it is listed. An area first records a control by raw pointer and
// takes shared ownership later, through hold or children.
TAXSLIP_DEFINE_CLASS(DrawingArea, "DrawingArea", objectClass())

UiWindow::~UiWindow() { closeWindow(); }

std::vector<UiFieldState> UiWindow::fieldStates() const {
  std::vector<UiFieldState> states;
  for (const auto& control : windowControls()) states.push_back(control->state());
  return states;
}

void UiWindow::openWindow() {
  // Without this check a second call would list the window twice.
  if (stack_) return;
  UiState::current().push(this);
}

void UiWindow::closeWindow() {
  if (stack_) stack_->remove(this);
}

DrawingArea::DrawingArea(UiWindow* owner, Pair size) : size(size), owner_(owner) {}

void DrawingArea::join(Control* control) { children_.push_back({control, nullptr}); }

void DrawingArea::hold(const std::shared_ptr<Control>& control) const {
  for (auto& child : children_) {
    if (child.raw == control.get()) child.held = control;
  }
}

void DrawingArea::leave(Control* control) {
  // Only a control the area doesn't yet hold is dropped, so no raw pointer to a destroyed control
  // stays behind.
  std::erase_if(children_, [control](const Child& child) { return child.raw == control && !child.held; });
}

std::vector<std::shared_ptr<Control>> DrawingArea::children() const {
  std::vector<std::shared_ptr<Control>> all;
  for (auto& child : children_) {
    // The lock yields null for a control that no shared_ptr owns; it is then left out of the
    // answer but stays recorded.
    if (!child.held) child.held = std::dynamic_pointer_cast<Control>(child.raw->weak_from_this().lock());
    if (child.held) all.push_back(child.held);
  }
  return all;
}

void DrawingArea::releaseChildren() {
  // Move the children out first: releasing an action may free objects that
  // reach this area again.
  auto children = std::move(children_);
  children_.clear();
  for (auto& child : children) {
    if (child.held) child.held->releaseActions();
  }
}

UiState::UiState(Host& host) : host_(host) {}

UiState::~UiState() {
  // Abandoning a window may free others, which then leave the list at once.
  while (!open_.empty()) {
    UiWindow* window = open_.back();
    open_.pop_back();
    // Unlisting the window and clearing stack_ before abandon makes a closeWindow call from inside
    // it do nothing.
    window->stack_ = nullptr;
    window->abandon();
  }
}

bool UiState::isOpen(const UiWindow* window) const {
  return std::find(open_.begin(), open_.end(), window) != open_.end();
}

void UiState::release(const Object* object) {
  std::erase_if(kept_, [object](const ObjectRef& kept) { return kept.get() == object; });
}

void UiState::push(UiWindow* window) {
  open_.push_back(window);
  window->stack_ = this;
}

void UiState::remove(UiWindow* window) {
  // Searches the whole list, since a window may close while others opened after it remain.
  open_.erase(std::remove(open_.begin(), open_.end(), window), open_.end());
  window->stack_ = nullptr;
}

}  // namespace host
