// File: app/verb_show.cpp
//
// `taxslip show EMPLOYEE [--png PAGE FILE]`: opens the employee's form and
// prints its boxes as a table (form_boxes.h); with --png it also draws page
// PAGE into the PNG file FILE as the screen shows it. Nothing is saved.
#include <iostream>

#include "app/exit_codes.h"
#include "app/form_boxes.h"
#include "app/form_session.h"
#include "app/output_path.h"
#include "app/terminal_text.h"
#include "app/page_picture.h"
#include "app/verbs.h"

namespace taxslip::app {

namespace {

struct ShowArguments {
  std::string employee;
  std::vector<std::string> png;  // PAGE FILE, or empty
};

int showForm(const AppOptions& options, const ShowArguments& arguments) {
  FormPlay play;
  play.employee = arguments.employee;
  // Checked in the session, which knows the office's files.
  play.beforeOpen = [&arguments] {
    if (arguments.png.empty()) return kExitOk;
    const host::Status writable = checkOutputPath(arguments.png[1]);
    if (writable) return kExitOk;
    std::cerr << "taxslip: " << writable.message() << "\n";
    return kExitEnvironment;
  };
  play.whileOpen = [&arguments](const Employee& opened) {
    std::cout << "PIT-11 of " << employeeText(opened) << "\n" << boxTable(openFormBoxes());
    return arguments.png.empty() ? kExitOk : drawPagePicture(arguments.png[0], arguments.png[1]);
  };
  return playOnForm(options, play);
}

}  // namespace

void addShowVerb(CLI::App& app, const AppOptions& options, VerbRun& run) {
  auto* cmd = app.add_subcommand("show", "Print the boxes of an employee's form as a table");
  auto arguments = std::make_shared<ShowArguments>();
  cmd->add_option("EMPLOYEE", arguments->employee, "a record number in PRACOW, or the name \"NAZWISKO IMIE\"")->required();
  cmd->add_option("--png", arguments->png, "also draw page PAGE of the form into the PNG file FILE")
      ->expected(2)
      ->type_name("PAGE FILE");
  cmd->callback([&run, &options, arguments] { run = [&options, arguments] { return showForm(options, *arguments); }; });
}

}  // namespace taxslip::app
