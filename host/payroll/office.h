// File: host/payroll/office.h
//
// The office layout as the payroll library sees it: the business and year of
// the data directory current at the call, the year directories of a
// business, the businesses of the office, and a firm's NIP.
//
// Business directories are compared in canonical form (resolved through the
// office path layer, symbolic links and "." / ".." followed, compared without
// regard to letter case), so a business listed twice, or spelled with other
// separators or another case, is one business. Only directories inside the
// office directory (KatalogBiura) count as the office's businesses.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Host;

// The year of the data directory current at the call: its last component
// when that is a year (four digits), else the whole part of `RokKsiegowy`
// when that is a number in 1..9999, else 0.
int dataYear();

// The business directory of a data directory: the data directory without its
// last component (host spelling kept, trailing separators dropped).
std::string businessOf(std::string_view dataDirectory);

// The year directory `year` of a business: business + "/" + YYYY.
std::string yearDirectory(std::string_view businessDirectory, int year);

// The year directory `year` of the business of the data directory current at
// the call; the data directory itself when it is that year's.
std::string currentYearDirectory(int year);

// The canonical form of a directory, for comparison (upper case); nothing
// when it does not exist or lies outside the host's directories.
std::optional<std::string> canonicalKey(std::string_view directory);

// The business directories of the office (each an existing directory inside
// KatalogBiura, as a resolved path), in name order, each listed once.
std::vector<std::string> officeBusinesses();

// The NIP of the firm whose firm table FIRMA is in `yearDirectory`, as its
// digits (person.h, nipDigits), by which two firms' NIPs are compared; ""
// when there is none. The caller's selection is kept.
std::string firmNip(std::string_view yearDirectory);

// Keeps the office's layout (above) for the run on the current host while it
// lives. Runs nest: the outermost one ends the keeping.
class OfficeLayoutForRun {
 public:
  OfficeLayoutForRun();
  ~OfficeLayoutForRun();
  OfficeLayoutForRun(const OfficeLayoutForRun&) = delete;
  OfficeLayoutForRun& operator=(const OfficeLayoutForRun&) = delete;

 private:
  Host& host_;
};

}  // namespace host
