// File: editions/V26/fill_exports.cpp
//
// Edition V26's update, fill and printing entries in the exported-function
// table. Each answers nothing except the chooser, which answers whether it was
// closed with "OK" and writes its flags back through arguments 3 to 5.
#include "editions/V26/fill_exports.h"

#include "editions/V26/fill.h"
#include "editions/V26/printing.h"
#include "editions/V26/update_dialog.h"

namespace taxslip {

void registerV26FillExports(host::ExportTable& table) {
  using namespace v26;
  using host::Args;
  using host::Value;
  table.add("AKTUALIZUJPIT11V26", [](Args&) {
    AKTUALIZUJPIT11V26();
    return Value();
  });
  table.add("PIT11V26AKTUALIZACJA", [](Args& a) {
    PIT11V26AKTUALIZACJA(a);
    return Value();
  });
  table.add("PIT11V26WYBIERZWIELUPRACOWNIKOW", [](Args& a) { return Value(PIT11V26WYBIERZWIELUPRACOWNIKOW(a)); });
  table.add("DRUKUJFORMULARZPIT11V26", [](Args&) {
    DRUKUJFORMULARZPIT11V26();
    return Value();
  });
  table.add("DRUKUJFORMULARZPIT11V26DLAWIELU", [](Args&) {
    DRUKUJFORMULARZPIT11V26DLAWIELU();
    return Value();
  });
  table.add("DRUKUJFORMULARZPIT11V26DLAWIELUPODGLAD", [](Args&) {
    DRUKUJFORMULARZPIT11V26DLAWIELUPODGLAD();
    return Value();
  });
}

}  // namespace taxslip
