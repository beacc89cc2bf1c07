// File: bench/support/payroll_office.cpp
//
// The fill benchmarks' office and their SQL floor (payroll_office.h).
#include "bench/support/payroll_office.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <unordered_map>

#include "host/runtime/date.h"
#include "host/table/writer.h"

namespace taxslip::bench {

namespace fs = std::filesystem;
using host::Date;

namespace {

// Builds a throwaway payroll office on disk and runs a hand-written SQL equivalent of a fill over
// it. The constructor writes the tables through TableWriter, and sqlFloor then opens the resulting
// SQLite files directly, so the two must agree on file, table and column names. The PESEL made
// here from an employee's number is the link between years: writeYear stores it, and sqlFloor
// computes it again to find last year's ID. The destructor deletes the directory, so no connection
// should outlive the office.
std::string pesel(long i) { return std::to_string(80000000000L + i); }

// FIRMA, PRACOW and PLACE of one year directory; in the year before each
// employee has another ID, as records of other years do.
void writeYear(const std::string& dir, long n, int y, double idBase, const std::string& nip) {
  auto firma = host::TableWriter::create(dir, "FIRMA");
  (void)firma->append({{"NAZWAPELNA", "Firma#Bench"}, {"NIP", nip}});
  (void)firma->finish();
  auto pracow = host::TableWriter::create(dir, "PRACOW");
  auto place = host::TableWriter::create(dir, "PLACE");
  for (long i = 1; i <= n; ++i) {
    // With idBase 0 employee 7 has ID 7, and with 100000 has ID 100007. NIP and PESEL come from i
    // alone, so they stay the same in both years.
    const double id = idBase + static_cast<double>(i);
    (void)pracow->append({{"ID", id}, {"NAZWISKO", "Kowalski" + std::to_string(i)}, {"IMIE_P", "Jan"},
                          {"NIP", std::to_string(5000000000L + i)}, {"PESEL", pesel(i)}, {"TYP_UMOWY", "P"},
                          {"RODZ_PRZ", " "}, {"KOSZT_UP", 1}, {"DATA_ZA", Date::of(2005, 1, 1)},
                          {"DATA_UR", Date::of(1980, 1, 1)}});
    // PRZYCHOD runs from 5001 to 5012, so a year's sum is 60078 for each employee.
    for (int m = 1; m <= 12; ++m)
      (void)place->append({{"ID", id}, {"ROK", y}, {"MIESIAC", m}, {"DATA_WYP", Date::of(y, m, host::daysInMonth(y, m))},
                           {"STAWKA", 17}, {"PRZYCHOD", 5000.0 + m}, {"PLACA_POD", 5000.0}, {"KOSZTY", 250.0},
                           {"ZALICZKA", 320.0}, {"UB_SPOL", 685.5}, {"UB_ZDR_OD", 335.3}, {"UB_ZDR_HIP", 388.3},
                           {"CRYCZALT", "N"}});
  }
  (void)pracow->finish();
  (void)place->finish();
}

}  // namespace

PayrollOffice::PayrollOffice(long n, int y, bool before, const std::string& run)
    : employees(n), year(y), yearBefore(before) {
  // Process ID, run name and size together keep offices that exist at the same time in separate
  // directories.
  dir = fs::temp_directory_path() /
        ("taxslip-bench-office-" + std::to_string(::getpid()) + "-" + run + "-" + std::to_string(n));
  // A directory left by an earlier process with the same ID would otherwise mix with the new
  // tables.
  fs::remove_all(dir);
  writeYear(dataDir(y), n, y, 0, "123-456-32-18");
  if (before) writeYear(dataDir(y - 1), n, y - 1, 100000, "123-456-32-18");
  auto other = host::TableWriter::create((dir / "C" / std::to_string(y)).string(), "FIRMA");
  (void)other->append({{"NAZWAPELNA", "Inna#Firma"}, {"NIP", "725-000-12-46"}});
  (void)other->finish();
}

PayrollOffice::~PayrollOffice() { fs::remove_all(dir); }

std::string PayrollOffice::dataDir(int y) const { return (dir / "B" / std::to_string(y)).string(); }

bool sqlFloor(const PayrollOffice& o) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open((o.dataDir(o.year) + "/place.sqlite").c_str(), &db) == SQLITE_OK;
  // The connection's main database is this year's PLACE. This year's PRACOW is `p`, and last
  // year's PRACOW and PLACE are `bp` and `bl`.
  const std::string attach = "ATTACH '" + o.dataDir(o.year) + "/pracow.sqlite' AS p;" +
                             (o.yearBefore ? "ATTACH '" + o.dataDir(o.year - 1) + "/pracow.sqlite' AS bp;" +
                                                 "ATTACH '" + o.dataDir(o.year - 1) + "/place.sqlite' AS bl;"
                                           : std::string());
  ok = ok && sqlite3_exec(db, ("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;" + attach +
                               "PRAGMA p.journal_mode=WAL; PRAGMA p.synchronous=FULL;")
                                  .c_str(),
                          nullptr, nullptr, nullptr) == SQLITE_OK;
  // These start as null because a failed step skips the later prepares through `ok &&`, and
  // finalizing a null statement does nothing.
  sqlite3_stmt *pays = nullptr, *before = nullptr, *update = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "SELECT PRZYCHOD, KOSZTY, ZALICZKA, UB_SPOL, UB_ZDR_OD FROM PLACE WHERE ID = ?1", -1,
                                &pays, nullptr) == SQLITE_OK;
  // The year before's employees by PESEL, read once.
  std::unordered_map<std::string, sqlite3_int64> idOfPesel;
  if (o.yearBefore) {
    sqlite3_stmt* people = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "SELECT PESEL, ID FROM bp.PRACOW", -1, &people, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(people) == SQLITE_ROW)
      idOfPesel[reinterpret_cast<const char*>(sqlite3_column_text(people, 0))] = sqlite3_column_int64(people, 1);
    sqlite3_finalize(people);
    ok = ok && sqlite3_prepare_v2(db, "SELECT PRZYCHOD, KOSZTY, ZALICZKA, UB_SPOL, UB_ZDR_OD FROM bl.PLACE WHERE ID = ?1",
                                  -1, &before, nullptr) == SQLITE_OK;
  }
  ok = ok && sqlite3_prepare_v2(db, "UPDATE p.PRACOW SET TAXSLIP = ?1 WHERE recno = ?2", -1, &update, nullptr) == SQLITE_OK;
  for (long i = 1; ok && i <= o.employees; ++i) {
    double sums[5] = {0, 0, 0, 0, 0};
    // Adds all rows of the bound employee into the five sums. The reset at the end is required
    // before the next employee's ID can be bound.
    auto sum = [&sums](sqlite3_stmt* s) {
      while (sqlite3_step(s) == SQLITE_ROW)
        for (int c = 0; c < 5; ++c) sums[c] += sqlite3_column_double(s, c);
      sqlite3_reset(s);
    };
    sqlite3_bind_int64(pays, 1, i);
    sum(pays);
    // `before` is prepared only when the office has the earlier year. An employee not found there
    // simply adds nothing.
    if (before) {
      auto found = idOfPesel.find(pesel(i));
      if (found != idOfPesel.end()) {
        sqlite3_bind_int64(before, 1, found->second);
        sum(before);
      }
    }
    // Without the earlier year the memo begins "60078.000000;3000.000000;3840.000000;", twelve
    // times each monthly amount.
    std::string memo;
    for (double s : sums) memo += std::to_string(s) + ";";
    sqlite3_bind_blob(update, 1, memo.data(), static_cast<int>(memo.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(update, 2, i);
    // No transaction is open, so each UPDATE commits by itself and the loop pays for one durable
    // write per employee.
    ok = sqlite3_step(update) == SQLITE_DONE;
    sqlite3_reset(update);
  }
  sqlite3_finalize(pays);
  sqlite3_finalize(before);
  sqlite3_finalize(update);
  // The statements are finalized first because sqlite3_close refuses a connection that still has
  // some.
  sqlite3_close(db);
  return ok;
}

void runSqlFloor(benchmark::State& state, const PayrollOffice& office) {
  for (auto _ : state)
    if (!sqlFloor(office)) state.SkipWithError("the floor failed");
  state.SetItemsProcessed(state.iterations() * office.employees);
}

long largeRun() {
  // atol turns text that does not start with a number into 0.
  const char* n = std::getenv("TAXSLIP_BENCH_EMPLOYEES");
  return n ? std::atol(n) : 10000;
}

}  // namespace taxslip::bench
