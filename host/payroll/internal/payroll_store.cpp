// File: host/payroll/internal/payroll_store.cpp
//
// Reading a year's payroll table into the payroll index, and looking up
// the employees of its pays in the employee table.
#include "host/payroll/internal/payroll_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "host/payroll/office.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/file_access.h"
#include "host/table/paths.h"
#include "host/table/structures.h"
#include "host/table/tables.h"

namespace host::payroll_internal {
namespace {

// The payroll fields read, in the order of PayValues.
constexpr std::string_view kPayFields[] = {
    "ID",       "ROK",       "MIESIAC",  "DATA_WYP", "STAWKA",    "RYCZALT",    "CRYCZALT",
    "PRZYCHOD", "PLACA_POD", "PLACA_POZ", "KOSZTY",  "KOSZTY50",  "ZALICZKA",   "UB_SPOL",
    "UB_ZDR_OD", "UB_ZDR_HIP", "ZWOLNIONY", "PRZYSL_ZW", "ZWROT_ZUS", "ZWROT_ZP", "ZWROT_FGSP"};
constexpr std::string_view kEmployeeFields[] = {"ID", "TYP_UMOWY", "WSPOLPRAC"};

// A SELECT of declared fields of a declared table; the names are checked
// against the declaration, so nothing but declared identifiers reaches SQL.
std::string selectOf(std::string_view table, std::span<const std::string_view> fields) {
  const TableDeclaration* declared = findTable(table);
  if (!declared) throw RuntimeError("no table " + std::string(table) + " is declared");
  std::string sql = "SELECT recno";
  for (std::string_view f : fields) {
    if (declared->fieldIndex(f) < 0) throw RuntimeError("table " + std::string(table) + " declares no field " + std::string(f));
    sql += ", \"" + std::string(f) + "\"";
  }
  return sql + " FROM \"" + std::string(declared->name) + "\"";
}

int fieldWidth(std::string_view table, std::string_view field) {
  const TableDeclaration* declared = findTable(table);
  return declared->fields[static_cast<size_t>(declared->fieldIndex(field))].width;
}

std::string columnText(sqlite3_stmt* s, int col) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

Date columnDate(sqlite3_stmt* s, int col) {
  const auto d = Date::parse(columnText(s, col));
  return d ? *d : Date();
}

// Opens `file` read-only into `db`, as the table engine reads a table this
// process cannot write (file_access.h); false when it cannot be read so,
// with the cause in `why` when SQLite was not asked.
bool openForReading(const std::string& file, sqlite3** db, std::string* why) {
  const FileAccess access = readingAccess(file, tables().faults.unwritableOffice);
  *why = access.unreadable;
  if (!why->empty()) return false;
  const std::string name = sqliteName(file, access);
  return sqlite3_open_v2(name.c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr) ==
         SQLITE_OK;
}

class Reader {
 public:
  Reader(const std::string& file, std::string_view table) : file_(file), table_(table) {
    // Read-only: such a connection never checkpoints or removes the log, so
    // reading makes no change that would count as one.
    if (std::string why; !openForReading(file, &db_, &why)) fail(why);
    sqlite3_busy_timeout(db_, 5000);
  }
  ~Reader() {
    sqlite3_finalize(stmt_);
    sqlite3_close(db_);
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  sqlite3_stmt* prepare(const std::string& sql) {
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) fail();
    return stmt_;
  }
  // Steps; false at the end. Raises on an error.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail();
    return false;
  }
  // `why` "": SQLite's message.
  [[noreturn]] void fail(std::string why = "") const {
    if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    throw TableError("table " + std::string(table_) + " (" + file_ + ") cannot be read: " + why);
  }

 private:
  std::string file_;
  std::string_view table_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

// A read-only connection to one employee table file, kept open across the
// table's changes (each lookup is a read of its own and sees the latest
// committed state), with the lookup of an ID prepared once. Read-only, as
// the pay reader, so that it never checkpoints or removes the log.
class StaffReader {
 public:
  StaffReader(const std::string& file, ino_t inode) : file_(file), inode_(inode) {
    if (std::string why; !openForReading(file, &db_, &why)) fail(why);
    sqlite3_busy_timeout(db_, 5000);
    // The first record of an ID answers for it: by the SQL index on ID the
    // lookup is logarithmic; a table made without it is scanned.
    const std::string sql = selectOf("PRACOW", kEmployeeFields) + " WHERE \"ID\" = ?1 ORDER BY recno LIMIT 1";
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &byId_, nullptr) != SQLITE_OK) fail();
  }
  ~StaffReader() { close(); }
  StaffReader(const StaffReader&) = delete;
  StaffReader& operator=(const StaffReader&) = delete;

  ino_t inode() const { return inode_; }

  // The employee object of the first record with this ID; nullptr when none.
  std::shared_ptr<PRACOWNIK> lookup(double id) {
    // Reset on every path: a statement left stepping would hold its read
    // open, pinning an old state and keeping the log from being reset.
    Reset reset{byId_};
    sqlite3_bind_double(byId_, 1, id);
    const int rc = sqlite3_step(byId_);
    if (rc == SQLITE_DONE) return nullptr;
    if (rc != SQLITE_ROW) fail();
    return employeeOf(byId_);
  }

  // Adds the employee of every ID not in `employees` yet, from its first
  // record, in one read of the table.
  void readAll(std::unordered_map<double, std::shared_ptr<PRACOWNIK>>& employees) {
    if (!all_) {
      const std::string sql = selectOf("PRACOW", kEmployeeFields) + " ORDER BY recno";
      if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &all_, nullptr) != SQLITE_OK) fail();
    }
    Reset reset{all_};
    int rc;
    while ((rc = sqlite3_step(all_)) == SQLITE_ROW) {
      const double id = sqlite3_column_double(all_, 1);
      if (!employees.contains(id)) employees.emplace(id, employeeOf(all_));
    }
    if (rc != SQLITE_DONE) fail();
  }

 private:
  struct Reset {
    sqlite3_stmt* s;
    ~Reset() { sqlite3_reset(s); }
  };

  // The employee of the row a statement stands on (recno, ID, TYP_UMOWY, WSPOLPRAC).
  static std::shared_ptr<PRACOWNIK> employeeOf(sqlite3_stmt* s) {
    static const size_t kindWidth = static_cast<size_t>(fieldWidth("PRACOW", "TYP_UMOWY"));
    return std::make_shared<PRACOWNIK>(sqlite3_column_double(s, 1), padRight(columnText(s, 2), kindWidth),
                                       sqlite3_column_int64(s, 3) != 0);
  }

  void close() {
    sqlite3_finalize(all_);
    all_ = nullptr;
    sqlite3_finalize(byId_);
    byId_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
  }
  // `why` "": SQLite's message.
  [[noreturn]] void fail(std::string why = "") {
    if (why.empty()) why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    close();  // a constructor that fails leaves nothing open
    throw TableError("table PRACOW (" + file_ + ") cannot be read: " + why);
  }

  std::string file_;
  ino_t inode_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* byId_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
};

std::shared_ptr<PRACOWNIK> StaffIndex::find(double id) const {
  // After this many lookups in one state of the table, the rest are read at once.
  constexpr size_t kLookupsBeforeReadingAll = 64;
  if (auto it = employees.find(id); it != employees.end()) return it->second;
  if (complete || !reader) return nullptr;
  if (++lookups > kLookupsBeforeReadingAll) {
    reader->readAll(employees);
    complete = true;
    auto it = employees.find(id);
    return it == employees.end() ? nullptr : it->second;
  }
  std::shared_ptr<PRACOWNIK> found = reader->lookup(id);
  employees.emplace(id, found);
  return found;
}

const std::vector<PayValues>& YearPayroll::paysOf(double id) const {
  static const std::vector<PayValues> none;
  if (!payIndex) return none;
  auto it = payIndex->pays.find(id);
  return it == payIndex->pays.end() ? none : it->second;
}

std::shared_ptr<PRACOWNIK> YearPayroll::employee(double id) const {
  if (staffIndex)
    if (auto found = staffIndex->find(id)) return found;
  return std::make_shared<PRACOWNIK>(id, " ", false);
}

namespace {

std::shared_ptr<const PayIndex> loadPays(const std::string& file) {
  auto out = std::make_shared<PayIndex>();
  Reader r(file, kPayrollTable);
  sqlite3_stmt* s = r.prepare(selectOf(kPayrollTable, kPayFields));
  const size_t markWidth = static_cast<size_t>(fieldWidth(kPayrollTable, "CRYCZALT"));
  // Pays of one employee usually follow one another: keep the last list at hand.
  std::vector<PayValues>* list = nullptr;
  double listId = 0;
  while (r.step()) {
    PayValues p;
    p.recno = static_cast<long>(sqlite3_column_int64(s, 0));
    p.id = sqlite3_column_double(s, 1);
    p.year = static_cast<int>(sqlite3_column_double(s, 2));
    p.month = static_cast<int>(sqlite3_column_double(s, 3));
    p.paid = columnDate(s, 4);
    p.rate = sqlite3_column_double(s, 5);
    p.flatRate = sqlite3_column_int64(s, 6) != 0;
    p.flatRateMark = padRight(columnText(s, 7), markWidth);
    p.income = sqlite3_column_double(s, 8);
    p.basicPay = sqlite3_column_double(s, 9);
    p.otherPay = sqlite3_column_double(s, 10);
    p.costs = sqlite3_column_double(s, 11);
    p.costs50 = sqlite3_column_int64(s, 12) != 0;
    p.advance = sqlite3_column_double(s, 13);
    p.social = sqlite3_column_double(s, 14);
    p.healthDeductible = sqlite3_column_double(s, 15);
    p.healthHypothetical = sqlite3_column_double(s, 16);
    p.exempt = sqlite3_column_int64(s, 17) != 0;
    p.exemptionDue = sqlite3_column_int64(s, 18) != 0;
    p.refundZus = sqlite3_column_double(s, 19);
    p.refundEmployer = sqlite3_column_double(s, 20);
    p.refundFund = sqlite3_column_double(s, 21);
    if (!list || listId != p.id) {
      listId = p.id;
      list = &out->pays[p.id];
    }
    list->push_back(std::move(p));
  }
  const auto earlier = [](const PayValues& a, const PayValues& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.month != b.month) return a.month < b.month;
    if (a.paid != b.paid) return a.paid < b.paid;
    return a.recno < b.recno;
  };
  for (auto& [id, pays] : out->pays)
    if (!std::is_sorted(pays.begin(), pays.end(), earlier)) std::sort(pays.begin(), pays.end(), earlier);
  return out;
}

// Whether a file name of the directory is the table file `file` or its
// write-ahead log (its shared-memory index changes on every read).
bool belongsTo(std::string_view name, const std::string& file) {
  const std::string_view base = std::string_view(file).substr(file.rfind('/') + 1);
  return name == base || (name.size() == base.size() + 4 && name.substr(0, base.size()) == base &&
                          name.substr(base.size()) == "-wal");
}

}  // namespace

PayrollStore& payrollStore() { return current().service<PayrollStore>(); }

PayrollStore::PayrollStore(Host&) {}

PayrollStore::~PayrollStore() {
  for (auto& [key, e] : entries_)
    if (e.watch >= 0) DirectoryWatches::process().unwatch(e.watch, e);
}

PayrollStore::FileState PayrollStore::stateOf(const std::string& file) {
  struct stat st{};
  FileState s;
  if (file.empty() || ::stat(file.c_str(), &st) != 0) return s;
  s.exists = true;
  s.inode = st.st_ino;
  s.size = st.st_size;
  s.mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return s;
}

void PayrollStore::Entry::fileChanged(std::string_view name) {
  if (belongsTo(name, place.file)) place.stale = true;
  if (belongsTo(name, staff.file)) staff.stale = true;
}

void PayrollStore::Entry::changesMissed() { place.stale = staff.stale = true; }

void PayrollStore::Entry::watchEnded() {
  place.stale = staff.stale = true;
  watch = -1;
}

PayrollStore::Entry& PayrollStore::entryFor(int year) {
  const Host& h = current();
  // The path layer confines paths by these directories, so they are part of the key.
  const std::string* now[] = {&h.KatalogDanych, &h.KatalogBiura, &h.KatalogProgramu, &h.KatalogKorzenia};
  bool same = true;
  for (size_t i = 0; i < 4; ++i) same = same && *now[i] == lastContext_[i];
  if (!same) {
    for (size_t i = 0; i < 4; ++i) lastContext_[i] = *now[i];
    byYear_.clear();
  }
  if (auto it = byYear_.find(year); it != byYear_.end()) return *it->second;
  const std::string directory = currentYearDirectory(year);
  std::string key = directory + '\n' + h.KatalogBiura + '\n' + h.KatalogProgramu;
  if (h.KatalogBiura.empty()) key += '\n' + h.KatalogKorzenia + '\n' + h.KatalogDanych;
  auto [it, made] = entries_.try_emplace(std::move(key));
  Entry& e = it->second;
  if (made) {
    e.directory = directory;
    const auto place = resolveHostPath(directory + "/" + tableFileName(kPayrollTable));
    const auto staff = resolveHostPath(directory + "/" + tableFileName("PRACOW"));
    e.inside = place.has_value();
    if (place) e.place.file = *place;
    if (staff) e.staff.file = *staff;
  }
  byYear_[year] = &e;
  return e;
}

void PayrollStore::refresh(Entry& e) {
  if (e.watch < 0) {
    // Watch before reading, so that a change made while reading is noticed.
    e.watch = DirectoryWatches::process().watch(e.place.file.substr(0, e.place.file.rfind('/')), e);
    if (e.watch >= 0) e.place.stale = e.staff.stale = true;
  }
  for (Table* t : {&e.place, &e.staff}) {
    if (e.watch >= 0 || t->stale) continue;
    // Without a notification: compare the files with what was read.
    if (!(stateOf(t->file) == t->state) || !(stateOf(t->file + "-wal") == t->logState)) t->stale = true;
  }
  if (e.place.stale) {
    e.place.state = stateOf(e.place.file);
    e.place.logState = stateOf(e.place.file + "-wal");
    e.pays.reset();
    if (e.place.state.exists) e.pays = loadPays(e.place.file);
    e.place.stale = false;
  }
  if (e.staff.stale) {
    e.staff.state = stateOf(e.staff.file);
    e.staff.logState = stateOf(e.staff.file + "-wal");
    e.employees.reset();
    if (!e.staff.state.exists) {
      e.staffReader.reset();
    } else {
      // A change of the table's content keeps the connection (its next
      // lookup reads the new state); a file replaced by another is opened anew.
      if (!e.staffReader || e.staffReader->inode() != e.staff.state.inode) {
        e.staffReader.reset();
        e.staffReader = std::make_shared<StaffReader>(e.staff.file, e.staff.state.inode);
      }
      auto index = std::make_shared<StaffIndex>();
      index->reader = e.staffReader;
      e.employees = std::move(index);
    }
    e.staff.stale = false;
  }
  if (e.staffReader) keepStaffReader(e);
}

void PayrollStore::keepStaffReader(Entry& e) {
  constexpr size_t kOpenStaffReaders = 8;
  auto at = std::find(staffOpen_.begin(), staffOpen_.end(), &e);
  if (at == staffOpen_.begin() && at != staffOpen_.end()) return;
  if (at != staffOpen_.end()) staffOpen_.erase(at);
  staffOpen_.insert(staffOpen_.begin(), &e);
  if (staffOpen_.size() <= kOpenStaffReaders) return;
  // The least recently used entry lets its connection go; its next query
  // opens the table again, as after a change.
  Entry& last = *staffOpen_.back();
  staffOpen_.pop_back();
  last.staffReader.reset();
  last.employees.reset();
  last.staff.stale = true;
}

std::optional<YearPayroll> PayrollStore::payroll(int year) {
  DirectoryWatches::process().poll();
  Entry& e = entryFor(year);
  if (!e.inside) return std::nullopt;
  refresh(e);
  if (!e.pays) return std::nullopt;
  return YearPayroll{e.pays, e.employees};
}

}  // namespace host::payroll_internal
