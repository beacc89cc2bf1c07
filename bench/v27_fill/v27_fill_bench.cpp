// File: bench/v27_fill/v27_fill_bench.cpp
//
// The "<wielu>" fill of edition V27 over an office of N employees, each with
// a year of payroll (twelve pays), against the floor of the same work done
// straight in SQL in the same run: read each employee's payroll rows and
// write one memo each, with the table engine's durability (WAL, full sync).
// Runs N = 1,000 and 10,000 (TAXSLIP_BENCH_EMPLOYEES sets the larger N) and
// prints the fill's ratio to the floor, its time per employee, and how much
// the larger run costs against the smaller one.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/support/ratio_reporter.h"
#include "editions/V27/edition_v27.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace {

namespace fs = std::filesystem;
using host::Date;
using host::Value;

long largeRun() {
  const char* n = std::getenv("TAXSLIP_BENCH_EMPLOYEES");
  return n ? std::atol(n) : 10000;
}

// One office per size and run: B/2021 with N employees and 12 N pays. The
// floor and the fill have one each, alike: the memos the floor writes are no
// stored forms, and the fill would take each of them for a damaged one.
struct Office {
  fs::path dir;
  std::string dataDir;
  Office(long n, const std::string& run) {
    dir = fs::temp_directory_path() /
          ("taxslip-bench-v27fill-" + std::to_string(::getpid()) + "-" + run + "-" + std::to_string(n));
    fs::remove_all(dir);
    dataDir = (dir / "B" / "2021").string();
    auto firma = host::TableWriter::create(dataDir, "FIRMA");
    (void)firma->append({{"NAZWAPELNA", "Firma#Bench"}, {"NIP", "123-456-32-18"}});
    (void)firma->finish();
    auto pracow = host::TableWriter::create(dataDir, "PRACOW");
    auto place = host::TableWriter::create(dataDir, "PLACE");
    for (long i = 1; i <= n; ++i) {
      const std::string pesel = std::to_string(80000000000L + i);
      (void)pracow->append({{"ID", double(i)}, {"NAZWISKO", "Kowalski" + std::to_string(i)}, {"IMIE_P", "Jan"},
                            {"PESEL", pesel}, {"TYP_UMOWY", "P"}, {"RODZ_PRZ", " "}, {"KOSZT_UP", 1},
                            {"DATA_ZA", Date::of(2015, 1, 1)}, {"DATA_UR", Date::of(1980, 1, 1)}});
      for (int m = 1; m <= 12; ++m)
        (void)place->append({{"ID", double(i)}, {"ROK", 2021}, {"MIESIAC", m},
                             {"DATA_WYP", Date::of(2021, m, host::daysInMonth(2021, m))}, {"STAWKA", 17},
                             {"PRZYCHOD", 5000.0 + m}, {"PLACA_POD", 5000.0}, {"KOSZTY", 250.0}, {"ZALICZKA", 320.0},
                             {"UB_SPOL", 685.5}, {"UB_ZDR_OD", 335.3}, {"UB_ZDR_HIP", 388.3}, {"CRYCZALT", "N"}});
    }
    (void)pracow->finish();
    (void)place->finish();
  }
  ~Office() { fs::remove_all(dir); }
};

Office& office(long n, const std::string& run) {
  static std::map<std::pair<long, std::string>, std::unique_ptr<Office>> offices;
  auto& o = offices[{n, run}];
  if (!o) o = std::make_unique<Office>(n, run);
  return *o;
}

void BM_Fill(benchmark::State& state) {
  const long n = state.range(0);
  Office& o = office(n, "fill");
  host::HostScope scope;
  scope->KatalogBiura = o.dir.string();
  scope->KatalogKorzenia = (o.dir / "B").string() + "/";
  scope->KatalogDanych = o.dataDir + "/";
  scope->RokKsiegowy = 2021;
  scope->GOkno = Value(std::make_shared<host::MainWindow>());
  taxslip::editions::registerEdition(host::exports(), taxslip::v27::edition());
  if (!host::exports().call("URUCHOMPIT11V27", {Value(), Value(), 1}).isTrue()) state.SkipWithError("no form");
  Value all = Value::array();
  for (long i = 1; i <= n; ++i) all.items().push_back(double(i));
  for (auto _ : state) host::exports().call("PIT11V27AKTUALIZACJA", {all, 0, true, true, false, 1});
  state.SetItemsProcessed(state.iterations() * n);
  host::tables().closeAll();
}

// The floor: each employee's payroll rows read, one memo written, with the
// durability the table engine keeps.
void BM_SqlFloor(benchmark::State& state) {
  const long n = state.range(0);
  Office& o = office(n, "floor");
  sqlite3* db = nullptr;
  sqlite3_open((o.dataDir + "/place.sqlite").c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
  sqlite3_exec(db, ("ATTACH '" + o.dataDir + "/pracow.sqlite' AS p").c_str(), nullptr, nullptr, nullptr);
  sqlite3_exec(db, "PRAGMA p.journal_mode=WAL; PRAGMA p.synchronous=FULL;", nullptr, nullptr, nullptr);
  sqlite3_stmt *pays = nullptr, *update = nullptr;
  sqlite3_prepare_v2(db, "SELECT PRZYCHOD, KOSZTY, ZALICZKA, UB_SPOL, UB_ZDR_OD FROM PLACE WHERE ID = ?1 AND ROK = 2021",
                     -1, &pays, nullptr);
  sqlite3_prepare_v2(db, "UPDATE p.PRACOW SET TAXSLIP = ?1 WHERE recno = ?2", -1, &update, nullptr);
  for (auto _ : state) {
    for (long i = 1; i <= n; ++i) {
      double sums[5] = {0, 0, 0, 0, 0};
      sqlite3_bind_int64(pays, 1, i);
      while (sqlite3_step(pays) == SQLITE_ROW)
        for (int c = 0; c < 5; ++c) sums[c] += sqlite3_column_double(pays, c);
      sqlite3_reset(pays);
      std::string memo;
      for (double s : sums) memo += std::to_string(s) + ";";
      sqlite3_bind_blob(update, 1, memo.data(), static_cast<int>(memo.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(update, 2, i);
      if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError("update failed");
      sqlite3_reset(update);
    }
  }
  sqlite3_finalize(pays);
  sqlite3_finalize(update);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * n);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const long large = largeRun();
  for (long n : {1000L, large}) {
    benchmark::RegisterBenchmark("BM_SqlFloor", BM_SqlFloor)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_Fill", BM_Fill)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  taxslip::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto fill1k = reporter.time("BM_Fill/1000/iterations:1");
  const auto floor1k = reporter.time("BM_SqlFloor/1000/iterations:1");
  const std::string largeName = "/" + std::to_string(large) + "/iterations:1";
  const auto fillLarge = reporter.time("BM_Fill" + largeName);
  if (auto r = reporter.ratio(fill1k, floor1k)) std::printf("fill of 1000 employees / SQL floor: %.2f\n", *r);
  if (fill1k) std::printf("fill time per employee (1000): %.3f ms\n", *fill1k / 1000.0);
  if (auto r = reporter.ratio(reporter.time("BM_SqlFloor" + largeName), floor1k))
    std::printf("SQL floor %ld / 1000 employees: %.2f\n", large, *r);
  if (auto r = reporter.ratio(fillLarge, fill1k)) std::printf("fill %ld / 1000 employees: %.2f\n", large, *r);
  benchmark::Shutdown();
  return 0;
}
