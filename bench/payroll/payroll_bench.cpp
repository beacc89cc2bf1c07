// File: bench/payroll/payroll_bench.cpp
//
// The payroll of 1,000 employees x 12 months (12,000 pays in one year's
// payroll table) read through PLACA:dlaPracownika, one call per employee
// and month as the fills ask, against one plain SQLite query that reads the
// same rows and columns from the same file in the same run. Three ways:
//   BM_PlainQuery     one SELECT of every pay
//   BM_Cold           dlaPracownika x 12,000 on a fresh host (the table is
//                     read into the payroll index on the first call)
//   BM_Warm           the same calls again on a host that has read it
//   BM_CutOff         the fill's rule-1 loop: two months per month asked
//                     with a cut-off date (24,000 calls)
// Prints the ratios to the plain query at the end.
// TAXSLIP_BENCH_EMPLOYEES overrides the number of employees.
#include <benchmark/benchmark.h>

#include "bench/support/ratio_reporter.h"
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "host/payroll/placa.h"
#include "host/table/writer.h"
#include "host/util/dates.h"
#include "host/vars/host.h"

namespace {

namespace fs = std::filesystem;

long employees() {
  const char* n = std::getenv("TAXSLIP_BENCH_EMPLOYEES");
  return n ? std::atol(n) : 1000;
}

struct Office {
  fs::path dir;
  std::string dataDir, payFile;
  Office() {
    dir = fs::temp_directory_path() / ("taxslip-bench-payroll-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    dataDir = (dir / "B" / "2022").string();
    auto staff = host::TableWriter::create(dataDir, "PRACOW");
    auto pays = host::TableWriter::create(dataDir, "PLACE");
    for (long i = 1; i <= employees(); ++i) {
      (void)staff->append({{"ID", static_cast<double>(i)}, {"NAZWISKO", "Kowalski"}, {"TYP_UMOWY", i % 3 ? "P" : "Z"}});
      for (int m = 1; m <= 12; ++m) {
        const double gross = 4000 + static_cast<double>(i % 50) * 37.5;
        (void)pays->append({{"ID", static_cast<double>(i)}, {"ROK", 2022}, {"MIESIAC", m},
                            {"DATA_WYP", m == 12 ? host::Date::of(2023, 1, 10) : host::Date::of(2022, m + 1, 10)},
                            {"STAWKA", 12.0}, {"CRYCZALT", "N"}, {"PRZYCHOD", gross}, {"PLACA_POD", gross - 500},
                            {"PLACA_POZ", 500.0}, {"KOSZTY", 250.0}, {"ZALICZKA", 300.0}, {"UB_SPOL", gross * 0.1371},
                            {"UB_ZDR_OD", 0.0}, {"UB_ZDR_HIP", gross * 0.09}});
      }
    }
    (void)staff->finish();
    (void)pays->finish();
    payFile = dataDir + "/place.sqlite";
  }
  ~Office() { fs::remove_all(dir); }
};

Office& office() {
  static Office o;
  return o;
}

void enterOffice(host::HostScope& scope) {
  scope->KatalogBiura = office().dir.string();
  scope->KatalogKorzenia = (office().dir / "B").string() + "\\";
  scope->KatalogDanych = office().dataDir + "\\";
  scope->RokKsiegowy = 2022;
}

double askEveryMonth() {
  double sum = 0;
  for (long id = 1; id <= employees(); ++id)
    for (int m = 1; m <= 12; ++m)
      for (const auto& p : host::PLACA::dlaPracownika(static_cast<double>(id), m, 2022, "PIT11"))
        sum += p->przychodPIT11() + p->nZaliczkaNaPodatek + (p->pracownik->cTypUmowy == "P" ? 1 : 0);
  return sum;
}

void BM_PlainQuery(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(office().payFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT recno, ID, ROK, MIESIAC, DATA_WYP, STAWKA, RYCZALT, CRYCZALT, PRZYCHOD, PLACA_POD, "
                     "PLACA_POZ, KOSZTY, KOSZTY50, ZALICZKA, UB_SPOL, UB_ZDR_OD, UB_ZDR_HIP, ZWOLNIONY, PRZYSL_ZW, "
                     "ZWROT_ZUS, ZWROT_ZP, ZWROT_FGSP FROM PLACE",
                     -1, &s, nullptr);
  for (auto _ : state) {
    double sum = 0;
    long rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int c = 0; c < 22; ++c) sum += c == 4 || c == 7 ? sqlite3_column_bytes(s, c) : sqlite3_column_double(s, c);
      ++rows;
    }
    sqlite3_reset(s);
    if (rows != employees() * 12) state.SkipWithError("rows missing");
    benchmark::DoNotOptimize(sum);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  state.SetItemsProcessed(state.iterations() * employees() * 12);
}

void BM_Cold(benchmark::State& state) {
  for (auto _ : state) {
    host::HostScope scope;
    enterOffice(scope);
    benchmark::DoNotOptimize(askEveryMonth());
  }
  state.SetItemsProcessed(state.iterations() * employees() * 12);
}

void BM_Warm(benchmark::State& state) {
  host::HostScope scope;
  enterOffice(scope);
  askEveryMonth();
  for (auto _ : state) benchmark::DoNotOptimize(askEveryMonth());
  state.SetItemsProcessed(state.iterations() * employees() * 12);
}

void BM_CutOff(benchmark::State& state) {
  host::HostScope scope;
  enterOffice(scope);
  for (auto _ : state) {
    double sum = 0;
    for (long id = 1; id <= employees(); ++id)
      for (int m = 1; m <= 12; ++m) {
        const host::Date cutOff = host::OSTATNIDZIENMIESIACA(2022, m);
        for (int back = 1; back >= 0; --back) {
          double y = 2022, mm = m;
          host::PLACA::MiesiacWstecz(y, mm, back);
          for (const auto& p : host::PLACA::dlaPracownika(static_cast<double>(id), mm, y, "PIT11", cutOff))
            sum += p->przychodPIT11();
        }
      }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * employees() * 24);
}

BENCHMARK(BM_PlainQuery)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Cold)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_Warm)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(BM_CutOff)->Unit(benchmark::kMillisecond)->Repetitions(3);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  office();
  taxslip::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* name : {"BM_Cold", "BM_Warm", "BM_CutOff"})
    if (auto r = reporter.ratio(reporter.best(name), reporter.best("BM_PlainQuery")))
      std::printf("%ld employees x 12 months, %s / one plain query (best of runs): %.2f\n", employees(), name, *r);
  benchmark::Shutdown();
  return 0;
}
