// File: host/ui/cells.h
//
// The cell editors of the editable list and the host's two check-mark
// bitmaps.
// - `KOMORKAZAZNACZENIA`(list, position): a check-box cell.
// - `KOMORKATEKSTOWA`(list, position): a text cell; `editable`(false) and
//   `disable` make it read-only.
// Both: `ustawDana`(value) shows a value; `ustawZwrot`(row, element) makes the
// user's value go back into `aArray`[row][element] of the list; `create`.
#pragma once

#include <memory>

#include "host/runtime/object.h"

namespace host {

class PRZEGLADARKAEDYTOWALNA;

class ListCell : public Object {
  TAXSLIP_CLASS(ListCell)
 public:
  ListCell() = default;
  ListCell(const std::shared_ptr<PRZEGLADARKAEDYTOWALNA>& list, Value position);
  std::weak_ptr<PRZEGLADARKAEDYTOWALNA> list;
  Value position;

  void create() { created_ = true; }
  void ustawDana(const Value& v) { value_ = v; }
  const Value& value() const { return value_; }
  void ustawZwrot(double row, double element) {
    row_ = row;
    element_ = element;
  }
  void disable() { enabled_ = false; }
  bool isEnabled() const { return enabled_; }
  virtual bool isCheck() const { return false; }
  virtual bool isEditable() const { return enabled_; }

  // The user's value: kept, and written into the list's aArray[row][element]
  // when `ustawZwrot` gave a row and element that exist there (others are
  // left alone). Answers whether it was written back.
  bool userSet(const Value& v);

 private:
  Value value_;
  double row_ = 0;
  double element_ = 0;
  bool created_ = false;
  bool enabled_ = true;
};

class KOMORKAZAZNACZENIA : public ListCell {
  TAXSLIP_CLASS(KOMORKAZAZNACZENIA)
 public:
  using ListCell::ListCell;
  KOMORKAZAZNACZENIA() = default;
  bool isCheck() const override { return true; }
};

class KOMORKATEKSTOWA : public ListCell {
  TAXSLIP_CLASS(KOMORKATEKSTOWA)
 public:
  using ListCell::ListCell;
  KOMORKATEKSTOWA() = default;
  void editable(bool on) { editable_ = on; }
  bool isEditable() const override { return editable_ && isEnabled(); }

 private:
  bool editable_ = true;
};

// The host's check-mark bitmaps (one object each per host): `markedBitmap`
// for a marked row, `unmarkedBitmap` for an unmarked one.
class Bitmap : public Object {
  TAXSLIP_CLASS(Bitmap)
 public:
  explicit Bitmap(std::string name = "") : name(std::move(name)) {}
  std::string name;  // "[x]" or "[ ]", as a transcript shows it
};
Value markedBitmap();
Value unmarkedBitmap();

}  // namespace host
