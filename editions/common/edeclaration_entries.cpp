// File: editions/common/edeclaration_entries.cpp
//
// The e-declaration button's menu shared by editions V25 to V27 and the
// entries shared by V25 and V26 (see edeclaration_entries.h).
#include "editions/common/edeclaration_entries.h"

#include <memory>

#include "editions/common/edeclaration.h"
#include "editions/common/open_form.h"
#include "host/exports/exports.h"
#include "host/runtime/error.h"
#include "host/ui/form_button.h"
#include "host/ui/menu.h"
#include "host/ui/toolkit.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions {

using host::Value;

namespace {

// Serves the e-declaration button: a popup menu offers a declaration for one employee or a
// collective one for many, and the chosen entry creates a declaration from its class and activates
// it. The menu either finds its two entries by exported name or is handed them as functions. The
// collective entry also needs a list of employees in the host's variables before it starts. A
// class whose New gives something other than an e-declaration raises a RuntimeError.
std::shared_ptr<host::EDeklaracja> nowa(const host::ClassObject& klasa) {
  auto d = std::dynamic_pointer_cast<host::EDeklaracja>(klasa.New());
  if (!d) throw host::RuntimeError(klasa.name() + " is not an e-declaration class");
  return d;
}

}  // namespace

Value uruchomMenuEDeklaracji(const EDeclarationEdition& wydanie, const Value& przycisk) {
  // Both found by name when chosen.
  const std::string jeden = nazwaWydania(wydanie, "URUCHOMPIT11*EDDLAJEDNEGO");
  const std::string wielu = nazwaWydania(wydanie, "URUCHOMPIT11*EDDLAWIELU");
  // The names are captured by value, so the blocks do not depend on this call's locals.
  return uruchomMenuEDeklaracji(
      przycisk, [jeden] { return host::exports().call(jeden); }, [wielu] { return host::exports().call(wielu); });
}

Value uruchomMenuEDeklaracji(const Value& przycisk, std::function<Value()> dlaJednego,
                             std::function<Value()> dlaWielu) {
  auto menu = std::make_shared<host::PopupMenu>(Value(host::desktop()));
  menu->create();
  menu->addItem("Dla tego pracownika");
  menu->addItem("Zbiorcza e-deklaracja dla wielu");
  // Item 1 starts the single declaration; another number, or an argument that is not a number and
  // so counts as 0, starts the collective one.
  menu->itemSelected = Value::block([jeden = std::move(dlaJednego), wielu = std::move(dlaWielu)](host::Args& a) {
    return a[1].numberOr(0) == 1 ? jeden() : wielu();
  });
  Value wlasciciel;
  host::Pair polozenie;
  // If the argument is not a FormButton, the menu still opens, with no owner and a default
  // position.
  if (auto b = przycisk.as<host::FormButton>()) wlasciciel = b->owner, polozenie = b->position;
  menu->popUp(wlasciciel, host::DPISCALE::Scale(polozenie));
  return {};
}

Value uruchomEDeklaracjeDlaJednego(const host::ClassObject& klasa) {
  nowa(klasa)->Aktywuj();
  return {};
}

Value runSingleDeclaration(const Edition& e) {
  // The text doubles as switch and message: when it is not empty it is shown, and the edition's
  // declaration class is not asked for.
  if (!e.edeclarationUnavailable.empty()) {
    host::NIEPOWODZENIE(std::string(e.edeclarationUnavailable));
    return {};
  }
  return uruchomEDeklaracjeDlaJednego(e.edeclarationClasses.declaration());
}

Value uruchomEDeklaracjeDlaWielu(const EDeclarationEdition& wydanie, const host::ClassObject& klasa) {
  host::Host& h = host::current();
  // In the preview the employee switch refills the pages from the declaration
  // shown, so every position would hold the same employee.
  if (isPreview()) {
    host::NIEPOWODZENIE(kNotInPreview);
    return {};
  }
  const std::string wybor = nazwaWydania(wydanie, "PIT11*WYBIERZWIELUPRACOWNIKOW");
  // The chooser is optional; without one, a list already in aPit11WieluPracownikow is used.
  if (host::exports().has(wybor)) host::exports().call(wybor, {std::string("Wybór pracowników do e-deklaracji zbiorczej")});
  if (!h.aPit11WieluPracownikow.isArray() || h.aPit11WieluPracownikow.size() == 0) {
    host::NIEPOWODZENIE("Poproszę wybrać przynajmniej jednego pracownika");
    return {};
  }
  auto d = nowa(klasa);
  // Set before Aktywuj, since the header, the namespaces and the walk over the chosen employees
  // depend on it.
  d->lZbiorcza = true;
  d->Aktywuj();
  return {};
}

}  // namespace taxslip::editions
