// File: host/edecl/interface_rows.cpp
//
// The recorded rows of the e-declaration window (see interface_rows.h).
#include "host/edecl/interface_rows.h"

#include "host/runtime/text.h"

namespace host {

TAXSLIP_DEFINE_CLASS(EDeklaracjaWiersze, "EDeklaracjaWiersze", ::host::objectClass())

namespace {

std::string shown(const Value& v) {
  if (v.isText()) return v.text();
  if (v.isNumber()) return trim(numberToText(v.number()));
  if (v.isDate()) return v.date().textDashed();
  if (v.isLogical()) return v.logical() ? "T" : "N";
  return "";
}

}  // namespace

void EDeklaracjaWiersze::dodaj(EDeklaracjaWiersz::Rodzaj rodzaj, EDeklaracjaWiersz::Element element) {
  if (wiersze_.empty() || wiersze_.back().rodzaj != rodzaj) wiersze_.push_back({rodzaj, {}});
  wiersze_.back().elementy.push_back(std::move(element));
}

void EDeklaracjaWiersze::NowyWierszOpisu() { wiersze_.push_back({EDeklaracjaWiersz::Rodzaj::Opis, {}}); }

void EDeklaracjaWiersze::NowyWierszPola() { wiersze_.push_back({EDeklaracjaWiersz::Rodzaj::Pole, {}}); }

void EDeklaracjaWiersze::DodajOpis(double x, const Value& tresc, const Value& flaga) {
  dodaj(EDeklaracjaWiersz::Rodzaj::Opis, {x, 0, shown(tresc), Value(), flaga});
}

void EDeklaracjaWiersze::DodajPole(double x, double szerokosc, const Value& wartosc, const Value& poprawne,
                                   const Value& flaga) {
  dodaj(EDeklaracjaWiersz::Rodzaj::Pole, {x, szerokosc, shown(wartosc), poprawne, flaga});
}

std::vector<std::string> EDeklaracjaWiersze::tekst() const {
  std::vector<std::string> lines;
  for (const auto& w : wiersze_) {
    std::string line = w.rodzaj == EDeklaracjaWiersz::Rodzaj::Opis ? "opis: " : "pole: ";
    for (size_t i = 0; i < w.elementy.size(); ++i) {
      if (i) line += " | ";
      const auto& e = w.elementy[i];
      if (e.poprawne.isLogical() && !e.poprawne.logical()) line += "!";
      line += e.tresc;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace host
