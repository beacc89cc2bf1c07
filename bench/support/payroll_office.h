// File: bench/support/payroll_office.h
//
// The office the fill benchmarks run on, and the floor they are measured
// against. `PayrollOffice` makes business B (and, with the year before, its
// year directory of Y-1) with N employees a year, each with a NIP, a PESEL
// and twelve pays a year, and a second business C of another NIP, which the
// all-businesses options look at and pass over. It is removed when the
// value ends.
//
// `sqlFloor` does straight in SQL what a fill must at the least do: for
// each employee, read its payroll rows of the years the office holds (the
// year before's found by the employee's PESEL, as the fill finds them) and
// durably write one memo into its record, with the table engine's
// durability (WAL, full sync).
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace taxslip::bench {

struct PayrollOffice {
  PayrollOffice(long employees, int year, bool yearBefore, const std::string& run);
  ~PayrollOffice();
  PayrollOffice(const PayrollOffice&) = delete;
  PayrollOffice& operator=(const PayrollOffice&) = delete;

  // The year directory of B.
  std::string dataDir(int y) const;

  std::filesystem::path dir;
  long employees;
  int year;
  bool yearBefore;
};

// Runs the floor once over the office; false when SQLite refused a step.
bool sqlFloor(const PayrollOffice& office);
// The floor as the body of a benchmark over the office.
void runSqlFloor(benchmark::State& state, const PayrollOffice& office);

// The larger of a fill benchmark's two sizes: TAXSLIP_BENCH_EMPLOYEES, else 10,000.
long largeRun();

}  // namespace taxslip::bench
