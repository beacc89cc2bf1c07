// File: host/ui/window.h
//
// Windows the user can act in, and the stack of open ones.
// - `UiWindow`: a modal dialog, a pop-up menu or the form window. It is open
//   from `openWindow` until `closeWindow`; the window opened last and still
//   open is the innermost, the one whose actions the loops pull from the
//   driver (host/ui/event_loop.h).
// - `DrawingArea`: the client area of a window (or a tab page), parent of the
//   controls made in it, which it keeps in the order they were made. A control
//   made with `make<T>(...)` (control.h) is held by its parent from the start,
//   as a GUI parent holds its children, so a label nobody keeps stays on
//   screen; one made with std::make_shared is held once the window is shown
//   (or its controls are first asked for), so keep it until then.
// - `UiState`: the per-host state of the core library (open windows, focus,
//   desktop, partner choices, bitmaps).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/runtime/object.h"
#include "host/ui/geometry.h"
#include "host/vars/host.h"

namespace host {

class Control;
class UiState;
class MainWindow;

enum class WindowKind { Dialog, Menu, Form };

class UiWindow {
 public:
  UiWindow() = default;
  UiWindow(const UiWindow&) = delete;
  UiWindow& operator=(const UiWindow&) = delete;
  virtual ~UiWindow();

  virtual WindowKind windowKind() const = 0;
  // The title the user's script names the window by.
  virtual std::string windowTitle() const = 0;
  // The controls the user can reach in it, in the order they were made.
  virtual std::vector<std::shared_ptr<Control>> windowControls() const { return {}; }
  // What its controls show, for transcripts.
  virtual std::vector<UiFieldState> fieldStates() const;
  // The user closes the window (its close box, Escape on a menu).
  virtual void userClose() = 0;
  // The host ends while the window is still open (a failed script left it):
  // the window drops its controls' actions so that nothing is kept alive.
  virtual void abandon() {}

  bool isOpenWindow() const { return stack_ != nullptr; }

 protected:
  // Makes the window open and innermost in the current host; again on an
  // open window does nothing.
  void openWindow();
  // Closes it wherever it stands among the open windows; nothing when closed.
  void closeWindow();

 private:
  friend class UiState;
  UiState* stack_ = nullptr;
};

class DrawingArea : public Object {
  TAXSLIP_CLASS(DrawingArea)
 public:
  explicit DrawingArea(UiWindow* owner = nullptr, Pair size = {});
  // The window it belongs to; null for the desktop and once the window is gone.
  UiWindow* owner() const { return owner_; }
  void setOwner(UiWindow* owner) { owner_ = owner; }
  Pair size;

  // The controls made in this area and still there, in the order of making;
  // from now on the area holds each of them.
  std::vector<std::shared_ptr<Control>> children() const;
  // Drops the children and their actions (the window is destroyed): this
  // breaks the cycles between controls and the closures that name them.
  void releaseChildren();

  // Bookkeeping of the controls (control.cpp): a control joins when made,
  // is held once a shared pointer to it exists, and leaves when destroyed
  // before that.
  void join(Control* control);
  void hold(const std::shared_ptr<Control>& control) const;
  void leave(Control* control);

 private:
  struct Child {
    Control* raw;
    std::shared_ptr<Control> held;
  };
  UiWindow* owner_;
  mutable std::vector<Child> children_;
};

// One partner of the firm as the partner field offers it: its record number
// in WSPOLNIK and the text shown for it.
struct PartnerChoice {
  double recno = 0;
  std::string label;
};

class UiState : public Service {
 public:
  explicit UiState(Host& host);
  ~UiState() override;
  static UiState& of(Host& host) { return host.service<UiState>(); }
  static UiState& current() { return of(host::current()); }

  Host& host() { return host_; }
  // The open windows, first opened first; the last is the innermost.
  const std::vector<UiWindow*>& openWindows() const { return open_; }
  UiWindow* innermost() const { return open_.empty() ? nullptr : open_.back(); }
  bool isOpen(const UiWindow* window) const;

  // The partners the partner field offers. The table engine's partner table
  // plugs in here: `partnerSource` (when set) answers the partners for the
  // form name given to the field; otherwise `partners` is offered.
  std::function<std::vector<PartnerChoice>(const std::string& formName)> partnerSource;
  std::vector<PartnerChoice> partners;

  // Objects the toolkit keeps alive while they are open (a pop-up menu
  // outlives the call that popped it up).
  void keep(ObjectRef object) { kept_.push_back(std::move(object)); }
  void release(const Object* object);

  std::shared_ptr<MainWindow> desktop;
  std::weak_ptr<DrawingArea> focus;
  Value markedBitmap;
  Value unmarkedBitmap;

 private:
  friend class UiWindow;
  void push(UiWindow* window);
  void remove(UiWindow* window);
  Host& host_;
  std::vector<UiWindow*> open_;
  std::vector<ObjectRef> kept_;
};

}  // namespace host
