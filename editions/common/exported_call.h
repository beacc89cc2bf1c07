// File: editions/common/exported_call.h
//
// Running another exported function of the library by its name when the user
// asks for it (the form buttons' actions), so that an edition's window can be
// wired before every function it offers is built.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/value.h"

namespace taxslip::editions {

// Calls the exported function `name` with `args` and answers its result.
// When the table has no such function the user is told with NIEPOWODZENIE
// that it is not available yet, and nothing is answered.
host::Value callExported(std::string_view name, std::vector<host::Value> args = {});

// The text of that message.
std::string notAvailableText(std::string_view name);

}  // namespace taxslip::editions
