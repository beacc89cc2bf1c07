// File: host/form/box_map.cpp
//
// The box map: bindings and the operations by box number.
#include "host/form/box_map.h"

#include <cmath>

#include "host/form/field_text.h"
#include "host/runtime/error.h"
#include "host/util/numbers.h"

namespace host {

// Resolves box numbers to page fields through a two-level map, from box to cell to a page and
// field number. Polacz and PolaczSub fill the map, and the reading and writing operations look a
// binding up, fetch the field from its page and work on that field's tresc, so no text is kept
// here. A box is created together with its first cell, and firstOf relies on no box being empty.
TAXSLIP_DEFINE_CLASS(FORMMAPA, "FORMMAPA", objectClass())

namespace {

// n as an int; RuntimeError for a number that is not whole or lies beyond
// a billion either way. Within that range n converts to an int exactly when
// it is whole, which is cheaper to test than its floor.
int wholeNumber(double n, const char* operation, const char* what) {
  // The negated comparison also refuses NaN, and it must come first because converting a double
  // beyond the int range is undefined. 12.5 converts to 12, which differs, so it is refused; -3
  // passes, and the sign is left to the caller.
  if (!(std::fabs(n) <= 1e9) || static_cast<double>(static_cast<int>(n)) != n) {
    throw RuntimeError(std::string("FORMMAPA:") + operation + ": " + what + " " + STRTRIM(n) +
                       " is not a whole number");
  }
  return static_cast<int>(n);
}

std::shared_ptr<FORMULARZ> pageOf(const Value& page, const char* operation) {
  auto p = page.as<FORMULARZ>();
  if (!p) throw RuntimeError(std::string("FORMMAPA:") + operation + ": the page is not a form page");
  return p;
}

}  // namespace

void FORMMAPA::Polacz(double box, const Value& page, double field) {
  const int b = wholeNumber(box, "Polacz", "box");
  // The right side of the assignment is evaluated first, so a page that pageOf refuses throws
  // before boxes_[b] can create an empty box. Cell 0 sorts ahead of the cells of PolaczSub.
  boxes_[b][0] = Binding{pageOf(page, "Polacz"), field};
}

void FORMMAPA::PolaczSub(double box, double cell, const Value& page, double field) {
  const int b = wholeNumber(box, "PolaczSub", "box");
  const int c = wholeNumber(cell, "PolaczSub", "cell");
  // Cell 0 is the place of a one-field box's binding, so numbered cells start at 1.
  if (c < 1) throw RuntimeError("FORMMAPA:PolaczSub: box " + STRTRIM(box) + " has no cell " + STRTRIM(cell));
  boxes_[b][c] = Binding{pageOf(page, "PolaczSub"), field};
}

const FORMMAPA::Cells& FORMMAPA::boxOrThrow(double box, const char* operation) const {
  auto it = boxes_.find(wholeNumber(box, operation, "box"));
  if (it == boxes_.end()) throw RuntimeError(std::string("FORMMAPA:") + operation + ": box " + STRTRIM(box) + " is not bound");
  return it->second;
}

const FORMMAPA::Binding* FORMMAPA::cellOf(double box, double cell, const char* operation) const {
  // An unbound box throws here, while a missing cell of a bound box comes back as null for the
  // caller to judge.
  const Cells& cells = boxOrThrow(box, operation);
  auto it = cells.find(wholeNumber(cell, operation, "cell"));
  return it == cells.end() ? nullptr : &it->second;
}

const FORMMAPA::Binding& FORMMAPA::firstOf(double box, const char* operation) const {
  // The map is ordered, so this is the lowest bound cell: 0 for a one-field box, or 2 when just
  // cells 2 and 3 are bound.
  return boxOrThrow(box, operation).begin()->second;
}

std::shared_ptr<POLEFORMULARZA> FORMMAPA::fieldOf(const Binding& b) const { return b.page->Pole[b.field]; }

std::string FORMMAPA::T(double box) { return fieldOf(firstOf(box, "T"))->tresc; }

double FORMMAPA::W(double box) { return fieldNumber(T(box)); }

std::string FORMMAPA::TSub(double box, double cell) {
  const Binding* b = cellOf(box, cell, "TSub");
  return b ? fieldOf(*b)->tresc : std::string();
}

double FORMMAPA::WSub(double box, double cell) { return fieldNumber(TSub(box, cell)); }

void FORMMAPA::P(double box, const Value& value) { fieldOf(firstOf(box, "P"))->tresc = fieldText(value, "FORMMAPA:P"); }

void FORMMAPA::PSub(double box, double cell, const Value& value) {
  const Binding* b = cellOf(box, cell, "PSub");
  // The value is converted before the cell is tested, so fieldText sees it even when nothing will
  // be written.
  const std::string text = fieldText(value, "FORMMAPA:PSub");
  if (b) fieldOf(*b)->tresc = text;
}

std::shared_ptr<POLEFORMULARZA> FORMMAPA::WezCPole(double box) { return fieldOf(firstOf(box, "WezCPole")); }

std::shared_ptr<POLEFORMULARZA> FORMMAPA::WezCPole(double box, double cell) {
  const Binding* b = cellOf(box, cell, "WezCPole");
  if (!b) throw RuntimeError("FORMMAPA:WezCPole: box " + STRTRIM(box) + " has no cell " + STRTRIM(cell));
  return fieldOf(*b);
}

void FORMMAPA::ogr(double box, double limit) {
  const Binding& b = firstOf(box, "ogr");
  b.page->ogr(b.field, limit);
}

FORMMAPA::Binding FORMMAPA::binding(double box, double cell) const {
  // Uses find, not the index operator, so that asking about an unbound box does not create an
  // empty one.
  auto it = boxes_.find(static_cast<int>(box));
  if (it == boxes_.end()) return {};
  auto c = it->second.find(static_cast<int>(cell));
  return c == it->second.end() ? Binding{} : c->second;
}

std::vector<int> FORMMAPA::cells(double box) const {
  std::vector<int> all;
  auto it = boxes_.find(static_cast<int>(box));
  if (it != boxes_.end()) {
    for (const auto& [cell, _] : it->second) all.push_back(cell);
  }
  return all;
}

}  // namespace host
