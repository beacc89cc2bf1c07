// File: host/table/tables.cpp
//
// The work-area stack, the shared connections and the utility library's
// table operations.
#include "host/table/tables.h"

#include <sys/stat.h>

#include <algorithm>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/internal/sqlite.h"
#include "host/table/paths.h"

namespace host {

using table_internal::Connection;
using table_internal::sqlName;
using table_internal::StatementReset;

namespace {

// Connections left idle and kept for reuse: enough for every table a fill
// reads in two years of a few businesses, since a connection closed and made
// again loses what was read through it (row layouts, indexes, checks).
constexpr size_t kIdleConnections = 32;

int64_t modificationTimeOf(const struct stat& st) {
  // Both stat readers meet in this one form, so a time seen in open compares exactly with one
  // noted in release: 2 s and 5 ns become 2000000005.
  return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

int64_t modificationTime(const std::string& file, uint64_t* inode) {
  // Answers -1 when the file cannot be looked at, and then leaves *inode as the caller set it;
  // callers pass an inode that starts at 0.
  struct stat st{};
  if (::stat(file.c_str(), &st) != 0) return -1;
  if (inode) *inode = static_cast<uint64_t>(st.st_ino);
  return modificationTimeOf(st);
}

// The fields of `declared` that the table in the file lacks; Damaged when the
// file is no SQLite file or holds no such table.
Status missingFields(Connection& c, const TableDeclaration& declared, std::vector<const FieldDeclaration*>* missing) {
  std::string error;
  sqlite3_stmt* s = c.statement("PRAGMA table_info(" + sqlName(declared.name) + ")", &error);
  if (!s) return Status(StatusCode::Damaged, "table " + std::string(declared.name) + ": " + c.path() + " is damaged (" + error + ")");
  StatementReset reset(s);
  std::vector<std::string> columns;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    columns.push_back(upperCase(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
  // A walk that ends in anything but SQLITE_DONE broke off early; judging fields from a partial
  // column list would report present ones as missing.
  if (rc != SQLITE_DONE)
    return Status(StatusCode::Damaged, "table " + std::string(declared.name) + ": " + c.path() + " is damaged (" + c.lastError() + ")");
  if (columns.empty())
    return Status(StatusCode::Damaged, "table " + std::string(declared.name) + ": " + c.path() + " holds no such table");
  for (const FieldDeclaration& f : declared.fields)
    if (std::find(columns.begin(), columns.end(), f.name) == columns.end()) missing->push_back(&f);
  return Status::ok();
}

}  // namespace

Tables::Tables(Host&) {
  UErrorCode status = U_ZERO_ERROR;
  // Without a collator the engine still works: collate and sortKey then fall back to plain byte
  // order, both together, so comparisons and sort keys keep agreeing.
  collator_.reset(icu::Collator::createInstance(icu::Locale("pl"), status));
  if (U_FAILURE(status)) collator_.reset();
}

Tables::~Tables() { closeAll(); }

Tables& tables() { return current().service<Tables>(); }

WorkArea& selected() {
  WorkArea* area = tables().selectedArea();
  if (!area) throw RuntimeError("no table is selected");
  return *area;
}

std::optional<std::string> Tables::tableFile(std::string_view directory, std::string_view name) const {
  // An empty directory means the current one; without the "." the path would begin with "/" and
  // name the root.
  std::string dir(directory);
  if (dir.empty()) dir = ".";
  return resolveHostPath(dir + "/" + tableFileName(name));
}

WorkArea& Tables::open(std::string_view directory, std::string_view name) {
  const TableDeclaration* declared = findTable(name);
  // A declared table takes the declaration's spelling of its name, so messages and the SQL do not
  // depend on how the caller typed it.
  auto area = std::unique_ptr<WorkArea>(new WorkArea(*this, declared ? std::string(declared->name) : std::string(trim(name)),
                                                     std::string(directory)));
  WorkArea& a = *area;
  // The area goes on the stack and is selected before anything can fail. Each early return below
  // therefore leaves an entry for the caller's close to take off, with the earlier selection kept
  // beside it.
  areas_.push_back({std::move(area), selected_});
  selected_ = &a;
  if (!declared) {
    a.openStatus_ = Status(StatusCode::Invalid, "no table " + a.name_ + " is declared");
    return a;
  }
  a.declaration_ = declared;
  const auto file = tableFile(directory, declared->name);
  if (!file) {
    a.openStatus_ = Status(StatusCode::NotFound, "table " + a.name_ + ": directory " + std::string(directory) +
                                                     " lies outside the office");
    return a;
  }
  a.file_ = *file;
  // Keeps the closing slash: "/d/2016/x" gives "/d/2016/".
  a.directory_ = file->substr(0, file->rfind('/') + 1);
  // The path is resolved and confined already: test it as it stands (a second
  // resolution would walk and canonicalise every component again). The one
  // look at the file also tells whether a connection left idle still fits it.
  struct stat st{};
  if (::stat(file->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    a.openStatus_ = Status(StatusCode::NotFound, "table " + a.name_ + " does not exist in " + a.directory_);
    return a;
  }
  auto conn = connect(*file, static_cast<uint64_t>(st.st_ino), modificationTimeOf(st));
  if (!conn) {
    a.openStatus_ = Status(conn.status().code(), "table " + a.name_ + ": " + conn.status().message());
    return a;
  }
  Connection& c = **conn;
  if (c.checkedTable != declared->name) {
    std::vector<const FieldDeclaration*> missing;
    Status s = missingFields(c, *declared, &missing);
    if (s && !missing.empty())
      s = Status(StatusCode::Damaged, "table " + a.name_ + " in " + a.directory_ + " lacks field " +
                                          std::string(missing.front()->name) + " (its structure needs an update)");
    if (!s) {
      a.openStatus_ = s;
      // The connection itself is sound, so it goes back for reuse; conn_ stays empty, which is
      // what marks the area as not open.
      release(conn.value());
      return a;
    }
    c.checkedTable = declared->name;
  }
  a.conn_ = std::move(conn.value());
  // goTop comes last because it counts the records and may build an order, for which the
  // connection and the declaration must be in place.
  a.selectRowSql_ = rowSelectOf(*declared);
  a.goTop();
  return a;
}

const std::string& Tables::rowSelectOf(const TableDeclaration& declared) {
  // Keyed by the declaration's address, so declarations must stay where they are while the engine
  // lives. An empty string means not made yet; the map never moves its values, so the reference
  // answered stays good.
  std::string& sql = rowSelects_[&declared];
  if (!sql.empty()) return sql;
  // Columns stand in declaration order, so result column i is fields[i], as loadRow relies on. A
  // memo gets NULL in its place to keep that numbering: fields A, M (memo), B give SELECT A, NULL,
  // B.
  sql = "SELECT ";
  // Memos are read on their own when asked for (WorkArea::readMemo).
  for (size_t i = 0; i < declared.fields.size(); ++i)
    sql += (i ? ", " : "") +
           (declared.fields[i].type == FieldType::Memo ? std::string("NULL") : sqlName(declared.fields[i].name));
  // WorkArea::readAll cuts this text at its last " WHERE " to read the whole table, so the
  // condition has to stay the final clause.
  sql += " FROM " + sqlName(declared.name) + " WHERE recno = ?1";
  return sql;
}

WorkArea& Tables::openPath(std::string_view tablePath) {
  std::string p(tablePath);
  // With one kind of separator and no closing ones, the last slash parts directory from name:
  // "2016\Firma.SQLITE" becomes "2016/Firma.SQLITE", then directory "2016/" and name "Firma".
  std::replace(p.begin(), p.end(), '\\', '/');
  while (!p.empty() && p.back() == '/') p.pop_back();
  const size_t slash = p.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  const std::string ext = "." + std::string(kDataFileExtension);
  // The extension is matched in any case, and a name that consists of nothing but the extension is
  // left whole, since cutting it would leave no name.
  if (name.size() > ext.size() && upperCase(name.substr(name.size() - ext.size())) == upperCase(ext))
    name.resize(name.size() - ext.size());
  if (dir.empty()) dir = current().KatalogDanych;
  return open(dir, name);
}

void Tables::closeLast() {
  if (!areas_.empty()) close(*areas_.back().area);
}

void Tables::close(WorkArea& area) {
  // The area is looked up by address, and one that is not on the stack is ignored.
  auto it = std::find_if(areas_.begin(), areas_.end(), [&](const Entry& e) { return e.area.get() == &area; });
  if (it == areas_.end()) return;
  WorkArea* before = it->selectedBefore;
  // Ownership moves out before the entry is erased, so the area lives until the end of this
  // method: its address is still compared below, and it must still unlock and give back its
  // connection.
  std::unique_ptr<WorkArea> owned = std::move(it->area);
  areas_.erase(it);
  // Areas may close out of order, so entries that would return to this one are pointed at its
  // predecessor. With A, B, C opened in turn, closing B makes C's entry name A, and closing C then
  // selects A.
  for (Entry& e : areas_)
    if (e.selectedBefore == &area) e.selectedBefore = before;
  if (selected_ == &area) {
    const bool beforeOpen =
        std::any_of(areas_.begin(), areas_.end(), [&](const Entry& e) { return e.area.get() == before; });
    // An area that is no longer open must never become selected; the one opened last among those
    // left stands in, or none when the stack is empty.
    selected_ = beforeOpen ? before : (areas_.empty() ? nullptr : areas_.back().area.get());
  }
  // The record lock goes first, while the area still has its connection.
  owned->unlock();
  if (owned->conn_) release(owned->conn_);
}

void Tables::closeAll() {
  while (!areas_.empty()) closeLast();
  // Closing the areas moves their connections into idle_, so the lists can be emptied only after
  // the loop.
  idle_.clear();
  live_.clear();
}

std::vector<WorkArea*> Tables::openAreas() const {
  std::vector<WorkArea*> out;
  for (const Entry& e : areas_) out.push_back(e.area.get());
  return out;
}

Result<std::shared_ptr<Connection>> Tables::connect(const std::string& file, uint64_t inode, int64_t mtime) {
  // A connection made with the test switch unwritableOffice otherwise than
  // it stands now is not reused.
  const auto fits = [this](const Connection& c) { return c.openedUnwritable() == faults.unwritableOffice; };
  // A connection in use is shared without comparing inode or time. live_ holds weak pointers, so
  // an entry may have expired, and lock() then gives nothing.
  if (auto it = live_.find(file); it != live_.end())
    if (auto c = it->second.lock(); c && fits(*c)) return c;
  for (auto it = idle_.begin(); it != idle_.end(); ++it) {
    if ((*it)->path() != file) continue;
    std::shared_ptr<Connection> c = *it;
    // Taken off the idle list whether or not it fits: it is either handed out as live or dropped
    // at the break, so a stale one is not met again.
    idle_.erase(it);
    if (c->inode != inode || c->idleSince != mtime || !fits(*c)) break;  // replaced or changed on disk: reopen
    live_[file] = c;
    return c;
  }
  auto made = Connection::open(file, false, faults.unwritableOffice);
  if (!made) return made.status();
  live_[file] = made.value();
  return made.value();
}

bool Tables::knowsComplete(const std::string& file, const TableDeclaration& declared) {
  const auto complete = [&declared](const Connection& c) { return c.checkedTable == declared.name; };
  // A live connection answers at once, with no look at the file; only when there is none are the
  // idle ones weighed against the file's present inode and time.
  if (auto it = live_.find(file); it != live_.end())
    if (auto c = it->second.lock()) return complete(*c);
  uint64_t inode = 0;
  const int64_t mtime = modificationTime(file, &inode);
  for (const auto& c : idle_)
    if (c->path() == file) return c->inode == inode && c->idleSince == mtime && complete(*c);
  return false;
}

void Tables::release(std::shared_ptr<Connection>& conn) {
  // Taking the pointer over empties the caller's, so the use count below covers this one plus the
  // other holders; 1 means nobody else has it.
  std::shared_ptr<Connection> c = std::move(conn);
  if (c.use_count() > 1) return;  // other work areas still use it
  live_.erase(c->path());
  uint64_t inode = 0;
  // The time is noted as the connection goes idle. A later change by anyone moves the file's time
  // away from it, and connect and knowsComplete then no longer take the connection as current.
  c->idleSince = modificationTime(c->path(), &inode);
  // Newest in front, so the one dropped over the limit is the one that has been idle longest.
  idle_.insert(idle_.begin(), std::move(c));
  if (idle_.size() > kIdleConnections) idle_.pop_back();
}

int Tables::collate(std::string_view a, std::string_view b) const {
  if (!collator_) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  return collator_->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
}

std::string Tables::sortKey(std::string_view text) const {
  if (!collator_) return std::string(text);
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // 64 bytes is a first guess. getSortKey answers the length it needs, closing zero included, even
  // when the buffer is too small, so a longer key costs exactly one more call: an answer of 90
  // resizes to 90 and leaves a key of 89 bytes.
  std::string key(64, '\0');
  int32_t n = collator_->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
  if (n > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<size_t>(n));
    n = collator_->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), n);
  }
  key.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);  // without the closing zero byte
  return key;
}

// --- the utility library's operations ---

bool OTWORZZBIOR(std::string_view name) {
  // Either separator makes the name a path, whose own directory then counts instead of the current
  // data directory.
  const bool path = name.find('\\') != std::string_view::npos || name.find('/') != std::string_view::npos;
  WorkArea& a = path ? tables().openPath(name) : tables().open(current().KatalogDanych, name);
  return a.isOpen();
}

void ZAMKNIJZBIOR() { tables().closeLast(); }

bool RECLOCK() {
  WorkArea* a = tables().selectedArea();
  return a && a->lock();
}

void RECUNLOCK() {
  if (WorkArea* a = tables().selectedArea()) a->unlock();
}

bool XDLISSQLTABLE(std::string_view) { return current().settings.recordTablesAreSql; }

Status XDLSTRUCTUREUPDATE(std::string_view tablePath) {
  std::string p(tablePath);
  std::replace(p.begin(), p.end(), '\\', '/');
  const size_t slash = p.rfind('/');
  // A bare name is taken in the current data directory. Both calls go to the overload with two
  // arguments, which does the work.
  if (slash == std::string::npos) return XDLSTRUCTUREUPDATE(current().KatalogDanych, p);
  return XDLSTRUCTUREUPDATE(p.substr(0, slash + 1), p.substr(slash + 1));
}

Status XDLSTRUCTUREUPDATE(std::string_view directory, std::string_view name) {
  const TableDeclaration* declared = findTable(name);
  if (!declared) return Status(StatusCode::Invalid, "no table " + std::string(trim(name)) + " is declared");
  const auto file = tables().tableFile(directory, declared->name);
  // Resolved and confined already: tested as it stands, as open does.
  struct stat st{};
  if (!file || ::stat(file->c_str(), &st) != 0 || !S_ISREG(st.st_mode))
    return Status(StatusCode::NotFound, "table " + std::string(declared->name) + " does not exist in " + std::string(directory));
  // A table this engine has open, or left unchanged, with every field needs
  // no connection of its own (a fill updates its tables for every employee).
  if (tables().knowsComplete(*file, *declared)) return Status::ok();
  // The update works on a connection of its own, which closes on return and is not kept for reuse.
  auto conn = Connection::open(*file, false, tables().faults.unwritableOffice);
  if (!conn) return Status(StatusCode::Damaged, "table " + std::string(declared->name) + ": " + conn.status().message());
  std::vector<const FieldDeclaration*> missing;
  if (Status s = missingFields(**conn, *declared, &missing); !s) return s;
  // Fields go in one statement at a time and the first failure ends the update. Those added before
  // it are found present by the next run, which carries on with the rest.
  for (const FieldDeclaration* f : missing) {
    Status s = conn.value()->exec("ALTER TABLE " + sqlName(declared->name) + " ADD COLUMN " + sqlName(f->name) + " " +
                                  table_internal::sqlColumnType(f->type));
    if (!s) return Status(StatusCode::Io, "table " + std::string(declared->name) + ", field " + std::string(f->name) + ": " + s.message());
  }
  return Status::ok();
}

std::string DBCOMPONENTDATAEXT(const Value&) { return std::string(kDataFileExtension); }

std::string defaultDatabaseEngine() { return "SQLITE"; }

namespace {

Status checkReadable(std::string_view directory, std::string_view name, bool again) {
  Tables& t = tables();
  WorkArea* selectedBefore = t.selectedArea();
  WorkArea& area = t.open(directory, name);
  // The mark is taken before the table is read. A change that lands during the reading is then
  // newer than the stored mark, so the next check reads the table again.
  const WorkArea::ContentMark mark = area.contentMark();
  auto found = t.foundReadable.find(area.file());
  Status s;
  // Reading is skipped only when the caller allows it, the table opened, and the file was found
  // readable under this same mark. A table that did not open goes to readAll, which answers its
  // open status.
  if (!again || !area.isOpen() || found == t.foundReadable.end() || !(found->second == mark)) {
    s = area.readAll();
    if (s && area.isOpen()) t.foundReadable[area.file()] = mark;
  }
  t.close(area);
  if (selectedBefore) t.select(*selectedBefore);
  return s;
}

}  // namespace

Status checkTableReadable(std::string_view directory, std::string_view name) {
  return checkReadable(directory, name, false);
}

Status checkTableReadableAgain(std::string_view directory, std::string_view name) {
  return checkReadable(directory, name, true);
}

WorkArea::ContentMark contentMarkOf(std::string_view directory, std::string_view name) {
  Tables& t = tables();
  WorkArea* selectedBefore = t.selectedArea();
  WorkArea& area = t.open(directory, name);
  // Copied out before close, which destroys the area.
  const WorkArea::ContentMark mark = area.contentMark();
  t.close(area);
  if (selectedBefore) t.select(*selectedBefore);
  return mark;
}

}  // namespace host
