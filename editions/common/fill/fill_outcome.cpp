// File: editions/common/fill/fill_outcome.cpp
//
// What became of each employee's fill (fill/fill_outcome.h).
#include "editions/common/fill/fill_outcome.h"

#include <string>

#include "editions/common/stored_form/stored_form.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {
namespace {

class FillOutcomes : public host::Service {
 public:
  explicit FillOutcomes(host::Host&) {}
  std::vector<double> unfilled;
  std::function<void(double)> filled;
};

// "Nowak Anna (rekord 3)", or the record alone when its names cannot be read.
std::string employeeText(double record) {
  const std::string number = "rekord " + host::trim(host::numberToText(record));
  try {
    host::OTWORZZBIOR("PRACOW");
    host::WorkArea& p = host::selected();
    p.goTo(record);
    const std::string name = p.eof() ? "" : host::trim(host::trim(p.text("NAZWISKO")) + " " + host::trim(p.text("IMIE_P")));
    host::ZAMKNIJZBIOR();
    return name.empty() ? number : name + " (" + number + ")";
  } catch (const host::RuntimeError&) {
    host::ZAMKNIJZBIOR();
    return number;
  }
}

}  // namespace

bool fillOrTell(double record, const std::function<void()>& fill, const std::function<void()>& showStored) {
  FillOutcomes& outcomes = host::current().service<FillOutcomes>();
  const uint64_t savedBefore = formsSaved();
  try {
    fill();
    if (formsSaved() != savedBefore && outcomes.filled) outcomes.filled(record);
    return true;
  } catch (const host::TableError& error) {
    noteUnfilled(record);
    host::NIEPOWODZENIE("Nie wypełniono formularza PIT-11 pracownika " + employeeText(record) +
                        ": tabeli, z której czyta wypełnianie, nie da się już odczytać (" + error.what() +
                        "). Formularz nie został zapisany.");
    try {
      showStored();
    } catch (const host::RuntimeError&) {
      // The employee's own table cannot be read either: the pages stay as
      // they are, and a save of them meets the same table.
    }
    return false;
  }
}

bool fillOrTell(const Edition& e, double record, const std::function<void()>& fill) {
  return fillOrTell(record, fill, [&e, record] { readEmployee(e, host::Value(record)); });
}

void noteUnfilled(double record) { host::current().service<FillOutcomes>().unfilled.push_back(record); }

const std::vector<double>& unfilledEmployees() { return host::current().service<FillOutcomes>().unfilled; }

void setFilledListener(std::function<void(double record)> listener) {
  host::current().service<FillOutcomes>().filled = std::move(listener);
}

}  // namespace taxslip::editions::fill
