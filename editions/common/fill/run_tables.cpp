// File: editions/common/fill/run_tables.cpp
//
// The tables check of a fill run (fill/run_tables.h): the accounting year's
// tables and firm, then the years and businesses the edition's walk reaches,
// found as the walk itself finds them.
#include "editions/common/fill/run_tables.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "editions/common/fill/business_directories.h"
#include "editions/common/fill/fill_outcome.h"
#include "editions/common/fill/payroll_contents.h"
#include "editions/common/fill/table_problem.h"
#include "host/payroll/enumerator_pracownika.h"
#include "host/payroll/expected_tables.h"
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

// A directory as the table messages name it: as this host spells it (the
// walks build theirs with the host platform's "\" separators), ending in a
// separator.
std::string withSeparator(const std::string& directory) {
  const std::string shown = host::resolveHostPath(directory).value_or(directory);
  return shown.ends_with('/') || shown.ends_with('\\') ? shown : shown + "/";
}

// A problem of a table in another year or business, naming both.
TableProblem inBusinessYear(TableProblem p, const std::string& business, int year) {
  if (p) return p;
  const std::string name = lastComponent(business), y = std::to_string(year);
  return {Status(p.status.code(), p.status.message() + " (business " + name + ", year " + y + ")"),
          p.told + " (działalność " + name + ", rok " + y + ")"};
}

// Whether table `name` of `directory` can be read whole. The engine's reason
// stays in the Status; the user is told whether the table is missing or
// cannot be read.
// For a check made again in one run the table is read whole only when it
// changed since (host::checkTableReadableAgain). An employee table found
// readable is one the walks may not pass over later
// (host/payroll/expected_tables.h).
// What a sound check of a run looked at: each year directory it asked
// about, whether it was there, and each table it read, marked before it was
// read. A check made again finds the run sound without reading anything
// while all of it stands as it was (see checkedBefore).
struct LookedAt {
  std::vector<std::pair<std::string, bool>> directories;
  std::vector<std::tuple<std::string, std::string, host::WorkArea::ContentMark>> tables;
};
LookedAt* recording = nullptr;  // the check in progress, when it is recorded

bool directoryThere(const std::string& directory) {
  const bool there = host::isDirectory(directory);
  if (recording) recording->directories.emplace_back(directory, there);
  return there;
}

TableProblem checkTable(const std::string& directory, const char* name, Recheck recheck) {
  if (recording) recording->tables.emplace_back(directory, name, host::contentMarkOf(directory, name));
  Status s = recheck == Recheck::WhenChanged ? host::checkTableReadableAgain(directory, name)
                                             : host::checkTableReadable(directory, name);
  if (s && std::string_view(name) == "PRACOW") host::expectEmployeeTable(directory);
  if (s) return TableProblem::none();
  const std::string where = std::string(name) + " w katalogu " + withSeparator(directory);
  std::string told = s.code() == StatusCode::NotFound
                         ? "nie ma tabeli " + where
                         : "tabeli " + where + " nie da się odczytać w całości (jest uszkodzona albo ma nieaktualną strukturę)";
  return {std::move(s), std::move(told)};
}

// What the payroll tables of a year directory hold (fill/payroll_contents.h):
// for a check made again in one run, only when one of them changed since it
// was last found sound.
class SoundPayroll : public host::Service {
 public:
  explicit SoundPayroll(host::Host&) {}
  std::map<std::string, std::pair<host::WorkArea::ContentMark, host::WorkArea::ContentMark>> marks;
};

TableProblem payrollContents(const std::string& directory, Recheck recheck) {
  const auto marks = std::make_pair(host::contentMarkOf(directory, "PRACOW"), host::contentMarkOf(directory, "PLACE"));
  auto& sound = host::current().service<SoundPayroll>().marks;
  if (recheck == Recheck::WhenChanged && marks.first.connection != 0 && marks.second.connection != 0) {
    auto it = sound.find(directory);
    if (it != sound.end() && it->second == marks) return TableProblem::none();
  }
  TableProblem p = checkPayrollContents(directory);
  if (p) sound[directory] = marks;
  return p;
}

// The tables the walks read in one year directory of a business, when the
// directory exists.
TableProblem checkWalkTables(const std::string& business, const std::string& directory, int year, Recheck recheck) {
  if (!directoryThere(directory)) return TableProblem::none();
  for (const char* name : {"PRACOW", "PLACE"})
    if (TableProblem p = checkTable(directory, name, recheck); !p) return inBusinessYear(std::move(p), business, year);
  return inBusinessYear(payrollContents(directory, recheck), business, year);
}

// The firm table that tells a business's NIP in a year, when it is there:
// one that cannot be read would hide a business of the firm's NIP.
TableProblem checkFirmTable(const std::string& business, const std::string& directory, int year, Recheck recheck) {
  if (!host::isDirectory(directory) || !host::isFile(directory + "/Firma." + host::DBCOMPONENTDATAEXT()))
    return TableProblem::none();
  return inBusinessYear(checkTable(directory, "FIRMA", recheck), business, year);
}

// The firm's record in FIRMA of the data directory: the payer written on
// every form, so it must be there with a NIP or a name.
TableProblem checkFirmRecord(const std::string& directory) {
  host::Tables& t = host::tables();
  host::WorkArea* before = t.selectedArea();
  host::WorkArea& firm = t.open(directory, "FIRMA");
  firm.goTo(1);
  TableProblem p;
  if (firm.eof()) {
    p = {Status(StatusCode::Damaged, "table FIRMA in " + firm.directory() + " holds no firm record"),
         "tabela FIRMA w katalogu " + firm.directory() + " nie zawiera danych firmy"};
  } else {
    std::string name = firm.text("NAZWAPELNA");
    std::replace(name.begin(), name.end(), '#', ' ');
    if (host::trim(firm.text("NIP")).empty() && host::trim(name).empty())
      p = {Status(StatusCode::Damaged, "the firm in table FIRMA in " + firm.directory() + " has neither a NIP nor a name"),
           "firma w tabeli FIRMA w katalogu " + firm.directory() + " nie ma ani NIP-u, ani nazwy"};
  }
  t.close(firm);
  if (before) t.select(*before);
  return p;
}

// The accounting year's own tables.
TableProblem checkAccountingYear(WalkReach reach, const FillChoice& c, Recheck recheck) {
  const std::string directory = host::current().KatalogDanych;
  const bool firmRead = c.payerIsFirm || (reach != WalkReach::AccountingYear && c.allSameNip);
  std::vector<const char*> names = {"PRACOW", "PLACE"};
  if (firmRead) names.push_back("FIRMA");
  if (!c.payerIsFirm) names.push_back("WSPOLNIK");
  for (const char* name : names)
    if (TableProblem p = checkTable(directory, name, recheck); !p) return p;
  if (TableProblem p = payrollContents(directory, recheck); !p) return p;
  if (c.payerIsFirm) return checkFirmRecord(directory);
  return TableProblem::none();
}

// The employee enumerator's years and businesses, planned as the walk plans
// them; before that, the firm tables by which it picks the businesses of the
// firm's NIP.
TableProblem checkPersonRecords(const FillChoice& c, Recheck recheck) {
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
      return {Status(StatusCode::Invalid, "the firm in table FIRMA in " + withSeparator(own) +
                                              " has no NIP, so the businesses of its NIP cannot be found"),
              "firma w tabeli FIRMA w katalogu " + withSeparator(own) +
                  " nie ma NIP-u, więc nie da się znaleźć działalności o tym samym NIP-ie"};
    std::set<int> years;
    for (const auto& s : sources) years.insert(s.year);
    const auto home = host::canonicalKey(host::businessOf(own));
    for (const std::string& business : host::officeBusinesses()) {
      if (home && host::upperCase(business) == *home) continue;
      for (int y : years)
        if (TableProblem p = checkFirmTable(business, host::yearDirectory(business, y), y, recheck); !p) return p;
    }
  }
  for (const auto& source : sources) {
    if (source.home) continue;  // the accounting year's own tables are checked already
    if (TableProblem p = checkWalkTables(source.business, source.directory, source.year, recheck); !p) return p;
  }
  return TableProblem::none();
}

// The walk over business directories, with its own first step, the
// structure updates, taken first so that a field they bring in is no error.
TableProblem checkBusinessDirectories(const FillChoice& c, Recheck recheck) {
  const double year = host::current().RokKsiegowy.numberOr(0);
  const double firstYear = firstWalkYear(c.payRule, year);
  const std::string own = currentBusinessDirectory();
  const std::string firmNip = host::firmNip(host::current().KatalogDanych);
  if (c.allSameNip && !firmNip.empty())
    for (const std::string& business : businessesWithFirm())
      if (TableProblem p = checkFirmTable(business, business + fourDigits(year), static_cast<int>(year), recheck); !p)
        return p;
  const std::vector<std::string> directories = businessDirectories(c.allSameNip, firmNip);
  for (const std::string& directory : directories) updateWalkStructures(directory, firstYear, year);
  if (TableProblem p = checkAccountingYear(WalkReach::BusinessDirectories, c, recheck); !p) return p;
  const auto ownKey = host::canonicalKey(own);
  for (const std::string& directory : directories) {
    const auto key = host::canonicalKey(directory);
    for (double y = firstYear; y <= year; ++y) {
      if (y == year && key && ownKey && *key == *ownKey) continue;  // checked already
      if (TableProblem p = checkWalkTables(directory, directory + fourDigits(y), static_cast<int>(y), recheck); !p)
        return p;
    }
  }
  return TableProblem::none();
}

TableProblem checkTables(WalkReach reach, const FillChoice& c, Recheck recheck) {
  if (reach == WalkReach::BusinessDirectories) return checkBusinessDirectories(c, recheck);
  if (TableProblem p = checkAccountingYear(reach, c, recheck); !p) return p;
  if (reach == WalkReach::PersonRecords) return checkPersonRecords(c, recheck);
  return TableProblem::none();
}

// The last run found sound by a check made again, by what decides what the
// check reads: the walk's reach, the payer, the pay rule, the directories.
class SoundRun : public host::Service {
 public:
  explicit SoundRun(host::Host&) {}
  std::string key;
  LookedAt lookedAt;
};

// What a run of `reach` and `c` reads is known from the check alone when it
// reads no other business: the businesses of the firm's NIP, or all of
// them, and the employee enumerator's sources are found by reading further.
std::string runKey(WalkReach reach, const FillChoice& c) {
  if (reach == WalkReach::PersonRecords || c.allSameNip || c.allAnyNip) return "";
  const host::Host& h = host::current();
  std::string key = std::to_string(static_cast<int>(reach)) + (c.payerIsFirm ? " firm " : " partner ") +
                    std::to_string(firstWalkYear(c.payRule, 0)) + " " + std::to_string(h.RokKsiegowy.numberOr(0));
  for (const std::string* d : {&h.KatalogDanych, &h.KatalogKorzenia, &h.KatalogBiura, &h.KatalogProgramu})
    key += '\0' + *d;
  return key;
}

// Whether every directory and table of `l` stands as it did.
bool standsAsBefore(const LookedAt& l) {
  for (const auto& [directory, there] : l.directories)
    if (host::isDirectory(directory) != there) return false;
  for (const auto& [directory, name, mark] : l.tables) {
    const host::WorkArea::ContentMark now = host::contentMarkOf(directory, name);
    if (now.connection == 0 || !(now == mark)) return false;
  }
  return true;
}

// The check of a run, made again: a fill of one employee at a time checks
// for each employee. When the run was found sound and nothing it looked at
// changed since, nothing needs reading again; otherwise the check runs, and
// a sound outcome is kept with what it looked at.
TableProblem checkedBefore(WalkReach reach, const FillChoice& c, Recheck recheck) {
  const std::string key = recheck == Recheck::WhenChanged ? runKey(reach, c) : "";
  if (key.empty()) return checkTables(reach, c, recheck);
  SoundRun& sound = host::current().service<SoundRun>();
  if (sound.key == key && standsAsBefore(sound.lookedAt)) return TableProblem::none();
  sound.key.clear();
  LookedAt lookedAt;
  struct Recording {
    explicit Recording(LookedAt* l) { recording = l; }
    ~Recording() { recording = nullptr; }
  } recorded(&lookedAt);
  TableProblem p = checkTables(reach, c, recheck);
  if (p) {
    sound.key = key;
    sound.lookedAt = std::move(lookedAt);
  }
  return p;
}

}  // namespace

WalkReach walkReachOf(const Edition& e) { return e.fillReach; }

Status checkRunTables(WalkReach reach, const FillChoice& c, Recheck recheck) {
  return checkedBefore(reach, c, recheck).status;
}

bool runTablesReadable(WalkReach reach, const FillChoice& c, Recheck recheck) {
  const TableProblem readable = checkedBefore(reach, c, recheck);
  if (readable) return true;
  host::NIEPOWODZENIE("Nie można wypełnić formularza PIT-11 z danych płacowych: " + readable.told + ".");
  if (c.employees.isArray()) {
    for (const host::Value& record : c.employees.items()) noteUnfilled(record.numberOr(0));
  } else if (c.employee() > 0) {
    noteUnfilled(c.employee());
  }
  return false;
}

bool runTablesReadable(const Edition& e, const FillChoice& c, Recheck recheck) {
  return runTablesReadable(walkReachOf(e), c, recheck);
}

}  // namespace taxslip::editions::fill
