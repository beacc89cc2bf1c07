// File: host/form/nip_pesel.cpp
//
// The NIP/PESEL switches.
#include "host/form/nip_pesel.h"

#include "host/form/field_text.h"
#include "host/form/page.h"
#include "host/runtime/text.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace host {

namespace {

// Opens one of two neighbouring fields, NIP or PESEL, and closes the other, as the choice field
// just before them says. The exported functions check that the value is a page and end in
// applyChoice, which reads the choice and calls showForEntry and greyOut.
// UZUPELNIJFORMULARZNIPPESEL_SS settles a blank choice first. The grey is read from the current
// host at each greying, so a changed FormSzary shows only after the next switch.
Value greyColour() {
  const Value& grey = current().FormSzary;
  return grey.isNumber() ? grey : RGB(200, 200, 200);
}

void showForEntry(const std::shared_ptr<POLEFORMULARZA>& field) {
  if (!field) return;
  field->typ = kTypEntry;
  field->blokada = false;
  field->kolorTla = Value();
}

void greyOut(const std::shared_ptr<POLEFORMULARZA>& field) {
  if (!field) return;
  field->typ = kTypEntry;
  field->blokada = true;
  field->kolorTla = greyColour();
}

void applyChoice(FORMULARZ& page, double choiceField) {
  auto choice = page.Pole.find(choiceField);
  if (!choice) return;
  auto nip = page.Pole.find(choiceField + 1);
  auto pesel = page.Pole.find(choiceField + 2);
  if (fieldNumber(choice->tresc) == 0) {
    // With the choice in field 4, "0" opens field 5 and greys field 6; "1" does the reverse.
    // Neither text is erased.
    showForEntry(nip);
    greyOut(pesel);
  } else {
    greyOut(nip);
    showForEntry(pesel);
  }
}

bool applyTo(const Value& page, double choiceField) {
  auto p = page.as<FORMULARZ>();
  if (!p) return false;
  applyChoice(*p, choiceField);
  return true;
}

}  // namespace

bool ZMIANAFORMULARZNIPPESEL(const Value& page, double wybor, double) { return applyTo(page, wybor); }

bool ZMIANAFORMULARZNIPPESEL_SS(const Value& page, double wybor, double) { return applyTo(page, wybor); }

bool UZUPELNIJFORMULARZNIPPESEL_SS(const Value& page, double wybor) {
  auto p = page.as<FORMULARZ>();
  if (!p) return false;
  auto choice = p->Pole.find(wybor);
  if (choice && trim(choice->tresc).empty()) {
    auto nip = p->Pole.find(wybor + 1);
    auto pesel = p->Pole.find(wybor + 2);
    // A missing field counts as blank, so a page without the PESEL field gets "0".
    const bool noNip = !nip || trim(nip->tresc).empty();
    const bool hasPesel = pesel && !trim(pesel->tresc).empty();
    choice->tresc = noNip && hasPesel ? "1" : "0";
  }
  applyChoice(*p, wybor);
  return true;
}

bool ZMIANAFORMULARZNIPPESEL_2PODMIOTY(const Value& ordzu, double) {
  auto p = ordzu.as<FORMULARZ>();
  if (!p) return false;
  applyChoice(*p, 1);
  applyChoice(*p, 4);
  return true;
}

}  // namespace host
