// File: app/exit_codes.h
//
// The command's exit statuses.
#pragma once

namespace taxslip::app {

inline constexpr int kExitOk = 0;
// The library told the user of a failure, or the job did not complete.
inline constexpr int kExitFailed = 1;
// The command line was wrong (CLI11 answers this itself for its own errors).
inline constexpr int kExitUsage = 2;
// The office, business, year, table or output path could not be used.
inline constexpr int kExitEnvironment = 3;

}  // namespace taxslip::app
