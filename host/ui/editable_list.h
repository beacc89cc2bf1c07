// File: host/ui/editable_list.h
//
// `PRZEGLADARKAEDYTOWALNA`, the editable list: rows held in `aArray` (an
// array of row arrays), columns whose cells show what their value callback
// answers for the row in `wiersz`, and cell editors that the list asks of
// its subclass (`edytuj`). The user edits a cell (script: `tick list 1 row 2
// column 1`): the list makes the row current (`nPos`, `wiersz`), asks
// `edytuj`({row, column}) for the editor, and the editor takes the user's
// value, writing it back into `aArray` where `ustawZwrot` says (cells.h).
//
// The hooks asked of the subclass are virtual: a C++ subclass overrides
// `edytuj`, `pustyWiersz`, `pustaTablica` and `pelnyWiersz`. Where a closure
// stands in for an operation, the members `edytujBlock`, `pustyWierszBlock`,
// `pustaTablicaBlock` and `pelnyWierszBlock` are asked by the defaults.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ui/control.h"

namespace host {

class PRZEGLADARKAEDYTOWALNA : public Control {
  TAXSLIP_CLASS(PRZEGLADARKAEDYTOWALNA)
 public:
  PRZEGLADARKAEDYTOWALNA() : Control(ControlKind::List) {}

  // Sets the list up in `parent` (it becomes one of the parent's controls).
  virtual void init(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size);
  // The class operation run once when a subclass is defined; answers the class.
  static const ClassObject& initClass() { return Class(); }
  void create() { Control::create(); }

  struct Column {
    Value value;  // run with (row array, row number); answers what the cell shows
    double width = 0;
    std::string caption;
    Value extra1, extra2;  // kept, not used
  };
  void addColumn(Value valueCallback, double width, std::string caption, Value extra1 = {}, Value extra2 = {});
  const std::vector<Column>& columns() const { return columns_; }
  // Columns frozen at the left (1-based numbers); kept.
  void setLeftFrozen(std::vector<int> columns) { frozen_ = std::move(columns); }
  const std::vector<int>& leftFrozen() const { return frozen_; }
  // Scales the list for the screen; headless, the factor is kept.
  void przeskaluj(double factor) { scale_ = factor; }
  double scale() const { return scale_; }
  // Draws every row again: the cells' texts are recomputed (`shown`).
  void refreshAll();

  Value aArray = Value::array();  // the rows, each an array
  Value wiersz;                   // the row being drawn or edited
  double nPos = 0;                // the number of the current row (0: none yet)
  // Kept for the subclass: headless, the list neither adds nor drops rows of
  // its own, so the row count and whether it may vary change nothing here.
  double nWiersze = 0;
  bool lZmiennaIloscWierszy = true;

  // Hooks asked of the subclass.
  virtual Value edytuj(const Value& position);
  virtual Value pustyWiersz();
  virtual Value pustaTablica();
  virtual bool pelnyWiersz(const Value& row);
  Value edytujBlock, pustyWierszBlock, pustaTablicaBlock, pelnyWierszBlock;

  size_t rowCount() const { return aArray.size(); }
  // The texts drawn by the last refresh, row by row (bitmaps as "[x]"/"[ ]").
  const std::vector<std::vector<std::string>>& shown() const { return shown_; }

  // The user edits the cell at `row`, `column` (both 1-based), giving it
  // `value`: answers "" when done, else why it cannot be done (no such row or
  // column, no editor, a read-only cell, a value of the wrong kind, no change
  // of a check mark when `mustChange`).
  std::string userEdit(size_t row, size_t column, const Value& value, bool mustChange);

  std::string shownValue() const override;
  void releaseActions() override;

 private:
  std::string cellText(const Value& shown) const;
  std::vector<Column> columns_;
  std::vector<int> frozen_;
  double scale_ = 1;
  std::vector<std::vector<std::string>> shown_;
};

}  // namespace host
