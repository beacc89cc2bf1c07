// File: host/form/window_entry.cpp
//
// Opening and ending a form: the checks, the window's size and set-up, the
// buttons, the end of a form.
#include "host/form/window_entry.h"

#include <algorithm>

#include "host/form/form_state.h"
#include "host/form/form_window.h"
#include "host/form/page.h"
#include "host/ui/control.h"
#include "host/ui/dialog.h"
#include "host/ui/form_button.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace host {

namespace {

// Works on two shared stores: the current Host, which holds the open window, its scroll bars,
// pages and saved actions, and FormState, which counts calls and supplies the answers of the
// checks. The opening check decides whether the earlier window survives; later steps drop its old
// actions, size a new window and fit the scroll boxes. Ending runs the save action left in the
// host, while closing as is empties that action first. otwarteOknoFormularza treats a destroyed
// window as absent, so the set-up steps also run with no window open.
constexpr double kScrollBarWidth = 20;
constexpr double kMargin = 40;
constexpr double kButtonRow = 40;

// Keeps a scroll bar the host already holds; any other content of the variable is replaced.
void ensureScrollBar(Value& bar) {
  if (!bar.as<ScrollBar>()) bar = Value(std::make_shared<ScrollBar>());
}

void dropActions(const Value& page) {
  if (auto p = page.as<FORMULARZ>()) {
    p->Zmiana = Value();
    p->Tlo = Value();
  }
}

// A window that is not kept is closed as it is (its close action does not
// run, so nothing is saved), so that the new form's window is the only one.
void closeUnkept() {
  Host& host = current();
  const Value window = host.OknoFormularza;
  auto open = window.as<OKNOFORMULARZA>();
  if (!open || open->isDestroyed()) return;
  open->destroy();
  host.OknoFormularza = Value();
  host.ZFormularz = Value();
}

}  // namespace

std::shared_ptr<DrawingArea> obszarOkna(const Value& window) {
  if (auto main = window.as<MainWindow>()) return main->drawingarea;
  if (auto form = window.as<OKNOFORMULARZA>()) return form->drawingarea;
  if (auto dialog = window.as<OKNOMODALNE>()) return dialog->drawingarea;
  if (auto area = window.as<DrawingArea>()) return area;
  return nullptr;
}

std::shared_ptr<OKNOFORMULARZA> otwarteOknoFormularza() {
  auto window = current().OknoFormularza.as<OKNOFORMULARZA>();
  return window && !window->isDestroyed() ? window : nullptr;
}

bool FORMULARZEINIT() {
  Host& host = current();
  ++FormState::current().inits;
  ensureScrollBar(host.oScrH);
  ensureScrollBar(host.oScrV);
  return true;
}

bool FORMULARZSPRAWDZILOSC(const Value& rodzaje, bool& zachowaj) {
  Host& host = current();
  FormState& state = FormState::current();
  ++state.checks;
  // Cleared before the first return, so a refusal cannot leave a true from the caller in the flag.
  zachowaj = false;
  if (!state.checkAnswer) return false;
  // A set keepAnswer replaces the comparison with FormWersja, but a false one still closes the
  // open window.
  if (state.keepAnswer) {
    zachowaj = *state.keepAnswer;
    if (!zachowaj) closeUnkept();
    return true;
  }
  auto open = otwarteOknoFormularza();
  if (!open) return true;
  const Value shown(host.FormWersja);
  // A kind passed without an array counts as a list of one: 10 alone matches a FormWersja of 10.
  for (const Value& kind : rodzaje.isArray() ? rodzaje.items() : Array{rodzaje}) {
    if (kind == shown) zachowaj = true;
  }
  if (!zachowaj) closeUnkept();
  return true;
}

bool FORMULARZSPRAWDZILOSC(const Value& rodzaje, Value& zachowaj) {
  bool keep = false;
  // The bool picks the other overload, and its result is copied back even when the opening is
  // refused.
  const bool answer = FORMULARZSPRAWDZILOSC(rodzaje, keep);
  zachowaj = keep;
  return answer;
}

void USUNBLOKIOBSLUGIFORMULARZA() {
  Host& host = current();
  ++FormState::current().blockRemovals;
  // With this empty, a later ZAKONCZENIEFORMULARZA has no block to run and answers nothing.
  host.ZakonczIZapiszForm = Value();
  host.PrzeczytajForm = Value();
  for (const auto& named : formButtons()) named.button->activate = Value();
  if (auto window = otwarteOknoFormularza()) {
    window->resize = Value();
    window->close = Value();
  }
  if (host.F.isArray()) {
    for (const Value& page : host.F.items()) dropActions(page);
  }
  // This page has its own host variable, so the loop over F is not relied on to reach it.
  dropActions(host.FOrdZu);
}

void FORMULARZUSTALWIELKOSCOKNA(const Value& parent, double& w, double& h) {
  Pair screen{1280, 1024};
  if (auto area = obszarOkna(parent); area && area->size.x > 0 && area->size.y > 0) screen = area->size;
  // With the default 1280 x 1024 screen the width is min(860, 1280) = 860 and the height min(1203,
  // 984) = 984. A parent lower than the margin gives height 0, not a negative one.
  w = std::min(800 + kScrollBarWidth + kMargin, screen.x);
  h = std::max(0.0, std::min(1123 + kButtonRow + kMargin, screen.y - kMargin));
}

void FORMULARZUSTALWIELKOSCOKNA(const Value& parent, Value& w, Value& h) {
  double width = 0, height = 0;
  FORMULARZUSTALWIELKOSCOKNA(parent, width, height);
  w = width;
  h = height;
}

bool INICJALIZACJAFORMULARZA(const Value&, const Value&, const Value&) {
  Host& host = current();
  if (!FormState::current().initAnswer) return false;
  ensureScrollBar(host.oScrH);
  ensureScrollBar(host.oScrV);
  if (auto window = otwarteOknoFormularza()) {
    // The calls above guarantee both bars exist, so the casts are not checked. A window of 860 x
    // 984 gives boxes of 840 and 944.
    host.oScrH.as<ScrollBar>()->setScrollBoxSize(std::max(0.0, window->rozmiar.x - kScrollBarWidth));
    host.oScrV.as<ScrollBar>()->setScrollBoxSize(std::max(0.0, window->rozmiar.y - kButtonRow));
  }
  return true;
}

void PRZESUNPRZYCISKI() {
  ++FormState::current().buttonLayouts;
  auto window = otwarteOknoFormularza();
  double x = 10;
  // Buttons land at x = 10, 120, 230; without an open window they are still placed but keep their
  // owner.
  for (const auto& named : formButtons()) {
    if (window) named.button->owner = Value(std::static_pointer_cast<Object>(window));
    named.button->position = Pair{x, 5};
    x += 110;
  }
}

Value ZAKONCZENIEFORMULARZA() {
  ++FormState::current().endings;
  const Value save = current().ZakonczIZapiszForm;
  return save.isBlock() ? runAction(save) : Value();
}

void ZAMKNIJFORMULARZJAKJEST() {
  Host& host = current();
  // Emptied before destroy(), so nothing that runs during the closing can find a save action.
  host.ZakonczIZapiszForm = Value();
  host.PrzeczytajForm = Value();
  const Value window = host.OknoFormularza;  // keeps the window alive while it closes
  if (auto open = window.as<OKNOFORMULARZA>()) open->destroy();
  host.OknoFormularza = Value();
  host.ZFormularz = Value();
  host.FOrdZu = Value();
}

}  // namespace host
