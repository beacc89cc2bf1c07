// File: bench/table/stored_form_bench.cpp
//
// Saving and reading back the stored form (a memo of 151 text slots) of
// 10,000 employees: through the table engine (go to the record, lock it,
// write the memo, read it back, unlock) against plain SQLite UPDATE and
// SELECT of the same bytes on a file with the same durability (WAL, full
// sync: each write is on disk when it returns). Prints the ratio at the end.
// TAXSLIP_BENCH_EMPLOYEES overrides the number of employees.
#include <benchmark/benchmark.h>

#include "bench/support/ratio_reporter.h"
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "host/table/tables.h"
#include "host/table/writer.h"
#include "host/vars/host.h"

namespace {

namespace fs = std::filesystem;

// Times the same write-and-read-back of one memo per employee along two routes, the host table
// engine and bare SQLite. A single Office, built once in main, seeds a PRACOW table and a plain
// baseline file with identical round 0 memos. Each benchmark then rewrites its own store with a
// later round and compares what it reads back. Both loops build the memo text inside the timed
// part, so that cost weighs on both sides of the ratio. This count is read from the environment at
// every call and must stay constant during the run, since it sets both the seeding and the loops.
long employees() {
  const char* n = std::getenv("TAXSLIP_BENCH_EMPLOYEES");
  return n ? std::atol(n) : 10000;
}

// A stored form of realistic size: 151 slots of the texts a filled form holds.
std::string storedForm(long employee, int round) {
  std::string s = "{\"PIT11\":\"27\",\"d\":[";
  for (int slot = 1; slot <= 151; ++slot) {
    if (slot > 1) s += ',';
    // The order of the tests matters where divisors overlap: slot 35 gets an amount, not a date,
    // and slot 21 a date, not a name. For employee 3, round 2, slot 5 holds 3 * 37 + 5 = 116 and
    // the round, "116.2". Only these slots change with the round.
    if (slot % 5 == 0) s += "\"" + std::to_string(employee * 37 % 90000 + slot) + "." + std::to_string(round % 100) + "\"";
    else if (slot % 7 == 0) s += "\"15-01-2022\"";
    else if (slot % 3 == 0) s += "\"Kowalski Jan Ąężółć " + std::to_string(employee) + "\"";
    else s += "\"\"";
  }
  return s + "]}";
}

struct Office {
  fs::path dir;
  std::string baseline;
  Office() {
    dir = fs::temp_directory_path() / ("taxslip-bench-table-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same ID may have left, since the CREATE TABLE below
    // expects a new file.
    fs::remove_all(dir);
    auto w = host::TableWriter::create((dir / "B" / "2022").string(), "PRACOW");
    for (long i = 1; i <= employees(); ++i)
      (void)w->append({{"ID", static_cast<double>(i)}, {"NAZWISKO", "Kowalski"}, {"TAXSLIP", storedForm(i, 0)}});
    (void)w->finish();
    baseline = (dir / "baseline.sqlite").string();
    sqlite3* db = nullptr;
    sqlite3_open(baseline.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                     "CREATE TABLE t (recno INTEGER PRIMARY KEY, memo BLOB); BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?1, ?2)", -1, &s, nullptr);
    for (long i = 1; i <= employees(); ++i) {
      const std::string m = storedForm(i, 0);
      sqlite3_bind_int64(s, 1, i);
      sqlite3_bind_blob(s, 2, m.data(), static_cast<int>(m.size()), SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ~Office() { fs::remove_all(dir); }
};

Office& office() {
  // Built on the first call and destroyed at normal program exit, which removes the directory.
  static Office o;
  return o;
}

void BM_PlainSqlite(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open(office().baseline.c_str(), &db);
  // WAL mode is stored in the database file, but synchronous belongs to the connection and has to
  // be set again.
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt *update = nullptr, *select = nullptr;
  sqlite3_prepare_v2(db, "UPDATE t SET memo = ?1 WHERE recno = ?2", -1, &update, nullptr);
  sqlite3_prepare_v2(db, "SELECT memo FROM t WHERE recno = ?1", -1, &select, nullptr);
  // The seed is round 0, so starting at 1 makes the first pass write different bytes.
  int round = 1;
  for (auto _ : state) {
    for (long i = 1; i <= employees(); ++i) {
      const std::string m = storedForm(i, round);
      sqlite3_bind_blob(update, 1, m.data(), static_cast<int>(m.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(update, 2, i);
      // The statement runs outside any transaction, so the commit and its sync fall within this
      // step.
      if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError("update failed");
      sqlite3_reset(update);
      sqlite3_bind_int64(select, 1, i);
      sqlite3_step(select);
      // The blob pointer is valid only until the statement is stepped or reset, so the bytes are
      // copied out first.
      const std::string back(static_cast<const char*>(sqlite3_column_blob(select, 0)),
                             static_cast<size_t>(sqlite3_column_bytes(select, 0)));
      if (back != m) state.SkipWithError("read-back differs");
      sqlite3_reset(select);
    }
    ++round;
  }
  sqlite3_finalize(update);
  sqlite3_finalize(select);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * employees());
}

void BM_TableEngine(benchmark::State& state) {
  host::HostScope scope;
  scope->KatalogBiura = office().dir.string();
  scope->KatalogDanych = (office().dir / "B" / "2022").string() + "\\";
  host::OTWORZZBIOR("PRACOW");
  // Taken after PRACOW is opened, and used for every move and memo access below.
  host::WorkArea& pracow = host::selected();
  int round = 1;
  for (auto _ : state) {
    for (long i = 1; i <= employees(); ++i) {
      const std::string m = storedForm(i, round);
      pracow.goTo(static_cast<double>(i));
      // RECLOCK names no record, so goTo has to come before it. The lock is held over both the
      // write and the read-back.
      if (!host::RECLOCK()) state.SkipWithError("lock refused");
      if (!pracow.writeMemo("TAXSLIP", m).isOk()) state.SkipWithError("write failed");
      if (pracow.memo("TAXSLIP") != m) state.SkipWithError("read-back differs");
      host::RECUNLOCK();
    }
    ++round;
  }
  host::ZAMKNIJZBIOR();
  state.SetItemsProcessed(state.iterations() * employees());
}

// Each repetition is one full pass over the employees, and `best` later takes the fastest of the
// three.
BENCHMARK(BM_PlainSqlite)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_TableEngine)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Seeds both stores now, so that this work is over before any benchmark starts.
  office();
  taxslip::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // If a command-line filter left out either benchmark, its time is unknown and no ratio is
  // printed.
  if (auto r = reporter.ratio(reporter.best("BM_TableEngine"), reporter.best("BM_PlainSqlite")))
    std::printf("stored form of %ld employees, engine / plain SQLite (best of runs): %.2f\n", employees(), *r);
  benchmark::Shutdown();
  return 0;
}
