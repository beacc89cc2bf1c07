// File: host/util/messages.cpp
//
// Modal messages through the host's user.
#include "host/util/messages.h"

#include "host/vars/host.h"

namespace host {

void NIEPOWODZENIE(std::string_view text) { current().ui().message(MessageKind::Failure, text); }

void POWIADOMIENIE(std::string_view text) { current().ui().message(MessageKind::Information, text); }

bool PYTANIE(std::string_view text) { return current().ui().question(text); }

}  // namespace host
