// File: data/sample/sample_office.h
//
// The sample office: a deterministic office directory of three businesses
// with years 2008 to 2022, each year a data directory holding PRACOW, FIRMA,
// WSPOLNIK, DZIENNIK and the payroll table PLACE. Its employees cover the
// cases the fills tell apart (README.md lists who covers what). The same call
// always makes the same files' contents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/status.h"

namespace taxslip::sample {

// The business directories, in the order they are made.
inline constexpr std::string_view kBusinesses[] = {"ALFA", "ALFA_ODDZIAL", "BETA"};
inline constexpr int kFirstYear = 2008;
inline constexpr int kLastYear = 2022;

// Makes the sample office in `officeDir` (made when missing). Refuses a
// directory that already holds any of the businesses (Invalid), so nothing of
// an existing office is overwritten.
host::Status createSampleOffice(const std::string& officeDir);

}  // namespace taxslip::sample
