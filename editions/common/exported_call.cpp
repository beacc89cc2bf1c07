// File: editions/common/exported_call.cpp
//
// Calls by exported name.
#include "editions/common/exported_call.h"

#include <string>

#include "host/exports/exports.h"
#include "host/util/messages.h"

namespace taxslip::editions {

// The view is copied into a string first because a string and a string_view cannot be joined with
// +.
std::string notAvailableText(std::string_view name) {
  return "Ta funkcja formularza PIT-11 nie jest jeszcze dostępna (" + std::string(name) + ").";
}

host::Value callExported(std::string_view name, std::vector<host::Value> args) {
  // The table is asked at every call, so a function registered later is found by the next press.
  if (!host::exports().has(name)) {
    host::NIEPOWODZENIE(notAvailableText(name));
    return host::Value();
  }
  return host::exports().call(name, std::move(args));
}

}  // namespace taxslip::editions
