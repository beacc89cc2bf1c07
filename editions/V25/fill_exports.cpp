// File: editions/V25/fill_exports.cpp
//
// Edition V25's update, fill and printing entries in the exported-function
// table.
// Each answers nothing except the chooser, which answers whether it was
// closed with "OK" and writes its flags back through arguments 3 to 5.
#include "editions/V25/fill_exports.h"

#include "editions/V25/fill.h"
#include "editions/V25/printing.h"
#include "editions/V25/update_dialog.h"

namespace taxslip {

void registerV25FillExports(host::ExportTable& table) {
  using namespace v25;
  using host::Args;
  using host::Value;
  table.add("AKTUALIZUJPIT11V25", [](Args&) {
    AKTUALIZUJPIT11V25();
    return Value();
  });
  table.add("PIT11V25AKTUALIZACJA", [](Args& a) {
    PIT11V25AKTUALIZACJA(a);
    return Value();
  });
  table.add("PIT11V25WYBIERZWIELUPRACOWNIKOW", [](Args& a) { return Value(PIT11V25WYBIERZWIELUPRACOWNIKOW(a)); });
  table.add("DRUKUJFORMULARZPIT11V25", [](Args&) {
    DRUKUJFORMULARZPIT11V25();
    return Value();
  });
  table.add("DRUKUJFORMULARZPIT11V25DLAWIELU", [](Args&) {
    DRUKUJFORMULARZPIT11V25DLAWIELU();
    return Value();
  });
  table.add("DRUKUJFORMULARZPIT11V25DLAWIELUPODGLAD", [](Args&) {
    DRUKUJFORMULARZPIT11V25DLAWIELUPODGLAD();
    return Value();
  });
}

}  // namespace taxslip
