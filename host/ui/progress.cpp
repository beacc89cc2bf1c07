// File: host/ui/progress.cpp
//
// Progress and wait windows: each change is told to the driver.
#include "host/ui/progress.h"

#include "host/ui/window.h"

namespace host {

// Progress and wait windows that exist only as notices to the driver: one when made, one per
// progress step and one on closing.
TAXSLIP_DEFINE_CLASS(OKNOPOSTEPU, "OKNOPOSTEPU", objectClass())
TAXSLIP_DEFINE_CLASS(OKNOOCZEKIWANIA, "OKNOOCZEKIWANIA", objectClass())

namespace {
void tell(UiEvent::Kind kind, const std::string& text, int current, int total) {
  UiEvent event;
  event.kind = kind;
  event.text = text;
  event.current = current;
  event.total = total;
  host::current().ui().notice(event);
}
}  // namespace

OKNOPOSTEPU::OKNOPOSTEPU(double total, std::string text) : total(total), text(std::move(text)) {
  // Reads the member, because the parameter `text` has been moved from.
  tell(UiEvent::Kind::ProgressShown, this->text, 0, static_cast<int>(total));
}

void OKNOPOSTEPU::zrob() {
  if (destroyed_) return;
  // Counted before the notice, so the first of 3 steps reports 1 of 3.
  ++done_;
  tell(UiEvent::Kind::ProgressStep, text, done_, static_cast<int>(total));
}

void OKNOPOSTEPU::destroy() {
  if (destroyed_) return;
  // Set before the notice, so a `destroy` called while it is handled does not report the closing
  // twice.
  destroyed_ = true;
  tell(UiEvent::Kind::ProgressClosed, text, done_, static_cast<int>(total));
}

OKNOOCZEKIWANIA::OKNOOCZEKIWANIA(std::string text) : text(std::move(text)) {
  tell(UiEvent::Kind::WaitShown, this->text, 0, 0);
}

void OKNOOCZEKIWANIA::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  tell(UiEvent::Kind::WaitClosed, text, 0, 0);
}

}  // namespace host
