// File: editions/V27/fill_exports.cpp
//
// Edition V27's update, fill and printing entries in the exported-function
// table. Each answers nothing except the chooser, which answers whether it
// was closed with "OK" and writes its flags back through arguments 3 to 5.
#include "editions/V27/fill_exports.h"

#include "editions/V27/fill.h"
#include "editions/V27/printing.h"
#include "editions/V27/update_dialog.h"

namespace taxslip {

void registerV27FillExports(host::ExportTable& table) {
  using namespace v27;
  using host::Args;
  using host::Value;
  table.add("AKTUALIZUJPIT11V27", [](Args&) {
    AKTUALIZUJPIT11V27();
    return Value();
  });
  table.add("PIT11V27WYBIERZWIELUPRACOWNIKOW", [](Args& a) { return Value(PIT11V27WYBIERZWIELUPRACOWNIKOW(a)); });
  table.add("PIT11V27AKTUALIZACJA", [](Args& a) {
    PIT11V27AKTUALIZACJA(a);
    return Value();
  });
  table.add("DRUKUJFORMULARZPIT11V27", [](Args&) {
    DRUKUJFORMULARZPIT11V27();
    return Value();
  });
  table.add("DRUKUJFORMULARZPIT11V27DLAWIELU", [](Args&) {
    DRUKUJFORMULARZPIT11V27DLAWIELU();
    return Value();
  });
  table.add("DRUKUJFORMULARZPIT11V27DLAWIELUPODGLAD", [](Args&) {
    DRUKUJFORMULARZPIT11V27DLAWIELUPODGLAD();
    return Value();
  });
}

}  // namespace taxslip
