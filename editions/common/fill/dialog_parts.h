// File: editions/common/fill/dialog_parts.h
//
// What the update dialogs of every edition share: actions that hold their
// dialog weakly (so that a window, its fields and their actions make no
// cycle), the test for an employee table without records, the employees
// listed for the accounting year, the focus back on the form's first page,
// and the checks before an OK fills.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editions/common/edition.h"
#include "editions/common/fill/fill_choice.h"
#include "host/runtime/date.h"
#include "host/runtime/value.h"
#include "host/ui/dialog.h"

namespace taxslip::editions {

// An action that runs fn(dialog, arguments) while the dialog lives.
template <typename Dialog, typename Fn>
host::Value dialogAction(const std::shared_ptr<Dialog>& d, Fn fn) {
  std::weak_ptr<Dialog> weak = d;
  return host::Value::block([weak, fn](host::Args& a) {
    if (auto dialog = weak.lock()) fn(*dialog, a);
    return host::Value();
  });
}

// Whether PRACOW holds no record at all; an update dialog then tells the
// user kNoEmployees and does not open.
bool employeeTableIsEmpty();
inline constexpr std::string_view kNoEmployees = "Nie ma wprowadzonych żadnych pracowników.";

// An employee the dialog lists: record number, trimmed surname and first
// name, the hiring date and the contract kind as stored.
struct ListedEmployee {
  double record;
  std::string surname, firstName;
  host::Date hired;
  std::string contract;
};
// Every employee not gone before the accounting year (an empty leaving date,
// or one in that year or later), in PRACOW's third index order (surname,
// first name).
std::vector<ListedEmployee> employeesOfTheYear();

// The employees of the year as a dialog's drop-down list shows them: a first
// item `first` standing for `firstRecord` when `first` is not empty, then
// each employee as `caption` writes it. A list is made once for each reading
// of the employee table and shared by every dialog opened until the table
// changes, so that a run opening a dialog for each employee does not make
// the whole list again each time.
using EmployeeCaption = std::string (*)(const ListedEmployee&);
class EmployeeList {
 public:
  std::vector<double> records;  // item n's record at n - 1
  std::shared_ptr<const std::vector<std::string>> items;
  // The item (1-based) of `record`, its first when listed twice; 0 when it
  // is not listed.
  size_t itemOf(double record) const;

 private:
  friend std::shared_ptr<const EmployeeList> employeeList(EmployeeCaption, std::string_view, double);
  std::unordered_map<double, size_t> itemOfRecord_;
};
std::shared_ptr<const EmployeeList> employeeList(EmployeeCaption caption, std::string_view first = "", double firstRecord = 0);
// The caption of an employee in the list of a dialog that fills one
// employee at a time: surname and first name.
std::string surnameAndFirstName(const ListedEmployee& e);

// The input focus on the form window's first tab page, when there is one.
void focusFirstPage();

// The steps every update dialog's OK takes before it fills: a fill from
// tables that cannot be read would save blanks or too little, and a fill
// reads the form anew, so after a save refused because another writer saved
// it since the window must keep the user's values. In either case nothing is
// filled (nor saved), the dialog ends and the focus goes back to the form;
// answers whether the fill may go on.
bool readyToFill(const Edition& e, const FillChoice& c, host::OKNOMODALNE& dialog);

// The texts every update dialog shows alike.
inline constexpr const char* kEmployeeHint = "Wybierz pracownika dla którego chcesz zaktualizować dokument";
inline constexpr const char* kPartnerHint = "Wybierz płatnika podatku, lub zaznacz że płatnikiem jest firma";
inline constexpr const char* kOkHint = "Naciśnij jeśli chcesz wprowadzić nowe ustawienia dokumentu";
inline constexpr const char* kCancelHint = "Naciśnij jeśli chcesz anulować aktualizację dokumentu";
inline constexpr const char* kPayRuleItems[] = {"Zgodnie z zasadami płac", "Rozliczana w miesiącu wprowadzenia"};
// Rows stand this far apart; a drop-down list stands kComboDrop below its
// row with a height of 200, so that its top edge is 20 above the row.
inline constexpr double kRowGap = 30;
inline constexpr double kComboDrop = 180;

}  // namespace taxslip::editions
