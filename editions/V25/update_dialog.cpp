// File: editions/V25/update_dialog.cpp
//
// Edition V25's table for the shared update dialog, chooser and printing,
// and its update dialog and chooser over them (update_dialog.h).
#include "editions/V25/update_dialog.h"

#include "editions/V25/v25.h"

namespace taxslip::v25 {
namespace {

constexpr editions::FillEdition kFillEdition{
    .label = "V25",
    .save = PIT11V25ZAPISZ,
    .read = PIT11V25CZYTAJ,
    .fillName = "PIT11V25AKTUALIZACJA",  // called by name: told to the user while it is not registered
    .fill = nullptr,
    // the line "Aktualizuj <item number>" written between the save and the fill
    .okTraceHead = "Aktualizuj ",
    .surnameBox = 16,
    .firstNameBox = 17,
};

}  // namespace

const editions::FillEdition& fillEdition() { return kFillEdition; }

void AKTUALIZUJPIT11V25() { editions::updateDialog(kFillEdition); }

bool PIT11V25WYBIERZWIELUPRACOWNIKOW(const host::Value& title, const host::Value& employeeField, host::Value& merge,
                                     host::Value& payRules, host::Value& stillEmployed) {
  return editions::chooseManyEmployees(title, employeeField, merge, payRules, stillEmployed);
}

bool PIT11V25WYBIERZWIELUPRACOWNIKOW(host::Args& args) { return editions::chooseManyEmployees(args); }

}  // namespace taxslip::v25
