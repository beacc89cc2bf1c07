// File: tests/support/sample_office_host.h
//
// The host set up over an office for one test: a unique folder under the
// temp directory, the host's variables for one business and year (office,
// business and data folders, accounting year and month, main window, the
// form's update, e-declaration and print buttons), the exported functions a
// test asks for, and a clean tear-down (tables closed, folder removed).
// `SampleOfficeHost` makes the sample office in that folder first; an
// office written by the test itself uses `OfficeHost`. A test fixture
// derives from one of them (next to ::testing::Test or TestWithParam, whose
// GetParam() may give the year) or holds one.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "host/exports/exports.h"
#include "host/runtime/value.h"
#include "host/ui/form_button.h"
#include "host/vars/host.h"

namespace taxslip_test {

using RegisterExports = void (*)(host::ExportTable&);

class OfficeHost {
 public:
  // The folder is "taxslip-<tag>-<pid>-<test name>" (a parameterized name's
  // "/" made "-"), removed first and not made: the office is the test's to
  // write. The host points at `business`/`year` in it, accounting month 12.
  OfficeHost(std::string_view tag, std::string_view business, int year,
             std::initializer_list<RegisterExports> exports = {});
  virtual ~OfficeHost();
  OfficeHost(const OfficeHost&) = delete;
  OfficeHost& operator=(const OfficeHost&) = delete;

  host::Host& host() { return scope.host(); }
  // The year folder of the business ("<office>/<business>/<year>", no "/").
  std::string yearDir(int year) const;

  // Plays `script` with the scripted user from the host's loop; answers the
  // transcript. The user is removed again however the script ends.
  std::string play(const std::string& script);
  // The slots stored for `record` of PRACOW under `codecKey`, or ("") in the
  // runtime's value serialisation; none when the record holds no stored form
  // of that key or encoding.
  host::Array storedSlots(double record, std::string_view codecKey);
  // The bytes of the TAXSLIP memo of `record` of PRACOW, and writing them
  // (a failed write fails the test).
  std::string storedMemo(double record);
  void storeMemo(double record, const std::string& bytes);
  // How many records PRACOW holds.
  int employeeRecords();

  host::HostScope scope;
  const std::filesystem::path office;
  const std::string business;
  std::shared_ptr<host::FormButton> akt, edecl, druk;
};

class SampleOfficeHost : public OfficeHost {
 public:
  // A failed sample office is a test failure; made() tells it too.
  SampleOfficeHost(std::string_view tag, int year, std::initializer_list<RegisterExports> exports,
                   std::string_view business = "ALFA");
  bool made() const { return made_; }

 private:
  bool made_ = false;
};

// The "shown" line of the window titled `title` in a transcript ("" when not shown).
std::string shownLine(const std::string& transcript, const std::string& title);

}  // namespace taxslip_test
