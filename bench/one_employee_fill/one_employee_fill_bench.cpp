// File: bench/one_employee_fill/one_employee_fill_bench.cpp
//
// The fill of edition 2016, which fills one employee at a time: each of N
// employees filled in turn through PIT112016AKTUALIZACJA under the default
// pay rule (the payroll rules, which read the year before's employee
// tables) over an office that keeps the year before, against the floor of
// the same work done straight in SQL in the same run
// (bench/support/payroll_office.h). The same fill also runs as the command
// plays it: the update dialog opened once per employee, the employee chosen
// in its list and "OK" pressed, which first saves the open form. Runs
// N = 1,000 and 10,000 (TAXSLIP_BENCH_EMPLOYEES sets the larger N) and prints
// each fill's ratio to its floor at 1,000 and how much the larger run costs
// against the smaller.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "bench/support/payroll_office.h"
#include "bench/support/ratio_reporter.h"
#include "editions/2016/edition_2016.h"
#include "editions/common/edition_registration.h"
#include "editions/common/fill/dialog_parts.h"
#include "host/exports/exports.h"
#include "host/table/tables.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace {

using host::Value;
using taxslip::bench::PayrollOffice;

constexpr int kYear = 2016;

PayrollOffice& office(long n, const std::string& run) {
  static std::map<std::pair<long, std::string>, std::unique_ptr<PayrollOffice>> offices;
  auto& o = offices[{n, run}];
  if (!o) o = std::make_unique<PayrollOffice>(n, kYear, true, run);
  return *o;
}

// The 2016 form of employee 1 opened on office `o`, as the host opens it.
bool openForm(host::HostScope& scope, const PayrollOffice& o) {
  scope->KatalogBiura = o.dir.string();
  scope->KatalogKorzenia = (o.dir / "B").string() + "/";
  scope->KatalogDanych = o.dataDir(kYear) + "/";
  scope->RokKsiegowy = kYear;
  scope->GOkno = Value(std::make_shared<host::MainWindow>());
  taxslip::editions::registerEdition(host::exports(), taxslip::e2016::edition());
  return host::exports().call("URUCHOMPIT112016", {Value(), Value(), 1}).isTrue();
}

void BM_Fill(benchmark::State& state) {
  const long n = state.range(0);
  PayrollOffice& o = office(n, "fill2016");
  host::HostScope scope;
  if (!openForm(scope, o)) state.SkipWithError("no form");
  for (auto _ : state)
    for (long i = 1; i <= n; ++i)
      host::exports().call("PIT112016AKTUALIZACJA", {double(i), 0, true, true, false, 1, false});
  state.SetItemsProcessed(state.iterations() * n);
  host::tables().closeAll();
}

void BM_FillThroughDialog(benchmark::State& state) {
  const long n = state.range(0);
  PayrollOffice& o = office(n, "dialog2016");
  host::HostScope scope;
  if (!openForm(scope, o)) state.SkipWithError("no form");
  const long listed = static_cast<long>(taxslip::editions::employeesOfTheYear().size());
  for (auto _ : state) {
    for (long item = 1; item <= listed; ++item) {
      host::ScriptedUiDriver user("always answer yes\nin \"Aktualizacja\": set combo \"Pracownik\" = item " +
                                  std::to_string(item) + "\nin \"Aktualizacja\": press \"OK\"\n");
      scope->setUi(&user);
      host::exports().call("AKTUALIZUJPIT112016", {});
      scope->setUi(nullptr);
    }
  }
  state.SetItemsProcessed(state.iterations() * listed);
  host::tables().closeAll();
}

void BM_SqlFloor(benchmark::State& state) { taxslip::bench::runSqlFloor(state, office(state.range(0), "floor2016")); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const long large = taxslip::bench::largeRun();
  for (long n : {1000L, large}) {
    benchmark::RegisterBenchmark("BM_SqlFloor", BM_SqlFloor)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_Fill", BM_Fill)->Arg(n)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("BM_FillThroughDialog", BM_FillThroughDialog)
        ->Arg(n)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  taxslip::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  taxslip::bench::printFillFigures(reporter, "2016 fill", "BM_Fill", "BM_SqlFloor", large);
  taxslip::bench::printFillFigures(reporter, "2016 fill through the dialog", "BM_FillThroughDialog", "BM_SqlFloor", large);
  benchmark::Shutdown();
  return 0;
}
