// File: host/util/messages.h
//
// The utility library's modal messages. Each goes to the user through the
// current host's UiDriver (host::current().ui()), which shows it and waits
// until the user closes it; in tests the recording driver keeps them.
#pragma once

#include <string_view>

namespace host {

// A modal failure message.
void NIEPOWODZENIE(std::string_view text);
// A modal information message.
void POWIADOMIENIE(std::string_view text);
// A modal yes/no question; true when the user answers yes.
bool PYTANIE(std::string_view text);

}  // namespace host
