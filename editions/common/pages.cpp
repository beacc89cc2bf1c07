// File: editions/common/pages.cpp
//
// Page makers and drawing over the template store.
#include "editions/common/pages.h"

#include "editions/common/page_handlers.h"
#include "host/templates/replikator.h"

namespace taxslip::editions {

using host::Args;
using host::Value;

std::shared_ptr<host::FORMULARZ> makePage(const Edition& e, int n, const Value& tabs, const Value& tab) {
  const PageLayout& page = e.page(n);
  auto p = std::make_shared<host::FORMULARZ>(page.fields, 2100, 2950, 800, 1123, tabs, tab, "rys");
  // Both blocks keep this pointer, not a copy of the edition, so `e` must outlive the page; `n` is
  // copied into them.
  const Edition* edition = &e;
  p->Tlo = Value::block([edition, n](Args& a) {
    drawPage(*edition, n, a[1]);
    return Value();
  });
  p->Pole = host::REPLIKATOR::WczytajZmienna(page.templateName);
  // Block arguments count from 1: the three values become the handler's a, b and Z. The empty last
  // value leaves the optional flag x unset, unlike the fill, which passes true.
  p->Zmiana = Value::block([edition, n](Args& a) { return pageChange(*edition, n, a[1], a[2], a[3], Value()); });
  return p;
}

void drawPage(const Edition& e, int n, const Value& target) {
  auto store = std::make_shared<host::REPLIKATOR>();
  store->Wczytaj(target, e.page(n).templateName);
}

}  // namespace taxslip::editions
