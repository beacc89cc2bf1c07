// File: app/verb_fill.cpp
//
// `taxslip fill`: fills forms from payroll through the form's update dialog
// "Aktualizacja", as the user does: one employee (the open form's, which the
// dialog offers), or a list or all of them marked in the many-employee
// chooser behind "Wybierz wielu". The dialog's options are flags; the options
// not given stay as the dialog shows them. Questions the fill asks (the
// 50%-costs question, once per employee) take --yes/--no or the person at the
// terminal. The dialog saves the forms it fills.
#include <algorithm>
#include <iostream>
#include <optional>

#include "app/edition_functions.h"
#include "app/employee_choice.h"
#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/verbs.h"
#include "editions/common/fill_run.h"
#include "host/ui/fields.h"
#include "host/ui/script.h"
#include "host/ui/window.h"

namespace taxslip::app {

namespace {

constexpr const char* kDialog = "Aktualizacja";
constexpr const char* kDecember = "uwzględnij wypłaty za miesiąc grudzień";
constexpr const char* kMerge = "uwzględnij wszystkich o tym samym NIP/PESEL/imieniu, nazwisku";
constexpr const char* kSameNip = "aktualizacja na podstawie wszystkich działalności (ten sam NIP)";
constexpr const char* kAnyNip = "aktualizacja na podstawie wszystkich działalności (dowolny NIP)";

struct FillArguments {
  EmployeeChoice who;
  std::optional<bool> december;
  std::optional<bool> merge;
  std::string payRule;  // "payroll", "entered", or "" as the dialog shows it
  long partner = 0;     // a partner in WSPOLNIK pays; 0: as the dialog shows it
  bool sameNip = false;
  bool anyNip = false;
  bool check = false;
};

std::string yesNo(bool yes) { return yes ? "yes" : "no"; }

// The dialog's option steps, before "Wybierz wielu" (the chooser reads the
// merge and pay-rule options) and "OK".
std::string optionSteps(const FillArguments& a) {
  const std::string in = std::string("in ") + host::quoted(kDialog) + ": ";
  std::string steps;
  if (a.partner > 0) {
    steps += in + "set payer 1 = no\n";
    steps += in + "set partner \"Płatnik podatku\" = record " + std::to_string(a.partner) + "\n";
  }
  if (a.december) steps += in + "set check " + host::quoted(kDecember) + " = " + yesNo(*a.december) + "\n";
  if (!a.payRule.empty()) steps += in + "set combo \"Wypłata\" = item " + (a.payRule == "payroll" ? "1" : "2") + "\n";
  if (a.merge) steps += in + "set check " + host::quoted(kMerge) + " = " + yesNo(*a.merge) + "\n";
  if (a.sameNip) steps += in + "set check " + host::quoted(kSameNip) + " = yes\n";
  if (a.anyNip) steps += in + "set check " + host::quoted(kAnyNip) + " = yes\n";
  return steps;
}

// The dialog's steps for one employee, made when it shows: its drop-down list
// offers the open form's employee only when the employee was still employed
// in the accounting year; otherwise it stands on "<wielu>", and "OK" would
// fill nobody, so the run stops instead.
std::string oneEmployeeSteps(host::UiWindow& window, const std::string& steps, bool& made) {
  if (made || window.windowTitle() != kDialog) return "";
  made = true;
  for (const auto& control : window.windowControls()) {
    if (auto list = std::dynamic_pointer_cast<host::POLEZWIJANE>(control)) {
      if (list->PobierzDana() <= 1) {
        throw UnusableChoice(std::string("the employee is not listed in the window ") + host::quoted(kDialog) +
                             " (not employed in the accounting year)");
      }
      break;  // the first drop-down list is the employee's
    }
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

int fill(const AppOptions& options, FillArguments& a) {
  const std::string in = std::string("in ") + host::quoted(kDialog) + ": ";
  const std::string ok = in + "press \"OK\"\n";
  auto marks = std::make_shared<ChooserMarks>();
  FormPlay play;
  play.employee = a.who.formEmployee();
  play.script = "in form: press \"Akt\"\n";
  if (a.who.many()) {
    play.script += optionSteps(a) + in + "press \"Wybierz wielu\"\n";
    play.moreSteps = [marks](host::UiWindow& window) { return (*marks)(window); };
  } else {
    auto made = std::make_shared<bool>(false);
    const std::string steps = optionSteps(a) + ok;
    play.moreSteps = [made, steps](host::UiWindow& window) { return oneEmployeeSteps(window, steps, *made); };
  }
  play.beforeOpen = [&a, marks, ok] {
    const int available = requireEditionFunction("fill", {"AKTUALIZUJPIT11*", "PIT11*AKTUALIZACJA", "PIT11*WYBIERZWIELUPRACOWNIKOW"});
    if (available != kExitOk) return available;
    if (a.check) return reportAvailable("fill", "AKTUALIZUJPIT11*");
    // A table the fill cannot read stops it before anything is saved.
    if (const host::Status readable = editions::fill::checkFillTables(a.partner <= 0); !readable) {
      std::cerr << "taxslip: " << readable.message() << "\n";
      return kExitEnvironment;
    }
    if (a.partner > 0 && !partnerExists(a.partner)) {
      std::cerr << "taxslip: --partner " << a.partner << ": no partner of that record in WSPOLNIK\n";
      return kExitUsage;
    }
    const int found = resolveEmployees(a.who);
    *marks = chooserMarks(a.who, ok);
    return found;
  };
  // Told once the run is over, and only when nothing failed.
  auto summary = std::make_shared<std::string>();
  play.whileOpen = [&a, summary](const Employee& opened) {
    const std::vector<Employee> filled = a.who.many() ? chosenEmployees() : std::vector<Employee>{opened};
    for (const Employee& e : filled) *summary += "Filled the form PIT-11 of " + e.name + " (record " + std::to_string(e.record) + ")\n";
    if (a.who.many()) *summary += "Filled " + formsText(filled.size()) + "\n";
    return kExitOk;
  };
  const int status = playOnForm(options, play);
  if (status == kExitOk) std::cout << *summary;
  return status;
}

// --NAME ticks the dialog's check box `caption`, --no-NAME clears it.
void addOnOffFlags(CLI::App& cmd, const std::string& name, std::optional<bool>& value, const char* caption) {
  auto* on = cmd.add_flag_callback("--" + name, [&value] { value = true; },
                                   std::string("tick the dialog's option \"") + caption + "\"");
  auto* off = cmd.add_flag_callback("--no-" + name, [&value] { value = false; }, "clear that option");
  on->excludes(off);
}

}  // namespace

void addFillVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("fill", "Fill forms from payroll through the form's update dialog (and save them)");
  auto a = std::make_shared<FillArguments>();
  addEmployeeChoice(*cmd, a->who, "fill");
  addOnOffFlags(*cmd, "december", a->december, kDecember);
  addOnOffFlags(*cmd, "merge", a->merge, kMerge);
  cmd->add_option("--pay-rule", a->payRule,
                  "how a pay is counted: payroll (\"Zgodnie z zasadami płac\") or entered (\"Rozliczana w miesiącu "
                  "wprowadzenia\")")
      ->check(CLI::IsMember({"payroll", "entered"}));
  cmd->add_option("--partner", a->partner, "the partner who pays (a record number in WSPOLNIK) instead of the firm")
      ->check(CLI::PositiveNumber);
  cmd->add_flag("--all-businesses-same-nip", a->sameNip, std::string("the dialog's option \"") + kSameNip + "\"");
  cmd->add_flag("--all-businesses-any-nip", a->anyNip, std::string("the dialog's option \"") + kAnyNip + "\"");
  cmd->add_flag("--check", a->check, "only tell whether the year's edition can fill (exit 0) or not (exit 1)");
  cmd->callback([&run, &options, a, cmd] {
    const std::string wrong = a->check ? "" : checkEmployeeChoice(a->who);
    if (!wrong.empty()) throw CLI::ValidationError(cmd->get_name(), wrong);
    run = [&options, a] { return fill(options, *a); };
  });
}

}  // namespace taxslip::app
