// File: editions/common/collective_forms/edeclaration_entries.cpp
//
// The e-declaration button's menu shared by editions V24 to V27 and the
// entries of every edition that writes e-declarations (see
// collective_forms/edeclaration_entries.h).
#include "editions/common/collective_forms/edeclaration_entries.h"

#include <memory>

#include "editions/common/collective_forms/edeclaration.h"
#include "editions/common/exported_names.h"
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

// Makes the object through the run-time class object, so its type is known only after the cast; a
// class that yields something else raises a RuntimeError naming it, and callers never get a null
// pointer.
std::shared_ptr<host::EDeklaracja> newDeclaration(const host::ClassObject& declarationClass) {
  auto d = std::dynamic_pointer_cast<host::EDeklaracja>(declarationClass.New());
  if (!d) throw host::RuntimeError(declarationClass.name() + " is not an e-declaration class");
  return d;
}

}  // namespace

Value openDeclarationMenu(const EDeclarationTables& edition, const Value& button) {
  // Both found by name when chosen.
  const std::string single = exportedName(edition.label, Exported::SingleDeclaration);
  const std::string collective = exportedName(edition.label, Exported::CollectiveDeclaration);
  // The lambdas hold their own copies of the names, so they don't depend on this function's locals
  // when an item is chosen.
  return openDeclarationMenu(
      button, [single] { return host::exports().call(single); }, [collective] { return host::exports().call(collective); });
}

Value openDeclarationMenu(const Value& button, std::function<Value()> single, std::function<Value()> collective) {
  auto menu = std::make_shared<host::PopupMenu>(Value(host::desktop()));
  menu->create();
  menu->addItem("Dla tego pracownika");
  menu->addItem("Zbiorcza e-deklaracja dla wielu");
  menu->itemSelected = Value::block([single = std::move(single), collective = std::move(collective)](host::Args& a) {
    // `a[1]` is compared with the place of the item in the order of the addItem calls. Only 1 runs
    // `single`; 2, a value that isn't a number (read as 0) or the number of an item added later
    // runs `collective`.
    return a[1].numberOr(0) == 1 ? single() : collective();
  });
  Value owner;
  host::Pair position;
  // The comma joins both assignments under the `if`, so a button of another type leaves both at
  // their initial values.
  if (auto b = button.as<host::FormButton>()) owner = b->owner, position = b->position;
  menu->popUp(owner, host::DPISCALE::Scale(position));
  return {};
}

Value activateSingleDeclaration(const host::ClassObject& declarationClass) {
  newDeclaration(declarationClass)->Aktywuj();
  return {};
}

Value runSingleDeclaration(const Edition& e) {
  // Tested before the class is asked for, so an edition with a message here never reaches its
  // declaration class.
  if (!e.edeclarationUnavailable.empty()) {
    host::NIEPOWODZENIE(std::string(e.edeclarationUnavailable));
    return {};
  }
  return activateSingleDeclaration(e.edeclarationClasses.declaration());
}

Value activateCollectiveDeclaration(const EDeclarationTables& edition, const host::ClassObject& declarationClass) {
  host::Host& h = host::current();
  // In the preview the employee switch refills the pages from the declaration
  // shown, so every position would hold the same employee.
  if (isPreview()) {
    host::NIEPOWODZENIE(kNotInPreview);
    return {};
  }
  const std::string chooser = exportedName(edition.label, Exported::Chooser);
  if (host::exports().has(chooser)) host::exports().call(chooser, {std::string(kCollectiveChooserTitle)});
  // Read after the chooser has run, because its choice arrives through this host variable; the
  // array test comes first so that size() is asked only of an array.
  if (!h.aPit11WieluPracownikow.isArray() || h.aPit11WieluPracownikow.size() == 0) {
    host::NIEPOWODZENIE("Poproszę wybrać przynajmniej jednego pracownika");
    return {};
  }
  auto d = newDeclaration(declarationClass);
  // Must be set before Aktywuj: the build reads it to pick the form code, the office code and the
  // run over the employees. With two readable employees chosen, that run adds two positions and
  // switches the open form three times, the last to return to the starting employee.
  d->lZbiorcza = true;
  d->Aktywuj();
  return {};
}

}  // namespace taxslip::editions
