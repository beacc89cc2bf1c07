// File: editions/common/fill/dialog_parts.cpp
//
// The parts the update dialogs share (fill/dialog_parts.h).
#include "editions/common/fill/dialog_parts.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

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

namespace {

// The employees of the year as read from one employee table file, with the
// accounting year they were read for and the table's mark then.
struct Listing {
  double year;
  host::WorkArea::ContentMark mark;
  std::vector<ListedEmployee> employees;
};

// The listing last read of each employee table file, and the drop-down lists
// made from it. A run that opens an update dialog for each of its employees
// lists the year once, and again only after the listed fields or the table's
// records changed.
class KeptListings : public host::Service {
 public:
  explicit KeptListings(host::Host&) {}
  std::map<std::string, std::shared_ptr<const Listing>> byFile;
  struct MadeList {
    std::shared_ptr<const Listing> from;
    std::shared_ptr<const EmployeeList> list;
  };
  std::map<std::tuple<std::string, EmployeeCaption, std::string, double>, MadeList> lists;
};

std::vector<ListedEmployee> readEmployeesOfTheYear(host::WorkArea& pracow, double year) {
  std::vector<ListedEmployee> out;
  pracow.setOrder(3);
  for (pracow.goTop(); !pracow.eof(); pracow.skip()) {
    const host::Date left = pracow.date("DATA_ZW");
    if (!left.empty() && left.year() < year) continue;
    out.push_back({static_cast<double>(pracow.recNo()), host::trim(pracow.text("NAZWISKO")),
                   host::trim(pracow.text("IMIE_P")), pracow.date("DATA_ZA"), pracow.text("TYP_UMOWY")});
  }
  return out;
}

// The listing of the current data directory's employee table and that
// table's file.
std::pair<std::shared_ptr<const Listing>, std::string> currentListing() {
  const double year = host::current().RokKsiegowy.numberOr(0);
  host::OTWORZZBIOR("PRACOW");
  host::WorkArea& pracow = host::selected();
  const std::string file = pracow.file();
  // The fields listed and the order's keys: writes of others (a stored form)
  // leave the listing as it was.
  const host::WorkArea::ContentMark mark = pracow.contentMark({"NAZWISKO", "IMIE_P", "DATA_ZA", "TYP_UMOWY", "DATA_ZW"});
  auto& kept = host::current().service<KeptListings>().byFile;
  auto it = kept.find(file);
  if (it != kept.end() && mark.connection != 0 && it->second->mark == mark && it->second->year == year) {
    host::ZAMKNIJZBIOR();
    return {it->second, file};
  }
  auto listing = std::make_shared<const Listing>(Listing{year, mark, readEmployeesOfTheYear(pracow, year)});
  host::ZAMKNIJZBIOR();
  if (mark.connection != 0) kept[file] = listing;
  return {listing, file};
}

}  // namespace

size_t EmployeeList::itemOf(double record) const {
  auto it = itemOfRecord_.find(record);
  return it == itemOfRecord_.end() ? 0 : it->second;
}

std::string surnameAndFirstName(const ListedEmployee& e) { return e.surname + " " + e.firstName; }

std::vector<ListedEmployee> employeesOfTheYear() { return currentListing().first->employees; }

std::shared_ptr<const EmployeeList> employeeList(EmployeeCaption caption, std::string_view first, double firstRecord) {
  const auto [listing, file] = currentListing();
  auto& made = host::current().service<KeptListings>().lists;
  const auto key = std::make_tuple(file, caption, std::string(first), firstRecord);
  if (auto it = made.find(key); it != made.end() && it->second.from == listing) return it->second.list;
  auto list = std::make_shared<EmployeeList>();
  auto items = std::make_shared<std::vector<std::string>>();
  const auto add = [&](double record, std::string text) {
    list->records.push_back(record);
    items->push_back(std::move(text));
    list->itemOfRecord_.emplace(record, list->records.size());
  };
  if (!first.empty()) add(firstRecord, std::string(first));
  for (const ListedEmployee& e : listing->employees) add(e.record, caption(e));
  list->items = std::move(items);
  made[key] = {listing, list};
  return list;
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
