// File: host/print/printer.h
//
// The printer choice of the printing library. A printer in this host is a PDF
// file: the user names it through `UiDriver::choosePrinter`.
//
// - `WYBORDRUKARKI` asks the user now, and the choice serves every later print
//   job until `ZRESETUJDOWYBORUDRUKARKI` (or another `WYBORDRUKARKI`): all of
//   their pages go one after another into that one file, which is complete
//   when the choice ends (reset, a new choice, `finishPrinting`, or the end of
//   the host).
// - A print job that finds no choice asks the user itself when it begins
//   (`WYDRUK::Poczatek`); that choice serves that job only, and its file is
//   complete when the job's last pass ends.
// - A proposed name (`PROPONOWANANAZWAWYDRUKU`) is offered to the user by the
//   next printer choice, of either kind, and is then used up.
// - A file that cannot be created is told to the user as a failure message,
//   and the choice counts as not made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/print/internal/pdf_output.h"
#include "host/runtime/status.h"
#include "host/runtime/value.h"
#include "host/vars/host.h"

namespace host {

namespace print {

// The per-host state of the printing library.
class PrinterState : public Service {
 public:
  explicit PrinterState(Host& host) : host_(host) {}

  // The printer chosen with WYBORDRUKARKI, or nullptr.
  const std::shared_ptr<PdfOutput>& keptPrinter() const { return kept_; }
  // Asks the user for a printer, proposing the proposed name (used up) or
  // `fallbackName`; opens the file. Nothing when the user cancelled or the
  // file cannot be made (then the user was told).
  std::shared_ptr<PdfOutput> askForPrinter(std::string_view fallbackName);
  // Ends the kept choice and completes its file; the user is told of a
  // failure, which is also answered.
  Status endKeptChoice();

  void setKept(std::shared_ptr<PdfOutput> output) { kept_ = std::move(output); }
  void setProposedName(std::string name) { proposedName_ = std::move(name); }
  void clearProposedName() { proposedName_.reset(); }
  void setOrientation(int orientation) { orientation_ = orientation; }
  int orientation() const { return orientation_; }

  // The printer whose page the printed tables draw on: the one the latest
  // page was begun on.
  void setActive(const std::shared_ptr<PdfOutput>& output) { active_ = output; }
  std::shared_ptr<PdfOutput> active() const { return active_.lock(); }

  // Tells the user of a failed print (a failure message).
  void tellFailure(const Status& status);
  // The latest failure of making or writing a printer's file (a full disk,
  // ...), for the host to tell it apart from a page that could not be drawn;
  // ok when there was none.
  const Status& fileFailure() const { return fileFailure_; }

 private:
  Host& host_;
  std::shared_ptr<PdfOutput> kept_;
  std::weak_ptr<PdfOutput> active_;
  std::optional<std::string> proposedName_;
  int orientation_ = 1;
  Status fileFailure_;
};

// Whether a printer chosen with WYBORDRUKARKI is in force (a print job will
// then print without asking).
bool hasPrinterChoice();

// Ends the printer choice of WYBORDRUKARKI, completing its file, as the host
// does when a run of prints is over; the proposed name is kept. Answers the
// failure of writing the file (the user has been told of it too).
Status finishPrinting();

}  // namespace print

// The printer choice. The arguments (false, true, nothing, nothing, true as
// the library passes them) choose nothing in this host, whose printers are PDF
// files, and are accepted as given. Answers true when the user chose a file
// (it then serves every later print until ZRESETUJDOWYBORUDRUKARKI), false when
// the user cancelled or the file cannot be created (the user is told). An
// earlier choice ends (its file completed) before the user is asked.
bool WYBORDRUKARKI(const Value& a1 = {}, const Value& a2 = {}, const Value& a3 = {}, const Value& a4 = {},
                   const Value& a5 = {});

// Ends the printer choice, completing its file, and drops the proposed name.
// Harmless when no printer was chosen.
void ZRESETUJDOWYBORUDRUKARKI();

// Records the preferred page orientation (1 portrait, 2 landscape). The PDF
// printer takes each page in the size and shape its job gives, so the
// preference changes no page; it is kept for the host's record.
void DRUKARKAUSTALORIENTACJEPREFEROWANA(double orientation);

// Makes `name` the name the next printer choice proposes to the user.
void PROPONOWANANAZWAWYDRUKU(std::string_view name);

}  // namespace host
