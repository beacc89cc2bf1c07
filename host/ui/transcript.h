// File: host/ui/transcript.h
//
// The text of a transcript: one line per UiEvent, as tests compare it and the
// command prints it, e.g.
//   failure "Nie ma wprowadzonych żadnych pracowników."
//   question "Czy ...?" -> yes
//   shown "Aktualizacja": combo "Pracownik"="<wielu>", check "x"=no (disabled)
//   menu "Dla tego pracownika" | "Dla większej liczby pracowników"
//   progress "Zbieranie informacji o pracownikach" 2/3
#pragma once

#include <string>

#include "host/vars/ui_driver.h"

namespace host {

std::string describe(const UiEvent& event);

}  // namespace host
