// File: app/office_session.cpp
//
// Opening an office directory as the host application does.
#include "app/office_session.h"

#include <algorithm>
#include <filesystem>

#include "app/output_path.h"
#include "editions/library.h"
#include "host/exports/exports.h"

namespace taxslip::app {

namespace fs = std::filesystem;

// A subdirectory counts as a business only when yearsOf finds a year in it, so other folders of
// the office are passed over. An office that cannot be opened gives an empty list, because the
// iterator is given an error code.
std::vector<std::string> businessesOf(const std::string& office) {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(office, ec)) {
    if (entry.is_directory() && !yearsOf(entry.path().string()).empty()) out.push_back(entry.path().filename().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// A year is a directory whose name is exactly four digits: "2023" counts, "2023a" and "23" do not.
// The iterator promises no order, and open relies on the ascending sort to take the last entry as
// the latest year.
std::vector<int> yearsOf(const std::string& businessDirectory) {
  std::vector<int> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(businessDirectory, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name.size() == 4 && std::all_of(name.begin(), name.end(), ::isdigit)) {
      out.push_back(std::stoi(name));
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Settles office, business and year in that order, since each default is looked up inside the
// directory chosen before it. The session, and with it the Host, is made only after all three are
// found, so these failures leave no Host behind.
host::Result<std::unique_ptr<OfficeSession>> OfficeSession::open(const OfficeOptions& options) {
  std::error_code ec;
  if (options.office.empty() || !fs::is_directory(options.office, ec)) {
    return host::Status(host::StatusCode::NotFound, "no office directory " + options.office);
  }
  if (host::Status usable = checkOfficeDirectory(options.office); !usable) return usable;
  const fs::path office = fs::canonical(options.office, ec);
  std::string business = options.business;
  if (business.empty()) {
    const auto all = businessesOf(office.string());
    if (all.empty()) return host::Status(host::StatusCode::NotFound, "the office " + office.string() + " holds no business");
    business = all.front();
  }
  const fs::path businessDir = office / business;
  // A slash or ".." could lead out of the office; joining an absolute name such as "/tmp" would
  // even drop the office from the path.
  if (business.find('/') != std::string::npos || business == ".." || !fs::is_directory(businessDir, ec)) {
    return host::Status(host::StatusCode::NotFound, "no business " + business + " in " + office.string());
  }
  int year = options.year.value_or(0);
  if (!options.year) {
    const auto years = yearsOf(businessDir.string());
    if (years.empty()) return host::Status(host::StatusCode::NotFound, "the business " + business + " holds no year");
    year = years.back();
  }
  const fs::path dataDir = businessDir / std::to_string(year);
  if (!fs::is_directory(dataDir, ec)) {
    return host::Status(host::StatusCode::NotFound, "the business " + business + " has no year " + std::to_string(year));
  }

  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<OfficeSession> session(new OfficeSession());
  host::Host& h = session->host();
  h.KatalogBiura = office.string();
  h.KatalogKorzenia = businessDir.string();
  h.KatalogDanych = dataDir.string();
  h.RokKsiegowy = year;
  h.MiesiacKsiegowy = options.month;
  registerExports(host::exports());
  session->business_ = businessDir.string();
  session->data_ = dataDir.string();
  session->year_ = year;
  return session;
}

}  // namespace taxslip::app
