// File: host/ui/dialog.h
//
// `OKNOMODALNE`, a modal dialog: made with its size and title, `create`
// opens it (it becomes the innermost window), `show` shows it to the user
// (the driver sees its fields), `destroy`/`Destroy` closes it, which ends its
// `EVENTLOOP`. Its fields are made in `drawingarea`.
//
// A dialog is written like this:
//
//   auto okno = std::make_shared<OKNOMODALNE>(Pair{360, 210}, "Aktualizacja");
//   okno->create();
//   auto box = std::make_shared<POLEZAZNACZENIA>(okno->drawingarea, Pair{10, 90}, "opcja");
//   box->create("hint");
//   auto ok = std::make_shared<PRZYCISKZIKONA>(okno->drawingarea, Pair{70, 10}, Pair{100, 25}, "OK", 9);
//   ok->activate = Value::block([okno](Args&) { okno->destroy(); return Value(); });
//   okno->show();
//   EVENTLOOP(okno);   // returns when an action destroyed the dialog
#pragma once

#include <memory>
#include <string>

#include "host/ui/control.h"
#include "host/ui/window.h"

namespace host {

class OKNOMODALNE : public Object, public UiWindow {
  TAXSLIP_CLASS(OKNOMODALNE)
 public:
  explicit OKNOMODALNE(Pair size = {}, std::string title = "");
  ~OKNOMODALNE() override;

  Pair size;
  std::string title;
  std::shared_ptr<DrawingArea> drawingarea;

  // Opens the dialog; again, or after `destroy`, does nothing.
  void create();
  // Shows it (creating it first when needed); the driver is told.
  void show();
  // Closes it for good: its fields lose their actions and its loop ends.
  // Again does nothing.
  void destroy();
  void Destroy() { destroy(); }
  bool isDestroyed() const { return destroyed_; }

  WindowKind windowKind() const override { return WindowKind::Dialog; }
  std::string windowTitle() const override { return title; }
  std::vector<std::shared_ptr<Control>> windowControls() const override;
  // Closing the dialog's window destroys it, as the toolkit's default does.
  void userClose() override { destroy(); }
  void abandon() override { drawingarea->releaseChildren(); }

 private:
  bool destroyed_ = false;
  bool shown_ = false;
};

}  // namespace host
