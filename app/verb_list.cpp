// File: app/verb_list.cpp
//
// `taxslip list`: the businesses of the office, and the employees of the
// chosen business and year in the employee table's name order.
#include <iomanip>
#include <iostream>

#include "app/exit_codes.h"
#include "app/terminal_text.h"
#include "app/verbs.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"

namespace taxslip::app {

namespace {

// The businesses are printed before PRACOW is opened, so a failure there returns kExitEnvironment
// with half the listing already on stdout.
int listOffice(const OfficeOptions& options) {
  auto session = OfficeSession::open(options);
  if (!session) {
    std::cerr << "taxslip: " << session.status().message() << "\n";
    return kExitEnvironment;
  }
  std::cout << "Businesses of " << session.value()->host().KatalogBiura << ":\n";
  for (const std::string& business : businessesOf(session.value()->host().KatalogBiura)) {
    // The raw name builds the path; printable is applied to the shown copy alone. Gaps stay
    // untold: years 2008, 2010 and 2011 print as (2008-2011).
    const auto years = yearsOf(session.value()->host().KatalogBiura + "/" + business);
    std::cout << "  " << printable(business) << "  (" << years.front() << "-" << years.back() << ")\n";
  }
  if (!host::OTWORZZBIOR("PRACOW")) {
    // The message is read before ZAMKNIJZBIOR closes the area it comes from.
    std::cerr << "taxslip: " << host::selected().openStatus().message() << "\n";
    host::ZAMKNIJZBIOR();
    return kExitEnvironment;
  }
  host::WorkArea& pracow = host::selected();
  std::cout << "Employees of " << session.value()->dataDirectory() << ":\n";
  std::cout << "  rec  " << host::padRight("Nazwisko i imię", 36) << host::padRight("NIP", 14) << "PESEL\n";
  // Set before goTop, since the walk follows this order; the rec column therefore need not ascend.
  pracow.setOrder(3);
  for (pracow.goTop(); !pracow.eof(); pracow.skip()) {
    const std::string name = printable(host::trim(pracow.text("NAZWISKO")) + " " + host::trim(pracow.text("IMIE_P")));
    // setw(3) affects recNo alone; 2 + 3 + 2 columns match the heading's "  rec  ".
    std::cout << "  " << std::setw(3) << pracow.recNo() << "  " << host::padRight(name, 36)
              << host::padRight(printable(host::trim(pracow.text("NIP"))), 14) << printable(host::trim(pracow.text("PESEL")))
              << "\n";
  }
  host::ZAMKNIJZBIOR();
  return kExitOk;
}

}  // namespace

void addListVerb(CLI::App& app, const OfficeOptions& office, VerbRun& run) {
  auto* cmd = app.add_subcommand("list", "List the businesses of the office and the employees of the chosen year");
  // Parsing just stores the work; office is held by reference, so it must outlive run.
  cmd->callback([&run, &office] { run = [&office] { return listOffice(office); }; });
}

}  // namespace taxslip::app
