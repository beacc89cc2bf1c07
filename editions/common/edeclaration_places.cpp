// File: editions/common/edeclaration_places.cpp
//
// Reading and writing the places of the shared e-declaration
// (edeclaration_places.h) on the open form.
#include "editions/common/edeclaration_places.h"

#include "editions/common/open_form.h"
#include "host/form/field_text.h"

namespace taxslip::editions {

// Reads and writes declaration places on the open form, through the box map when a place has a box
// and otherwise through its page and field. An unused place reads as empty or 0 and ignores
// writes.
std::string placeTextOrEmpty(const Place& p) { return isUsed(p) ? placeText(p) : std::string(); }

double placeNumber(const Place& p) {
  if (!isUsed(p)) return 0;
  // Cell 0 addresses the box itself; another number addresses that cell within it.
  if (p.box != 0) return p.cell == 0 ? boxMap()->W(p.box) : boxMap()->WSub(p.box, p.cell);
  return page(p.page)->W(p.field);
}

const DeclarationPlaces& formPlaces(const Edition& e) {
  return *e.places;
}

void writePlace(const Place& p, const host::Value& value) {
  if (!isUsed(p)) return;
  if (p.box != 0) {
    if (p.cell == 0)
      boxMap()->P(p.box, value);
    else
      boxMap()->PSub(p.box, p.cell, value);
    return;
  }
  // A field number that the page does not have is skipped without an error.
  if (auto field = page(p.page)->Pole.find(p.field)) field->tresc = host::fieldText(value, "writePlace");
}

int pageFieldOf(const Place& p) {
  if (!isUsed(p)) return 0;
  if (p.box == 0) return p.field;
  return static_cast<int>(boxMap()->binding(p.box, p.cell).field);
}

}  // namespace taxslip::editions
