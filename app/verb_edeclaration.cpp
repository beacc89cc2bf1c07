// File: app/verb_edeclaration.cpp
//
// `taxslip edeclaration`: writes the e-declaration through the form's
// e-declaration button, as the user does: "Dla tego pracownika" for the open
// employee, or "Zbiorcza e-deklaracja dla wielu" (--collective) for the
// employees marked in the chooser, in the button's menu; the button of an
// edition with single declarations only opens no menu. The file choice takes --output (or the
// person at the terminal). What the e-declaration window shows — its name,
// its rows and the remarks about missing or replaced data — is printed, then
// the file written.
#include <iostream>

#include "app/edition_functions.h"
#include "app/employee_choice.h"
#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/terminal_driver.h"
#include "app/terminal_text.h"
#include "app/verbs.h"
#include "editions/common/collective_forms/edeclaration_entries.h"
#include "editions/common/edeclaration_refusals.h"
#include "host/edecl/interface_rows.h"
#include "host/exports/exports.h"
#include "host/ui/script.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace {

struct EDeclarationArguments {
  EmployeeChoice who;
  bool collective = false;
  bool check = false;
};

// Prints what each e-declaration window showed, and on stderr each part of
// a written document that the tax authority refuses (box and employee: the
// declared one of a single declaration, `single`);
// kExitEnvironment when a file could not be written (no space, ...), else
// kExitFailed when none was written (the library has told the user why) or
// a written one will be refused.
int showWindows(const Employee* single) {
  const auto& windows = host::current().service<host::DeclarationWindows>().windows;
  bool written = false;
  bool writeFailed = false;
  bool refused = false;
  for (const host::DeclarationWindow& window : windows) {
    // The rows show the declaration's texts as the tables hold them.
    std::cout << "E-declaration " << host::quoted(printable(window.name)) << "\n";
    for (const std::string& line : window.text) std::cout << "  " << printable(line) << "\n";
    if (window.file) {
      std::cout << "Written into " << *window.file << "\n";
      written = true;
      if (const editions::Edition* edition = yearEdition()) {
        for (const std::string& line : editions::refusedPartLines(*edition, window.refused, single ? single->name : "")) {
          std::cerr << printable(line) << "\n";
          refused = true;
        }
      }
    } else if (!window.writeError.empty()) {
      std::cout << "Not written: " << window.writeError << "\n";
      writeFailed = true;
    } else {
      std::cout << "Not written: the file choice was cancelled\n";
    }
  }
  if (writeFailed) return kExitEnvironment;
  return written && !refused ? kExitOk : kExitFailed;
}

// What the declaration needs of the year's edition and the command line
// (told to the user when missing); kExitOk when all is there. A --check
// needs only the e-declaration entry: its trial tells the rest.
int requireDeclarationParts(const AppOptions& options, const EDeclarationArguments& a) {
  if (const int part = requireEditionPart(EditionPart::EDeclarations); part != kExitOk) return part;
  if (a.collective) {
    if (const int part = requireEditionPart(EditionPart::CollectiveDeclarations); part != kExitOk) return part;
  }
  const int available = requireEditionFunction("edeclaration", {editions::Exported::EDeclarationEntry});
  if (available != kExitOk || a.check) return available;
  if (a.collective) {
    // The collective declaration's employees are marked in the edition's chooser.
    const int chooser = requireEditionFunction("edeclaration --collective", {editions::Exported::Chooser});
    if (chooser != kExitOk) return chooser;
  }
  if (options.output.empty() && !terminalSettings().interactive) {
    std::cerr << "taxslip: edeclaration needs --output FILE (the XML file to write)\n";
    return kExitUsage;
  }
  return kExitOk;
}

// The employee a collective declaration opens when EMPLOYEE is not given:
// the first it declares, as the chooser lists the employees marked in it.
// The library builds the header from the open form, so the chooser runs
// once on its own before the form opens, marked as it will be for the
// declaration. Answers an exit status; `first` is left as it is when the
// chooser handed nobody over (the declaration then tells the user).
int firstDeclaredEmployee(const AppOptions& options, EDeclarationArguments& a, std::string& first) {
  auto marks = std::make_shared<ChooserMarks>();
  FormPlay trial;
  trial.moreSteps = [marks](host::UiWindow& window) { return (*marks)(window); };
  trial.beforeOpen = [&a, &options, marks] {
    if (const int ready = requireDeclarationParts(options, a); ready != kExitOk) return ready;
    const int found = resolveEmployees(a.who);
    *marks = chooserMarks(a.who, "");
    return found;
  };
  trial.open = [&first] {
    host::exports().call(editionFunction(editions::Exported::Chooser),
                         {std::string(editions::kCollectiveChooserTitle)});
    const std::vector<Employee> chosen = chosenEmployees();
    if (!chosen.empty()) first = std::to_string(chosen.front().record);
    return true;
  };
  trial.whileOpen = [](const Employee&) { return kExitOk; };
  return playOnForm(options, trial);
}

int writeEDeclaration(const AppOptions& options, EDeclarationArguments& a) {
  auto marks = std::make_shared<ChooserMarks>();
  FormPlay play;
  play.employee = a.who.formEmployee();
  if (a.collective && !a.check && a.who.employee.empty()) {
    if (const int status = firstDeclaredEmployee(options, a, play.employee); status != kExitOk) return status;
  }
  play.script = "in form: press \"EDeklaracja\"\n";
  const bool collective = a.collective && !a.check;
  if (collective) play.moreSteps = [marks](host::UiWindow& window) { return (*marks)(window); };
  // The button of an edition with single declarations only builds the open
  // employee's at once; otherwise it opens the menu.
  play.editionSteps = [collective]() -> std::string {
    const editions::Edition* edition = yearEdition();
    if (edition && !edition->edeclarationMenu) return "";
    return collective ? "in menu: choose \"Zbiorcza e-deklaracja dla wielu\"\n" : "in menu: choose \"Dla tego pracownika\"\n";
  };
  play.beforeOpen = [&a, &options, marks] {
    if (const int ready = requireDeclarationParts(options, a); ready != kExitOk || a.check) return ready;
    const int found = resolveEmployees(a.who);
    *marks = chooserMarks(a.who, "");
    return found;
  };
  if (a.check) {
    // A trial: the open employee's declaration is built, and not written.
    play.cancelFileChoices = true;
    play.whileOpen = [](const Employee&) {
      if (host::current().service<host::DeclarationWindows>().windows.empty()) {
        std::cerr << "taxslip: edeclaration is not available for the year " << yearText()
                  << " (the edition builds no e-declaration)\n";
        return kExitFailed;
      }
      std::cout << "edeclaration is available for the year " << yearText() << " ("
                << editionFunction(editions::Exported::EDeclarationEntry) << ")\n";
      return kExitOk;
    };
  } else {
    play.whileOpen = [collective](const Employee& open) { return showWindows(collective ? nullptr : &open); };
  }
  return playOnForm(options, play);
}

}  // namespace

void addEDeclarationVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand(
      "edeclaration", "Write the e-declaration of an employee, or the collective one of many, into an XML file (--output FILE)");
  auto a = std::make_shared<EDeclarationArguments>();
  addEmployeeChoice(*cmd, a->who, "declare");
  cmd->get_option("EMPLOYEE")
      ->description("the employee to declare: a record number in PRACOW, or the name \"NAZWISKO IMIE\"; with "
                    "--collective, the employee whose form opens and gives the header (default: the first declared, "
                    "as the chooser lists them)");
  cmd->add_flag("--collective", a->collective,
                "the collective e-declaration of the employees of --employees or --all, marked in the chooser");
  cmd->add_flag("--check", a->check,
                "only tell whether the year's edition has e-declarations (exit 0) or not (exit 1): the declaration of EMPLOYEE "
                "(default: record 1) is built, not written");
  nameGlobalOptions(*cmd, "Needs --output FILE.xml, the file to write, unless stdin is a terminal, which is asked.");
  cmd->callback([&run, &options, a, cmd] {
    if (!a->check) {
      if (a->collective && !a->who.many())
        throw CLI::ValidationError(cmd->get_name(), "--collective needs --employees LIST or --all");
      if (!a->collective && a->who.many())
        throw CLI::ValidationError(cmd->get_name(), "--employees and --all make the collective e-declaration: add --collective");
    }
    run = [&options, a] { return writeEDeclaration(options, *a); };
  });
}

}  // namespace taxslip::app
