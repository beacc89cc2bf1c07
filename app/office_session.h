// File: app/office_session.h
//
// The host application's side of a session on an office directory: it makes
// the process's `Host`, points its directories at the chosen business and
// year, sets the accounting period and registers the library's exported
// functions, as the host application does before it calls the library.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/runtime/status.h"
#include "host/vars/host.h"

namespace taxslip::app {

struct OfficeOptions {
  std::string office;    // the office directory
  std::string business;  // a business directory's name; "" for the first
  std::optional<int> year;  // the accounting year; nothing for the latest the business has
  int month = 12;        // the accounting month
};

class OfficeSession {
 public:
  // Opens the office: checks that the office, the business and the year's
  // data directory exist.
  static host::Result<std::unique_ptr<OfficeSession>> open(const OfficeOptions& options);

  host::Host& host() { return scope_.host(); }
  const std::string& businessDirectory() const { return business_; }
  const std::string& dataDirectory() const { return data_; }
  int year() const { return year_; }

 private:
  OfficeSession() = default;
  host::HostScope scope_;
  std::string business_;
  std::string data_;
  int year_ = 0;
};

// The business directories of an office, sorted by name.
std::vector<std::string> businessesOf(const std::string& office);
// The year directories of a business, ascending.
std::vector<int> yearsOf(const std::string& businessDirectory);

}  // namespace taxslip::app
