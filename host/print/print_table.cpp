// File: host/print/print_table.cpp
//
// The printed table: its columns, rows and ruled bands of cells.
#include "host/print/print_table.h"

#include <cmath>

#include "host/print/printer.h"
#include "host/runtime/error.h"
#include "host/vars/host.h"

namespace host {

// Collects column definitions and row texts first, then draws them one band at a time on whichever
// page is active. Both print calls gather one text per column and hand them to drawBand, which
// alone touches cairo. The caller moves y from band to band and begins new pages, since nothing
// here tracks the position.
TAXSLIP_DEFINE_CLASS(DRUKARKATABELA, "DRUKARKATABELA", ::host::objectClass())

namespace {
constexpr double kRule = 2;          // line width of the rules, units
constexpr double kPadding = 12;      // room between a cell's rules and its text
constexpr double kFontShare = 0.6;   // text size as a share of the band height
constexpr double kHeadingGrey = 0.88;
}  // namespace

// The outer array starts with its one item, an empty row list, so rowCount and NastepnyWiersz can
// reach item 1 at once.
DRUKARKATABELA::DRUKARKATABELA() : aTabela(Value::array({Value::array()})) {}

int DRUKARKATABELA::NaglowekDodaj(const Value&, std::string_view caption, double width, const Value&, const Value&,
                                  double align) {
  // Rows get one cell per column when they are opened, so a column added later would leave them
  // short.
  if (prepared_) throw RuntimeError("DRUKARKATABELA: NaglowekDodaj after Przygotuj");
  if (!(width > 0)) throw RuntimeError("DRUKARKATABELA: a column needs a width above 0");
  columns_.push_back({std::string(caption), width, print::alignFromCode(align)});
  return static_cast<int>(columns_.size());
}

void DRUKARKATABELA::Przygotuj() { prepared_ = true; }

void DRUKARKATABELA::NastepnyWiersz() {
  if (!prepared_) throw RuntimeError("DRUKARKATABELA: NastepnyWiersz before Przygotuj");
  // The last row is the open one: Dodaj writes to it until the next row is appended.
  aTabela.get(1).items().push_back(Value::array(Array(columns_.size(), Value(""))));
}

void DRUKARKATABELA::Dodaj(int handle, std::string_view text) {
  if (rowCount() == 0) throw RuntimeError("DRUKARKATABELA: Dodaj with no row open");
  if (handle < 1 || static_cast<size_t>(handle) > columns_.size()) {
    throw RuntimeError("DRUKARKATABELA: Dodaj to an unknown column " + std::to_string(handle));
  }
  aTabela.get(1).items().back().at(static_cast<size_t>(handle)) = Value(text);
}

double DRUKARKATABELA::DrukujNaglowek(double left, double y, double height) const {
  std::vector<std::string> captions;
  for (const Column& column : columns_) captions.push_back(column.caption);
  drawBand(captions, true, left, y, height);
  return y - height;
}

double DRUKARKATABELA::DrukujWiersz(double row, double left, double y, double height) const {
  // With three rows, 2 passes, while 0, 2.5, 4 and NaN all throw before the cast to an index.
  if (!(row >= 1 && row <= static_cast<double>(rowCount()) && row == std::floor(row))) {
    throw RuntimeError("DRUKARKATABELA: no row " + std::to_string(row));
  }
  const Value& cells = aTabela.get(1).at(static_cast<size_t>(row));
  std::vector<std::string> texts;
  // Cells count from 1 and texts from 0, so cell 1 lands in texts[0], as drawBand expects.
  for (size_t i = 1; i <= columns_.size(); ++i) texts.push_back(cells.get(i).textOr(""));
  drawBand(texts, false, left, y, height);
  return y - height;
}

void DRUKARKATABELA::drawBand(const std::vector<std::string>& texts, bool heading, double left, double y,
                              double height) const {
  // Holds a shared pointer for the whole band, so the output cannot go away while its context is
  // in use.
  const auto output = current().service<print::PrinterState>().active();
  if (!output || !output->hasOpenPage()) throw RuntimeError("DRUKARKATABELA: printing with no page begun");
  cairo_t* cr = output->page();

  double total = 0;
  for (const Column& column : columns_) total += column.width;
  // Columns totalling 1200 on a page 2100 wide with left 50 start at 450 + 50 = 500. A table as
  // wide as the page or wider is not centred and starts at left.
  double x = (total < output->pageWidth() ? (output->pageWidth() - total) / 2 : 0) + left;
  const double top = output->flipY(y);

  // The grey goes down first so that rules and captions lie on top of it; black is then set again
  // for both.
  if (heading) {
    cairo_set_source_rgb(cr, kHeadingGrey, kHeadingGrey, kHeadingGrey);
    cairo_rectangle(cr, x, top, total, height);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, kRule);
  for (size_t i = 0; i < columns_.size(); ++i) {
    const Column& column = columns_[i];
    // Neighbouring cells share an edge, so their rules coincide. The stroke also consumes the
    // rectangle, leaving no path behind for drawText.
    cairo_rectangle(cr, x, top, column.width, height);
    cairo_stroke(cr);
    print::drawText(cr, {x, top, column.width, height}, texts[i], height * kFontShare,
                    heading ? print::Align::Centre : column.align, heading, kPadding);
    x += column.width;
  }
}

}  // namespace host
