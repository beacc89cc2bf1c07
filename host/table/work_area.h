// File: host/table/work_area.h
//
// `WorkArea`, one open table as the host's table engine has it: a table of a
// data directory with a current record, an active index order and at most one
// record lock. Work areas are made and owned by `Tables` (tables.h); code
// reaches the selected one with `host::selected()`.
//
// Records are numbered 1..recCount() in the order they were appended: the
// rows that exist, in the order of their stored keys, whatever gaps those keys
// have; the record number never depends on the index order. An index order (declared
// with the table, structures.h) only changes the order in which goTop() and
// skip() walk the records; order 0 is record-number order.
//
// The end of the table (EOF): going to any number that names no record (0,
// a negative or fractional number, one past the count), skipping past the last
// record, or opening an empty table leaves the work area at its end, where
// recNo() is recCount() + 1, every field reads empty (blanks of the field's
// width, 0, the empty date, false, "" for a memo), and a lock or a write is
// refused. No record is ever made or changed by being there.
//
// Errors: a field name the table does not declare, a read of the wrong type,
// an order the table does not declare, and a read from a table that could not
// be opened raise `RuntimeError` (naming table and field), as the language's
// runtime does. Failures of the file (I/O, a lock held elsewhere) come back as
// `Status` from the writing calls.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/date.h"
#include "host/runtime/status.h"
#include "host/runtime/value.h"
#include "host/table/structures.h"

namespace host {

namespace table_internal {
class Connection;
struct RowLayout;
}

class Tables;

class WorkArea {
 public:
  ~WorkArea();
  WorkArea(const WorkArea&) = delete;
  WorkArea& operator=(const WorkArea&) = delete;

  // --- identity ---
  // The table's declared name ("PRACOW") or, when not declared, the name asked for.
  const std::string& name() const { return name_; }
  // The data directory it was opened in (resolved) and the table file.
  const std::string& directory() const { return directory_; }
  const std::string& file() const { return file_; }
  // Whether the table opened. A work area whose table could not be opened
  // stays in the stack until closed: it stands at its end with no records and
  // every field read raises RuntimeError with `openStatus()`'s message.
  bool isOpen() const { return conn_ != nullptr; }
  const Status& openStatus() const { return openStatus_; }
  // Whether the table opened read-only (this process may not write its
  // file): every write is refused, naming that cause.
  bool readOnly() const;
  const TableDeclaration* declaration() const { return declaration_; }

  // --- navigation ---
  // Goes to record n; any n that is not a whole number in 1..recCount() leaves
  // the table at its end.
  void goTo(double n);
  // The first record of the active order; the end when the table is empty.
  void goTop();
  // Moves n records along the active order (negative: back). Past the last
  // record: the end. Before the first: the first record, with bof() true.
  // From the end, skip(-1) goes to the last record.
  void skip(long n = 1);
  bool eof() const { return recno_ == 0; }
  bool bof() const { return bof_; }
  // The current record number; recCount() + 1 at the end.
  long recNo();
  long recCount();
  // Chooses index order n (0: record number). The current record stays.
  // Raises RuntimeError for an order the table does not declare.
  void setOrder(int n);
  int order() const { return order_; }

  // --- field reads (current record; empty values at the end) ---
  // The field as a Value: C text padded to width, N number, D date, L logical,
  // M memo bytes as text.
  Value field(std::string_view fieldName);
  // Typed reads; each raises RuntimeError when the field is of another type
  // (text() reads C and M fields).
  std::string text(std::string_view fieldName);
  double number(std::string_view fieldName);
  Date date(std::string_view fieldName);
  bool logical(std::string_view fieldName);
  // A memo field's bytes, exactly as written (code 0 and trailing blanks kept).
  std::string memo(std::string_view fieldName);
  // Whether the table declares the field (any case).
  bool hasField(std::string_view fieldName) const;

  // --- writes (current record) ---
  // Writes a memo field; durable in the file when it returns. Refused (Status
  // Refused) at the end and when another work area or process holds the
  // record's lock; openStatus() when the table did not open; RuntimeError for
  // an unknown or non-memo field.
  Status writeMemo(std::string_view fieldName, std::string_view bytes);
  // Writes any field: text (C cut to its width in characters, M as bytes),
  // number, date, logical; nothing writes the field's empty value. Same
  // refusals as writeMemo; RuntimeError for a value of the wrong kind.
  Status put(std::string_view fieldName, const Value& value);

  // --- record lock (never waits) ---
  // Locks the current record against every other work area and process; true
  // when this work area holds the lock. Releases this work area's lock on
  // another record first. False at the end, when the lock is held elsewhere,
  // and when the test switch `TableFaults::refuseLocks` is on. A lock is
  // released by unlock(), by closing the work area and by the end of the
  // process that held it.
  bool lock();
  void unlock();
  // The record this work area holds locked; 0 when none.
  long lockedRecord() const { return lockedRec_; }

  // --- lookups for the host's own libraries ---
  // The numbers of the records whose fields equal the given values (numbers,
  // dates, logicals, or texts compared without trailing blanks), in record
  // order. Field names are checked; values are bound. The position is kept.
  // A field with an SQL index (a declared lookup key, the first key of an
  // order without text keys) is looked up through it, in logarithmic time;
  // any other field is compared record by record.
  std::vector<long> recordsWhere(const std::vector<std::pair<std::string_view, Value>>& equal);

  // Reads every field of every record once, in one pass, and answers
  // whether the file gave them all: openStatus() for a table that did not
  // open, Damaged (naming the table and the file's complaint) for a file
  // that cannot be read to its end or whose pages do not check out (a file
  // cut short, whose lost pages read as zeroed rows). The position is kept.
  Status readAll();

  // A mark of what the table holds, to tell whether something read from it
  // still holds: two marks of one file compare equal when between them no
  // other connection or process changed the file, this process wrote none of
  // `fields` (upper-case names; none: writes of any field do not count) and
  // the file was not opened anew. A table that did not open marks nothing
  // (connection 0), equal to nothing read.
  struct ContentMark {
    uint64_t connection = 0, external = 0, writes = 0;
    bool operator==(const ContentMark&) const = default;
  };
  ContentMark contentMark(std::initializer_list<std::string_view> fields = {});

 private:
  friend class Tables;
  WorkArea(Tables& owner, std::string name, std::string directory);

  int fieldOrThrow(std::string_view fieldName) const;
  void refresh();
  // The engine's page check of the open file (readAll's last step).
  Status checkPages();
  // Damaged: "table NAME in DIRECTORY " and `why`.
  Status damagedStatus(const std::string& why) const;
  void loadRow();
  std::string readMemo(int index);
  const std::vector<long>& orderedRecords();
  void loadLayout();
  long rowKey(long record) const;
  long recordOfKey(long key) const;
  Value emptyValue(const FieldDeclaration& f) const;
  Value readValue(int index);
  Status checkWritable(bool* tookLock);
  Status writeColumn(int index, const Value& stored);

  Tables& owner_;
  std::string name_;
  std::string directory_;
  std::string file_;
  const TableDeclaration* declaration_ = nullptr;
  Status openStatus_;
  std::shared_ptr<table_internal::Connection> conn_;
  std::string selectRowSql_;

  long recno_ = 0;  // 0: at the end
  bool bof_ = false;
  int order_ = 0;
  std::vector<long> ordered_;  // records of the active order (empty: not built)
  bool orderedBuilt_ = false;
  long orderPos_ = -1;  // index of the current record in ordered_; -1 unknown
  long count_ = -1;
  // The row layout this area reads by (none before the first count).
  std::shared_ptr<const table_internal::RowLayout> layout_;
  uint64_t version_ = 0;
  bool rowLoaded_ = false;
  std::vector<Value> row_;

  int lockFd_ = -1;
  long lockedRec_ = 0;
  long lockedKey_ = 0;  // the lock's byte: the locked row's stored key
};

}  // namespace host
