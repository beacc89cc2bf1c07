// File: editions/common/fill/business_directories.h
//
// The business directories of the office that a fill from payroll walks
// month by month (PayrollWalk::BusinessDirectories), and which the fill's
// tables check reads before it. Directories are host-spelled and end in a
// separator; the year's four digits follow.
#pragma once

#include <string>
#include <vector>

namespace taxslip::editions::fill {

// The current business directory (KatalogKorzenia).
std::string currentBusinessDirectory();
// The business directories of the office, and the program's own data, that
// hold the accounting year's directory with a firm table in it, each once
// however it is reached.
std::vector<std::string> businessesWithFirm();
// The directories the walk reads: the current one; with `allBusinesses`
// those of businessesWithFirm whose firm in the accounting year has the NIP
// `firmNip`, compared by their digits ("PL 123-456-32-18" is "1234563218"),
// or the current one alone when `firmNip` has no digit (every
// business without a NIP would count as the firm's; the walk tells the user
// one_employee::kFirmWithoutNip).
std::vector<std::string> businessDirectories(bool allBusinesses, const std::string& firmNip);
// The first year the walk reads: the year before by the payroll rules (1).
double firstWalkYear(double payRule, double year);
// The walk's first step in a directory: the structures of its PRACOW and
// PLACE brought up to date in each year from `firstYear` to `year`.
void updateWalkStructures(const std::string& directory, double firstYear, double year);
// A year as four digits ("0999", "2016").
std::string fourDigits(double year);

}  // namespace taxslip::editions::fill
