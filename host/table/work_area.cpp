// File: host/table/work_area.cpp
//
// Navigation, field reads and writes, orders and record locks of one work
// area. The current record's fields are read from the file once per move and
// kept until the next move or write; a change of the file by another
// connection or process is noticed at the next move.
#include "host/table/work_area.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/internal/sqlite.h"
#include "host/table/tables.h"

namespace host {

using table_internal::sqlName;
using table_internal::StatementReset;

namespace {

const char* typeName(FieldType t) {
  switch (t) {
    case FieldType::Character: return "C (text)";
    case FieldType::Numeric: return "N (number)";
    case FieldType::Date: return "D (date)";
    case FieldType::Logical: return "L (logical)";
    case FieldType::Memo: return "M (memo)";
  }
  return "?";
}

// Bytes that compare as the numbers do.
std::string numberKey(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  // A double's bits order like an unsigned number for positives but backwards for negatives, which
  // also have the top bit set. Positives get that bit set and negatives have every bit inverted:
  // -2 gives 3FFF..., -1 gives 400F... and 1 gives BFF0..., so they sort in that order.
  bits = (bits & (1ULL << 63)) ? ~bits : bits | (1ULL << 63);
  std::string key(8, '\0');
  // The highest byte goes first, because strings compare from the left and byte by byte as
  // unsigned values.
  for (int i = 7; i >= 0; --i, bits >>= 8) key[static_cast<size_t>(i)] = static_cast<char>(bits & 0xff);
  return key;
}

std::string columnText(sqlite3_stmt* s, int col) {
  // The pointer is asked for before the length, the order SQLite wants, since fetching may convert
  // the value. Using the length keeps zero bytes inside a memo; SQL NULL and an empty blob give no
  // pointer and become an empty string.
  const void* p = sqlite3_column_blob(s, col);
  const int n = sqlite3_column_bytes(s, col);
  return p ? std::string(static_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

}  // namespace

WorkArea::WorkArea(Tables& owner, std::string name, std::string directory)
    : owner_(owner), name_(std::move(name)), directory_(std::move(directory)) {}

WorkArea::~WorkArea() {
  // Closing the descriptor also drops a record lock still held through it.
  if (lockFd_ >= 0) ::close(lockFd_);
}

int WorkArea::fieldOrThrow(std::string_view fieldName) const {
  // The declaration is tested first because the field lookup needs it. The connection comes last,
  // so an undeclared field is reported as such even for a table that did not open; callers may use
  // declaration_ and conn_ freely once this returns.
  if (!declaration_) throw TableError("table " + name_ + " could not be opened: " + openStatus_.message());
  const int i = declaration_->fieldIndex(fieldName);
  if (i < 0) throw RuntimeError("table " + name_ + " has no field " + std::string(trim(fieldName)));
  if (!conn_) throw TableError("table " + name_ + " could not be opened: " + openStatus_.message());
  return i;
}

bool WorkArea::hasField(std::string_view fieldName) const { return declaration_ && declaration_->fieldIndex(fieldName) >= 0; }

void WorkArea::refresh() {
  if (!conn_) return;
  const uint64_t v = conn_->version();
  // A count of -1 means not counted since the last change, so an unchanged version alone is not
  // enough to keep the caches.
  if (v == version_ && count_ >= 0) return;
  version_ = v;
  // Everything read from the file is dropped together, since count, order and row must describe
  // the same state. recno_ stays, so the area keeps its place; layout_ is left for loadLayout,
  // which tests it against the external version.
  count_ = -1;
  orderedBuilt_ = false;
  orderPos_ = -1;
  rowLoaded_ = false;
}

// The rows that exist, in the order of their stored keys, are records
// 1..count: a table whose keys have gaps (a row deleted, a key far past the
// others) still has records 1..count, never a phantom record or an endless walk.
// Rows are added or removed only by other connections, so the key list is
// read again only when the file's data_version moves; it is kept with the
// connection, so that the next area opened on the file reads by it too.
void WorkArea::loadLayout() {
  // recCount calls refresh first, and that asks the connection for its version; the external
  // version compared here is therefore a current one.
  const uint64_t version = conn_->externalVersion();
  if (layout_ && layout_->version == version) return;
  if (conn_->rowLayout && conn_->rowLayout->version == version) {
    layout_ = conn_->rowLayout;
    return;
  }
  auto layout = std::make_shared<table_internal::RowLayout>();
  layout->version = version;
  sqlite3_stmt* s = conn_->statement("SELECT count(*), coalesce(max(recno), 0) FROM " + sqlName(declaration_->name));
  if (!s) throw TableError("table " + name_ + ": " + conn_->lastError());
  {
    StatementReset reset(s);
    if (sqlite3_step(s) != SQLITE_ROW) throw TableError("table " + name_ + ": " + conn_->lastError());
    layout->count = static_cast<long>(sqlite3_column_int64(s, 0));
    // With distinct keys from 1 up, the highest key equals the count exactly when there are no
    // gaps: keys 1, 2, 3 give 3 and 3, while 1, 2, 5 give 3 and 5. A dense table needs no key
    // list, as record and key are the same number.
    layout->dense = layout->count == static_cast<long>(sqlite3_column_int64(s, 1));
  }
  if (!layout->dense) {
    sqlite3_stmt* k = conn_->statement("SELECT recno FROM " + sqlName(declaration_->name) + " ORDER BY recno");
    if (!k) throw TableError("table " + name_ + ": " + conn_->lastError());
    StatementReset reset(k);
    while (sqlite3_step(k) == SQLITE_ROW) layout->keys.push_back(static_cast<long>(sqlite3_column_int64(k, 0)));
    // The count is taken again from the list, because another connection may add or remove rows
    // between the two statements and rowKey must not index past the keys.
    layout->count = static_cast<long>(layout->keys.size());
  }
  conn_->rowLayout = layout;
  layout_ = std::move(layout);
}

long WorkArea::rowKey(long record) const {
  // For keys 1, 2, 5 record 3 has key 5. With gaps the record must lie in 1..count, as nothing is
  // checked here; standing at the end (recno_ 0) does not qualify.
  return !layout_ || layout_->dense ? record : layout_->keys[static_cast<size_t>(record - 1)];
}

// The inverse of rowKey by binary search: in keys 1, 2, 5 key 5 is at index 2 and so is record 3.
// A key that is not listed answers the record number at which it would stand.
long WorkArea::recordOfKey(long key) const {
  if (!layout_ || layout_->dense) return key;
  const std::vector<long>& keys = layout_->keys;
  return static_cast<long>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin()) + 1;
}

long WorkArea::recCount() {
  if (!conn_) return 0;
  // Every navigation comes through here, directly or by way of orderedRecords, and this is where
  // changes made by others are noticed.
  refresh();
  if (count_ >= 0) return count_;
  loadLayout();
  count_ = layout_->count;
  return count_;
}

// At the end the record number is one past the last: 6 in a table of five, 1 in an empty one.
long WorkArea::recNo() { return eof() ? recCount() + 1 : recno_; }

void WorkArea::goTo(double n) {
  bof_ = false;
  rowLoaded_ = false;
  // The place in the active order is not looked up here; -1 makes the next skip search for it, so
  // a mere jump costs no sort.
  orderPos_ = -1;
  // The end is the starting assumption and recno_ 0 stands for it. Not a number, 2.5, 0 and a
  // number above the count all leave the area there without an error.
  recno_ = 0;
  if (!conn_ || !std::isfinite(n) || n != std::floor(n) || n < 1 || n > static_cast<double>(LONG_MAX)) return;
  if (static_cast<long>(n) <= recCount()) recno_ = static_cast<long>(n);
}

const std::vector<long>& WorkArea::orderedRecords() {
  // Must come before the orderedBuilt_ test: its refresh clears that flag when the file has
  // changed.
  recCount();  // the current row layout
  if (orderedBuilt_) return ordered_;
  ordered_.clear();
  // Needs an order other than 0 that the declaration has, which setOrder has checked.
  const OrderDeclaration* o = declaration_->order(order_);
  std::vector<int> keys;
  std::string sql = "SELECT recno";
  for (std::string_view k : o->keys) {
    keys.push_back(declaration_->fieldIndex(k));
    sql += ", " + sqlName(k);
  }
  sql += " FROM " + sqlName(declaration_->name) + " ORDER BY recno";
  sqlite3_stmt* s = conn_->statement(sql);
  if (!s) throw TableError("table " + name_ + ": " + conn_->lastError());
  StatementReset reset(s);
  // Each row carries one byte string per key field. Comparing the vectors compares the first key,
  // then the second on a tie, without knowing the field types.
  struct Keyed {
    long rec;
    std::vector<std::string> key;
  };
  std::vector<Keyed> rows;
  while (sqlite3_step(s) == SQLITE_ROW) {
    Keyed r{static_cast<long>(sqlite3_column_int64(s, 0)), {}};
    for (size_t k = 0; k < keys.size(); ++k) {
      const int col = static_cast<int>(k) + 1;
      switch (declaration_->fields[static_cast<size_t>(keys[k])].type) {
        case FieldType::Character:
        // Trailing blanks are cut so that padded and unpadded forms of one text get equal keys.
        case FieldType::Memo: r.key.push_back(owner_.sortKey(trimRight(columnText(s, col)))); break;
        case FieldType::Date: {
          const auto d = Date::parse(columnText(s, col));
          // A date that is empty or cannot be parsed counts as day 0.
          r.key.push_back(numberKey(static_cast<double>(d ? d->dayNumber() : 0)));
          break;
        }
        default: r.key.push_back(numberKey(sqlite3_column_double(s, col))); break;
      }
    }
    rows.push_back(std::move(r));
  }
  // Rows arrive by ascending key and the sort is stable, so records with equal sort keys keep
  // their record order.
  std::stable_sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
  // Stored keys are turned into record numbers here, so the navigation methods deal in record
  // numbers alone.
  for (const Keyed& r : rows) ordered_.push_back(recordOfKey(r.rec));
  orderedBuilt_ = true;
  orderPos_ = -1;
  return ordered_;
}

void WorkArea::goTop() {
  bof_ = false;
  rowLoaded_ = false;
  recno_ = 0;
  orderPos_ = -1;
  if (!conn_) return;
  if (order_ == 0) {
    recno_ = recCount() > 0 ? 1 : 0;
    return;
  }
  const auto& recs = orderedRecords();
  if (!recs.empty()) {
    // Position and record are set as a pair, which lets the next skip go on from position 0
    // without a search.
    recno_ = recs.front();
    orderPos_ = 0;
  }
}

void WorkArea::skip(long n) {
  rowLoaded_ = false;
  bof_ = false;
  if (!conn_) return;
  const long count = recCount();
  long pos;  // 0-based position in the active order; count at the end
  // Fetched before the position is worked out, since building the order resets orderPos_. The
  // pointer is good for this call only; the vector is filled anew when the file or the order
  // changes.
  const std::vector<long>* recs = order_ == 0 ? nullptr : &orderedRecords();
  const long size = recs ? static_cast<long>(recs->size()) : count;
  if (order_ == 0) {
    // The end counts as the position after the last record, so skip(-1) from the end of five
    // records goes from 5 to 4, which is record 5.
    pos = eof() ? count : recno_ - 1;
  } else if (eof()) {
    pos = size;
  } else if (orderPos_ >= 0 && orderPos_ < size && (*recs)[static_cast<size_t>(orderPos_)] == recno_) {
    // The remembered position is used only if the order still has this record there. Otherwise the
    // order is searched; a record that is not in it gives the position at the end.
    pos = orderPos_;
  } else {
    pos = static_cast<long>(std::find(recs->begin(), recs->end(), recno_) - recs->begin());
  }
  // With five records, skip(-3) from record 2 goes from position 1 to -2, so it stops at record 1
  // with bof_ set. skip(1) from record 5 reaches 5 and stands at the end.
  long target = pos + n;
  if (target < 0) {
    target = 0;
    bof_ = true;
  }
  // Tested after the lower bound on purpose: in an empty table a target pulled up to 0 still lands
  // here, at the end.
  if (target >= size) {
    recno_ = 0;
    orderPos_ = -1;
    return;
  }
  if (order_ == 0) {
    recno_ = target + 1;
  } else {
    recno_ = (*recs)[static_cast<size_t>(target)];
    orderPos_ = target;
  }
}

void WorkArea::setOrder(int n) {
  // Order 0 is record order and needs no declaration. The check comes before any change, so a
  // refused number leaves the old order in force.
  if (n != 0 && (!declaration_ || !declaration_->order(n)))
    throw RuntimeError("table " + name_ + " has no index order " + std::to_string(n));
  if (n == order_) return;
  // The current record stays current; only its place in the order is forgotten, and the new order
  // is built when navigation first needs it.
  order_ = n;
  orderedBuilt_ = false;
  orderPos_ = -1;
}

void WorkArea::loadRow() {
  // Does nothing for a row already held or at the end, so reading many fields of one record costs
  // a single query.
  if (rowLoaded_ || eof()) return;
  sqlite3_stmt* s = conn_->statement(selectRowSql_);
  if (!s) throw TableError("table " + name_ + ": " + conn_->lastError());
  StatementReset reset(s);
  sqlite3_bind_int64(s, 1, rowKey(recno_));
  const int rc = sqlite3_step(s);
  if (rc != SQLITE_ROW) {
    if (rc == SQLITE_DONE) {
      // The row was deleted since the move. The area then stands at its end, which is why
      // readValue asks eof() again after calling this.
      recno_ = 0;
      return;
    }
    throw TableError("table " + name_ + ": record " + std::to_string(recno_) + " cannot be read: " + conn_->lastError());
  }
  // row_ is filled in declaration order, one value per field, so a field's index finds its value.
  // The flag is raised only after the last one, so an exception on the way leaves the row marked
  // as not loaded.
  row_.clear();
  for (size_t i = 0; i < declaration_->fields.size(); ++i) {
    const int col = static_cast<int>(i);
    switch (declaration_->fields[i].type) {
      case FieldType::Numeric: row_.emplace_back(sqlite3_column_double(s, col)); break;
      case FieldType::Logical: row_.emplace_back(sqlite3_column_int64(s, col) != 0); break;
      case FieldType::Date: {
        const auto d = Date::parse(columnText(s, col));
        row_.emplace_back(d ? *d : Date());
        break;
      }
      case FieldType::Memo: row_.emplace_back(); break;  // read when asked for (readMemo)
      default: row_.emplace_back(columnText(s, col)); break;
    }
  }
  rowLoaded_ = true;
}

// A memo is read on its own, whenever it is asked for: a record's other
// fields are read without copying its memos (a stored form is many times the
// rest of its record), and a memo read after a write reads only the memo.
// A record that went away since the move has an empty memo.
std::string WorkArea::readMemo(int index) {
  const FieldDeclaration& f = declaration_->fields[static_cast<size_t>(index)];
  sqlite3_stmt* s = conn_->statement("SELECT " + sqlName(f.name) + " FROM " + sqlName(declaration_->name) + " WHERE recno = ?1");
  if (!s) throw RuntimeError("table " + name_ + ": " + conn_->lastError());
  StatementReset reset(s);
  // Needs a current record, which readValue makes sure of; unlike loadRow, this leaves recno_
  // alone when the row is gone.
  sqlite3_bind_int64(s, 1, rowKey(recno_));
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_DONE) return std::string();
  if (rc != SQLITE_ROW)
    throw RuntimeError("table " + name_ + ": record " + std::to_string(recno_) + " cannot be read: " + conn_->lastError());
  return columnText(s, 0);
}

// What a read answers at the end of the table: the same kind and, for text, the same width as a
// read of a real record.
Value WorkArea::emptyValue(const FieldDeclaration& f) const {
  switch (f.type) {
    case FieldType::Character: return std::string(static_cast<size_t>(f.width), ' ');
    case FieldType::Numeric: return 0.0;
    case FieldType::Date: return Date();
    case FieldType::Logical: return false;
    case FieldType::Memo: return std::string();
  }
  return Value();
}

Value WorkArea::readValue(int index) {
  const FieldDeclaration& f = declaration_->fields[static_cast<size_t>(index)];
  if (f.type == FieldType::Memo) {
    if (eof()) return emptyValue(f);
    std::string bytes = readMemo(index);
    // The test switch alters only what the reader sees; the file keeps its bytes.
    if (owner_.faults.alterMemoRead) return owner_.faults.alterMemoRead(f.name, bytes);
    return bytes;
  }
  loadRow();
  if (eof()) return emptyValue(f);
  const Value& v = row_[static_cast<size_t>(index)];
  // Text is stored without trailing blanks and gets them back here: "Anna" in a field of width 10
  // reads as "Anna" and six blanks.
  if (f.type == FieldType::Character) return padRight(v.text(), static_cast<size_t>(f.width));
  return v;
}

Value WorkArea::field(std::string_view fieldName) { return readValue(fieldOrThrow(fieldName)); }

std::string WorkArea::text(std::string_view fieldName) {
  const int i = fieldOrThrow(fieldName);
  const FieldType t = declaration_->fields[static_cast<size_t>(i)].type;
  // The type is judged before anything is read, so a wrong call fails in the same way at the end
  // of the table as on a record.
  if (t != FieldType::Character && t != FieldType::Memo)
    throw RuntimeError("field " + std::string(declaration_->fields[static_cast<size_t>(i)].name) + " of table " + name_ +
                       " is of type " + typeName(t) + ", not text");
  return readValue(i).text();
}

namespace {
void expectType(const TableDeclaration& declared, const std::string& table, int i, FieldType wanted) {
  const FieldDeclaration& f = declared.fields[static_cast<size_t>(i)];
  if (f.type != wanted)
    throw RuntimeError("field " + std::string(f.name) + " of table " + table + " is of type " + typeName(f.type) +
                       ", not " + typeName(wanted));
}
}  // namespace

double WorkArea::number(std::string_view fieldName) {
  const int i = fieldOrThrow(fieldName);
  expectType(*declaration_, name_, i, FieldType::Numeric);
  return readValue(i).number();
}

Date WorkArea::date(std::string_view fieldName) {
  const int i = fieldOrThrow(fieldName);
  expectType(*declaration_, name_, i, FieldType::Date);
  return readValue(i).date();
}

bool WorkArea::logical(std::string_view fieldName) {
  const int i = fieldOrThrow(fieldName);
  expectType(*declaration_, name_, i, FieldType::Logical);
  return readValue(i).logical();
}

std::string WorkArea::memo(std::string_view fieldName) {
  const int i = fieldOrThrow(fieldName);
  expectType(*declaration_, name_, i, FieldType::Memo);
  return readValue(i).text();
}

// --- writes ---

bool WorkArea::readOnly() const { return conn_ && conn_->readOnly(); }

Status WorkArea::checkWritable(bool* tookLock) {
  *tookLock = false;
  // Checked in this order so that the message gives the real reason: lock() also refuses at the
  // end and on a read-only file, and its plain false would then be reported as another user's
  // lock.
  if (eof())
    return Status(StatusCode::Refused, "table " + name_ + " stands at its end: no record to write");
  if (conn_->readOnly())
    return Status(StatusCode::Refused, "table " + name_ + " can only be read: this process may not write " + file_);
  if (lockedRec_ == recno_) return Status::ok();
  // Noted before lock(), which lets go of any earlier record and overwrites lockedRec_. tookLock
  // becomes true only if nothing was locked before; put then unlocks after writing, while a
  // caller's own lock is left alone.
  const long held = lockedRec_;
  const bool refuse = owner_.faults.refuseLocks;
  owner_.faults.refuseLocks = false;  // the write's own short lock is no test refusal
  const bool got = lock();
  // Put back before the result is looked at, so a refused lock cannot leave the test switch off.
  owner_.faults.refuseLocks = refuse;
  if (!got)
    return Status(StatusCode::Refused,
                  "record " + std::to_string(recno_) + " of table " + name_ + " is locked by another user");
  *tookLock = held == 0;
  return Status::ok();
}

Status WorkArea::writeColumn(int index, const Value& stored) {
  const FieldDeclaration& f = declaration_->fields[static_cast<size_t>(index)];
  // Names cannot be bound as parameters and go into the text quoted by sqlName; the value and the
  // key are bound.
  sqlite3_stmt* s = conn_->statement("UPDATE " + sqlName(declaration_->name) + " SET " + sqlName(f.name) + " = ?1 WHERE recno = ?2");
  if (!s) return Status(StatusCode::Io, "table " + name_ + ", field " + std::string(f.name) + ": " + conn_->lastError());
  StatementReset reset(s);
  switch (f.type) {
    case FieldType::Numeric: sqlite3_bind_double(s, 1, stored.number()); break;
    case FieldType::Logical: sqlite3_bind_int(s, 1, stored.logical() ? 1 : 0); break;
    case FieldType::Memo:
      // Memos are bound as blobs and other text as text, each with its length, so zero bytes in a
      // memo are kept. SQLITE_TRANSIENT has SQLite copy the bytes, so they need not outlive this
      // call.
      sqlite3_bind_blob(s, 1, stored.text().data(), static_cast<int>(stored.text().size()), SQLITE_TRANSIENT);
      break;
    default: sqlite3_bind_text(s, 1, stored.text().data(), static_cast<int>(stored.text().size()), SQLITE_TRANSIENT); break;
  }
  sqlite3_bind_int64(s, 2, rowKey(recno_));
  // The held row is given up and the write is noted before the statement runs, so a write that
  // fails is also followed by a fresh read.
  rowLoaded_ = false;
  conn_->noteWrite();
  // Counted per field for contentMark, which lets a caller watch chosen fields for this process's
  // writes.
  conn_->noteFieldWrite(std::string(f.name));
  if (sqlite3_step(s) != SQLITE_DONE)
    return Status(StatusCode::Io, "table " + name_ + ", field " + std::string(f.name) + ": " + conn_->lastError());
  return Status::ok();
}

namespace {
// The stored form of a value for a field; RuntimeError for a value of the wrong kind.
Value storedForm(const FieldDeclaration& f, const std::string& table, const Value& v) {
  // Built only when thrown; the message names the field, its type and the kind of value that was
  // offered.
  auto wrong = [&]() {
    return RuntimeError("field " + std::string(f.name) + " of table " + table + " (type " + typeName(f.type) +
                        ") cannot take a value of kind " + kindLetter(v.kind()));
  };
  switch (f.type) {
    case FieldType::Character:
      // A value of nothing is stored as the type's empty value and not as SQL NULL: empty text, 0,
      // false, or empty text for a date.
      if (v.isNothing()) return std::string();
      if (!v.isText()) throw wrong();
      // Cut to the width first and trimmed after, so blanks laid bare by the cut go too: in width
      // 5 "Kowalski" becomes "Kowal" and "Jan  x" becomes "Jan".
      return trimRight(substring(v.text(), 1, static_cast<size_t>(f.width)));
    case FieldType::Memo:
      if (v.isNothing()) return std::string();
      if (!v.isText()) throw wrong();
      return v;
    case FieldType::Numeric:
      if (v.isNothing()) return 0.0;
      if (!v.isNumber()) throw wrong();
      return v;
    case FieldType::Date:
      if (v.isNothing()) return std::string();
      if (!v.isDate()) throw wrong();
      return v.date().textIso();
    case FieldType::Logical:
      if (v.isNothing()) return false;
      if (!v.isLogical()) throw wrong();
      return v;
  }
  throw wrong();
}
}  // namespace

Status WorkArea::put(std::string_view fieldName, const Value& value) {
  // A table that did not open answers its status, while an unknown field or a value of the wrong
  // kind throws.
  if (!conn_) return openStatus_;
  const int i = fieldOrThrow(fieldName);
  // Converted before any lock is taken, so a value of the wrong kind throws without leaving a
  // record locked.
  const Value stored = storedForm(declaration_->fields[static_cast<size_t>(i)], name_, value);
  bool took = false;
  if (Status s = checkWritable(&took); !s) return s;
  Status s = writeColumn(i, stored);
  // Reached after a failed write as well, so the short lock does not outlast the call.
  if (took) unlock();
  return s;
}

Status WorkArea::writeMemo(std::string_view fieldName, std::string_view bytes) {
  if (!conn_) return openStatus_;
  const int i = fieldOrThrow(fieldName);
  // put would also take text for a character field and cut it to the width; this check keeps the
  // bytes to memo fields.
  expectType(*declaration_, name_, i, FieldType::Memo);
  return put(fieldName, Value(std::string(bytes)));
}

// --- record locks: open-file-description locks on a companion file, one
// byte per record, so that they hold between processes and between two work
// areas of one process, and vanish with the process that held them.

bool WorkArea::lock() {
  if (!conn_ || eof() || owner_.faults.refuseLocks || conn_->readOnly()) return false;
  if (lockedRec_ == recno_) return true;
  // An area holds one record lock at a time. The old one goes before the new one is tried, so a
  // refusal leaves no record locked.
  unlock();
  if (lockFd_ < 0) {
    // Each area opens the lock file for itself: such locks belong to the open file, so a shared
    // descriptor would let two areas of one process lock the same record. It stays open for later
    // locks until the area is destroyed.
    lockFd_ = ::open(conn_->lockFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lockFd_ < 0) return false;
  }
  // Zeroed because the system requires l_pid to be 0 for this kind of lock. The byte need not
  // exist in the file, so nothing is ever written there.
  struct flock fl{};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = rowKey(recno_);  // by stored key: the same row for every process
  fl.l_len = 1;
  // F_OFD_SETLK does not wait; a byte held elsewhere fails at once.
  if (::fcntl(lockFd_, F_OFD_SETLK, &fl) != 0) return false;
  lockedRec_ = recno_;
  // The byte is remembered by key, since a new row layout may give the record number another key
  // before unlock() runs.
  lockedKey_ = fl.l_start;
  return true;
}

void WorkArea::unlock() {
  if (lockedRec_ == 0 || lockFd_ < 0) return;
  struct flock fl{};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = lockedKey_;
  fl.l_len = 1;
  ::fcntl(lockFd_, F_OFD_SETLK, &fl);
  // lockedRec_ 0 means no lock. The descriptor is kept, so the next lock need not open the file
  // again.
  lockedRec_ = 0;
}

// --- lookups ---

std::vector<long> WorkArea::recordsWhere(const std::vector<std::pair<std::string_view, Value>>& equal) {
  std::vector<long> out;
  if (!conn_) return out;
  recCount();  // the current row layout
  std::string sql = "SELECT recno FROM " + sqlName(declaration_->name);
  for (size_t k = 0; k < equal.size(); ++k) {
    const FieldDeclaration& f = declaration_->fields[static_cast<size_t>(fieldOrThrow(equal[k].first))];
    // Stored text may carry trailing blanks while storedForm has cut them from the value sought,
    // so the column is trimmed as well.
    const std::string column = f.type == FieldType::Character ? "rtrim(" + sqlName(f.name) + ")" : sqlName(f.name);
    // The values are numbered from 1 in the order given: a text field A and a number B make WHERE
    // rtrim(A) = ?1 AND B = ?2. An empty list adds no condition and finds every record.
    sql += (k ? " AND " : " WHERE ") + column + " = ?" + std::to_string(k + 1);
  }
  // Results come in record order, whatever order the area has active.
  sql += " ORDER BY recno";
  sqlite3_stmt* s = conn_->statement(sql);
  if (!s) throw TableError("table " + name_ + ": " + conn_->lastError());
  StatementReset reset(s);
  for (size_t k = 0; k < equal.size(); ++k) {
    // The first loop has passed each name through fieldOrThrow, so the index cannot be negative
    // here.
    const FieldDeclaration& f = declaration_->fields[static_cast<size_t>(declaration_->fieldIndex(equal[k].first))];
    // The value sought takes the form a write would give it. A text longer than the field is
    // therefore cut and matches on the part that fits, and a value of the wrong kind throws.
    const Value stored = storedForm(f, name_, equal[k].second);
    const int at = static_cast<int>(k) + 1;
    if (f.type == FieldType::Numeric) sqlite3_bind_double(s, at, stored.number());
    else if (f.type == FieldType::Logical) sqlite3_bind_int(s, at, stored.logical() ? 1 : 0);
    else if (f.type == FieldType::Memo) sqlite3_bind_blob(s, at, stored.text().data(), static_cast<int>(stored.text().size()), SQLITE_TRANSIENT);
    else sqlite3_bind_text(s, at, stored.text().data(), static_cast<int>(stored.text().size()), SQLITE_TRANSIENT);
  }
  while (sqlite3_step(s) == SQLITE_ROW) out.push_back(recordOfKey(static_cast<long>(sqlite3_column_int64(s, 0))));
  return out;
}

WorkArea::ContentMark WorkArea::contentMark(std::initializer_list<std::string_view> fields) {
  if (!conn_) return {};
  ContentMark mark;
  mark.connection = conn_->serial();
  // Has to come before externalVersion(), or the mark would carry the version of an earlier look
  // and miss a change made since.
  conn_->version();  // reads the file's data_version as it stands now
  mark.external = conn_->externalVersion();
  // With no fields named the sum stays 0, so this process's own writes do not alter the mark; with
  // fields named, a write to one of them does.
  for (std::string_view f : fields) mark.writes += conn_->fieldWrites(std::string(f));
  return mark;
}

Status WorkArea::readAll() {
  if (!conn_) return openStatus_;
  // Evaluated when called, so it picks up the error of the step that has just failed.
  const auto damaged = [&] { return damagedStatus("cannot be read: " + conn_->lastError()); };
  // Without its condition the statement for one record reads all of them, in the same column
  // order.
  sqlite3_stmt* s = conn_->statement(selectRowSql_.substr(0, selectRowSql_.rfind(" WHERE ")));
  if (!s) return damaged();
  StatementReset reset(s);
  const int columns = static_cast<int>(declaration_->fields.size());
  int rc;
  // Every value is fetched; numbers are taken as they are stored, not
  // turned into text.
  while ((rc = sqlite3_step(s)) == SQLITE_ROW)
    for (int c = 0; c < columns; ++c)
      if (const int type = sqlite3_column_type(s, c); type == SQLITE_TEXT || type == SQLITE_BLOB)
        (void)sqlite3_column_bytes(s, c);
  // The loop also ends on an error; only SQLITE_DONE shows that the last row was reached.
  if (rc != SQLITE_DONE) return damaged();
  return checkPages();
}

Status WorkArea::checkPages() {
  // A file cut short past its first pages can still answer every query,
  // its lost pages reading as zeroed rows; the page check finds them.
  sqlite3_stmt* s = conn_->statement("PRAGMA quick_check(1)");
  // The argument 1 stops the check at the first problem, so a badly damaged file does not yield a
  // long report.
  if (!s) return damagedStatus("cannot be read: " + conn_->lastError());
  StatementReset reset(s);
  if (sqlite3_step(s) != SQLITE_ROW) return damagedStatus("cannot be read: " + conn_->lastError());
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  // A missing text becomes an empty verdict, which is not "ok" and so counts as damage.
  const std::string verdict = text ? text : "";
  if (verdict == "ok") return Status::ok();
  // The engine's report on one line, without the line naming the database.
  std::string said;
  for (size_t at = 0; at < verdict.size();) {
    size_t end = verdict.find('\n', at);
    if (end == std::string::npos) end = verdict.size();
    const std::string line = verdict.substr(at, end - at);
    // Lines that begin with "***" name the database and are dropped, as are empty ones; the rest
    // are joined with "; ".
    if (!line.empty() && line.rfind("***", 0) != 0) said += (said.empty() ? "" : "; ") + line;
    // Steps over the line break. After the last line this is past the end of the text, which ends
    // the loop.
    at = end + 1;
  }
  return damagedStatus("is damaged: " + said);
}

Status WorkArea::damagedStatus(const std::string& why) const {
  return Status(StatusCode::Damaged, "table " + name_ + " in " + directory_ + " " + why);
}

}  // namespace host
