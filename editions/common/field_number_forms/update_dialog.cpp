// File: editions/common/field_number_forms/update_dialog.cpp
//
// The update dialog of the editions before V24 (field_number_forms/one_employee_fill.h): one
// employee, no chooser.
#include <memory>
#include <string>
#include <vector>

#include "editions/common/fill/dialog_parts.h"
#include "editions/common/exported_call.h"
#include "editions/common/exported_names.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/payer_field.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/dialog.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions::one_employee {
namespace {

using host::Args;
using host::Pair;
using host::Value;

// The dialog while it is open. Actions hold it weakly, so that the window,
// its fields and their actions make no cycle.
struct Dialog {
  const Edition* edition;
  std::shared_ptr<host::OKNOMODALNE> okno;
  std::shared_ptr<host::POLEZWIJANE> employee;
  std::shared_ptr<host::LogicalField> payer;  // the payer-data field or the firm box
  std::shared_ptr<host::POLEWSPOLNIKA> partner;
  std::shared_ptr<host::POLEZAZNACZENIA> december;
  std::shared_ptr<host::POLEZWIJANE> payRule;             // or none
  std::shared_ptr<host::POLEZAZNACZENIA> samePerson;
  std::shared_ptr<host::POLEZAZNACZENIA> allBusinesses;   // or none
  std::shared_ptr<const EmployeeList> listed;  // the employee list's items and their records
};

template <typename Fn>
Value action(const std::shared_ptr<Dialog>& d, Fn fn) {
  return dialogAction(d, fn);
}

// The employees of the year, the open one selected, else item 1.
void listEmployees(Dialog& d) {
  d.listed = employeeList(surnameAndFirstName);
  d.employee->setItems(d.listed->items);
  d.employee->UstawDana(1);
  if (const size_t open = d.listed->itemOf(host::current().TaxslipPracownik))
    d.employee->UstawDana(static_cast<double>(open));
}

// Counting by the payroll rules, or from all businesses, takes in the same
// person's other records: the same-person box is ticked and closed; neither
// opens it again with its tick as it stands.
void followPayOptions(Dialog& d) {
  const bool byRules = d.payRule && d.payRule->PobierzDana() == 1;
  const bool all = d.allBusinesses && d.allBusinesses->PobierzDana();
  if (byRules || all) {
    d.samePerson->Disable();
    d.samePerson->UstawDana(true);
  } else {
    d.samePerson->Enable();
  }
}

void followPayer(Dialog& d, bool firmPays) {
  if (firmPays)
    d.partner->Disable();
  else
    d.partner->Enable();
}

void pressOk(Dialog& d) {
  const Edition& e = *d.edition;
  const bool firmPays = d.payer->PobierzDana();
  FillChoice c;
  const double item = d.employee->PobierzDana();
  const std::vector<double>& records = d.listed->records;
  c.employees = item >= 1 && item <= static_cast<double>(records.size()) ? records[static_cast<size_t>(item) - 1] : 0;
  c.payerIsFirm = firmPays;
  c.payerRecord = firmPays ? 0 : d.partner->PobierzDana();
  c.december = d.december->PobierzDana();
  c.samePerson = d.samePerson->PobierzDana();
  if (d.payRule) c.payRule = d.payRule->PobierzDana();  // else the month entered
  c.allSameNip = d.allBusinesses && d.allBusinesses->PobierzDana();
  if (!readyToFill(e, c, *d.okno)) return;
  if (e.dialogCallsFillByName) {
    // An edition with a fill of its own takes the first five arguments:
    // one employee, the payer, December and the same person.
    callExported(exportedName(e, Exported::Fill), c.arguments(5));
  } else {
    fillFromPayroll(e, c);
  }
  d.okno->destroy();
  focusFirstPage();
}

std::shared_ptr<host::PRZYCISKZIKONA> button(const std::shared_ptr<host::DrawingArea>& area, double x,
                                             const char* caption, double icon, const char* help, Value activate) {
  auto b = host::make<host::PRZYCISKZIKONA>(area, Pair{x, 10}, Pair{100, 25}, caption, icon);
  b->activate = std::move(activate);
  b->helpLink = Value(std::make_shared<host::POMOC>(help));
  return b;
}

// Other businesses cannot be read from a local copy, in the network
// version, or while the journal is kept in an SQL store.
bool otherBusinessesLockedOut() {
  return host::current().BiuroNaLokalnejKopiiDanych.isTrue() || host::SIEC().wersjaSieciowa ||
         host::XDLISSQLTABLE("DZIENNIK");
}

}  // namespace

void updateDialog(const Edition& e) {
  host::Host& h = host::current();
  const DialogTable& t = e.oneEmployeeUpdate->dialog;
  const UpdateDialogTexts& texts = e.dialog;
  if (employeeTableIsEmpty()) {
    host::NIEPOWODZENIE(kNoEmployees);
    return;
  }
  if (!h.FOrdZu.isNothing()) focusFirstPage();

  auto d = std::make_shared<Dialog>();
  d->edition = &e;
  d->okno = std::make_shared<host::OKNOMODALNE>(Pair{t.width, t.height}, std::string(texts.title));
  d->okno->create();
  const auto& area = d->okno->drawingarea;

  double y = t.topRow;
  host::make<host::NAPIS>(area, Pair{10, y}, std::string(texts.employeeLabel));
  d->employee = host::make<host::POLEZWIJANE>(area, Pair{70, y - kComboDrop}, Pair{t.width - 80, 200});
  d->employee->create(kEmployeeHint);
  listEmployees(*d);

  y -= kRowGap;
  if (texts.payerIsFirm.empty()) {
    d->payer = host::make<host::POLEDANYCHPODATNIKA>(area, y, t.width);
  } else {
    auto box = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.payerIsFirm));
    box->create(texts.payerIsFirmHelp);
    d->payer = box;
  }
  d->payer->UstawDana(h.Pit11Firma);
  d->payer->selected = action(d, [](Dialog& dialog, Args& a) { followPayer(dialog, a[1].isTrue()); });

  y -= kRowGap;
  host::make<host::NAPIS>(area, Pair{10, y}, std::string(texts.partnerLabel));
  d->partner = host::make<host::POLEWSPOLNIKA>(area, Pair{110, y}, Pair{t.width - 120, 20}, "PIT-11");
  d->partner->create(kPartnerHint);

  y -= kRowGap;
  d->december = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.december));
  d->december->create(texts.decemberHelp);
  d->december->UstawDana(true);

  if (!texts.payRule.empty()) {
    y -= kRowGap;
    host::make<host::NAPIS>(area, Pair{10, y}, std::string(texts.payRule));
    d->payRule = host::make<host::POLEZWIJANE>(area, Pair{70, y - kComboDrop}, Pair{280, 200});
    for (const char* item : kPayRuleItems) d->payRule->AddItem(item);
    d->payRule->create();
  }

  y -= kRowGap;
  d->samePerson = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.merge));
  d->samePerson->create(texts.mergeHelp);
  d->samePerson->UstawDana(t.samePersonTickedAtOpening);

  if (!texts.allSameNip.empty()) {
    y -= kRowGap;
    d->allBusinesses = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.allSameNip));
    d->allBusinesses->create(texts.allBusinessesHelp);
    if (otherBusinessesLockedOut()) {
      d->allBusinesses->UstawDana(false);
      d->allBusinesses->Disable();
    } else {
      d->allBusinesses->UstawDana(h.FormPit11AktualizujWszystkieDzialalnosci);
    }
  }
  if (d->payRule) d->payRule->UstawDana(h.PitPlaceWyplataWNastepnymMiesiacu);
  const Value follow = action(d, [](Dialog& dialog, Args&) { followPayOptions(dialog); });
  if (d->payRule) d->payRule->itemSelected = follow;
  if (d->allBusinesses) d->allBusinesses->selected = follow;
  // Applied at opening too: a fill from all businesses, or by the payroll
  // rules, that matched by the record's ID alone would take in whoever has
  // that ID in another business or year.
  followPayOptions(*d);
  followPayer(*d, h.Pit11Firma.isTrue());

  // The buttons stand side by side in the middle of the window.
  const double okX = t.width / 2 - 110;
  auto ok = button(area, okX, "OK", 9, kOkHint, action(d, [](Dialog& dialog, Args&) { pressOk(dialog); }));
  if (d->listed->records.empty()) {
    d->employee->AddItem(std::string(kNoEmployeesListed));
    d->employee->UstawDana(1);
    ok->Disable();
  }
  button(area, okX + 110, "Anuluj", 24, kCancelHint, action(d, [](Dialog& dialog, Args&) { dialog.okno->destroy(); }));

  d->okno->show();
  host::EVENTLOOP(*d->okno);
}

}  // namespace taxslip::editions::one_employee
