// File: app/exit_codes.h
//
// The command's exit statuses (the README's "The taxslip command" lists them
// for users).
#pragma once

namespace taxslip::app {

inline constexpr int kExitOk = 0;
// The library told the user of a failure that the script did not expect, or
// the form did not open.
inline constexpr int kExitFailed = 1;
// The command line was wrong (CLI11 answers this itself for its own errors).
inline constexpr int kExitUsage = 2;
// The office, business, year, employee, a table, a file of the program's data
// folder (a page template, an official code list) or an output path could not
// be used.
inline constexpr int kExitEnvironment = 3;
// The user's script could not be played: a malformed line, a step naming a
// window or control that is not there, steps left over, or the script ending
// while a modal window is open.
inline constexpr int kExitScript = 4;

}  // namespace taxslip::app
