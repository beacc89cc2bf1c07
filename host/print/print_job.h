// File: host/print/print_job.h
//
// `WYDRUK`, a print job of the printing library.
//
// A job is made with its title and started with `Rozpocznij`; then, while
// `Aktywny` is true, the caller makes one pass: `Poczatek`, pages
// (`NastepnaStrona`, then what it prints on them), `Koniec`. A pass is one
// whole copy of the printout: the job asks for as many passes as copies were
// asked of `Rozpocznij` (at least one), and every pass's pages go to the
// printer after the previous pass's, so two passes print the document twice.
//
// Positions are page units (tenths of a millimetre): x from the left edge of
// the page, y from its bottom edge upward, so moving down the page lowers y.
// Every printing call answers the position below what it printed; gaps and
// the page's lower limit are the caller's.
//
// The form library draws whole pages itself: after `NastepnaStrona`, `cairo()`
// is the page's cairo context in page units with the origin at the top left
// and y downward (cairo's convention), a context of the page's own: what it
// changes of the context's state ends with the page, and a drawing that puts
// it in error spoils that page only (the failure is answered when the file is
// completed).
//
// Misuse (a page before `Poczatek`, printing with no page, `Koniec` outside a
// pass) is a runtime error.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "host/print/internal/pdf_output.h"
#include "host/runtime/object.h"
#include "host/runtime/status.h"

namespace host {

class WYDRUK : public Object {
  TAXSLIP_CLASS(WYDRUK)

 public:
  explicit WYDRUK(std::string title = "");
  ~WYDRUK() override;
  WYDRUK(const WYDRUK&) = delete;
  WYDRUK& operator=(const WYDRUK&) = delete;

  // True while the job wants a further pass; false before `Rozpocznij`, after
  // the last pass and after a cancelled printer choice.
  bool Aktywny = false;

  // Starts the job: `copies` passes (below 1, or not whole, counts as its
  // whole part and at least 1), pages of `width` x `height` units (each must be
  // above 0). The fourth argument (false as the library passes it) chooses
  // nothing in this host and is accepted as given. A job that is in a pass
  // cannot start again.
  void Rozpocznij(double copies, double width, double height, bool fourth = false);

  // Begins a pass. On the first pass the job takes the printer chosen with
  // WYBORDRUKARKI, or, when none is, asks the user (proposing the proposed
  // name or else the job's title). False when the user cancelled or the file
  // cannot be made: nothing is printed, `Aktywny` becomes false, and the
  // caller leaves without `Koniec`. Later passes answer true.
  bool Poczatek();

  // Ends the open page, if any, and begins a new one.
  void NastepnaStrona();

  // Prints `text` as the page heading, centred, in a band of `height` units
  // at the top of the page (below a top margin of 100 units). Answers the
  // position below the band.
  double Naglowek(std::string_view text, double height);

  // Ends the pass (and its open page). After the last pass the job is over:
  // a file of the job's own printer choice is completed (a failure is told to
  // the user and kept in `status()`).
  void Koniec();

  // The open page's cairo context (see the file comment), valid until the
  // page ends; a runtime error when no page is open.
  cairo_t* cairo() const;
  double pageWidth() const { return width_; }
  double pageHeight() const { return height_; }
  const std::string& title() const { return title_; }
  // Pages begun so far, over every pass.
  int pagesPrinted() const { return pages_; }
  // The failure of completing the job's own file, if any.
  const Status& status() const { return status_; }

 private:
  enum class Stage { New, BetweenPasses, InPass, Over };
  bool hasOpenPage() const;
  void requirePage(const char* operation) const;

  std::string title_;
  Stage stage_ = Stage::New;
  int passes_ = 1;
  int passesDone_ = 0;
  double width_ = 0;
  double height_ = 0;
  int pages_ = 0;
  std::shared_ptr<print::PdfOutput> output_;
  bool ownsOutput_ = false;
  Status status_;
};

}  // namespace host
