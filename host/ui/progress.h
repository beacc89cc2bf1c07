// File: host/ui/progress.h
//
// `OKNOPOSTEPU`(total[, text]), a progress window that advances one step per
// `zrob` until `destroy`/`Destroy`, and `OKNOOCZEKIWANIA`(text), a wait
// window until `destroy`. They are not modal: the driver is told when they
// show, step and close (UiEvent), and the command draws a progress bar and a
// spinner line from that.
#pragma once

#include <string>

#include "host/runtime/object.h"

namespace host {

class OKNOPOSTEPU : public Object {
  TAXSLIP_CLASS(OKNOPOSTEPU)
 public:
  explicit OKNOPOSTEPU(double total = 0, std::string text = "");
  double total;
  std::string text;
  int done() const { return done_; }
  // One step further (it may pass the total; the window just shows full).
  void zrob();
  // Closes the window; again does nothing; `zrob` after it does nothing.
  void destroy();
  void Destroy() { destroy(); }
  bool isDestroyed() const { return destroyed_; }

 private:
  int done_ = 0;
  bool destroyed_ = false;
};

class OKNOOCZEKIWANIA : public Object {
  TAXSLIP_CLASS(OKNOOCZEKIWANIA)
 public:
  explicit OKNOOCZEKIWANIA(std::string text = "");
  std::string text;
  void destroy();
  void Destroy() { destroy(); }
  bool isDestroyed() const { return destroyed_; }

 private:
  bool destroyed_ = false;
};

}  // namespace host
