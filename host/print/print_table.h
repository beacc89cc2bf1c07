// File: host/print/print_table.h
//
// `DRUKARKATABELA`, a ruled table printed on the pages of the current print
// job (the job whose page was begun last).
//
// Columns are declared with `NaglowekDodaj` and closed with `Przygotuj`; rows
// are then filled with `NastepnyWiersz` and `Dodaj`. `aTabela[1]` is the array
// of the rows, each an array of texts, one per column ("" where nothing was
// put). `DrukujNaglowek` prints the column headings and `DrukujWiersz` one
// row, each a band of cells `height` units high whose top edge is at y (page
// units counted upward), answering y lowered by the height. The table stands
// centred across the page, moved right by the left-edge argument.
//
// Misuse (columns after `Przygotuj`, rows before it, a text with no open row,
// an unknown column, a row out of range, printing with no page) is a runtime
// error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/print/internal/print_text.h"
#include "host/runtime/object.h"
#include "host/runtime/value.h"

namespace host {

class DRUKARKATABELA : public Object {
  TAXSLIP_CLASS(DRUKARKATABELA)

 public:
  DRUKARKATABELA();

  // { rows }: see the file comment.
  Value aTabela;

  // Declares the next column: its heading `caption`, its `width` in page units
  // (above 0) and its text alignment (0 left, 1 right, 2 centred, other codes
  // left). The first argument (1 as the library passes it: the heading row,
  // of which this table prints one) and the fourth and fifth (nothing) are
  // accepted as given. Answers the column's handle, its 1-based number.
  int NaglowekDodaj(const Value& level, std::string_view caption, double width, const Value& fourth,
                    const Value& fifth, double align);
  // Closes the list of columns.
  void Przygotuj();
  // Opens a new row at the end of the table.
  void NastepnyWiersz();
  // Puts `text` into column `handle` of the open row, replacing what was there.
  void Dodaj(int handle, std::string_view text);

  // Number of rows.
  size_t rowCount() const { return aTabela.get(1).size(); }

  double DrukujNaglowek(double left, double y, double height) const;
  // Prints row `row` (1-based).
  double DrukujWiersz(double row, double left, double y, double height) const;

 private:
  struct Column {
    std::string caption;
    double width;
    print::Align align;
  };
  // Draws one band of cells; `texts[i]` goes into column i.
  void drawBand(const std::vector<std::string>& texts, bool heading, double left, double y, double height) const;

  std::vector<Column> columns_;
  bool prepared_ = false;
};

}  // namespace host
