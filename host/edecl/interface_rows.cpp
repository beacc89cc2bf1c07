// File: host/edecl/interface_rows.cpp
//
// The recorded rows of the e-declaration window (see interface_rows.h).
#include "host/edecl/interface_rows.h"

#include "host/runtime/text.h"

namespace host {

// Records captions and values as rows of elements in call order, and turns them into plain lines.
// A Dodaj call extends the last row when its kind matches and otherwise starts a new one, so the
// Nowy calls are needed only to separate two neighbouring rows of one kind.
TAXSLIP_DEFINE_CLASS(EDeklaracjaWiersze, "EDeklaracjaWiersze", ::host::objectClass())

namespace {

std::string shown(const Value& v) {
  if (v.isText()) return v.text();
  if (v.isNumber()) return trim(numberToText(v.number()));
  if (v.isDate()) return v.date().textDashed();
  if (v.isLogical()) return v.logical() ? "T" : "N";
  // A value of any other kind gives an empty text, but its element still joins the row.
  return "";
}

}  // namespace

void EDeklaracjaWiersze::add(EDeklaracjaWiersz::Kind kind, EDeklaracjaWiersz::Element element) {
  if (rows_.empty() || rows_.back().kind != kind) rows_.push_back({kind, {}});
  rows_.back().elements.push_back(std::move(element));
}

void EDeklaracjaWiersze::NowyWierszOpisu() { rows_.push_back({EDeklaracjaWiersz::Kind::Caption, {}}); }

void EDeklaracjaWiersze::NowyWierszPola() { rows_.push_back({EDeklaracjaWiersz::Kind::Field, {}}); }

void EDeklaracjaWiersze::DodajOpis(double x, const Value& text, const Value& flag) {
  add(EDeklaracjaWiersz::Kind::Caption, {x, 0, shown(text), Value(), flag});
}

void EDeklaracjaWiersze::DodajPole(double x, double width, const Value& value, const Value& valid,
                                   const Value& flag) {
  add(EDeklaracjaWiersz::Kind::Field, {x, width, shown(value), valid, flag});
}

std::vector<std::string> EDeklaracjaWiersze::text() const {
  std::vector<std::string> lines;
  for (const auto& w : rows_) {
    std::string line = w.kind == EDeklaracjaWiersz::Kind::Caption ? "opis: " : "pole: ";
    for (size_t i = 0; i < w.elements.size(); ++i) {
      if (i) line += " | ";
      const auto& e = w.elements[i];
      // Only a logical false earns the mark; a check that was left out, or is not logical, leaves
      // the text bare.
      if (e.valid.isLogical() && !e.valid.logical()) line += "!";
      line += e.text;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace host
