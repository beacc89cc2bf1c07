// File: host/payroll/internal/payroll_store.h
//
// `PayrollStore`, the payroll library's per-host cache of the payroll tables
// it has read. A year directory's payroll table (PLACE) is read whole, once,
// into an index by employee ID; later queries answer from the index until
// the table changes on disk. The employee table (PRACOW) is not read whole:
// the employee of an ID is looked up when a pay first asks for it (by the
// SQL index on ID, so each lookup is logarithmic) and kept until the table
// changes. The library's own saves into PRACOW (one stored form per
// employee in a fill over many) so cost one lookup each, never a reading of
// every employee record. Only when many employees are looked up in one state
// of the table (a walk over the pays with no save between) are the rest read
// in one pass, one read of the file instead of one per employee.
//
// Changes are noticed through the kernel's file-change notification on the
// year directory (a write into a table file or its write-ahead log, a table
// file made, removed or renamed, by this process or another one; the
// process's one notification instance, directory_watch.h), checked at each
// query; a table is read again at the first query after its change,
// and the other table of the directory is kept. Where no notification can be
// set up (a directory that does not exist yet, no notification available),
// each query compares the files' identity, size and modification time, and
// those of their write-ahead logs, instead.
//
// The tables are read through a connection of the payroll library's own, so
// that no work area of the caller's is opened, moved or deselected. Paths
// go through the office path layer: a directory outside the host's
// directories has no payroll.
#pragma once

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/payroll/internal/directory_watch.h"
#include "host/payroll/placa.h"
#include "host/vars/host.h"

namespace host::payroll_internal {

struct PayIndex {
  // The pays of each employee ID, ordered by the year and month they are
  // for, then payout date, then entry order.
  std::unordered_map<double, std::vector<PayValues>> pays;
};

// A read-only connection to one employee table file with its lookup by ID
// (payroll_store.cpp).
class StaffReader;

// The employees of one state of an employee table, looked up on demand.
struct StaffIndex {
  std::shared_ptr<StaffReader> reader;
  // The employees looked up so far (nullptr: the ID has no employee record).
  mutable std::unordered_map<double, std::shared_ptr<PRACOWNIK>> employees;
  // Lookups made one by one; every employee read (`employees` is complete).
  mutable size_t lookups = 0;
  mutable bool complete = false;

  // The employee object of the first employee record (in record order) with
  // this ID; nullptr when there is none. A table that cannot be read raises
  // RuntimeError naming it.
  std::shared_ptr<PRACOWNIK> find(double id) const;
};

// What one query sees of a year directory.
struct YearPayroll {
  std::shared_ptr<const PayIndex> payIndex;
  std::shared_ptr<const StaffIndex> staffIndex;

  // The pays of an ID (empty when it has none).
  const std::vector<PayValues>& paysOf(double id) const;
  // The employee object of an ID; one with blank values when PRACOW has none.
  std::shared_ptr<PRACOWNIK> employee(double id) const;
};

class PayrollStore : public Service {
 public:
  explicit PayrollStore(Host&);
  ~PayrollStore() override;

  // The payroll of year `year` of the business of the data directory current
  // at the call (office.h: currentYearDirectory); nothing when that year has
  // no payroll table or lies outside the host's directories. A table that
  // cannot be read raises RuntimeError naming it.
  std::optional<YearPayroll> payroll(int year);

 private:
  struct FileState {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    long long mtime = 0;
    bool operator==(const FileState&) const = default;
  };
  struct Table {
    std::string file;
    FileState state, logState;  // when read (used without a notification)
    bool stale = true;
  };
  struct Entry final : DirectoryListener {
    void fileChanged(std::string_view name) override;
    void changesMissed() override;
    void watchEnded() override;

    bool inside = false;  // the directory lies within the host's directories
    std::string directory;
    int watch = -1;       // notification watch on the directory; -1: none
    Table place, staff;
    std::shared_ptr<const PayIndex> pays;
    std::shared_ptr<const StaffIndex> employees;
    // The connection to the employee table, kept while the file is the same
    // (the same inode) across its changes; see keepStaffReader.
    std::shared_ptr<StaffReader> staffReader;
  };

  Entry& entryFor(int year);
  void refresh(Entry& e);
  static FileState stateOf(const std::string& file);
  // Notes that `e` holds an open employee-table connection; only the few
  // most recently used entries keep theirs, so that walks over many
  // businesses and years hold no more than a few files open.
  void keepStaffReader(Entry& e);

  std::unordered_map<std::string, Entry> entries_;
  // The directory variables of the last query and its entries by year, so
  // that a run of queries does not build paths again.
  std::string lastContext_[4];
  std::unordered_map<int, Entry*> byYear_;
  // The entries holding an open employee-table connection, latest first.
  std::vector<Entry*> staffOpen_;
};

// The store of the current host.
PayrollStore& payrollStore();

}  // namespace host::payroll_internal
