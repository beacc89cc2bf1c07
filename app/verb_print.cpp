// File: app/verb_print.cpp
//
// `taxslip print`: prints forms through the form's print button, as the user
// does: "Dla tego pracownika" for one employee (the open form), or "Dla
// większej liczby pracowników" with the employees marked in the chooser, all
// into one printer. A printer in this host is a PDF file: --printer names it
// (or the person at the terminal does).
#include <iostream>

#include "app/edition_functions.h"
#include "app/employee_choice.h"
#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/terminal_driver.h"
#include "app/verbs.h"
#include "host/print/printer.h"
#include "host/ui/script.h"

namespace taxslip::app {

namespace {

struct PrintArguments {
  EmployeeChoice who;
  bool check = false;
};

int print(const AppOptions& options, PrintArguments& a) {
  auto marks = std::make_shared<ChooserMarks>();
  FormPlay play;
  play.employee = a.who.formEmployee();
  play.script = "in form: press \"Druk\"\n";
  if (a.who.many()) {
    play.script += "in menu: choose \"Dla większej liczby pracowników\"\n";
    play.moreSteps = [marks](host::UiWindow& window) { return (*marks)(window); };
    play.progressWord = "Printed";
  } else {
    play.script += "in menu: choose \"Dla tego pracownika\"\n";
  }
  play.beforeOpen = [&a, &options, marks] {
    if (const int part = requireEditionPart(EditionPart::Printing); part != kExitOk) return part;
    const int available = requireEditionFunction(
        "print", {editions::Exported::PrintMenu, editions::Exported::PrintMany, editions::Exported::Chooser});
    if (available != kExitOk) return available;
    if (a.check) return reportAvailable("print", editions::Exported::PrintMenu);
    if (options.printer.empty() && !terminalSettings().interactive) {
      std::cerr << "taxslip: print needs --printer FILE (the PDF file to print into)\n";
      return kExitUsage;
    }
    const int found = resolveEmployees(a.who);
    *marks = chooserMarks(a.who, "");
    return found;
  };
  // Told once the printer's file is complete, and only when nothing failed.
  auto summary = std::make_shared<std::string>();
  play.whileOpen = [&a, &options, summary](const Employee& opened) {
    // The printer's file could not be written (no space, ...): the user has
    // been told why.
    if (!host::current().service<host::print::PrinterState>().fileFailure()) return kExitEnvironment;
    const std::vector<Employee> printed = a.who.many() ? chosenEmployees() : std::vector<Employee>{opened};
    for (const Employee& e : printed) *summary += "Printed the form PIT-11 of " + employeeText(e) + "\n";
    if (!options.printer.empty()) *summary += "Printed " + formsText(printed.size()) + " into " + options.printer + "\n";
    return kExitOk;
  };
  const int status = playOnForm(options, play);
  if (status == kExitOk) std::cout << *summary;
  return status;
}

}  // namespace

void addPrintVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("print", "Print forms into a PDF file (--printer FILE) through the form's print button");
  auto a = std::make_shared<PrintArguments>();
  addEmployeeChoice(*cmd, a->who, "print");
  cmd->add_flag("--check", a->check, "only tell whether the year's edition can print (exit 0) or not (exit 1)");
  nameGlobalOptions(*cmd, "Needs --printer FILE.pdf, the PDF file to print into, unless stdin is a terminal, which is asked.");
  cmd->callback([&run, &options, a, cmd] {
    const std::string wrong = a->check ? "" : checkEmployeeChoice(a->who);
    if (!wrong.empty()) throw CLI::ValidationError(cmd->get_name(), wrong);
    run = [&options, a] { return print(options, *a); };
  });
}

}  // namespace taxslip::app
