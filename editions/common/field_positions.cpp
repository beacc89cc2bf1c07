// File: editions/common/field_positions.cpp
//
// The positions of an e-declaration read from page fields
// (field_positions.h).
#include "editions/common/field_positions.h"

#include <string>
#include <vector>

#include "host/runtime/text.h"
#include "host/util/numbers.h"

namespace taxslip::editions {
namespace {

using host::Value;

// Reads the page named by the group itself, which need not be the page its positions are read
// from.
bool holds(const PositionGroup& g, const PageOf& page) {
  const host::FORMULARZ& p = page(g.page);
  switch (g.test) {
    case GroupTest::Always:
      return true;
    case GroupTest::AnyAmount:
      // Cells are compared one by one, not summed, so 5 and -5 still make the group hold; both
      // ends of the range count.
      for (int f = g.first; f <= g.last; ++f)
        if (p.W(f) != 0) return true;
      return false;
    case GroupTest::TextOrAmount:
      // Only the text of `first` and the amount of `last` are looked at, no field between them; a
      // text of blanks counts as empty.
      return !host::trim(p.Pole[g.first]->tresc).empty() || p.W(g.last) != 0;
  }
  return false;
}

// The first of the four cells from `field` on whose number is not 0 (1..4), else 0.
double markedCell(const host::FORMULARZ& p, int field) {
  // With `field` 20 and a number in 22 the result is 3; if 23 is filled too, the lower cell still
  // wins.
  for (int k = 0; k < 4; ++k)
    if (p.W(field + k) != 0) return k + 1;
  return 0;
}

void add(host::EDeklaracja& d, host::EDeklaracjaCel& cel, const FieldPosition& fp, const host::FORMULARZ& p) {
  const std::string name = "P_" + std::to_string(fp.position);
  const Value flag = fp.flag ? Value(true) : Value();
  host::EDeklaracjaCel* target = fp.target ? &cel : nullptr;
  const double number = p.W(fp.field);
  switch (fp.kind) {
    case PositionKind::Number:
      d.DodajPozycje(name, host::STRTRIM(number), flag, target);
      break;
    case PositionKind::NonNegativeNumber:
      // A negative number leaves the position in place with an empty text, while 0 is still
      // written as a number.
      d.DodajPozycje(name, number < 0 ? std::string() : host::STRTRIM(number), flag, target);
      break;
    case PositionKind::NonNegativeText:
      // The sign is judged by the number, but what is passed on is the field's own text, trimmed.
      d.DodajPozycje(name, number < 0 ? std::string() : host::trim(p.Pole[fp.field]->tresc), flag, target);
      break;
    case PositionKind::Choice:
      d.DodajPozycjeKwoteC(name, markedCell(p, fp.field), flag, target);
      break;
    case PositionKind::Text:
      d.DodajPozycje(name, p.Pole[fp.field]->tresc, flag, target);
      break;
    case PositionKind::Amount:
      d.DodajPozycjeKwote2Nieujemna(name, number, flag, target);
      break;
    case PositionKind::WholeAmount:
      d.DodajPozycjeKwoteCNieujemna(name, number, flag, target);
      break;
    case PositionKind::YesNo:
      d.DodajPozycjeWyborTakNie(name, number, flag, target);
      break;
  }
}

}  // namespace

void addFieldPositions(host::EDeklaracja& d, host::EDeklaracjaCel& cel, std::span<const FieldPosition> positions,
                       std::span<const PositionGroup> groups, const PageOf& page) {
  // No group has the number -1, so the first position always triggers a test.
  int tested = -1;
  bool added = false;
  for (const FieldPosition& fp : positions) {
    if (fp.group != tested) {
      tested = fp.group;
      // Group numbers count from 1, so group 2 is `groups[1]`; 0 means no group and is added
      // untested. A number above the size of `groups` would read past its end.
      added = fp.group == 0 || holds(groups[static_cast<size_t>(fp.group - 1)], page);
    }
    if (added) add(d, cel, fp, page(fp.page));
  }
}

}  // namespace taxslip::editions
