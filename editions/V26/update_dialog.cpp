// File: editions/V26/update_dialog.cpp
//
// Edition V26's table for the shared update dialog, chooser and printing,
// and its update dialog and chooser over them (update_dialog.h).
#include "editions/V26/update_dialog.h"

#include "editions/V26/v26.h"

namespace taxslip::v26 {
namespace {

constexpr editions::FillEdition kFillEdition{
    .label = "V26",
    .save = PIT11V26ZAPISZ,
    .read = PIT11V26CZYTAJ,
    .fillName = "PIT11V26AKTUALIZACJA",  // called by name: told to the user while it is not registered
    .fill = nullptr,
    // no line of its own at "OK": what is traced belongs to the fill
    .okTraceHead = "",
    .surnameBox = 16,
    .firstNameBox = 17,
};

}  // namespace

const editions::FillEdition& fillEdition() { return kFillEdition; }

void AKTUALIZUJPIT11V26() { editions::updateDialog(kFillEdition); }

bool PIT11V26WYBIERZWIELUPRACOWNIKOW(const host::Value& title, const host::Value& employeeField, host::Value& merge,
                                     host::Value& payRules, host::Value& stillEmployed) {
  return editions::chooseManyEmployees(title, employeeField, merge, payRules, stillEmployed);
}

bool PIT11V26WYBIERZWIELUPRACOWNIKOW(host::Args& args) { return editions::chooseManyEmployees(args); }

}  // namespace taxslip::v26
