// File: editions/common/collective_forms/update_dialog.cpp
//
// The update dialog "Aktualizacja" and the many-employee chooser shared by
// editions V24 to V27 (collective_forms/update_dialog.h). The dialog's rows stand 30 units apart from y = 300
// down; a drop-down list stands 180 below its row with a height of 200, so
// that its top edge is 20 above the row.
#include "editions/common/collective_forms/update_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "editions/common/fill/dialog_parts.h"
#include "editions/common/exported_call.h"
#include "editions/common/exported_names.h"
#include "editions/common/collective_forms/fill_run.h"
#include "editions/common/stored_form/stored_form.h"
#include "entry/selection_list.h"
#include "host/form/payer_field.h"
#include "host/log/diagnostics.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/dialog.h"
#include "host/ui/event_loop.h"
#include "host/ui/fields.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/util/messages.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions {
namespace {

using host::Args;
using host::Pair;
using host::Value;

// The dialog while it is open. Actions hold it weakly, so that the window,
// its fields and their actions make no cycle.
struct UpdateDialog {
  const Edition* edition;
  std::shared_ptr<host::OKNOMODALNE> okno;
  std::shared_ptr<host::POLEZWIJANE> employee;             // slot 1
  std::shared_ptr<host::POLEDANYCHPODATNIKA> payer;        // slot 2
  std::shared_ptr<host::POLEWSPOLNIKA> partner;            // slot 3
  std::shared_ptr<host::POLEZAZNACZENIA> december;         // slot 4
  std::shared_ptr<host::POLEZAZNACZENIA> merge;            // slot 5
  std::shared_ptr<host::POLEZWIJANE> payRule;              // slot 6
  std::shared_ptr<host::POLEZAZNACZENIA> allSameNip;       // slot 7
  std::shared_ptr<host::PRZYCISKZIKONA> chooseMany;        // slot 8
  std::shared_ptr<host::POLEZAZNACZENIA> allAnyNip;        // slot 9
  std::shared_ptr<const EmployeeList> listed;  // slot 1's items and their records: -1 for "<wielu>"
};

template <typename Fn>
Value action(const std::shared_ptr<UpdateDialog>& d, Fn fn) {
  return dialogAction(d, fn);
}

// Slot 1: "<wielu>", then every employee not gone before the accounting
// year, in the table's third index order (surname, first name).
void listEmployees(UpdateDialog& d) {
  d.listed = employeeList(
      [](const ListedEmployee& e) {
        // Hiring date and contract are part of the caption because one person can have several
        // employee records; with surname and first name alone those items would look the same in
        // the list.
        return e.surname + " " + e.firstName + " (" + e.hired.textDashed() + ", " + e.contract + ")";
      },
      d.edition->dialog.manyItem, -1);
  d.employee->setItems(d.listed->items);
  // Item 1, "<wielu>", is selected first as the fallback. It stays selected when the open employee
  // is not in the list, for example because that employee left before the accounting year: itemOf
  // then gives 0 and the next assignment is skipped.
  d.employee->UstawDana(1);
  if (const size_t open = d.listed->itemOf(host::current().TaxslipPracownik))
    d.employee->UstawDana(static_cast<double>(open));
}

// Slots 7 and 9: either ticked ticks slot 5 and closes it; neither opens it
// again with its tick as it stands.
void followBusinessOptions(UpdateDialog& d) {
  // Closing slot 5 does not take its value out of play: pressOk still reads it, so the tick must
  // be set here for the fill to merge the person's records whenever other businesses are included.
  if (d.allSameNip->PobierzDana() || d.allAnyNip->PobierzDana()) {
    d.merge->Disable();
    d.merge->UstawDana(true);
  } else {
    d.merge->Enable();
  }
}

// Runs when "OK" is pressed: collects the fields into one FillChoice, lets readyToFill decide
// whether to go on, then fills and closes. The reference stays valid throughout, because
// updateDialog holds the dialog in its own frame until the event loop ends.
void pressOk(UpdateDialog& d) {
  host::Host& h = host::current();
  const Edition& e = *d.edition;
  const double item = d.employee->PobierzDana();
  FillChoice c;
  // Items count from 1 and the vector from 0, so item 3 takes records[2]. Item 1 is excluded
  // because its record is the marker -1, which must not reach the fill as a record number. An item
  // outside the list also goes to the branch for many employees.
  if (const std::vector<double>& records = d.listed->records; item > 1 && item <= static_cast<double>(records.size())) {
    c.employees = records[static_cast<size_t>(item) - 1];
  } else {
    // "<wielu>": the chooser's last hand-over as it stands. A host that never
    // handed a list over gives an empty run, not a fill of record 0.
    c.employees = h.aPit11WieluPracownikow.isArray() ? h.aPit11WieluPracownikow : Value::array();
  }
  c.payerIsFirm = d.payer->PobierzDana();
  // With the firm as payer the partner field is closed but may still hold a value, so 0 is passed
  // instead of reading it.
  c.payerRecord = c.payerIsFirm ? 0 : d.partner->PobierzDana();
  c.december = d.december->PobierzDana();
  c.samePerson = d.merge->PobierzDana();
  c.payRule = d.payRule->PobierzDana();
  c.allSameNip = d.allSameNip->PobierzDana();
  c.allAnyNip = d.allAnyNip->PobierzDana();
  // On a refusal the dialog stays open with its fields as they are, so the user can correct the
  // choice and press "OK" again.
  if (!readyToFill(e, c, *d.okno)) return;
  if (!e.okTraceHead.empty()) host::Diagnostyka()->trace(std::string(e.okTraceHead) + host::STRTRIM(item));
  // Both ways run with the same choice: the call by name spreads it into an argument list, the
  // direct call passes the structure itself.
  if (e.dialogCallsFillByName)
    callExported(exportedName(e, Exported::Fill), c.arguments());
  else
    fill::fillWithTablesChecked(e, c);
  d.okno->destroy();
  focusFirstPage();
}

// Makes a button of the one size used in both windows, 100 by 25. The activate action is attached
// before create(); the button is returned so that the caller can still add a help link.
std::shared_ptr<host::PRZYCISKZIKONA> button(const std::shared_ptr<host::DrawingArea>& area, double x, double y,
                                             const char* caption, double icon, Value activate) {
  auto b = host::make<host::PRZYCISKZIKONA>(area, Pair{x, y}, Pair{100, 25}, caption, icon);
  b->activate = std::move(activate);
  b->create();
  return b;
}

}  // namespace

// Builds the rows from top to bottom, then sets the remaining values, then applies the rules
// between fields, and only then shows the window. That order matters: the rules read fields of
// several rows, so all of them must exist and hold their starting values.
void updateDialog(const Edition& edition) {
  host::Host& h = host::current();
  if (employeeTableIsEmpty()) {
    host::NIEPOWODZENIE(kNoEmployees);
    return;
  }
  if (!h.FOrdZu.isNothing()) focusFirstPage();

  auto d = std::make_shared<UpdateDialog>();
  d->edition = &edition;
  const UpdateDialogTexts& texts = edition.dialog;
  d->okno = std::make_shared<host::OKNOMODALNE>(Pair{360, 300 + 40}, std::string(texts.title));
  d->okno->create();
  const auto& area = d->okno->drawingarea;

  double y = 300;
  host::make<host::NAPIS>(area, Pair{10, y}, std::string(texts.employeeLabel))->create();
  // The list is placed by its bottom edge: for the row at 300 it starts at 300 - 180 = 120 and,
  // being 200 high, ends at 320.
  d->employee = host::make<host::POLEZWIJANE>(area, Pair{70, y - kComboDrop}, Pair{280, 200});
  d->employee->create(kEmployeeHint);
  listEmployees(*d);

  y -= kRowGap;
  d->chooseMany = host::make<host::PRZYCISKZIKONA>(area, Pair{70, y}, Pair{280, 20}, std::string(texts.chooseMany), 118);
  // The merge and pay-rule fields do not exist yet at this point. The action may use them because
  // it reads them when the button is pressed, after the whole dialog has been built.
  d->chooseMany->activate = action(d, [](UpdateDialog& dialog, Args&) {
    Value merge = dialog.merge->PobierzDana();
    // The chooser takes the pay rule as a logical value: item 1 gives true, every other item
    // false. The three flags are locals, so what the chooser changes in them does not come back to
    // the dialog's fields.
    Value rules = dialog.payRule->PobierzDana() == 1;
    Value stillEmployed = true;
    // The employee field is handed over so that the chooser's "OK" sets it to item 1, "<wielu>".
    // pressOk then takes the marked employees instead of a single record.
    chooseManyEmployees(std::string(kChooserTitleForUpdate), Value(dialog.employee), merge, rules, stillEmployed);
  });
  d->chooseMany->create();

  y -= kRowGap;
  d->payer = host::make<host::POLEDANYCHPODATNIKA>(area, y, 360.0);
  d->payer->UstawDana(h.Pit11Firma);
  // Only later changes are handled here. The starting state of the partner field is set near the
  // end of updateDialog, since that field is created after this one.
  d->payer->selected = action(d, [](UpdateDialog& dialog, Args& a) {
    if (a[1].isTrue())
      dialog.partner->Disable();
    else
      dialog.partner->Enable();
  });
  d->payer->create();

  y -= kRowGap;
  host::make<host::NAPIS>(area, Pair{10, y}, std::string(texts.partnerLabel))->create();
  d->partner = host::make<host::POLEWSPOLNIKA>(area, Pair{110, y}, Pair{240, 20}, "PIT-11");
  d->partner->create(kPartnerHint);

  y -= kRowGap;
  d->december = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.december));
  d->december->create(std::string(texts.decemberHelp));
  d->december->UstawDana(h.FormPit11WyplataZaGrudzien);

  y -= kRowGap;
  host::make<host::NAPIS>(area, Pair{10, y}, std::string(texts.payRule))->create();
  d->payRule = host::make<host::POLEZWIJANE>(area, Pair{70, y - kComboDrop}, Pair{280, 200});
  // The order of these items is significant: the number of the selected item, counted from 1, goes
  // into the fill as the pay rule.
  for (const char* item : kPayRuleItems) d->payRule->AddItem(item);
  d->payRule->create();

  y -= kRowGap;
  d->merge = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.merge));
  d->merge->create(std::string(texts.mergeHelp));
  d->merge->UstawDana(h.FormPit11ScalajPoNIPPESEL);

  y -= kRowGap;
  d->allSameNip = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.allSameNip));
  d->allSameNip->create(std::string(texts.allBusinessesHelp));
  y -= kRowGap;
  d->allAnyNip = host::make<host::POLEZAZNACZENIA>(area, Pair{10, y}, std::string(texts.allAnyNip));
  d->allAnyNip->create(std::string(texts.allBusinessesHelp));

  d->payRule->UstawDana(h.PitPlaceWyplataWNastepnymMiesiacu);
  d->allSameNip->UstawDana(h.FormPit11AktualizujWszystkieDzialalnosci);
  d->allAnyNip->UstawDana(h.FormPit11AktualizujWszystkieDzialalnosciRoznyNIP);
  // Other businesses cannot be read from a local copy, in the network
  // version, or while the journal is kept in an SQL store.
  if (h.BiuroNaLokalnejKopiiDanych.isTrue() || host::SIEC().wersjaSieciowa || host::XDLISSQLTABLE("DZIENNIK")) {
    // This has to follow the restoring of the saved flags and precede followBusinessOptions. With
    // a saved tick in the network version, for instance, the box ends up unticked and closed, and
    // slot 5 is not forced on by an option that cannot be used.
    for (const auto& box : {d->allSameNip, d->allAnyNip}) {
      box->UstawDana(false);
      box->Disable();
    }
  }
  // One action serves both boxes, because the state of slot 5 depends on the two together:
  // clearing one must not open it while the other is still ticked.
  const Value follow = action(d, [](UpdateDialog& dialog, Args&) { followBusinessOptions(dialog); });
  d->allSameNip->selected = follow;
  d->allAnyNip->selected = follow;
  // The handlers were attached after the values had been set, so the starting state is settled by
  // this direct call. It may override the saved merge flag restored above.
  followBusinessOptions(*d);

  if (h.Pit11Firma.isTrue())
    d->partner->Disable();
  else
    d->partner->Enable();

  auto ok = button(area, 70, 10, "OK", 9, action(d, [](UpdateDialog& dialog, Args&) { pressOk(dialog); }));
  ok->helpLink = Value(std::make_shared<host::POMOC>(kOkHint));
  auto cancel =
      button(area, 180, 10, "Anuluj", 24, action(d, [](UpdateDialog& dialog, Args&) { dialog.okno->destroy(); }));
  cancel->helpLink = Value(std::make_shared<host::POMOC>(kCancelHint));

  // The loop keeps this function, and with it the only lasting hold on the dialog's structure,
  // alive until "OK" or "Anuluj" destroys the window.
  d->okno->show();
  host::EVENTLOOP(*d->okno);
}

// The controls' actions refer to the caller's flags and to locals of this function. That is valid
// because the function does not return before the event loop has ended.
bool chooseManyEmployees(const Value& title, const Value& employeeField, Value& merge, Value& payRules,
                         Value& stillEmployed) {
  const std::string caption = title.isNothing() ? std::string(kChooserTitle) : title.textOr("");
  auto okno = std::make_shared<host::OKNOMODALNE>(Pair{560, 300}, caption);
  okno->create();
  const auto& area = okno->drawingarea;
  const bool preview = host::current().FormTylkoPodglad.isTrue();
  // The preview has no checkbox row, so the list starts at 50 instead of 70 and is 240 high
  // instead of 220. Its top edge is at 290 either way.
  const double lower = preview ? 50 : 70;
  const int buttons = preview ? 3 : 4;

  auto list = PrzegladarkaPit11WyborPracownikow::New(area, Pair{10, lower}, Pair{560 - 20, 300 - 10 - lower});
  list->CzytajZPit11WieluPracownikow(merge, payRules, stillEmployed);
  std::weak_ptr<PrzegladarkaPit11WyborPracownikow> weakList = list;
  std::weak_ptr<host::OKNOMODALNE> weakWindow = okno;

  if (!preview) {
    auto still = host::make<host::POLEZAZNACZENIA>(area, Pair{10, 50}, "tylko nadal zatrudnieni");
    still->create();
    // The flag is shown only after the list has been read, because that reading may have replaced
    // a nothing by the list's own value.
    still->UstawDana(stillEmployed);
    // A change of the box is written straight to the caller's flag and the list is read again with
    // it.
    still->selected = Value::block([&, weakList](Args& a) {
      stillEmployed = a[1].isTrue();
      if (auto l = weakList.lock()) l->CzytajZPit11WieluPracownikow(merge, payRules, stillEmployed);
      return Value();
    });
  }

  bool answer = false;
  // Centres the row of buttons, each 100 wide with gaps of 10, which is also why x grows by 110.
  // Four buttons start at 280 - (200 + 15) = 65 and end at 495; three start at 280 - (150 + 10) =
  // 120 and end at 440.
  double x = 560.0 / 2 - (100.0 * buttons / 2 + 10.0 * (buttons - 1) / 2);
  button(area, x, 10, "Z/O zmień", 9, Value::block([weakList](Args&) {
           if (auto l = weakList.lock()) l->ZmienZaznaczenieWszystkich();
           return Value();
         }));
  if (!preview) {
    x += 110;
    button(area, x, 10, "Druk wyb.", 4, Value::block([weakList](Args&) {
             if (auto l = weakList.lock()) l->WydrukujWybranych();
             return Value();
           }));
  }
  x += 110;
  // The marks are handed over before the window is destroyed, while the list can still be reached.
  // The employee field is optional: anything that is not a drop-down list is passed over.
  button(area, x, 10, "OK", 9, Value::block([&answer, employeeField, weakList, weakWindow](Args&) {
           if (auto l = weakList.lock()) l->ZapiszDoPit11WieluPracownikow();
           if (auto field = employeeField.as<host::POLEZWIJANE>()) field->UstawDana(1);
           if (auto o = weakWindow.lock()) o->destroy();
           answer = true;
           return Value();
         }));
  x += 110;
  // Leaves the answer false and hands no marks over. A still-employed flag already changed through
  // the box keeps its new value for the caller.
  button(area, x, 10, "Anuluj", 24, Value::block([weakWindow](Args&) {
           if (auto o = weakWindow.lock()) o->destroy();
           return Value();
         }));

  okno->show();
  host::EVENTLOOP(*okno);
  return answer;
}

bool chooseManyEmployees(Args& args) {
  args.ref(5);  // grows the list first, so the three references stay valid
  return chooseManyEmployees(args[1], args[2], args.ref(3), args.ref(4), args.ref(5));
}

}  // namespace taxslip::editions
