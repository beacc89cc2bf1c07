// File: host/ui/form_button.cpp
//
// The host's form buttons.
#include "host/ui/form_button.h"

#include "host/ui/control.h"
#include "host/vars/host.h"

namespace host {

// Collects those of the host's form button variables that hold a `FormButton`, and runs a button's
// action when it is pressed.
TAXSLIP_DEFINE_CLASS(FormButton, "FormButton", objectClass())

void FormButton::press() { runAction(activate); }

std::vector<NamedFormButton> formButtons() {
  Host& host = current();
  std::vector<NamedFormButton> buttons;
  const std::pair<const char*, const Value*> vars[] = {
      {"Akt", &host.FormPrzyciskAkt},
      {"EDeklaracja", &host.FormPrzyciskEDeklaracja},
      {"Druk", &host.FormPrzyciskDruk},
  };
  for (const auto& [name, var] : vars) {
    // The variables are read anew on each call; if only `FormPrzyciskDruk` holds a button, the
    // result has one entry.
    if (auto button = var->as<FormButton>()) buttons.push_back({name, button});
  }
  return buttons;
}

}  // namespace host
