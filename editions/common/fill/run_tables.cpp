// File: editions/common/fill/run_tables.cpp
//
// The tables check of a fill run (fill/run_tables.h): the accounting year's
// tables and firm, then the years and businesses the edition's walk reaches,
// found as the walk itself finds them.
#include "editions/common/fill/run_tables.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "editions/common/fill/business_directories.h"
#include "editions/common/fill/payroll_contents.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "host/payroll/enumerator_pracownika.h"
#include "host/payroll/office.h"
#include "host/runtime/text.h"
#include "host/table/paths.h"
#include "host/table/tables.h"
#include "host/util/messages.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {
namespace {

using host::Status;
using host::StatusCode;

std::string withoutTrailingSeparators(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

std::string lastComponent(const std::string& path) {
  const std::string p = withoutTrailingSeparators(path);
  const size_t cut = p.find_last_of("/\\");
  return cut == std::string::npos ? p : p.substr(cut + 1);
}

// A directory as the table messages name it, ending in a separator.
std::string withSeparator(const std::string& directory) {
  return directory.ends_with('/') || directory.ends_with('\\') ? directory : directory + "/";
}

// A table's Status in another year or business, naming both.
Status inBusinessYear(Status s, const std::string& business, int year) {
  if (s) return s;
  return Status(s.code(), s.message() + " (business " + lastComponent(business) + ", year " + std::to_string(year) + ")");
}

// The tables the walks read in one year directory of a business, when the
// directory exists.
Status checkWalkTables(const std::string& business, const std::string& directory, int year) {
  if (!host::isDirectory(directory)) return Status::ok();
  for (const char* name : {"PRACOW", "PLACE"})
    if (Status s = host::checkTableReadable(directory, name); !s) return inBusinessYear(std::move(s), business, year);
  return inBusinessYear(checkPayrollContents(directory), business, year);
}

// The firm table that tells a business's NIP in a year, when it is there:
// one that cannot be read would hide a business of the firm's NIP.
Status checkFirmTable(const std::string& business, const std::string& directory, int year) {
  if (!host::isDirectory(directory) || !host::isFile(directory + "/Firma." + host::DBCOMPONENTDATAEXT()))
    return Status::ok();
  return inBusinessYear(host::checkTableReadable(directory, "FIRMA"), business, year);
}

// The firm's record in FIRMA of the data directory: the payer written on
// every form, so it must be there with a NIP or a name.
Status checkFirmRecord(const std::string& directory) {
  host::Tables& t = host::tables();
  host::WorkArea* before = t.selectedArea();
  host::WorkArea& firm = t.open(directory, "FIRMA");
  firm.goTo(1);
  Status s;
  if (firm.eof()) {
    s = Status(StatusCode::Damaged, "table FIRMA in " + firm.directory() + " holds no firm record");
  } else {
    std::string name = firm.text("NAZWAPELNA");
    std::replace(name.begin(), name.end(), '#', ' ');
    if (host::trim(firm.text("NIP")).empty() && host::trim(name).empty())
      s = Status(StatusCode::Damaged, "the firm in table FIRMA in " + firm.directory() + " has neither a NIP nor a name");
  }
  t.close(firm);
  if (before) t.select(*before);
  return s;
}

// The accounting year's own tables.
Status checkAccountingYear(WalkReach reach, const FillChoice& c) {
  const std::string directory = host::current().KatalogDanych;
  const bool firmRead = c.payerIsFirm || (reach != WalkReach::AccountingYear && c.allSameNip);
  std::vector<const char*> names = {"PRACOW", "PLACE"};
  if (firmRead) names.push_back("FIRMA");
  if (!c.payerIsFirm) names.push_back("WSPOLNIK");
  for (const char* name : names)
    if (Status s = host::checkTableReadable(directory, name); !s) return s;
  if (Status s = checkPayrollContents(directory); !s) return s;
  if (c.payerIsFirm) return checkFirmRecord(directory);
  return Status::ok();
}

// The employee enumerator's years and businesses, planned as the walk plans
// them; before that, the firm tables by which it picks the businesses of the
// firm's NIP.
Status checkPersonRecords(const FillChoice& c) {
  const bool bySameNip = c.allSameNip && !c.allAnyNip;
  host::ENUMERATORPRACOWNIKA walk;
  walk.nWyplataWNastepnymMiesiacu = c.payRule;
  walk.lWszystkieDzialalnosci = c.allSameNip || c.allAnyNip;
  walk.lWszystkieDzialalnosciTenSamNIP = c.allSameNip;
  walk.lWszystkieDzialalnosciRoznyNIP = c.allAnyNip;
  walk.Otworz();
  const std::vector<host::ENUMERATORPRACOWNIKA::Source> sources = walk.sources();
  walk.zamknij();
  if (bySameNip) {
    const std::string own = host::current().KatalogDanych;
    if (host::firmNip(own).empty())
      return Status(StatusCode::Invalid, "the firm in table FIRMA in " + withSeparator(own) +
                                             " has no NIP, so the businesses of its NIP cannot be found");
    std::set<int> years;
    for (const auto& s : sources) years.insert(s.year);
    const auto home = host::canonicalKey(host::businessOf(own));
    for (const std::string& business : host::officeBusinesses()) {
      if (home && host::upperCase(business) == *home) continue;
      for (int y : years)
        if (Status s = checkFirmTable(business, host::yearDirectory(business, y), y); !s) return s;
    }
  }
  for (const auto& source : sources) {
    if (source.home) continue;  // the accounting year's own tables are checked already
    if (Status s = checkWalkTables(source.business, source.directory, source.year); !s) return s;
  }
  return Status::ok();
}

// The walk over business directories, with its own first step, the
// structure updates, taken first so that a field they bring in is no error.
Status checkBusinessDirectories(const FillChoice& c) {
  const double year = host::current().RokKsiegowy.numberOr(0);
  const double firstYear = firstWalkYear(c.payRule, year);
  const std::string own = currentBusinessDirectory();
  const std::string firmNip = host::firmNip(host::current().KatalogDanych);
  if (c.allSameNip && !firmNip.empty())
    for (const std::string& business : businessesWithFirm())
      if (Status s = checkFirmTable(business, business + fourDigits(year), static_cast<int>(year)); !s) return s;
  const std::vector<std::string> directories = businessDirectories(c.allSameNip, firmNip);
  for (const std::string& directory : directories) updateWalkStructures(directory, firstYear, year);
  if (Status s = checkAccountingYear(WalkReach::BusinessDirectories, c); !s) return s;
  const auto ownKey = host::canonicalKey(own);
  for (const std::string& directory : directories) {
    const auto key = host::canonicalKey(directory);
    for (double y = firstYear; y <= year; ++y) {
      if (y == year && key && ownKey && *key == *ownKey) continue;  // checked already
      if (Status s = checkWalkTables(directory, directory + fourDigits(y), static_cast<int>(y)); !s) return s;
    }
  }
  return Status::ok();
}

}  // namespace

WalkReach walkReachOf(const Edition& e) {
  if (!e.oneEmployeeUpdate) return WalkReach::PersonRecords;
  return e.oneEmployeeUpdate->fill.walk == one_employee::PayrollWalk::BusinessDirectories
             ? WalkReach::BusinessDirectories
             : WalkReach::AccountingYear;
}

Status checkRunTables(WalkReach reach, const FillChoice& c) {
  if (reach == WalkReach::BusinessDirectories) return checkBusinessDirectories(c);
  if (Status s = checkAccountingYear(reach, c); !s) return s;
  if (reach == WalkReach::PersonRecords) return checkPersonRecords(c);
  return Status::ok();
}

bool runTablesReadable(WalkReach reach, const FillChoice& c) {
  const Status readable = checkRunTables(reach, c);
  if (!readable) host::NIEPOWODZENIE("Nie można wypełnić formularza PIT-11 z danych płacowych: " + readable.message() + ".");
  return readable.isOk();
}

bool runTablesReadable(const Edition& e, const FillChoice& c) { return runTablesReadable(walkReachOf(e), c); }

}  // namespace taxslip::editions::fill
