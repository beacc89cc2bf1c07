// File: app/verb_open.cpp
//
// `taxslip open EMPLOYEE`: opens the employee's form as the host does (its
// stored form read into the pages) and tells which form is open; the form is
// then closed as it stands.
#include <iostream>

#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/verbs.h"
#include "host/vars/host.h"

namespace taxslip::app {

void addOpenVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("open", "Open the form of an employee");
  auto employee = std::make_shared<std::string>();
  cmd->add_option("EMPLOYEE", *employee, "a record number in PRACOW, or the name \"NAZWISKO IMIE\"")->required();
  cmd->callback([&run, &options, employee] {
    run = [&options, employee] {
      FormPlay play;
      play.employee = *employee;
      play.whileOpen = [](const Employee& opened) {
        const host::Host& h = host::current();
        std::cout << "The form PIT-11 of " << employeeText(opened) << " is open: " << h.F.size()
                  << " pages\n";
        return kExitOk;
      };
      return playOnForm(options, play);
    };
  });
}

}  // namespace taxslip::app
