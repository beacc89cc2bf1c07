// File: editions/common/form_exports.cpp
//
// One registration of the form-side exported functions for every edition.
#include "editions/common/form_exports.h"

#include <string>

#include "editions/common/box_map.h"
#include "editions/common/ordzu.h"
#include "editions/common/page_handlers.h"
#include "editions/common/pages.h"
#include "editions/common/stored_form.h"
#include "editions/common/window_entry.h"

namespace taxslip::editions {

namespace {

using host::Args;
using host::Value;

// An exported function that answers nothing.
template <typename Fn>
host::ExportedFunction answeringNothing(Fn fn) {
  // The function is captured by value, so the wrapper stays usable after the registering call has
  // returned.
  return [fn](Args& a) {
    fn(a);
    return Value();
  };
}

using PageHandler = void (*)(const Edition&, const Value&, const Value&, const Value&, const Value&);
// The order matters: page n is served by entry n - 1, so page 1 takes page1Change from entry 0.
constexpr PageHandler kPageHandlers[kPageCount] = {page1Change, page2Change, page3Change, page4Change};

}  // namespace

void registerFormExports(host::ExportTable& table, const Edition& edition) {
  // The lambdas below keep this pointer, not a copy, so the edition must live as long as the table
  // may call them.
  const Edition* e = &edition;
  const std::string label(edition.label);
  table.add("URUCHOMPIT11" + label, [e](Args& a) { return Value(openFormWindow(*e, a)); });

  for (int page = 1; page <= kPageCount; ++page) {
    const std::string n = std::to_string(page);
    // The page number stands before the label: page 2 of an edition labelled "V27" is registered
    // as "ZROBPIT112V27". The lambda captures page by value, so each entry keeps its own number
    // after the loop moves on.
    table.add("ZROBPIT11" + n + label, [e, page](Args& a) {
      // The cast to the base Object lets the page be handed back as a Value.
      return Value(std::static_pointer_cast<host::Object>(makePage(*e, page, a[1], a[2])));
    });
    table.add("RYSUJPIT11" + n + label, answeringNothing([e, page](Args& a) { drawPage(*e, page, a[1]); }));
    // The handler is picked at registration, so a call goes straight to its page's function with
    // four arguments.
    table.add("ZMIANAPIT11" + n + label, answeringNothing([e, handler = kPageHandlers[page - 1]](Args& a) {
                handler(*e, a[1], a[2], a[3], a[4]);
              }));
  }

  table.add("ZBUDUJMAPEPIT11" + label, answeringNothing([e](Args&) { buildBoxMap(*e); }));

  table.add("PIT11" + label + "PRZECZYTAJ", answeringNothing([e](Args& a) { switchEmployee(*e, a[1], a[2]); }));
  table.add("PIT11" + label + "CZYTAJ", answeringNothing([e](Args& a) { readEmployee(*e, a[1]); }));
  table.add("PIT11" + label + "PRZECZYTAJZRECORDU", answeringNothing([e](Args&) { readRecord(*e); }));
  table.add("PIT11" + label + "ZAPISZ", answeringNothing([e](Args&) { writeForm(*e); }));

  table.add("PIT111" + label + "USTAWWIDOCZNOSCWGPOLA", answeringNothing([e](Args&) { showPayerNameByKind(*e); }));
  table.add("UAKTUALNIJZRODLAPIT11" + label, answeringNothing([e](Args&) { keepBox28Consistent(*e); }));

  table.add("PRZEPISZPIT11" + label + "ORDZU", answeringNothing([e](Args&) { copyBoxesIntoOrdZu(*e); }));
  table.add("WYPELNIJPIT11" + label + "ORDZU", answeringNothing([e](Args&) { fillOrdZuFromFormData(*e); }));
  // Not wrapped in answeringNothing, because the caller receives the answer of ordZuChange; of the
  // arguments only the ones at 2 and 4 are passed on.
  table.add("ZMIANAPIT11" + label + "ORDZU", [e](Args& a) { return ordZuChange(*e, a[2], a[4]); });
}

}  // namespace taxslip::editions
