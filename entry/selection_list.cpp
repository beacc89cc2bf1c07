// File: entry/selection_list.cpp
//
// The employee selection list: its class, its setting up, its cell editors
// and empty rows, the hand-over of the marked rows and the mark-all toggle.
// Reading the rows is in selection_reading.cpp, the printout in
// selection_printout.cpp.
#include "entry/selection_list.h"

#include "entry/selection_rows.h"
#include "host/ui/cells.h"
#include "host/vars/host.h"

namespace taxslip {

TAXSLIP_DEFINE_CLASS(PrzegladarkaPit11WyborPracownikow, "PrzegladarkaPit11WyborPracownikow",
                     host::PRZEGLADARKAEDYTOWALNA::Class())

using selection::isMarked;
using selection::kKey;
using selection::kMark;
using selection::rowsOf;

namespace {

// Whether this host has run the class operation yet: the class is defined
// once per host, on the first call of the class function.
struct SelectionClassState : host::Service {
  explicit SelectionClassState(host::Host&) {}
  bool defined = false;
};

// Sets the mark of a row; a row too short to hold one is left alone.
void setMark(const host::Value& row, bool mark) {
  if (row.size() >= kMark) row.at(kMark) = mark;
}

// A new array of element 2 of every marked row, in row order.
host::Value markedKeys(const host::Value& rows) {
  host::Value keys = host::Value::array();
  for (const host::Value& row : rowsOf(rows)) {
    if (isMarked(row)) keys.items().push_back(row.get(kKey));
  }
  return keys;
}

}  // namespace

std::shared_ptr<PrzegladarkaPit11WyborPracownikow> PrzegladarkaPit11WyborPracownikow::New(
    const std::shared_ptr<host::DrawingArea>& parent, host::Pair position, host::Pair size) {
  auto list = std::make_shared<PrzegladarkaPit11WyborPracownikow>();
  list->init(parent, position, size);
  return list;
}

const host::ClassObject& PrzegladarkaPit11WyborPracownikow::INITCLASS() {
  host::PRZEGLADARKAEDYTOWALNA::initClass();
  return Class();
}

std::shared_ptr<host::PRZEGLADARKAEDYTOWALNA> PrzegladarkaPit11WyborPracownikow::self() {
  return std::dynamic_pointer_cast<host::PRZEGLADARKAEDYTOWALNA>(shared_from_this());
}

void PrzegladarkaPit11WyborPracownikow::init(const std::shared_ptr<host::DrawingArea>& parent, host::Pair position,
                                             host::Pair size) {
  const host::Host& h = host::current();
  lScalaj = h.lPit11WieluPracownikowScalaj;
  lZgodnieZZasadamiPlac = h.lPit11WieluPracownikowZgodnieZZasadamiPlac;
  lTylkoNadalZatrudnieni = h.lPit11WieluPracownikowTylkoNadalZatrudnieni;

  PRZEGLADARKAEDYTOWALNA::init(parent, position, size);
  nWiersze = 1;
  aArray = pustaTablica();
  create();
  lZmiennaIloscWierszy = false;

  // The columns belong to the list, so their callbacks may name it plainly.
  auto shows = [this](size_t element) {
    return host::Value::block([this, element](host::Args&) { return wiersz.get(element); });
  };
  addColumn(host::Value::block([this](host::Args&) {
              return isMarked(wiersz) ? host::markedBitmap() : host::unmarkedBitmap();
            }),
            1, "Wybrany", host::Value(), 2);
  addColumn(shows(selection::kName), 40, "Nazwisko i imię");
  addColumn(shows(selection::kNip), 10, "NIP");
  addColumn(shows(selection::kPesel), 10, "PESEL");

  setLeftFrozen({1});
  przeskaluj(1);
}

host::Value PrzegladarkaPit11WyborPracownikow::edytuj(const host::Value& position) {
  const double column = position.get(2).numberOr(0);
  if (column == 1) {
    auto cell = std::make_shared<host::KOMORKAZAZNACZENIA>(self(), position);
    cell->ustawZwrot(nPos, kMark);
    cell->create();
    cell->ustawDana(wiersz.get(kMark));
    return host::Value(cell);
  }
  if (column == 2 || column == 3 || column == 4) {
    auto cell = std::make_shared<host::KOMORKATEKSTOWA>(self(), position);
    cell->editable(false);
    cell->disable();
    cell->create();
    cell->ustawDana(wiersz.get(static_cast<size_t>(column) + 2));
    return host::Value(cell);
  }
  return host::Value();
}

host::Value PrzegladarkaPit11WyborPracownikow::pustyWiersz() {
  return host::Value::array({0, 0, false, "", "", "", "", ""});
}

host::Value PrzegladarkaPit11WyborPracownikow::pustaTablica() { return host::Value::array({pustyWiersz()}); }

bool PrzegladarkaPit11WyborPracownikow::pelnyWiersz(const host::Value&) { return true; }

void PrzegladarkaPit11WyborPracownikow::ZapiszDoPit11WieluPracownikow() {
  host::Host& h = host::current();
  if (h.FormTylkoPodglad.isTrue()) {
    h.aPit11WieluPracownikowPodglad = markedKeys(aArray);
    return;
  }
  h.lPit11WieluPracownikowScalaj = lScalaj;
  h.lPit11WieluPracownikowZgodnieZZasadamiPlac = lZgodnieZZasadamiPlac;
  h.lPit11WieluPracownikowTylkoNadalZatrudnieni = lTylkoNadalZatrudnieni;
  h.aPit11WieluPracownikow = markedKeys(aArray);
}

void PrzegladarkaPit11WyborPracownikow::ZmienZaznaczenieWszystkich() {
  const host::Array& rows = rowsOf(aArray);
  bool anyUnmarked = false;
  for (const host::Value& row : rows) anyUnmarked = anyUnmarked || !isMarked(row);
  for (const host::Value& row : rows) setMark(row, anyUnmarked);
  refreshAll();
}

host::Value PRZEGLADARKAPIT11WYBORPRACOWNIKOW(host::Args&) {
  auto& state = host::current().service<SelectionClassState>();
  const host::ClassObject& cls =
      state.defined ? PrzegladarkaPit11WyborPracownikow::Class() : PrzegladarkaPit11WyborPracownikow::INITCLASS();
  state.defined = true;
  // The class object lives as long as the program: the value refers to it
  // without owning it.
  return host::Value(host::ObjectRef(host::ObjectRef(), const_cast<host::ClassObject*>(&cls)));
}

}  // namespace taxslip
