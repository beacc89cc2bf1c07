// File: editions/common/box_map.cpp
//
// The box map from the binding table.
#include "editions/common/box_map.h"

#include "editions/common/open_form.h"
#include "host/vars/host.h"

namespace taxslip::editions {

// Replaces FMapa with a fresh map and binds it row by row. A row with cells spreads one box over
// consecutive fields: box 12 with 3 cells from field 17 takes fields 17 to 19.
void buildBoxMap(const Edition& e) {
  host::Host& h = host::current();
  auto map = std::make_shared<host::FORMMAPA>();
  h.FMapa = host::Value(map);
  for (const BoxBinding& row : e.boxMap) {
    const host::Value pageObject(std::static_pointer_cast<host::Object>(page(row.page)));
    if (row.cells > 0) {
      for (int c = 1; c <= row.cells; ++c) map->PolaczSub(row.firstBox, c, pageObject, row.firstField + c - 1);
      continue;
    }
    // Without cells, consecutive boxes take consecutive fields: in boxes 4 to 9 from field 8, box
    // 9 gets 8 + 5 = 13.
    for (int box = row.firstBox; box <= row.lastBox; ++box)
      map->Polacz(box, pageObject, row.firstField + (box - row.firstBox));
  }
}

}  // namespace taxslip::editions
