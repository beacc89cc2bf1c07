// File: host/print/print_job.cpp
//
// The print job: passes, pages and the page heading.
#include "host/print/print_job.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/print/internal/print_text.h"
#include "host/print/printer.h"
#include "host/runtime/error.h"
#include "host/vars/host.h"

namespace host {

// Runs a print job as a small state machine: each call checks the stage before it acts, and Koniec
// either returns to BetweenPasses or ends the job. The output is taken on the first pass and held
// until the last, so the copies share one file. Because several jobs may print into one kept
// output, a job recognises its page by the owner recorded there, and ownsOutput_ decides who
// finishes the file.
TAXSLIP_DEFINE_CLASS(WYDRUK, "WYDRUK", ::host::objectClass())

namespace {
// Space kept above the page heading.
constexpr double kTopMargin = 100;
}  // namespace

WYDRUK::WYDRUK(std::string title) : title_(std::move(title)) {}

// A job dropped in the middle ends its page; a file of its own choice is
// completed with what was printed.
WYDRUK::~WYDRUK() {
  // The owner check keeps a job destroyed late from ending a page another job has since begun on a
  // shared printer.
  if (hasOpenPage()) output_->endPage();
}

void WYDRUK::Rozpocznij(double copies, double width, double height, bool) {
  if (stage_ == Stage::InPass) throw RuntimeError("WYDRUK: Rozpocznij during a pass");
  // Written as a negated test so that NaN is refused too.
  if (!(width > 0) || !(height > 0)) throw RuntimeError("WYDRUK: Rozpocznij needs a page width and height above 0");
  // 2.7 gives 2 passes and 5000 gives 1000, while NaN, infinity and anything below 1 give one. The
  // cap also keeps the cast within int range.
  passes_ = copies >= 1 && std::isfinite(copies) ? static_cast<int>(std::min(copies, 1000.0)) : 1;
  passesDone_ = 0;
  width_ = width;
  height_ = height;
  stage_ = Stage::BetweenPasses;
  Aktywny = true;
}

bool WYDRUK::Poczatek() {
  if (stage_ != Stage::BetweenPasses) throw RuntimeError("WYDRUK: Poczatek outside a started job or inside a pass");
  if (!output_) {
    auto& printer = current().service<print::PrinterState>();
    output_ = printer.keptPrinter();
    ownsOutput_ = false;
    if (!output_) {
      output_ = printer.askForPrinter(title_);
      ownsOutput_ = true;
    }
    if (!output_) {
      stage_ = Stage::Over;
      Aktywny = false;
      return false;
    }
  }
  stage_ = Stage::InPass;
  return true;
}

bool WYDRUK::hasOpenPage() const { return output_ && output_->pageOwner() == this; }

void WYDRUK::requirePage(const char* operation) const {
  if (!hasOpenPage()) throw RuntimeError(std::string("WYDRUK: ") + operation + " with no page begun");
}

void WYDRUK::NastepnaStrona() {
  if (stage_ != Stage::InPass) throw RuntimeError("WYDRUK: NastepnaStrona outside a pass");
  // The output can be finished in mid-pass when the kept printer choice is ended; beginPage then
  // answers nullptr.
  if (!output_->beginPage(width_, height_, this)) {
    throw RuntimeError("WYDRUK: the printer choice ended during the job");
  }
  current().service<print::PrinterState>().setActive(output_);
  ++pages_;
}

double WYDRUK::Naglowek(std::string_view text, double height) {
  requirePage("Naglowek");
  // On a page 2970 high with a band of 80, top is 2870, which flipY turns into 100 for cairo, and
  // the answer is 2790.
  const double top = height_ - kTopMargin;
  print::drawText(output_->page(), {0, output_->flipY(top), width_, height}, text, height * 0.6,
                  print::Align::Centre, true);
  return top - height;
}

void WYDRUK::Koniec() {
  if (stage_ != Stage::InPass) throw RuntimeError("WYDRUK: Koniec outside a pass");
  if (hasOpenPage()) output_->endPage();
  ++passesDone_;
  if (passesDone_ < passes_) {
    stage_ = Stage::BetweenPasses;
    return;
  }
  stage_ = Stage::Over;
  Aktywny = false;
  if (ownsOutput_) {
    status_ = output_->finish();
    if (!status_) current().service<print::PrinterState>().tellFailure(status_);
  }
  // Drops this job's share so that a restarted job looks for a printer again; a kept printer stays
  // open through PrinterState.
  output_.reset();
}

cairo_t* WYDRUK::cairo() const {
  requirePage("cairo");
  return output_->page();
}

}  // namespace host
