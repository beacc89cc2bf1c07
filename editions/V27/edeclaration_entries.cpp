// File: editions/V27/edeclaration_entries.cpp
//
// The e-declaration button's menu and entries of edition V27 (see
// edeclaration_entries.h).
#include "editions/V27/edeclaration_entries.h"

#include <memory>

#include "host/ui/form_button.h"
#include "host/ui/menu.h"
#include "host/ui/toolkit.h"
#include "host/util/messages.h"

namespace taxslip::v27 {

using host::Value;

std::string komunikatBrakuSchem() {
  return "W chwili przygotowywania tej wersji programu nie były dostępne nowe wersje schem dla e-deklaracji."
         "\r\n\r\n"
         "E-deklaracja dla tego formularza będzie dostępna wkrótce";
}

Value URUCHOMPIT11V27EDDLAJEDNEGO() {
  host::NIEPOWODZENIE(komunikatBrakuSchem());
  return {};
}

Value URUCHOMPIT11V27EDDLAWIELU() {
  host::NIEPOWODZENIE(komunikatBrakuSchem());
  return {};
}

Value URUCHOMPIT11V27ED(const Value& przycisk) {
  auto menu = std::make_shared<host::PopupMenu>(Value(host::desktop()));
  menu->create();
  menu->addItem("Dla tego pracownika");
  menu->addItem("Zbiorcza e-deklaracja dla wielu");
  menu->itemSelected = Value::block([](host::Args& a) -> Value {
    if (a[1].numberOr(0) == 1) return URUCHOMPIT11V27EDDLAJEDNEGO();
    return URUCHOMPIT11V27EDDLAWIELU();
  });
  Value wlasciciel;
  host::Pair polozenie;
  if (auto b = przycisk.as<host::FormButton>()) wlasciciel = b->owner, polozenie = b->position;
  menu->popUp(wlasciciel, host::DPISCALE::Scale(polozenie));
  return {};
}

}  // namespace taxslip::v27
