// File: host/print/printer.cpp
//
// The printer choice and the per-host printing state.
#include "host/print/printer.h"

#include <utility>

namespace host {

namespace print {

// Turns the user's answer into an open output, or nullptr on a cancel or failed open. The result
// is not stored here: the caller keeps it for one job or passes it to setKept.
std::shared_ptr<PdfOutput> PrinterState::askForPrinter(std::string_view fallbackName) {
  const std::string proposal = proposedName_ ? *proposedName_ : std::string(fallbackName);
  // Cleared before the user is asked, so even a cancelled choice uses the name up.
  proposedName_.reset();
  const std::optional<std::string> path = host_.ui().choosePrinter(proposal);
  if (!path) return nullptr;
  auto opened = PdfOutput::open(*path, proposal);
  if (!opened) {
    tellFailure(opened.status());
    return nullptr;
  }
  return std::move(opened.value());
}

Status PrinterState::endKeptChoice() {
  if (!kept_) return Status::ok();
  // Takes the choice out of kept_ before finishing. A job still holding the output keeps the
  // object alive, but can begin no more pages on it.
  std::shared_ptr<PdfOutput> output = std::move(kept_);
  kept_.reset();
  Status status = output->finish();
  if (!status) tellFailure(status);
  return status;
}

void PrinterState::tellFailure(const Status& status) {
  // Other codes, such as the Invalid that PdfOutput::finish gives for a drawing error, are shown
  // to the user but not recorded.
  if (status.code() == StatusCode::Io || status.code() == StatusCode::Refused) fileFailure_ = status;
  host_.ui().message(MessageKind::Failure, "Wydruk nie powiódł się: " + status.message());
}

bool hasPrinterChoice() { return current().service<PrinterState>().keptPrinter() != nullptr; }

Status finishPrinting() { return current().service<PrinterState>().endKeptChoice(); }

}  // namespace print

bool WYBORDRUKARKI(const Value&, const Value&, const Value&, const Value&, const Value&) {
  auto& printer = current().service<print::PrinterState>();
  (void)printer.endKeptChoice();
  // The earlier choice has already ended, so a cancel here leaves no kept printer.
  std::shared_ptr<print::PdfOutput> chosen = printer.askForPrinter("Wydruk");
  if (!chosen) return false;
  printer.setKept(std::move(chosen));
  return true;
}

void ZRESETUJDOWYBORUDRUKARKI() {
  auto& printer = current().service<print::PrinterState>();
  (void)printer.endKeptChoice();
  printer.clearProposedName();
}

void DRUKARKAUSTALORIENTACJEPREFEROWANA(double orientation) {
  // Any value other than exactly 2 is stored as 1.
  current().service<print::PrinterState>().setOrientation(orientation == 2 ? 2 : 1);
}

void PROPONOWANANAZWAWYDRUKU(std::string_view name) {
  current().service<print::PrinterState>().setProposedName(std::string(name));
}

}  // namespace host
