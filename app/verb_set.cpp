// File: app/verb_set.cpp
//
// `taxslip set EMPLOYEE BOX=VALUE ...`: opens the employee's form, types each
// value into its box as the user does (so the page's change handling runs and
// recomputes the boxes that depend on it), saves the form through the host's
// save action, reads the stored form back into the pages and prints what the
// boxes hold then. BOX is a box number of the form, or BOX.CELL for a cell of
// a box of several cells.
#include <iostream>
#include <optional>
#include <string_view>

#include "app/edition_functions.h"
#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/terminal_driver.h"
#include "app/terminal_text.h"
#include "app/verbs.h"
#include "host/exports/exports.h"
#include "host/form/box_map.h"
#include "host/form/form_window.h"
#include "host/form/page.h"
#include "host/ui/script.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace {

struct BoxEdit {
  int box = 0;
  int cell = 0;  // 0: a box of one field
  std::string value;
};

// The digits of `text`: 1 to `most` of them, the first not 0; nullopt otherwise.
std::optional<int> boxNumber(std::string_view text, size_t most) {
  if (text.empty() || text.size() > most || text[0] == '0') return std::nullopt;
  int n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// BOX=VALUE or BOX.CELL=VALUE (BOX of at most four digits, CELL of at most
// three); the value is everything after the first "=", line breaks and all,
// for the box itself to take or refuse.
std::optional<BoxEdit> parseEdit(std::string_view text) {
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view target = text.substr(0, equals);
  const size_t dot = target.find('.');
  const auto box = boxNumber(target.substr(0, dot), 4);
  if (!box) return std::nullopt;
  BoxEdit edit{*box, 0, std::string(text.substr(equals + 1))};
  if (dot != std::string_view::npos) {
    const auto cell = boxNumber(target.substr(dot + 1), 3);
    if (!cell) return std::nullopt;
    edit.cell = *cell;
  }
  return edit;
}

std::string checkEdit(const std::string& text) {
  if (parseEdit(text)) return "";
  const size_t equals = text.find('=');
  return "not BOX=VALUE or BOX.CELL=VALUE: " + (equals == std::string::npos ? text.substr(0, 40) : text.substr(0, equals) + "=...");
}

std::string boxName(const BoxEdit& edit) {
  return std::to_string(edit.box) + (edit.cell ? "." + std::to_string(edit.cell) : "");
}

// What box `edit` names holds now: through the box map, or, for a form
// without one, through the pages' field definitions (as the edit found it).
std::string boxText(const BoxEdit& edit) {
  const host::Host& h = host::current();
  if (auto map = h.FMapa.as<host::FORMMAPA>()) return edit.cell ? map->TSub(edit.box, edit.cell) : map->T(edit.box);
  const host::BoxField field = host::boxFieldByDefinition(edit.box, edit.cell);
  if (field.page == 0) return "";
  auto page = h.F.get(static_cast<size_t>(field.page)).as<host::FORMULARZ>();
  return page ? page->Pole[static_cast<double>(field.field)]->tresc : std::string();
}

struct SetArguments {
  std::string employee;
  std::vector<std::string> edits;
};

int setBoxes(const AppOptions& options, const SetArguments& arguments) {
  std::vector<BoxEdit> edits;
  FormPlay play;
  play.employee = arguments.employee;
  play.scriptErrorExit = kExitUsage;  // the steps are the command line's boxes
  for (const std::string& text : arguments.edits) {
    const BoxEdit edit = *parseEdit(text);  // checked by the command line
    play.script += "in form: edit box " + std::to_string(edit.box) + (edit.cell ? " cell " + std::to_string(edit.cell) : "") +
                   " = " + host::quoted(edit.value) + "\n";
    edits.push_back(edit);
  }
  play.script += "in form: save\n";
  play.whileOpen = [&edits](const Employee& opened) {
    // The edits were taken (a refused one stops the steps), so a failure
    // told during the steps is the save's: its message says why.
    const auto* user = dynamic_cast<const TerminalUiDriver*>(&host::current().ui());
    const bool failed = user && user->failuresDuringSteps() > 0;
    // A saved form is told as the stored form gives it back, not as the pages
    // held it before the save; a refused save tells the pages' values.
    if (!failed)
      host::exports().call(editionFunction(editions::Exported::ReadEmployee), {static_cast<double>(opened.record)});
    std::cout << (failed ? "Not saved: the form PIT-11 of " : "Saved the form PIT-11 of ") << employeeText(opened)
              << (failed ? " keeps what was stored before; these values were not saved" : "") << "\n";
    for (const BoxEdit& edit : edits)
      std::cout << "  box " << boxName(edit) << " = " << printable(host::quoted(boxText(edit))) << "\n";
    return failed ? kExitFailed : kExitOk;
  };
  return playOnForm(options, play);
}

}  // namespace

void addSetVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("set", "Type values into boxes of an employee's form and save it");
  auto arguments = std::make_shared<SetArguments>();
  cmd->add_option("EMPLOYEE", arguments->employee, "a record number in PRACOW, or the name \"NAZWISKO IMIE\"")->required();
  cmd->add_option("BOX=VALUE", arguments->edits, "a box (or BOX.CELL) and the text to type into it")
      ->required()
      ->check(checkEdit);
  cmd->callback([&run, &options, arguments] { run = [&options, arguments] { return setBoxes(options, *arguments); }; });
}

}  // namespace taxslip::app
