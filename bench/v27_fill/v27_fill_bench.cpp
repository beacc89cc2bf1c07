// File: bench/v27_fill/v27_fill_bench.cpp
//
// The "<wielu>" fill of edition V27 over an office of N employees, each with
// a year of payroll (twelve pays), against the floor of the same work done
// straight in SQL in the same run (bench/support/payroll_office.h). Four
// fills: an office without the year before; and one with it under the
// default pay rule (the payroll rules, which read the year before's
// records of each person), alone, with merging and with the businesses of
// the same NIP. Runs N = 1,000 and 10,000 (TAXSLIP_BENCH_EMPLOYEES sets the
// larger N) and prints each fill's ratio to its floor at 1,000, its time per
// employee, and how much the larger run costs against the smaller one.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "bench/support/payroll_office.h"
#include "bench/support/ratio_reporter.h"
#include "editions/V27/edition_v27.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/table/tables.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace {

using host::Value;
using taxslip::bench::PayrollOffice;

struct Variant {
  const char* name;
  bool yearBefore, merge, sameNip;
};
constexpr Variant kVariants[] = {
    {"Fill", false, false, false},
    {"FillYearBefore", true, false, false},
    {"FillYearBeforeMerged", true, true, false},
    {"FillYearBeforeSameNip", true, false, true},
};

// One office per size, run and kind: the floor and each fill have their own,
// alike: the memos the floor writes are no stored forms, and a fill would
// take each of them for a damaged one.
PayrollOffice& office(long n, const std::string& run, bool yearBefore) {
  static std::map<std::tuple<long, std::string, bool>, std::unique_ptr<PayrollOffice>> offices;
  auto& o = offices[{n, run, yearBefore}];
  if (!o) o = std::make_unique<PayrollOffice>(n, 2021, yearBefore, run);
  return *o;
}

void BM_Fill(benchmark::State& state, Variant v) {
  const long n = state.range(0);
  PayrollOffice& o = office(n, v.name, v.yearBefore);
  host::HostScope scope;
  scope->KatalogBiura = o.dir.string();
  scope->KatalogKorzenia = (o.dir / "B").string() + "/";
  scope->KatalogDanych = o.dataDir(2021) + "/";
  scope->RokKsiegowy = 2021;
  scope->GOkno = Value(std::make_shared<host::MainWindow>());
  taxslip::editions::registerEdition(host::exports(), taxslip::v27::edition());
  if (!host::exports().call("URUCHOMPIT11V27", {Value(), Value(), 1}).isTrue()) state.SkipWithError("no form");
  Value all = Value::array();
  for (long i = 1; i <= n; ++i) all.items().push_back(double(i));
  for (auto _ : state)
    host::exports().call("PIT11V27AKTUALIZACJA", {all, 0, true, true, v.merge, 1, v.sameNip, false});
  state.SetItemsProcessed(state.iterations() * n);
  host::tables().closeAll();
}

void BM_SqlFloor(benchmark::State& state, bool yearBefore) {
  taxslip::bench::runSqlFloor(state, office(state.range(0), yearBefore ? "floor-before" : "floor", yearBefore));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const long large = taxslip::bench::largeRun();
  for (long n : {1000L, large}) {
    for (bool before : {false, true})
      benchmark::RegisterBenchmark(before ? "BM_SqlFloorYearBefore" : "BM_SqlFloor", BM_SqlFloor, before)
          ->Arg(n)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
    for (const Variant& v : kVariants)
      benchmark::RegisterBenchmark((std::string("BM_") + v.name).c_str(), BM_Fill, v)
          ->Arg(n)
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  }
  taxslip::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const Variant& v : kVariants)
    taxslip::bench::printFillFigures(reporter, v.name, std::string("BM_") + v.name,
                                     v.yearBefore ? "BM_SqlFloorYearBefore" : "BM_SqlFloor", large);
  benchmark::Shutdown();
  return 0;
}
