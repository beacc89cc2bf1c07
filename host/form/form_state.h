// File: host/form/form_state.h
//
// `FormState`, the per-host state of the form library: the answers of its
// checks, which tests (and the command) may set so that every refusal path of
// the window entries runs, and counters of what the library did for the
// host's record. By default every check lets the form open.
#pragma once

#include <optional>

#include "host/vars/host.h"

namespace host {

class FormState : public Service {
 public:
  explicit FormState(Host&) {}
  static FormState& current() { return host::current().service<FormState>(); }

  // --- seams: what the checks answer ---
  bool checkAnswer = true;            // FORMULARZSPRAWDZILOSC
  std::optional<bool> keepAnswer;     // its keep-window flag; nothing: by the rule
  bool initAnswer = true;             // INICJALIZACJAFORMULARZA
  bool showAnswer = true;             // OKNOFORMULARZA:ShowOrDestroy
  std::optional<bool> changeAnswer;   // FORMULARZZMIANA; nothing: by the rule

  // --- the host's record ---
  int inits = 0;          // FORMULARZEINIT calls
  int checks = 0;         // FORMULARZSPRAWDZILOSC calls
  int blockRemovals = 0;  // USUNBLOKIOBSLUGIFORMULARZA calls
  int endings = 0;        // ZAKONCZENIEFORMULARZA calls
  int buttonLayouts = 0;  // PRZESUNPRZYCISKI calls
};

}  // namespace host
