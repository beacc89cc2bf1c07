// File: app/chooser_marks.cpp
//
// The steps that mark employees in a chooser on the screen.
#include "app/chooser_marks.h"

#include <memory>

#include "host/ui/control.h"
#include "host/ui/editable_list.h"
#include "host/ui/script.h"
#include "host/ui/window.h"

namespace taxslip::app {

namespace {

// Row elements of the employee selection list: the record number handed
// over, and the mark.
constexpr size_t kRecordElement = 2;
constexpr size_t kMarkElement = 3;

// Returns the first editable list in the window's control order, or null. That null is how the
// caller tells that this window is not the chooser.
std::shared_ptr<host::PRZEGLADARKAEDYTOWALNA> listOf(const host::UiWindow& window) {
  for (const auto& control : window.windowControls()) {
    if (auto list = std::dynamic_pointer_cast<host::PRZEGLADARKAEDYTOWALNA>(control)) return list;
  }
  return nullptr;
}

}  // namespace

std::string ChooserMarks::operator()(host::UiWindow& window) {
  // Once the steps were made the window is not searched again, so a later window with an editable
  // list gets no marks.
  const auto list = made ? nullptr : listOf(window);
  if (!list) return "";
  made = true;
  const std::string title = window.windowTitle();
  const std::string in = "in " + host::quoted(title) + ": ";
  std::string steps;
  // Starts as every requested record and loses each one met among the rows; what is left at the
  // end is not listed.
  std::set<long> missing = records;
  const host::Value rows = list->aArray;
  for (size_t r = 1; r <= rows.size(); ++r) {
    const host::Value row = rows.get(r);
    const long record = static_cast<long>(row.get(kRecordElement).numberOr(0));
    const bool wanted = all || records.count(record) > 0;
    missing.erase(record);
    // A row already in the wanted state gets no step. With records {3, 5} and rows 3 (marked), 4
    // (marked), 5 (unmarked), the steps are row 2 = no and row 3 = yes.
    if (wanted == row.get(kMarkElement).isTrue()) continue;
    steps += in + "set list row " + std::to_string(r) + " column 1 = " + (wanted ? "yes" : "no") + "\n";
  }
  // The set is ordered, so the message names the lowest missing record. Under `all` the requested
  // records play no part.
  if (!all && !missing.empty()) {
    throw UnusableChoice("the employee of record " + std::to_string(*missing.begin()) + " is not listed in the window " +
                         host::quoted(title));
  }
  return steps + in + "press \"OK\"\n" + after;
}

}  // namespace taxslip::app
