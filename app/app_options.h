// File: app/app_options.h
//
// The command's global options: which office, business and year to open, and
// how the host application stands in for the person at the screen (the
// clock, standing answers to questions, the printer and output files, the
// transcript). `addAppOptions` declares them on the command line; every verb
// that plays the host reads them.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

#include "app/office_session.h"

namespace taxslip::app {

struct AppOptions {
  OfficeOptions office;
  // Today's date for the host's clock ("" for the system clock): DD-MM-YYYY
  // or YYYY-MM-DD.
  std::string today;
  // The answer to every question that the script leaves unanswered (--yes,
  // --no); nothing: the script answers, or the person on a terminal.
  std::optional<bool> answer;
  // The PDF file that answers a printer choice the script leaves open; "":
  // none (the script chooses, or the person on a terminal).
  std::string printer;
  // The file that answers a choice of an output file the script leaves open.
  std::string output;
  // Print the transcript of what the user saw and did on stdout at the end;
  // information messages are then not echoed as they come.
  bool transcript = false;
  // The host's option `Opcje:nLiczbaMiesiecyZaliczaniaPlacWprzod`: how many
  // months ahead a pay paid out later still counts for its month.
  double payMonthsAhead = 0;
  // The signer of the forms and e-declarations (`Pit11ImiePodatnika`,
  // `Pit11NazwiskoPodatnika`); nothing when not given.
  std::optional<std::string> signerFirstName;
  std::optional<std::string> signerSurname;
};

// Declares the global options on `app` (bound to `options`).
void addAppOptions(CLI::App& app, AppOptions& options);

}  // namespace taxslip::app
