// File: host/ui/editable_list.cpp
//
// The editable list: columns, refresh, the hooks and the user's cell edits.
#include "host/ui/editable_list.h"

#include "host/runtime/text.h"
#include "host/ui/cells.h"

namespace host {

// Keeps a table of rows together with the texts drawn for it and carries out the user's cell
// edits. A refresh runs the column callbacks for each row and stores the texts; an edit makes its
// row current, asks the `edytuj` hook for a cell editor, hands it the value and refreshes.
// Callbacks and hooks may read `wiersz`, so it is set before they run.
TAXSLIP_DEFINE_CLASS(PRZEGLADARKAEDYTOWALNA, "PRZEGLADARKAEDYTOWALNA", Control::Class())

void PRZEGLADARKAEDYTOWALNA::init(const std::shared_ptr<DrawingArea>& parent, Pair position, Pair size) {
  attach(parent, position, size);
}

void PRZEGLADARKAEDYTOWALNA::addColumn(Value valueCallback, double width, std::string caption, Value extra1,
                                       Value extra2) {
  columns_.push_back({std::move(valueCallback), width, std::move(caption), std::move(extra1), std::move(extra2)});
}

// A value of a kind not tested here, nil included, shows as an empty cell.
std::string PRZEGLADARKAEDYTOWALNA::cellText(const Value& shown) const {
  if (auto bitmap = shown.as<Bitmap>()) return bitmap->name;
  if (shown.isText()) return shown.text();
  if (shown.isNumber()) return trim(numberToText(shown.number()));
  if (shown.isLogical()) return shown.logical() ? "yes" : "no";
  if (shown.isDate()) return shown.date().textDashed();
  return "";
}

// Each cell is drawn with the row in `wiersz`; the member is left on the row
// that was current before the refresh.
void PRZEGLADARKAEDYTOWALNA::refreshAll() {
  const Value current = wiersz;
  shown_.clear();
  for (size_t r = 1; r <= aArray.size(); ++r) {
    wiersz = aArray.get(r);
    std::vector<std::string> texts;
    // The callback gets the row and its 1-based number, the same numbering `userEdit` takes.
    for (const auto& column : columns_) texts.push_back(cellText(runAction(column.value, {wiersz, static_cast<double>(r)})));
    shown_.push_back(std::move(texts));
  }
  wiersz = current;
}

Value PRZEGLADARKAEDYTOWALNA::edytuj(const Value& position) { return runAction(edytujBlock, {position}); }

Value PRZEGLADARKAEDYTOWALNA::pustyWiersz() {
  return pustyWierszBlock.isBlock() ? runAction(pustyWierszBlock) : Value::array();
}

// The fallback goes through the virtual `pustyWiersz`, so a subclass that overrides only that hook
// also shapes the one-row table.
Value PRZEGLADARKAEDYTOWALNA::pustaTablica() {
  return pustaTablicaBlock.isBlock() ? runAction(pustaTablicaBlock) : Value::array({pustyWiersz()});
}

// Without a block each row counts as full.
bool PRZEGLADARKAEDYTOWALNA::pelnyWiersz(const Value& row) {
  return pelnyWierszBlock.isBlock() ? runAction(pelnyWierszBlock, {row}).isTrue() : true;
}

std::string PRZEGLADARKAEDYTOWALNA::userEdit(size_t row, size_t column, const Value& value, bool mustChange) {
  if (row < 1 || row > aArray.size()) return "the list has no row " + std::to_string(row) + " (it has " + std::to_string(aArray.size()) + ")";
  if (column < 1 || column > columns_.size()) return "the list has no column " + std::to_string(column) + " (it has " + std::to_string(columns_.size()) + ")";
  // The row becomes current before the hook runs and stays current even when the edit is then
  // refused.
  nPos = static_cast<double>(row);
  wiersz = aArray.get(row);
  auto cell = edytuj(Value::array({static_cast<double>(row), static_cast<double>(column)})).as<ListCell>();
  if (!cell) return "the cell at row " + std::to_string(row) + " column " + std::to_string(column) + " cannot be edited";
  if (!cell->isEditable()) return "the cell at row " + std::to_string(row) + " column " + std::to_string(column) + " is read-only";
  if (cell->isCheck()) {
    // The kind is tested first because the comparison below reads `value` as a logical.
    if (!value.isLogical()) return "the cell at row " + std::to_string(row) + " column " + std::to_string(column) + " is a check box: give yes or no";
    if (mustChange && cell->value().isTrue() == value.logical()) {
      return std::string("the check box at row ") + std::to_string(row) + " column " + std::to_string(column) +
             (value.logical() ? " is ticked already" : " is not ticked");
    }
  }
  cell->userSet(value);
  // The editor may have changed the row's data, and other columns may depend on it, so the whole
  // list is redrawn.
  refreshAll();
  return "";
}

std::string PRZEGLADARKAEDYTOWALNA::shownValue() const { return std::to_string(aArray.size()) + " rows"; }

// Dropping the blocks lets go of what they captured. With no columns left, `userEdit` refuses any
// column number afterwards.
void PRZEGLADARKAEDYTOWALNA::releaseActions() {
  columns_.clear();
  edytujBlock = pustyWierszBlock = pustaTablicaBlock = pelnyWierszBlock = Value();
}

}  // namespace host
