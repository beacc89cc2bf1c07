// File: editions/common/edeclaration_places.cpp
//
// Reading and writing the places of the shared e-declaration
// (edeclaration_places.h) on the open form.
#include "editions/common/edeclaration_places.h"

#include "editions/common/open_form.h"

namespace taxslip::editions {

std::string placeTextOrEmpty(const Place& p) { return isUsed(p) ? placeText(p) : std::string(); }

double placeNumber(const Place& p) {
  if (!isUsed(p)) return 0;
  if (p.box != 0) return p.cell == 0 ? boxMap()->W(p.box) : boxMap()->WSub(p.box, p.cell);
  return page(p.page)->W(p.field);
}

void writePlace(const Place& p, const std::string& text) {
  if (!isUsed(p)) return;
  if (p.box != 0) {
    if (p.cell == 0)
      boxMap()->P(p.box, text);
    else
      boxMap()->PSub(p.box, p.cell, text);
    return;
  }
  if (auto field = page(p.page)->Pole.find(p.field)) field->tresc = text;
}

int pageFieldOf(const Place& p) {
  if (!isUsed(p)) return 0;
  if (p.box == 0) return p.field;
  return static_cast<int>(boxMap()->binding(p.box, p.cell).field);
}

}  // namespace taxslip::editions
