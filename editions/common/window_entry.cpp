// File: editions/common/window_entry.cpp
//
// The window entry.
#include "editions/common/window_entry.h"

#include <string>

#include "editions/common/box_map.h"
#include "editions/common/exported_call.h"
#include "editions/common/open_form.h"
#include "editions/common/pages.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/form_window.h"
#include "host/form/window_entry.h"
#include "host/runtime/error.h"
#include "host/table/tables.h"
#include "host/ui/form_button.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/util/dates.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Args;
using host::Value;

namespace {

constexpr double kFormKind = 10;  // FormWersja of the PIT-11 editions
constexpr double kWindowIcon = 154;

Value objectValue(const std::shared_ptr<host::Object>& o) { return o ? Value(o) : Value(); }

// A refused opening: drops every callback the opening installed and closes
// the window it built or kept, so that nothing stale remains.
bool refuse(const std::shared_ptr<host::OKNOFORMULARZA>& window) {
  host::USUNBLOKIOBSLUGIFORMULARZA();
  if (window) {
    window->resize = Value();
    window->close = Value();
  }
  host::ZAMKNIJFORMULARZJAKJEST();
  return false;
}

void installWindowCallbacks(host::OKNOFORMULARZA& window) {
  window.resize = Value::block([](Args&) {
    if (auto tabs = host::current().ZFormularz.as<host::GRUPAZAKLADEK>()) tabs->dostosuj();
    return Value();
  });
  window.close = Value::block([](Args&) {
    const Value saved = host::ZAKONCZENIEFORMULARZA();
    if (saved.isLogical() && !saved.isTrue()) return Value();  // refused: the user's values stay open
    host::Host& h = host::current();
    const Value open = h.OknoFormularza;  // keeps the window alive while it closes
    if (auto w = open.as<host::OKNOFORMULARZA>()) w->destroy();
    h.OknoFormularza = Value();
    return Value();
  });
}

void installButton(const Value& variable, std::string_view entry, bool passButton) {
  auto button = variable.as<host::FormButton>();
  if (!button || entry.empty()) return;  // the host has no such button, or the edition no such action
  const std::string name(entry);
  button->activate = Value::block([name, passButton](Args&) {
    host::Host& h = host::current();
    if (!passButton) return callExported(name);
    return callExported(name, {h.FormPrzyciskEDeklaracja});
  });
}

}  // namespace

double firstEmployeeOfYear(double fallback) {
  host::Host& h = host::current();
  const host::Date first = host::PIERWSZYDZIENROKU(h.RokKsiegowy);
  const host::Date last = host::OSTATNIDZIENROKU(h.RokKsiegowy);
  double record = fallback;
  host::OTWORZZBIOR("PRACOW");
  struct Closer {
    ~Closer() { host::ZAMKNIJZBIOR(); }  // also when a field read raises a runtime error
  } closer;
  for (host::WorkArea& t = host::selected(); !t.eof(); t.skip()) {
    const host::Date left = t.date("DATA_ZW");
    if (t.date("DATA_ZA") <= last && (left.empty() || left >= first)) {
      record = static_cast<double>(t.recNo());
      break;
    }
  }
  return record;
}

namespace {

// A new form window for `parent`, made and created into OknoFormularza.
std::shared_ptr<host::OKNOFORMULARZA> buildWindow(const Value& parent) {
  double width = 0, height = 0;
  host::FORMULARZUSTALWIELKOSCOKNA(parent, width, height);
  const auto area = host::obszarOkna(parent);
  auto made = std::make_shared<host::OKNOFORMULARZA>(
      objectValue(area), parent, host::SRODEKOKNA(area, host::DPISCALE::Scale({width, height})),
      host::Pair{width, height}, Value(), Value(), kWindowTitle);
  host::current().OknoFormularza = Value(made);
  made->icon = kWindowIcon;
  made->create();
  return made;
}

// The tab group of the window: a new one with a tab page per page when
// ZFormularz holds none (a new window), else the kept one.
std::shared_ptr<host::GRUPAZAKLADEK> tabGroup(const Edition& e, const host::OKNOFORMULARZA& window) {
  host::Host& h = host::current();
  if (h.ZFormularz.isNothing()) {
    auto made = std::make_shared<host::GRUPAZAKLADEK>(window.drawingarea, host::Pair{5, 5}, host::Pair{5, 35});
    for (int i = 1; i <= e.pageCount(); ++i) made->dodaj("PIT-11 strona " + std::to_string(i), false);
    h.ZFormularz = Value(made);
  }
  auto tabs = h.ZFormularz.as<host::GRUPAZAKLADEK>();
  if (!tabs) throw host::RuntimeError("ZFormularz holds no tab group");
  return tabs;
}

// Whether the tab group kept in ZFormularz (if any) has a tab per page of
// the edition.
bool keptTabsFit(const Edition& e) {
  auto tabs = host::current().ZFormularz.as<host::GRUPAZAKLADEK>();
  return !tabs || tabs->count() == static_cast<size_t>(e.pageCount());
}

// The colours, the edition's new pages in F, no attachment, the box map (or
// none) and the scroll bars at page 1.
void makeForm(const Edition& e, const host::GRUPAZAKLADEK& tabs) {
  host::Host& h = host::current();
  h.FormSzaryK = host::RGB(200, 200, 200);
  h.FormCiemnyK = host::RGB(100, 100, 100);
  h.FormSzary = h.FormSzaryK;
  h.FormCiemny = h.FormCiemnyK;

  h.Filosc = e.pageCount();
  host::Array pages;
  for (int i = 1; i <= e.pageCount(); ++i) {
    auto p = makePage(e, i, h.ZFormularz, Value(tabs.zakladka(static_cast<size_t>(i))));
    p->nr = i;
    p->nrmin = 1;
    p->nrmax = e.pageCount();
    pages.push_back(Value(p));
  }
  h.F = Value::array(std::move(pages));
  h.FOrdZu = Value();
  // An edition without a box map leaves none behind from another edition's form.
  if (e.boxMap.empty())
    h.FMapa = Value();
  else
    buildBoxMap(e);

  const auto p1 = page(1);
  if (auto bar = h.oScrH.as<host::ScrollBar>()) bar->setData(p1->X);
  if (auto bar = h.oScrV.as<host::ScrollBar>()) bar->setData(p1->wY - p1->Y - bar->setScrollBoxSize());
}

void installSaveAndSwitch(const Edition& e) {
  host::Host& h = host::current();
  const Edition* edition = &e;
  // A save refused (another writer saved the form since, the record no
  // longer holds the employee, the stored form could not be set aside)
  // leaves the window as it is, with the user's values: the save answers false (the
  // close then keeps the window open) and the switch does not switch.
  h.ZakonczIZapiszForm = Value::block([edition](Args&) { return Value(!writeForm(*edition).refused); });
  h.PrzeczytajForm = Value::block([edition](Args& a) {
    if (!writeForm(*edition).refused) switchEmployee(*edition, a[1], Value(false));
    return Value();
  });
}

}  // namespace

bool openFormWindow(const Edition& e, Args& args) {
  host::Host& h = host::current();
  const Value parent = args[1].isNothing() ? h.GOkno : args[1];
  const double requested = args[3].isNothing() ? 0 : args[3].numberOr(0);
  const Value preview = args[4];

  const Value previewBefore = h.FormTylkoPodglad;
  const double employeeBefore = h.TaxslipPracownik;
  if (!h.JestFormularz.isTrue() && preview.isLogical()) h.FormTylkoPodglad = preview;
  if (requested >= 1)
    h.TaxslipPracownik = requested;
  else
    h.TaxslipPracownik = e.searchesFirstEmployee ? firstEmployeeOfYear(requested) : 1;

  host::FORMULARZEINIT();
  bool keep = false;
  if (!host::FORMULARZSPRAWDZILOSC(Value::array({kFormKind}), keep)) {
    h.TaxslipPracownik = employeeBefore;
    h.FormTylkoPodglad = previewBefore;
    return false;
  }
  h.Pit5Wersja = e.pit5Wersja;
  h.FormWersja = kFormKind;

  const size_t slots = static_cast<size_t>(e.entrySlots);
  if (h.FormData.size() < slots) h.FormData = Value::array(host::Array(slots));
  for (size_t i = 1; i <= slots; ++i) h.FormData.at(i) = Value("");
  host::USUNBLOKIOBSLUGIFORMULARZA();

  if (keep && !keptTabsFit(e)) {
    // The kept window shows another edition's number of pages: this
    // edition's pages would land on the wrong tabs. Its actions are gone
    // (above), so it closes without saving.
    if (auto kept = h.OknoFormularza.as<host::OKNOFORMULARZA>()) kept->destroy();
    h.OknoFormularza = Value();
  }
  if (!keep || h.OknoFormularza.isNothing()) {
    auto made = buildWindow(parent);
    if (!host::INICJALIZACJAFORMULARZA(Value(), Value(), true)) return refuse(made);
    h.ZFormularz = Value();
  }
  auto window = h.OknoFormularza.as<host::OKNOFORMULARZA>();
  if (!window) throw host::RuntimeError("OknoFormularza holds no form window");
  auto tabs = tabGroup(e, *window);
  makeForm(e, *tabs);

  installWindowCallbacks(*window);
  host::PRZESUNPRZYCISKI();
  tabs->dostosuj();
  if (!window->ShowOrDestroy()) return refuse(window);
  h.FormMaxMiesiac = 12;

  installButton(h.FormPrzyciskAkt, e.updateEntry, false);
  installButton(h.FormPrzyciskEDeklaracja, e.edeclEntry, true);
  installButton(h.FormPrzyciskDruk, e.printEntry, false);

  switchEmployee(e, Value(h.TaxslipPracownik), Value(false));
  installSaveAndSwitch(e);
  host::setFocus(tabs->zakladka(1));
  return true;
}

}  // namespace taxslip::editions
