// File: app/verb_fill.cpp
//
// `taxslip fill`: fills forms from payroll through the form's update dialog
// "Aktualizacja", as the user does: one employee (the open form's, which the
// dialog offers), or a list or all of them marked in the many-employee
// chooser behind "Wybierz wielu" where the edition has one; where it has
// none, the dialog is opened once per employee of the list (or per employee
// it lists, for all) and that employee chosen in it. The dialog's
// options are flags, found in the dialog by the captions of the year's
// edition; the options not given stay as the dialog shows them, and one the
// edition's dialog lacks is a wrong command line. Questions the fill asks
// (the 50%-costs question, once per employee) take --yes/--no or the person
// at the terminal. The dialog saves the forms it fills.
#include <algorithm>
#include <iostream>

#include "app/edition_functions.h"
#include "app/employee.h"
#include "app/employee_choice.h"
#include "app/exit_codes.h"
#include "app/fill_dialog_steps.h"
#include "app/form_session.h"
#include "app/terminal_driver.h"
#include "app/verbs.h"
#include "editions/common/fill/dialog_parts.h"
#include "editions/common/collective_forms/fill_run.h"
#include "editions/common/fill/fill_outcome.h"
#include "editions/common/fill/run_tables.h"
#include "host/table/tables.h"
#include "host/ui/fields.h"
#include "host/util/numbers.h"
#include "host/ui/script.h"
#include "host/ui/window.h"

namespace taxslip::app {

namespace {

using editions::Exported;
using editions::UpdateDialogTexts;

// The captions the command line's help quotes: those of the newest dialog.
constexpr const UpdateDialogTexts& kHelpTexts = editions::kUpdateDialogTextsV25V27;

struct FillArguments {
  EmployeeChoice who;
  FillOptions options;
  bool check = false;
};

// What the dialog's steps are made of, known once the year's edition is.
struct FillDialog {
  UpdateDialogTexts texts;
  std::string employeeName;  // of the open form
  bool made = false;         // the one-employee steps were made
  ChooserMarks marks;
  // Without a chooser: the employees filled one after another, each with
  // its item in the dialog's employee list.
  struct Listed {
    Employee employee;
    int item;
  };
  std::vector<Listed> oneByOne;
};

// The dialog's steps for one employee, made when it shows: "OK" when its
// employee list stands on the open form's employee (listed only when still
// employed in the accounting year); otherwise "OK" would fill nobody, or
// someone else, so the run stops instead.
std::string oneEmployeeSteps(host::UiWindow& window, FillDialog& d, const FillOptions& options) {
  if (d.made || window.windowTitle() != d.texts.title) return "";
  d.made = true;
  for (const auto& control : window.windowControls()) {
    if (auto list = std::dynamic_pointer_cast<host::POLEZWIJANE>(control)) {
      if (!standsOnEmployee(*list, d.texts, d.employeeName)) {
        throw UnusableChoice("the employee is not listed in the window " + host::quoted(std::string(d.texts.title)) +
                             " (not employed in the accounting year)");
      }
      break;  // the first drop-down list is the employee's
    }
  }
  return optionSteps(d.texts, options) + pressStep(d.texts, "OK");
}

// The employees of the list (or, for all, every one the dialog lists), each
// with its item in the dialog's employee list, which holds only those still
// employed in the accounting year; one it does not list stops the run before
// anybody is filled.
int listOneByOne(const EmployeeChoice& who, FillDialog& d) {
  // The list the dialog will show, made now and shared with it.
  const auto listed = editions::employeeList(editions::surnameAndFirstName);
  std::vector<long> records;
  if (who.all) {
    for (double record : listed->records) records.push_back(static_cast<long>(record));
  } else {
    records.assign(who.records.begin(), who.records.end());
  }
  for (long record : records) {
    const auto found = findEmployee(std::to_string(record));
    if (!found) {
      std::cerr << "taxslip: " << found.status().message() << "\n";
      return kExitEnvironment;
    }
    const int item = static_cast<int>(listed->itemOf(static_cast<double>(record)));
    if (item == 0) {
      std::cerr << "taxslip: " << employeeText(found.value()) << " is not listed in the window "
                << host::quoted(std::string(d.texts.title)) << " (not employed in the accounting year); nobody was filled\n";
      return kExitEnvironment;
    }
    d.oneByOne.push_back({found.value(), item});
  }
  return kExitOk;
}

// The steps that fill the employees of `d.oneByOne` one after another:
// for each, "Akt" opens the dialog, the employee's item is chosen, the
// options set and "OK" pressed.
std::string oneByOneSteps(const FillDialog& d, const FillOptions& options) {
  std::string steps;
  for (const FillDialog::Listed& listed : d.oneByOne) {
    steps += "in form: press \"Akt\"\n";
    steps += "in " + host::quoted(std::string(d.texts.title)) + ": set combo " +
             host::quoted(std::string(d.texts.employeeLabel)) + " = item " + std::to_string(listed.item) + "\n";
    steps += optionSteps(d.texts, options) + pressStep(d.texts, "OK");
  }
  return steps;
}

// Whether the partner field offers the partner of record `record`.
bool partnerExists(long record) {
  const host::UiState& ui = host::UiState::current();
  const auto partners = ui.partnerSource ? ui.partnerSource("") : ui.partners;
  return std::any_of(partners.begin(), partners.end(),
                     [record](const host::PartnerChoice& p) { return p.recno == static_cast<double>(record); });
}

// Why the fill can fill nothing: the employee table, into which the dialog
// saves every form it fills, can only be read (a read-only office, an
// archived year). "" when it can be written.
std::string unwritableEmployees() {
  const bool opened = host::OTWORZZBIOR("PRACOW");
  host::WorkArea& pracow = host::selected();
  const bool readOnly = opened && pracow.readOnly();
  const std::string folder = pracow.directory();
  host::ZAMKNIJZBIOR();
  if (!readOnly) return "";
  return "table PRACOW can only be read: this process may not write in " + folder + "; nothing was filled";
}

// The checks before the form opens, with the year's edition known.
int prepare(FillArguments& a, FillDialog& d) {
  const int available = requireEditionFunction("fill", {Exported::UpdateDialog, Exported::Fill});
  if (available != kExitOk) return available;
  if (a.check) return reportAvailable("fill", Exported::UpdateDialog);
  const editions::Edition* found = yearEdition();
  if (!found) {
    std::cerr << "taxslip: fill is not available for the year " << yearText() << " (edition " << yearLabel()
              << " is not built yet)\n";
    return kExitFailed;
  }
  const editions::Edition& edition = *found;
  d.texts = edition.dialog;
  if (a.who.many() && d.texts.hasChooser()) {
    if (const int part = requireEditionPart(EditionPart::Chooser); part != kExitOk) return part;
    if (const int chooser = requireEditionFunction("fill", {Exported::Chooser}); chooser != kExitOk) return chooser;
  }
  if (const std::string option = unofferedOption(d.texts, a.options); !option.empty()) {
    std::cerr << "taxslip: " << option << ": the update dialog of edition " << edition.label << " has no such option\n";
    return kExitUsage;
  }
  // A table the fill cannot read stops it before anything is saved. A pay
  // rule not given is taken as the payroll rules, which read the most.
  editions::FillChoice choice;
  choice.payerIsFirm = a.options.partner <= 0;
  choice.payRule = a.options.payRule == "entered" ? 2.0 : 1.0;
  choice.allSameNip = a.options.sameNip;
  choice.allAnyNip = a.options.anyNip;
  if (const host::Status readable = editions::fill::checkRunTables(editions::fill::walkReachOf(edition), choice);
      !readable) {
    std::cerr << "taxslip: " << readable.message() << "\n";
    return kExitEnvironment;
  }
  if (const std::string why = unwritableEmployees(); !why.empty()) {
    std::cerr << "taxslip: " << why << "\n";
    return kExitFailed;
  }
  if (a.options.partner > 0 && !partnerExists(a.options.partner)) {
    std::cerr << "taxslip: --partner " << a.options.partner << ": no partner of that record in WSPOLNIK\n";
    return kExitUsage;
  }
  if (auto opened = findEmployee(a.who.formEmployee())) d.employeeName = opened.value().name;
  const int resolved = resolveEmployees(a.who);
  if (resolved != kExitOk) return resolved;
  if (a.who.many() && !d.texts.hasChooser()) return listOneByOne(a.who, d);
  d.marks = chooserMarks(a.who, pressStep(d.texts, "OK"));
  return kExitOk;
}

int fill(const AppOptions& options, FillArguments& a) {
  auto d = std::make_shared<FillDialog>();
  FormPlay play;
  play.employee = a.who.formEmployee();
  if (a.who.many()) {
    // The chooser takes the options once and the marked employees; without
    // one the dialog is played once per employee.
    play.editionSteps = [&a, d] {
      if (!d->texts.hasChooser()) return oneByOneSteps(*d, a.options);
      return "in form: press \"Akt\"\n" + optionSteps(d->texts, a.options) + pressStep(d->texts, d->texts.chooseMany);
    };
    play.moreSteps = [d](host::UiWindow& window) { return d->texts.hasChooser() ? d->marks(window) : ""; };
  } else {
    play.script = "in form: press \"Akt\"\n";
    play.moreSteps = [&a, d](host::UiWindow& window) { return oneEmployeeSteps(window, *d, a.options); };
  }
  // Each form is told when it is saved (with --transcript after the
  // transcript, at the end); where stderr is no terminal a run of many forms
  // also says how far it is. The count of the run is told at its end, when
  // nothing failed.
  auto summary = std::make_shared<std::string>();
  auto saved = std::make_shared<long>(0);
  const bool transcript = options.transcript;
  play.beforeOpen = [&a, d, summary, saved, transcript] {
    const int ready = prepare(a, *d);
    if (ready != kExitOk) return ready;
    editions::fill::setFilledListener([&a, d, summary, saved, transcript](double record) {
      const auto found = findEmployee(host::STRTRIM(record));
      const std::string line = "Filled the form PIT-11 of " +
                               employeeText(found ? found.value() : Employee{static_cast<long>(record), "?"}) + "\n";
      if (transcript)
        *summary += line;
      else
        std::cout << line << std::flush;
      long total = 1;
      if (a.who.many())
        total = d->texts.hasChooser() ? static_cast<long>(host::current().aPit11WieluPracownikow.size())
                                      : static_cast<long>(d->oneByOne.size());
      if (auto* user = dynamic_cast<TerminalUiDriver*>(&host::current().ui())) user->formDone("Filled", ++*saved, total);
    });
    return kExitOk;
  };
  play.whileOpen = [&a, d, summary](const Employee&) {
    // A table that went bad during the run stopped the fill of these
    // employees; the others were filled.
    const std::vector<double>& unfilled = editions::fill::unfilledEmployees();
    if (!unfilled.empty()) {
      std::string names;
      for (double record : unfilled) {
        const auto found = findEmployee(host::STRTRIM(record));
        names += (names.empty() ? "" : ", ") +
                 employeeText(found ? found.value() : Employee{static_cast<long>(record), "?"});
      }
      std::cerr << "taxslip: not filled (" << formsText(unfilled.size()) << ", nothing saved for them): " << names
                << "\n";
      return kExitEnvironment;
    }
    if (a.who.many()) {
      const size_t count = d->texts.hasChooser() ? chosenEmployees().size() : d->oneByOne.size();
      *summary += "Filled " + formsText(count) + "\n";
    }
    return kExitOk;
  };
  const int status = playOnForm(options, play);
  if (status == kExitOk) std::cout << *summary;
  return status;
}

// A partner's record number, checked as typed (before it is read as a
// number, which would take the largest number for one too large): a whole
// number from 1 to 999999999, as the record numbers of the employees.
std::string checkPartnerRecord(const std::string& text) {
  if (isRecordNumber(text) && text.find_first_not_of('0') != std::string::npos) return "";
  return "a partner is named by its record number in WSPOLNIK, a whole number from 1 to 999999999";
}

// --NAME ticks the dialog's check box `caption`, --no-NAME clears it.
void addOnOffFlags(CLI::App& cmd, const std::string& name, std::optional<bool>& value, std::string_view caption) {
  auto* on = cmd.add_flag_callback("--" + name, [&value] { value = true; },
                                   "tick the dialog's option \"" + std::string(caption) + "\"");
  auto* off = cmd.add_flag_callback("--no-" + name, [&value] { value = false; }, "clear that option");
  on->excludes(off);
}

}  // namespace

void addFillVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("fill", "Fill forms from payroll through the form's update dialog (and save them)");
  auto a = std::make_shared<FillArguments>();
  addEmployeeChoice(*cmd, a->who, "fill");
  addOnOffFlags(*cmd, "december", a->options.december, kHelpTexts.december);
  addOnOffFlags(*cmd, "merge", a->options.merge, kHelpTexts.merge);
  cmd->add_option("--pay-rule", a->options.payRule,
                  "how a pay is counted: payroll (\"Zgodnie z zasadami płac\") or entered (\"Rozliczana w miesiącu "
                  "wprowadzenia\")")
      ->check(CLI::IsMember({"payroll", "entered"}));
  cmd->add_option("--partner", a->options.partner, "the partner who pays (a record number in WSPOLNIK) instead of the firm")
      ->check(checkPartnerRecord);
  cmd->add_flag("--all-businesses-same-nip", a->options.sameNip, "the dialog's option \"" + std::string(kHelpTexts.allSameNip) + "\"");
  cmd->add_flag("--all-businesses-any-nip", a->options.anyNip, "the dialog's option \"" + std::string(kHelpTexts.allAnyNip) + "\"");
  cmd->add_flag("--check", a->check, "only tell whether the year's edition can fill (exit 0) or not (exit 1)");
  nameGlobalOptions(*cmd, "Needs --yes or --no, the answer to the questions the fill asks (whether the costs of 50% apply,\n"
                          "once per employee), unless stdin is a terminal, which is asked.");
  cmd->callback([&run, &options, a, cmd] {
    const std::string wrong = a->check ? "" : checkEmployeeChoice(a->who);
    if (!wrong.empty()) throw CLI::ValidationError(cmd->get_name(), wrong);
    run = [&options, a] { return fill(options, *a); };
  });
}

}  // namespace taxslip::app
