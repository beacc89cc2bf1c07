// File: app/app_options.cpp
//
// The command's global options on the command line.
#include "app/app_options.h"

#include "host/form/typed_text.h"
#include "host/runtime/date.h"

namespace taxslip::app {

namespace {

// A date the host's clock can be set to: not blank, one of the host's forms.
std::string checkDate(const std::string& text) {
  const auto date = host::Date::parse(text);
  if (!date || date->empty()) return "not a date (DD-MM-YYYY or YYYY-MM-DD): " + text;
  return "";
}

// A signer's name: the fill writes it into a box of one line, which takes
// what such a box takes when typed.
std::string checkSignerName(const std::string& text) {
  const host::Status fits = host::checkTypedText(text, false, "the signature box");
  return fits ? "" : fits.message();
}

}  // namespace

void addAppOptions(CLI::App& app, AppOptions& options) {
  options.office.office = "out/office";
  app.add_option("--office", options.office.office, "the office directory")->capture_default_str();
  app.add_option("--business", options.office.business, "the business directory's name (default: the first)");
  app.add_option("--year", options.office.year, "the accounting year (default: the latest of the business)");
  app.add_option("--month", options.office.month, "the accounting month")->capture_default_str()->check(CLI::Range(1, 12));
  app.add_option("--today", options.today, "today's date for the host's clock (DD-MM-YYYY or YYYY-MM-DD)")
      ->check(checkDate);
  auto* yes = app.add_flag_callback("--yes", [&options] { options.answer = true; },
                                    "answer yes to every question the script leaves unanswered");
  auto* no = app.add_flag_callback("--no", [&options] { options.answer = false; },
                                   "answer no to every question the script leaves unanswered");
  yes->excludes(no);
  app.add_option("--printer", options.printer, "the PDF file to print into when the host asks for a printer");
  app.add_option("--output", options.output, "the file to write into when the host asks for an output file");
  app.add_flag("--transcript", options.transcript,
               "print what the user saw and did (the script's transcript) on stdout at the end");
  app.add_option("--pay-months-ahead", options.payMonthsAhead,
                 "the host option: how many months ahead a pay paid out later still counts for its month")
      ->capture_default_str()
      ->check(CLI::Range(0, 12));
  app.add_option("--signer-first-name", options.signerFirstName,
                 "the first name of the person who signs the forms and e-declarations")
      ->check(checkSignerName);
  app.add_option("--signer-surname", options.signerSurname,
                 "the surname of the person who signs the forms and e-declarations")
      ->check(checkSignerName);
}

}  // namespace taxslip::app
