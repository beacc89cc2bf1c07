// File: tests/host/form/form_fixture.h
//
// A fresh host with an open form the way a window entry leaves it: the form
// window, its tab group, pages made from the V27 templates in `F`, and the
// box map of the first boxes bound (box 1 cells 1-4, boxes 4-9 to fields
// 8-13, box 10 two cells, box 12 three cells, box 28 four cells, boxes 29-31
// to page 2).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/form/form.h"
#include "host/templates/replikator.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace form_test {

using namespace host;

// SetUp leaves each test with an open form of two pages. A test reaches fields by page number or
// through the box map, edits them through the window, and reads from `changes` what the pages'
// change actions were given.
class FormFixture : public ::testing::Test {
 protected:
  void SetUp() override { openForm(); }

  // What the pages' change actions were given.
  struct Change {
    int page;
    Value a;
    double b;
    Value z;
  };

  // Can be called again on a host that already has a form: a window and tab group still there are
  // reused, while the pages, the box map and the empty attachment are made anew. At least two
  // pages are needed, because bindMap ties boxes 29-31 to page 2.
  void openForm(int pages = 2) {
    Host& host = scope.host();
    host.GOkno = Value(std::make_shared<MainWindow>());
    FORMULARZEINIT();
    bool keep = false;
    ASSERT_TRUE(FORMULARZSPRAWDZILOSC(Value::array({10}), keep));
    USUNBLOKIOBSLUGIFORMULARZA();
    // The window is built when the check does not ask to keep it or when there is none yet.
    if (!keep || host.OknoFormularza.isNothing()) {
      double w = 0, h = 0;
      FORMULARZUSTALWIELKOSCOKNA(host.GOkno, w, h);
      auto area = obszarOkna(host.GOkno);
      window = std::make_shared<OKNOFORMULARZA>(area, host.GOkno, SRODEKOKNA(area, Pair{w, h}), Pair{w, h}, Value(),
                                                Value(), "PIT-11");
      host.OknoFormularza = Value(window);
      window->icon = 154;
      window->create();
      ASSERT_TRUE(INICJALIZACJAFORMULARZA(Value(), Value(), true));
      // The old tab group was made for another window's drawing area. Clearing it makes the next
      // step build one on the new window.
      host.ZFormularz = Value();
    }
    if (host.ZFormularz.isNothing()) {
      tabs = std::make_shared<GRUPAZAKLADEK>(window->drawingarea, Pair{5, 5}, Pair{5, 35});
      for (int i = 1; i <= pages; ++i) tabs->dodaj("PIT-11 strona " + std::to_string(i), false);
      host.ZFormularz = Value(tabs);
    }
    host.FormWersja = 10;
    Array made;
    for (int i = 1; i <= pages; ++i) {
      auto page = std::make_shared<FORMULARZ>(0, 2100, 2950, 800, 1123, host.ZFormularz,
                                              Value(tabs->zakladka(i)), "rys");
      const std::string name = "PIT11-27-" + std::to_string(i);
      // The name is captured by value because the block is kept in the page and runs after this
      // turn of the loop has ended.
      page->Tlo = Value::block([name](Args& a) {
        REPLIKATOR().Wczytaj(a[1], name);
        return Value();
      });
      page->Pole = REPLIKATOR::WczytajZmienna(name);
      // The block writes into the fixture's own list, so the page's change action may run only
      // while the fixture exists.
      page->Zmiana = Value::block([this, i](Args& a) {
        changes.push_back({i, a[1], a[2].numberOr(0), a[3]});
        return Value();
      });
      page->nr = i;
      page->nrmin = 1;
      page->nrmax = pages;
      made.push_back(Value(page));
    }
    host.F = Value::array(made);
    host.Filosc = pages;
    host.FOrdZu = Value();
    // Has to follow the assignment of F, since the map takes its pages from there.
    bindMap();
    ASSERT_TRUE(window->ShowOrDestroy());
  }

  void bindMap() {
    Host& host = scope.host();
    auto map = std::make_shared<FORMMAPA>();
    const Value p1 = host.F.get(1), p2 = host.F.get(2);
    for (int c = 1; c <= 4; ++c) map->PolaczSub(1, c, p1, c);
    // Box 4 goes to field 8 and box 9 to field 13.
    for (int b = 4; b <= 9; ++b) map->Polacz(b, p1, b + 4);
    map->PolaczSub(10, 1, p1, 14);
    map->PolaczSub(10, 2, p1, 15);
    for (int c = 1; c <= 3; ++c) map->PolaczSub(12, c, p1, 16 + c);
    for (int c = 1; c <= 4; ++c) map->PolaczSub(28, c, p1, 34 + c);
    // Box 29 becomes field 1 of page 2 and box 31 field 3.
    for (int b = 29; b <= 31; ++b) map->Polacz(b, p2, b - 28);
    host.FMapa = Value(map);
  }

  std::shared_ptr<FORMULARZ> page(int n) { return scope.host().F.get(n).as<FORMULARZ>(); }
  std::shared_ptr<FORMMAPA> map() { return scope.host().FMapa.as<FORMMAPA>(); }

  // Declared first and so destroyed last: the window, the tabs and the recorded values are
  // released while the host still exists.
  HostScope scope;
  std::shared_ptr<OKNOFORMULARZA> window;
  std::shared_ptr<GRUPAZAKLADEK> tabs;
  std::vector<Change> changes;
};

}  // namespace form_test
