// File: host/form/form_printing.cpp
//
// The open form on paper and in pictures.
#include "host/form/form_printing.h"

#include <cairo.h>

#include <memory>
#include <vector>

#include "host/form/page.h"
#include "host/print/print_job.h"
#include "host/print/printer.h"
#include "host/templates/page_drawing.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace host {

namespace {

// Prints the open form and pictures single pages of it. Both print calls collect the pages afresh
// from the host, those in F first and the ORD-ZU page after them, and hand them to one print job.
// The picture calls draw a page through the same draw method, onto an image surface instead of the
// job's.
std::vector<std::shared_ptr<FORMULARZ>> pagesToPrint() {
  Host& host = current();
  std::vector<std::shared_ptr<FORMULARZ>> pages;
  if (host.F.isArray()) {
    for (const Value& page : host.F.items()) {
      // Elements of F that hold no page are passed over, so fewer pages may print than F has
      // elements.
      if (auto p = page.as<FORMULARZ>()) pages.push_back(p);
    }
  }
  if (auto ordzu = host.FOrdZu.as<FORMULARZ>()) pages.push_back(ordzu);
  return pages;
}

bool printPages(const std::string& title) {
  const auto pages = pagesToPrint();
  if (pages.empty()) return false;
  // A page template that cannot be read stops the print before a page of it
  // reaches the printer.
  for (const auto& page : pages) page->prepareDrawing();
  auto job = std::make_shared<WYDRUK>(title);
  // A4 paper (210 x 297 mm), so that an office printer takes the pages
  // unscaled; the form stands on it as drawn, from the top left.
  constexpr double kA4Height = 2970;
  job->Rozpocznij(1, kPageWidth, kA4Height, false);
  // The job decides how many passes are made: while it stays active, the whole form is drawn again
  // between Poczatek and Koniec.
  while (job->Aktywny) {
    if (!job->Poczatek()) return false;
    for (const auto& page : pages) {
      job->NastepnaStrona();
      page->draw(job->cairo());
    }
    job->Koniec();
  }
  return true;
}

}  // namespace

std::string USTALPROPONOWANANAZWEWYDRUKU() {
  const Value& year = current().RokKsiegowy;
  return year.isNumber() ? "PIT-11 " + STRTRIM(year.number()) : "PIT-11";
}

bool DRUKUJFORMULARZ(const Value&) {
  // Tested before the name is offered, so that a form without pages leaves the proposed name
  // alone.
  if (pagesToPrint().empty()) return false;
  PROPONOWANANAZWAWYDRUKU(USTALPROPONOWANANAZWEWYDRUKU());
  return printPages("PIT-11");
}

bool DRUKUJFORMULARZ_SAMWYDRUK(const Value&, const Value&, const Value&, const Value& opis) {
  // Without an earlier choice the job would ask for a printer, and this call must show no dialog.
  if (!print::hasPrinterChoice()) return false;
  return printPages("PIT-11" + opis.textOr(""));
}

Status zapiszObrazStrony(const Value& page, const std::string& path, int widthPixels) {
  auto p = page.as<FORMULARZ>();
  if (!p) return Status(StatusCode::NotFound, "no form page to picture");
  if (widthPixels < 1) return Status(StatusCode::Invalid, "a picture needs a width of at least one pixel");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, widthPixels, pictureHeight(widthPixels));
  cairo_t* cr = cairo_create(surface);
  // Pages draw in their own units, 2100 across: a picture 800 pixels wide gets about 0.38 pixels a
  // unit, the same both ways.
  const double scale = widthPixels / kPageWidth;
  cairo_scale(cr, scale, scale);
  p->draw(cr);
  // The drawing context goes first, but the surface must live until the PNG is written from it.
  cairo_destroy(cr);
  Status written = writeSurfacePng(surface, path);
  cairo_surface_destroy(surface);
  return written;
}

Status zapiszObrazStronyFormularza(int n, const std::string& path, int widthPixels) {
  Host& host = current();
  const size_t count = host.F.size();
  if (n >= 1 && static_cast<size_t>(n) <= count) return zapiszObrazStrony(host.F.get(n), path, widthPixels);
  // With three pages in F, 4 means the attachment. A negative n becomes a huge size_t, matches
  // neither case and ends as NotFound.
  if (static_cast<size_t>(n) == count + 1 && host.FOrdZu.as<FORMULARZ>()) {
    return zapiszObrazStrony(host.FOrdZu, path, widthPixels);
  }
  return Status(StatusCode::NotFound, "the open form has no page " + std::to_string(n));
}

}  // namespace host
