// File: app/terminal_text.h
//
// Text from the office's tables and stored forms as the command prints it on
// a terminal: what a terminal would act on instead of showing (control
// characters, escape sequences, bytes that are not UTF-8) is written as a
// visible escape ("\x1B", "\n"), so that a name cannot move the cursor,
// recolour or retitle the user's terminal.
#pragma once

#include <string>
#include <string_view>

namespace taxslip::app {

// `text` on one line: every control character (C0, DEL, C1) and every byte
// that is not part of valid UTF-8 written as "\xHH", a line break as "\n" (a
// CR LF pair as one "\n"); everything else as it stands.
std::string printable(std::string_view text);

// A message of several lines: each line as `printable` writes it, the line
// breaks ("\n", or the host's "\r\n") kept as line breaks.
std::string printableLines(std::string_view text);

}  // namespace taxslip::app
