// File: host/ui/cells.cpp
//
// List cells and the check-mark bitmaps.
#include "host/ui/cells.h"

#include <cmath>

#include "host/ui/editable_list.h"

namespace host {

// A cell keeps the value it shows and, once given a row and element, copies the user's value into
// the list's aArray. The two check-mark bitmaps are made on first use and kept in the current
// UiState, so later calls answer the same object.
TAXSLIP_DEFINE_CLASS(ListCell, "ListCell", objectClass())
TAXSLIP_DEFINE_CLASS(KOMORKAZAZNACZENIA, "KOMORKAZAZNACZENIA", ListCell::Class())
TAXSLIP_DEFINE_CLASS(KOMORKATEKSTOWA, "KOMORKATEKSTOWA", ListCell::Class())
TAXSLIP_DEFINE_CLASS(Bitmap, "Bitmap", objectClass())

ListCell::ListCell(const std::shared_ptr<PRZEGLADARKAEDYTOWALNA>& list, Value position)
    : list(list), position(std::move(position)) {}

bool ListCell::userSet(const Value& v) {
  value_ = v;
  auto owner = list.lock();
  // Row and element start at 0, so a cell without a return position stops here, as does a fraction
  // such as 2.5. The cell still keeps the value.
  if (!owner || row_ < 1 || element_ < 1 || row_ != std::floor(row_) || element_ != std::floor(element_)) return false;
  const Value row = owner->aArray.get(static_cast<size_t>(row_));
  // Elements count from 1, so one equal to the size is the last valid one.
  if (!row.isArray() || static_cast<size_t>(element_) > row.size()) return false;
  row.at(static_cast<size_t>(element_)) = v;
  return true;
}

Value markedBitmap() {
  auto& ui = UiState::current();
  if (ui.markedBitmap.isNothing()) ui.markedBitmap = Value(std::make_shared<Bitmap>("[x]"));
  return ui.markedBitmap;
}

Value unmarkedBitmap() {
  auto& ui = UiState::current();
  if (ui.unmarkedBitmap.isNothing()) ui.unmarkedBitmap = Value(std::make_shared<Bitmap>("[ ]"));
  return ui.unmarkedBitmap;
}

}  // namespace host
