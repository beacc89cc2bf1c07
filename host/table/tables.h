// File: host/table/tables.h
//
// The table engine's per-host state (`Tables`, a host::Service) and the
// utility library's table operations as the library calls them.
//
// Work areas: several tables are open at once, each a `WorkArea` keyed by its
// data directory and table name; opening the same name in two directories
// makes two work areas, and opening the same table twice makes two
// independent work areas (own position, own lock). One work area is selected:
// field reads of the library go to it (`host::selected()`).
//
//   OTWORZZBIOR(name)   opens `name` in the data directory current at the call
//                       (host::current().KatalogDanych) and selects it; a name
//                       holding a separator is a table path (".../2016\Firma").
//   ZAMKNIJZBIOR()      closes the work area opened last and selects the one
//                       that was selected when it was opened.
//   RECLOCK()/RECUNLOCK()  lock/unlock the selected work area's current record.
//
// Usage:
//   host::OTWORZZBIOR("Pracow");
//   host::WorkArea& pracow = host::selected();
//   pracow.setOrder(3);
//   for (pracow.goTop(); !pracow.eof(); pracow.skip()) use(pracow.text("NAZWISKO"));
//   host::ZAMKNIJZBIOR();
//
// Opening never throws: a missing table, a damaged file or an undeclared
// name leaves a work area that did not open (WorkArea::isOpen() false) in the
// stack, selected, so that the caller's ZAMKNIJZBIOR still pairs with its
// OTWORZZBIOR; it stands at its end and its field reads raise RuntimeError
// naming the table and the reason. The Status is also answered by
// `Tables::open` and kept as WorkArea::openStatus().
#pragma once

#include <unicode/coll.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/runtime/status.h"
#include "host/table/work_area.h"
#include "host/vars/host.h"

namespace host {

namespace table_internal {
class Connection;
}

// Switches that let tests make the engine fail where the library must cope.
struct TableFaults {
  // Every lock attempt is refused.
  bool refuseLocks = false;
  // Every table file and folder opened from now on is taken for one this
  // process cannot write, as in a read-only office (permissions do not bind
  // a process that runs as root).
  bool unwritableOffice = false;
  // When set, every memo read passes through it: a test can make a read-back
  // differ from what was written (shorter, altered). Gets the field name.
  std::function<std::string(std::string_view field, std::string bytes)> alterMemoRead;
};

class Tables : public Service {
 public:
  explicit Tables(Host& host);
  ~Tables() override;

  // Opens `name` (a declared table, any case) in `directory` (a host-spelled
  // path) and selects it. Answers the new work area, which is also made when
  // the table could not be opened (see above); its openStatus() is the Status.
  WorkArea& open(std::string_view directory, std::string_view name);
  // Opens a table by its path: directory plus the file name with or without
  // the data-file extension ("...\2016\Firma", "...\2016\firma.sqlite").
  WorkArea& openPath(std::string_view tablePath);
  // Closes the work area opened last (nothing when none is open).
  void closeLast();
  // Closes this work area (any of the open ones).
  void close(WorkArea& area);
  // Closes every open work area.
  void closeAll();

  // The selected work area; nullptr when none is.
  WorkArea* selectedArea() { return selected_; }
  void select(WorkArea& area) { selected_ = &area; }
  // The open work areas, in opening order.
  std::vector<WorkArea*> openAreas() const;

  TableFaults faults;

  // The tables found readable whole (checkTableReadable), by file, with the
  // mark of what they held then.
  std::map<std::string, WorkArea::ContentMark> foundReadable;

  // The table file of `name` in `directory`, resolved; nothing when the
  // directory lies outside the host's directories.
  std::optional<std::string> tableFile(std::string_view directory, std::string_view name) const;

  // Whether a connection this engine keeps for `file` (open, or idle with
  // the file unchanged since) found it to hold every field `declared`
  // declares: a structure update of it has nothing to do.
  bool knowsComplete(const std::string& file, const TableDeclaration& declared);

  // Compares two texts in Polish collation (<0, 0, >0).
  int collate(std::string_view a, std::string_view b) const;
  // The Polish collation sort key of a text (bytes compare as the texts do).
  std::string sortKey(std::string_view text) const;

 private:
  friend class WorkArea;
  // The connection to a table file, of inode `inode` modified at `mtime`
  // (nanoseconds) as just seen: a live one, an idle one when the file is
  // still the same and unchanged, else a new one.
  Result<std::shared_ptr<table_internal::Connection>> connect(const std::string& file, uint64_t inode, int64_t mtime);
  void release(std::shared_ptr<table_internal::Connection>& conn);
  const std::string& rowSelectOf(const TableDeclaration& declared);

  struct Entry {
    std::unique_ptr<WorkArea> area;
    WorkArea* selectedBefore;
  };
  std::vector<Entry> areas_;
  WorkArea* selected_ = nullptr;
  // Connections shared by the work areas of one file, and kept for reuse.
  std::map<std::string, std::weak_ptr<table_internal::Connection>> live_;
  std::vector<std::shared_ptr<table_internal::Connection>> idle_;
  // The SELECT of one record of each declared table, made once: a table is
  // opened several times for every employee a fill goes through.
  std::map<const TableDeclaration*, std::string> rowSelects_;
  std::unique_ptr<icu::Collator> collator_;
};

// The engine of the current host.
Tables& tables();

// The selected work area. Raises RuntimeError when no table is selected.
WorkArea& selected();

// --- the utility library's table operations ---

// Opens a table of the data directory current at the call and selects it;
// true when it opened (see above for what happens otherwise).
bool OTWORZZBIOR(std::string_view name);
// Closes the table opened last and selects the one selected before it.
void ZAMKNIJZBIOR();
// Locks the selected table's current record; never waits. False when refused
// (held by another work area or process, at the end, no table, test switch).
bool RECLOCK();
// Releases the selected table's record lock (nothing when none is held).
void RECUNLOCK();
// Whether the record table is kept in the host's SQL store: the host setting
// `recordTablesAreSql` (false by default) for every name.
bool XDLISSQLTABLE(std::string_view name);
// Checks the structure of the table at `tablePath` (directory plus table name,
// no extension: "...\2016\PRACOW") against its declaration and brings every
// missing declared field in (empty values). It changes that one file only:
// no record, no other table, no other business or year; a missing table is
// not created. NotFound for a missing table or one outside the host's
// directories, Invalid for an undeclared name, Damaged for a file that is no
// table.
Status XDLSTRUCTUREUPDATE(std::string_view tablePath);
// Whether the table `name` of `directory` (a host-spelled data directory) can
// be read whole: it exists, is a table file with every declared field, and
// each of its records reads (WorkArea::readAll). Opens and closes it without
// changing the selection; the Status names the table and why not.
Status checkTableReadable(std::string_view directory, std::string_view name);
// checkTableReadable for a check that a run makes again and again (a fill of
// one employee at a time checks its tables for each employee): a table found
// readable before is read whole again only when another connection or
// process changed it, or its file was opened anew, since
// (WorkArea::contentMark; this process's own writes do not count). A table
// that goes bad otherwise is found where it is read.
Status checkTableReadableAgain(std::string_view directory, std::string_view name);
// The content mark (WorkArea::contentMark, no fields) of the table `name` of
// `directory` as it stands; nothing marked (connection 0) when it does not
// open. Opens and closes it without changing the selection.
WorkArea::ContentMark contentMarkOf(std::string_view directory, std::string_view name);
Status XDLSTRUCTUREUPDATE(std::string_view directory, std::string_view name);
// The data-file extension of a database engine, without its point: "sqlite"
// for every engine (this host keeps every table in SQLite files).
std::string DBCOMPONENTDATAEXT(const Value& engine = Value());
// The name of the default database engine, to pass to DBCOMPONENTDATAEXT.
std::string defaultDatabaseEngine();

}  // namespace host
