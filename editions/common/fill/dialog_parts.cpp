// File: editions/common/fill/dialog_parts.cpp
//
// The parts the update dialogs share (fill/dialog_parts.h).
#include "editions/common/fill/dialog_parts.h"

#include "editions/common/fill/run_tables.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/tabs.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace taxslip::editions {

bool employeeTableIsEmpty() {
  host::OTWORZZBIOR("PRACOW");
  const bool empty = host::selected().recCount() == 0;
  host::ZAMKNIJZBIOR();
  return empty;
}

std::vector<ListedEmployee> employeesOfTheYear() {
  std::vector<ListedEmployee> out;
  const double year = host::current().RokKsiegowy.numberOr(0);
  host::OTWORZZBIOR("PRACOW");
  host::WorkArea& pracow = host::selected();
  pracow.setOrder(3);
  for (pracow.goTop(); !pracow.eof(); pracow.skip()) {
    const host::Date left = pracow.date("DATA_ZW");
    if (!left.empty() && left.year() < year) continue;
    out.push_back({static_cast<double>(pracow.recNo()), host::trim(pracow.text("NAZWISKO")),
                   host::trim(pracow.text("IMIE_P")), pracow.date("DATA_ZA"), pracow.text("TYP_UMOWY")});
  }
  host::ZAMKNIJZBIOR();
  return out;
}

void focusFirstPage() {
  if (auto tabs = host::current().ZFormularz.as<host::GRUPAZAKLADEK>(); tabs && tabs->count() >= 1)
    host::setFocus(tabs->zakladka(1));
}

bool readyToFill(const Edition& e, const FillChoice& c, host::OKNOMODALNE& dialog) {
  // A dialog that fills one employee is opened again for each employee of a
  // run: its tables are read whole again only when they changed since.
  const auto recheck = e.dialog.hasChooser() ? fill::Recheck::Whole : fill::Recheck::WhenChanged;
  if (fill::runTablesReadable(e, c, recheck) && !writeForm(e).refused) return true;
  dialog.destroy();
  focusFirstPage();
  return false;
}

}  // namespace taxslip::editions
