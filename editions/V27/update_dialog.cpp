// File: editions/V27/update_dialog.cpp
//
// Edition V27's table for the shared update dialog, chooser and printing,
// and its update dialog and chooser over them (update_dialog.h).
#include "editions/V27/update_dialog.h"

#include "editions/V27/fill.h"
#include "editions/V27/v27.h"

namespace taxslip::v27 {
namespace {

// The dialog's eight values as V27's fill takes them.
void fillFromDialog(const editions::UpdateChoice& c) {
  FillArguments a;
  a.employees = c.employees;
  a.payerRecord = c.payerRecord;
  a.payerIsFirm = c.payerIsFirm;
  a.december = c.december;
  a.mergePerson = c.mergePerson;
  a.payRule = c.payRule;
  a.allBusinessesSameNip = c.allSameNip;
  a.allBusinessesAnyNip = c.allAnyNip;
  PIT11V27AKTUALIZACJA(a);
}

constexpr editions::FillEdition kFillEdition{
    .label = "V27",
    .save = PIT11V27ZAPISZ,
    .read = PIT11V27CZYTAJ,
    .fillName = "PIT11V27AKTUALIZACJA",
    .fill = fillFromDialog,
    .okTraceHead = "",  // the fill traces its own run
    .surnameBox = 16,
    .firstNameBox = 17,
};

}  // namespace

const editions::FillEdition& fillEdition() { return kFillEdition; }

void AKTUALIZUJPIT11V27() { editions::updateDialog(kFillEdition); }

bool PIT11V27WYBIERZWIELUPRACOWNIKOW(const host::Value& title, const host::Value& employeeField, host::Value& merge,
                                     host::Value& payRules, host::Value& stillEmployed) {
  return editions::chooseManyEmployees(title, employeeField, merge, payRules, stillEmployed);
}

bool PIT11V27WYBIERZWIELUPRACOWNIKOW(host::Args& args) { return editions::chooseManyEmployees(args); }

}  // namespace taxslip::v27
