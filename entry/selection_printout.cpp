// File: entry/selection_printout.cpp
//
// `WydrukujWybranych`: the marked rows of the selection list printed as a
// numbered table through the printing library.
#include "entry/selection_printout.h"

#include <memory>
#include <optional>
#include <string>

#include "entry/selection_list.h"
#include "entry/selection_rows.h"
#include "host/print/print_table.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"

namespace taxslip {

namespace selection {

namespace {

constexpr double kPageWidth = 2110;
constexpr double kPageHeight = 2960;
constexpr double kHeadingHeight = 80;
constexpr double kRowHeight = 45;
// Positions fall down the page; a page takes no further row once the
// position after a row is at or below this limit.
constexpr double kLowerLimit = 110;

// A shown text trimmed of blanks at both ends; "" for what is not a text.
std::string shownText(const host::Value& v) { return v.isText() ? host::trim(v.text()) : ""; }

std::unique_ptr<host::DRUKARKATABELA> buildTable(const host::Value& rows) {
  auto table = std::make_unique<host::DRUKARKATABELA>();
  const double numberAlign = host::current().DrukarkaWysrodkowanaLP.isTrue() ? 2 : 1;
  const int number = table->NaglowekDodaj(1, "L.p.", 100, host::Value(), host::Value(), numberAlign);
  const int name = table->NaglowekDodaj(1, "Nazwisko i imię", 800, host::Value(), host::Value(), 0);
  const int nip = table->NaglowekDodaj(1, "NIP", 400, host::Value(), host::Value(), 2);
  const int pesel = table->NaglowekDodaj(1, "PESEL", 400, host::Value(), host::Value(), 2);
  table->Przygotuj();

  int counter = 1;
  for (const host::Value& row : rowsOf(rows)) {
    if (!isMarked(row)) continue;
    table->NastepnyWiersz();
    table->Dodaj(number, std::to_string(counter));
    table->Dodaj(name, shownText(row.get(kName)));
    table->Dodaj(nip, shownText(row.get(kNip)));
    table->Dodaj(pesel, shownText(row.get(kPesel)));
    ++counter;
  }
  return table;
}

void printTable(const host::DRUKARKATABELA& table, host::WYDRUK& job) {
  const double count = static_cast<double>(table.aTabela.get(1).size());
  double next = 1;
  while (next <= count) {
    job.NastepnaStrona();
    double y = job.Naglowek(kPrintTitle, kHeadingHeight) - 40;
    y = table.DrukujNaglowek(0, y, kRowHeight) - 10;
    bool pageHasRow = false;
    while ((y > kLowerLimit || !pageHasRow) && next <= count) {
      y = table.DrukujWiersz(next, 0, y, kRowHeight);
      ++next;
      pageHasRow = true;
    }
  }
}

}  // namespace

void printMarkedRows(const host::Value& rows, host::WYDRUK& job) {
  std::unique_ptr<host::DRUKARKATABELA> table;
  while (job.Aktywny) {
    if (!job.Poczatek()) return;
    if (!table) table = buildTable(rows);
    printTable(*table, job);
    job.Koniec();
  }
}

}  // namespace selection

void PrzegladarkaPit11WyborPracownikow::WydrukujWybranych() {
  host::WYDRUK job(selection::kPrintTitle);
  job.Rozpocznij(1, selection::kPageWidth, selection::kPageHeight, false);
  selection::printMarkedRows(aArray, job);
}

}  // namespace taxslip
