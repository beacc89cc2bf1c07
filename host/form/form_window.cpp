// File: host/form/form_window.cpp
//
// The form window and the user's actions in it.
#include "host/form/form_window.h"

#include "host/form/box_map.h"
#include "host/form/form_state.h"
#include "host/form/page.h"
#include "host/ui/control.h"
#include "host/ui/tabs.h"
#include "host/vars/host.h"

namespace host {

// Runs the form window from create through ShowOrDestroy to destroy, and carries the user's edits
// to the pages. The edit methods look up their page in the current host's variables, not in the
// window, and end in that page's userEdit. Boxes are found through the map in FMapa or, without
// one, by scanning the field definitions of the pages in F. Once destroyed, a window cannot be
// created or shown again.
TAXSLIP_DEFINE_CLASS(OKNOFORMULARZA, "OKNOFORMULARZA", objectClass())

OKNOFORMULARZA::OKNOFORMULARZA(Value obszarRodzica, Value rodzic, Pair pozycja, Pair rozmiar, Value, Value,
                               std::string tytul)
    : drawingarea(std::make_shared<DrawingArea>(this, rozmiar)),
      obszarRodzica(std::move(obszarRodzica)),
      rodzic(std::move(rodzic)),
      pozycja(pozycja),
      rozmiar(rozmiar),
      tytul(std::move(tytul)) {}

// The drawing area is shared and may outlive the window, so its pointer back to the window is
// cleared.
OKNOFORMULARZA::~OKNOFORMULARZA() {
  drawingarea->setOwner(nullptr);
  drawingarea->releaseChildren();
}

void OKNOFORMULARZA::create() {
  if (destroyed_) return;
  created_ = true;
}

bool OKNOFORMULARZA::ShowOrDestroy() {
  if (destroyed_) return false;
  // A refusal destroys the window for good: later calls answer false even if showAnswer has become
  // true.
  if (!FormState::current().showAnswer) {
    destroy();
    return false;
  }
  created_ = true;
  paintPages();
  // A repeated call renews the tabs' paint actions, which takes in pages added to F since, but
  // opens and reports the window only once.
  if (!shown_) {
    shown_ = true;
    openWindow();
    UiEvent event;
    event.kind = UiEvent::Kind::WindowShown;
    event.window = tytul;
    current().ui().notice(event);
  }
  return true;
}

void OKNOFORMULARZA::paintPages() {
  const Value& pages = current().F;
  if (!pages.isArray()) return;
  for (const Value& page : pages.items()) {
    auto p = page.as<FORMULARZ>();
    auto tab = p ? p->zakladka.as<ZAKLADKA>() : nullptr;
    if (!tab) continue;
    std::weak_ptr<FORMULARZ> weak = p;  // the tab must not keep its page alive
    tab->paint = Value::block([weak](Args&) {
      if (auto shown = weak.lock()) shown->PrzerysujPola();
      return Value();
    });
  }
}

void OKNOFORMULARZA::SetTitle(std::string_view title) { tytul = std::string(title); }

void OKNOFORMULARZA::destroy() {
  if (destroyed_) return;
  // Set before the notice and closeWindow, so that a call of destroy from within them returns at
  // once.
  destroyed_ = true;
  // Only a window that was shown reports its closing, so each WindowClosed follows a WindowShown.
  if (shown_) {
    UiEvent event;
    event.kind = UiEvent::Kind::WindowClosed;
    event.window = tytul;
    current().ui().notice(event);
  }
  closeWindow();
  // The actions may name the window; dropping them breaks such cycles.
  resize = Value();
  close = Value();
  drawingarea->releaseChildren();
}

void OKNOFORMULARZA::userResize() { runAction(resize); }

void OKNOFORMULARZA::userClose() {
  // The close action usually drops the last reference to this window.
  auto self = shared_from_this();
  // An installed action replaces the default: nothing here destroys the window afterwards, so the
  // action must do that itself.
  if (close.isBlock()) {
    runAction(close);
  } else {
    destroy();
  }
}

// Drops actions and controls as destroy does, but sends no notice, leaves the window unclosed and
// does not mark it destroyed.
void OKNOFORMULARZA::abandon() {
  resize = Value();
  close = Value();
  drawingarea->releaseChildren();
}

Status OKNOFORMULARZA::editField(int page, int field, std::string_view text) {
  // The page's change action may drop the last reference to this window; this one keeps it until
  // the edit returns.
  auto self = shared_from_this();
  const Value& pages = current().F;
  // A negative number would turn into a huge index, so it is looked up as 0; the next test refuses
  // pages below 1 whatever that gives.
  auto target = pages.get(static_cast<size_t>(page > 0 ? page : 0)).as<FORMULARZ>();
  if (page < 1 || !target) {
    return Status(StatusCode::NotFound, "the form has no page " + std::to_string(page) + " (it has " +
                                            std::to_string(pages.size()) + ")");
  }
  return target->userEdit(field, text);
}

// A given cell ends the search at its first match. Cell 0 needs the whole scan to find the lowest
// cell: fields met with cells 3, 1, 2 replace 3 by 1 and keep it. On equal cells the field met
// first stays.
BoxField boxFieldByDefinition(int box, int cell) {
  const Value& pages = current().F;
  BoxField first;  // of the box's fields, the one of the lowest cell
  int firstCell = 0;
  for (size_t p = 1; p <= pages.size(); ++p) {
    auto page = pages.get(p).as<FORMULARZ>();
    if (!page) continue;
    for (size_t n = 1; n <= page->Pole.size(); ++n) {
      const FieldDefinition& def = page->Pole[static_cast<double>(n)]->definicja;
      // Numbers of 0 and below never match, so a field whose definition carries box 0 cannot be
      // reached as a box.
      if (def.box != box || box <= 0) continue;
      const BoxField here{static_cast<int>(p), static_cast<int>(n)};
      if (cell > 0 && def.cell == cell) return here;
      if (cell == 0 && (first.page == 0 || def.cell < firstCell)) {
        first = here;
        firstCell = def.cell;
      }
    }
  }
  return first;
}

namespace {

// An edit of a box of a form without a box map.
Status editBoxByDefinition(int box, int cell, std::string_view text) {
  const BoxField found = boxFieldByDefinition(box, cell);
  if (found.page == 0) {
    // The second search only chooses the message: it tells a missing cell from a missing box. With
    // cell 0 the first search has settled that already.
    const bool boxExists = cell > 0 && boxFieldByDefinition(box, 0).page != 0;
    return Status(StatusCode::NotFound, boxExists ? "box " + std::to_string(box) + " has no cell " + std::to_string(cell)
                                                  : "the form has no box " + std::to_string(box));
  }
  // The search answers only pages that are a FORMULARZ, so the result is used without a null test.
  return current().F.get(static_cast<size_t>(found.page)).as<FORMULARZ>()->userEdit(found.field, text);
}

}  // namespace

Status OKNOFORMULARZA::editBox(int box, int cell, std::string_view text) {
  auto self = shared_from_this();
  auto map = current().FMapa.as<FORMMAPA>();
  if (!map) return editBoxByDefinition(box, cell, text);
  // A box of several cells edited without a cell takes its first cell, as
  // the map's whole-box operations do.
  const auto cells = map->cells(box);
  // For a box with cells 1 to 3, cell 0 becomes 1. A box of one field lists the single cell 0, so
  // 0 stays 0.
  const int target = cell == 0 && !cells.empty() ? cells.front() : cell;
  const auto b = map->binding(box, target);
  if (!b.page) {
    if (cells.empty()) return Status(StatusCode::NotFound, "the box map does not bind box " + std::to_string(box));
    return Status(StatusCode::NotFound, "box " + std::to_string(box) + " has no cell " + std::to_string(cell) +
                                            (cells.front() == 0 ? " (it is a box of one field)" : ""));
  }
  return b.page->userEdit(b.field, text);
}

// The attachment page lies outside F, so editField cannot reach it by a page number.
Status OKNOFORMULARZA::editOrdZu(int field, std::string_view text) {
  auto self = shared_from_this();
  auto page = current().FOrdZu.as<FORMULARZ>();
  if (!page) return Status(StatusCode::NotFound, "the form has no ORD-ZU attachment page");
  return page->userEdit(field, text);
}

}  // namespace host
