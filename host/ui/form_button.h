// File: host/ui/form_button.h
//
// `FormButton`, one of the host's form buttons (update, e-declaration,
// print): a host object the command puts into `FormPrzyciskAkt`,
// `FormPrzyciskEDeklaracja` and `FormPrzyciskDruk`. The library sets its
// `activate`; it answers the window that holds it (`owner`) and its current
// position, at which the library pops its menus up. The user presses it in
// the form window (script: `in form: press "Druk"`).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/runtime/object.h"
#include "host/ui/geometry.h"

namespace host {

class FormButton : public Object {
  TAXSLIP_CLASS(FormButton)
 public:
  explicit FormButton(std::string caption = "", Value owner = {}, Pair position = {})
      : caption(std::move(caption)), owner(std::move(owner)), position(position) {}
  std::string caption;
  Value owner;      // the window that holds the button
  Pair position;    // its current position in the owner
  Value activate;   // run with no argument when pressed
  bool enabled = true;
  // The user presses it: `activate` runs (nothing happens without one).
  void press();
};

// The host's three form buttons in the order of their variables, with the
// short names the user's script may call them by ("Akt", "EDeklaracja",
// "Druk"): a button answers to its short name or its caption. Variables that
// hold no FormButton are left out.
struct NamedFormButton {
  const char* shortName;
  std::shared_ptr<FormButton> button;
};
std::vector<NamedFormButton> formButtons();

}  // namespace host
