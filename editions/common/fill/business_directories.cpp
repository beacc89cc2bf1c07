// File: editions/common/fill/business_directories.cpp
//
// The business directories a fill walks and its tables check reads
// (fill/business_directories.h).
#include "editions/common/fill/business_directories.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "host/payroll/office.h"
#include "host/payroll/person.h"
#include "host/runtime/error.h"
#include "host/table/paths.h"
#include "host/table/tables.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {

std::string currentBusinessDirectory() {
  // Entries end in a separator: the year follows.
  std::string current = host::current().KatalogKorzenia;
  if (!current.empty() && current.back() != '\\' && current.back() != '/') current += '\\';
  return current;
}

std::vector<std::string> businessesWithFirm() {
  const host::Host& h = host::current();
  const std::string year = fourDigits(h.RokKsiegowy.numberOr(0));
  std::vector<std::string> candidates{h.KatalogProgramu + "\\Dane\\"};
  for (const host::DirectoryEntry& entry : host::listDirectory(h.KatalogBiura + "\\*.*"))
    if (entry.directory) candidates.push_back(h.KatalogBiura + "\\" + entry.name + "\\");
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (const std::string& candidate : candidates) {
    if (!host::isDirectory(candidate + year)) continue;
    if (!host::isFile(candidate + year + "\\Firma." + host::DBCOMPONENTDATAEXT())) continue;
    const auto key = host::canonicalKey(candidate);
    if (!key || !seen.insert(*key).second) continue;  // a business reached twice is read once
    out.push_back(candidate);
  }
  return out;
}

std::vector<std::string> businessDirectories(bool allBusinesses, const std::string& firmNip) {
  // Without a NIP every business without one would count as the firm's.
  // NIPs are compared by their digits: a branch's "PL 123-456-32-18" is the firm's "1234563218".
  const std::string digits = host::nipDigits(firmNip);
  if (!allBusinesses || digits.empty()) return {currentBusinessDirectory()};
  const std::string year = fourDigits(host::current().RokKsiegowy.numberOr(0));
  std::vector<std::string> out;
  for (const std::string& business : businessesWithFirm())
    if (host::firmNip(business + year) == digits) out.push_back(business);
  return out;
}

double firstWalkYear(double payRule, double year) { return payRule == 1 ? year - 1 : year; }

void updateWalkStructures(const std::string& directory, double firstYear, double year) {
  host::guarded([&] {
    for (double y = firstYear; y <= year; ++y) {
      (void)host::XDLSTRUCTUREUPDATE(directory + fourDigits(y) + "\\PRACOW");
      (void)host::XDLSTRUCTUREUPDATE(directory + fourDigits(y) + "\\PLACE");
    }
  });
}

std::string fourDigits(double year) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04d", static_cast<int>(year));
  return buffer;
}

}  // namespace taxslip::editions::fill
