// File: app/verb_set.cpp
//
// `taxslip set EMPLOYEE BOX=VALUE ...`: opens the employee's form, types each
// value into its box as the user does (so the page's change handling runs and
// recomputes the boxes that depend on it), saves the form through the host's
// save action and prints what the boxes hold afterwards. BOX is a box number
// of the form, or BOX.CELL for a cell of a box of several cells.
#include <iostream>
#include <regex>

#include "app/exit_codes.h"
#include "app/form_session.h"
#include "app/verbs.h"
#include "host/form/box_map.h"
#include "host/ui/script.h"
#include "host/vars/host.h"

namespace taxslip::app {

namespace {

struct BoxEdit {
  int box = 0;
  int cell = 0;  // 0: a box of one field
  std::string value;
};

const std::regex& editPattern() {
  static const std::regex pattern(R"(^([1-9][0-9]{0,3})(?:\.([1-9][0-9]{0,2}))?=(.*)$)");
  return pattern;
}

std::string checkEdit(const std::string& text) {
  return std::regex_match(text, editPattern()) ? "" : "not BOX=VALUE or BOX.CELL=VALUE: " + text;
}

BoxEdit parseEdit(const std::string& text) {
  std::smatch m;
  std::regex_match(text, m, editPattern());
  return {std::stoi(m[1].str()), m[2].matched ? std::stoi(m[2].str()) : 0, m[3].str()};
}

std::string boxName(const BoxEdit& edit) {
  return std::to_string(edit.box) + (edit.cell ? "." + std::to_string(edit.cell) : "");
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
    const BoxEdit edit = parseEdit(text);
    play.script += "in form: edit box " + std::to_string(edit.box) + (edit.cell ? " cell " + std::to_string(edit.cell) : "") +
                   " = " + host::quoted(edit.value) + "\n";
    edits.push_back(edit);
  }
  play.script += "in form: save\n";
  play.whileOpen = [&edits](const Employee& opened) {
    std::cout << "Saved the form PIT-11 of " << opened.name << " (record " << opened.record << ")\n";
    auto map = host::current().FMapa.as<host::FORMMAPA>();
    if (!map) return kExitOk;
    for (const BoxEdit& edit : edits) {
      const std::string now = edit.cell ? map->TSub(edit.box, edit.cell) : map->T(edit.box);
      std::cout << "  box " << boxName(edit) << " = " << host::quoted(now) << "\n";
    }
    return kExitOk;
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
