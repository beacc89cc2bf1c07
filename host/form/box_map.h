// File: host/form/box_map.h
//
// `FORMMAPA`, the box map of an open form: it binds the official box numbers
// to page fields so that the editions read and write the form by box number.
// A box of one field is bound with `Polacz`(box, page, field); a box of
// several fields (cells, counted from 1) with `PolaczSub`(box, cell, page,
// field) for each cell. Binding a box or cell again replaces its binding.
//
// The operations act on the bound field as the page's own `W`, `P` and `ogr`
// act on a field (host/form/page.h, host/form/field_text.h): texts are the
// fields' `tresc`, numbers read as host::textToNumber reads them, numbers are
// written as amounts ("959.56"), dates as DD-MM-YYYY.
//
// Rules where the callers leave the behaviour open:
// - a box the map does not bind at all is a RuntimeError naming the box, for
//   every operation;
// - `T`, `W` or `P` without a cell on a box of several cells act on its first
//   cell (so a whole-box write of box 97 writes its cell 1);
// - a cell that the box does not have (cell 0 of box 28, cell 5 of a box of
//   four) is ignored: `PSub` writes nothing, `TSub` answers "" and `WSub` 0;
//   `WezCPole` on such a cell is a RuntimeError, since it must answer a field;
// - a one-field box has no cells: its field answers as its cell 0.
// Box and cell numbers are whole numbers; anything else is a RuntimeError.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/form/form_access.h"
#include "host/form/page.h"
#include "host/runtime/object.h"

namespace host {

class FORMMAPA : public Object, public BoxMapAccess {
  TAXSLIP_CLASS(FORMMAPA)
 public:
  FORMMAPA() = default;

  // Binds a one-field box; `page` is a page object (an element of `F`).
  void Polacz(double box, const Value& page, double field);
  // Binds cell `cell` (from 1) of a box of several cells.
  void PolaczSub(double box, double cell, const Value& page, double field);

  // The box's text; without a cell, the first cell's.
  std::string T(double box) override;
  std::string T(double box, double cell) { return TSub(box, cell); }
  double W(double box);
  double w(double box) { return W(box); }
  std::string TSub(double box, double cell);
  double WSub(double box, double cell);
  void P(double box, const Value& value) override;
  void p(double box, const Value& value) { P(box, value); }
  void PSub(double box, double cell, const Value& value);
  // The page's own field object bound to the box (its first cell) or cell.
  std::shared_ptr<POLEFORMULARZA> WezCPole(double box);
  std::shared_ptr<POLEFORMULARZA> WezCPole(double box, double cell);
  // The page's `ogr` on the box's (first) field.
  void ogr(double box, double limit);

  // What a box or cell is bound to (for the e-declaration and tests): the
  // page and field number; a null page when it is not bound.
  struct Binding {
    std::shared_ptr<FORMULARZ> page;
    double field = 0;
  };
  Binding binding(double box, double cell = 0) const;
  // The cells of a box: 0 alone for a one-field box; empty when unbound.
  std::vector<int> cells(double box) const;
  int highestBox() const { return boxes_.empty() ? 0 : boxes_.rbegin()->first; }

 private:
  using Cells = std::map<int, Binding>;
  const Cells& boxOrThrow(double box, const char* operation) const;
  const Binding* cellOf(double box, double cell, const char* operation) const;
  const Binding& firstOf(double box, const char* operation) const;
  std::shared_ptr<POLEFORMULARZA> fieldOf(const Binding& b) const;

  std::map<int, Cells> boxes_;
};

}  // namespace host
