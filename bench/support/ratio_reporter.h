// File: bench/support/ratio_reporter.h
//
// The console reporter of every benchmark program here: it prints as the
// console reporter does and keeps the times it saw, so that `main` can print
// the ratio of the library's path to its baseline run in the same process.
//   best(function)  the fastest real time per iteration among a function's
//                   plain runs (repetitions), for "best of runs" ratios
//   time(name)      the real time of the run with that full name, such as
//                   "BM_Encode/repeats:5_median", for aggregate ratios
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace taxslip::bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double t = run.GetAdjustedRealTime();
      times_[run.benchmark_name()] = t;
      if (run.run_type != Run::RT_Iteration) continue;
      auto [it, added] = best_.emplace(run.run_name.function_name, t);
      if (!added && t < it->second) it->second = t;
    }
  }

  std::optional<double> best(const std::string& function) const { return find(best_, function); }
  std::optional<double> time(const std::string& name) const { return find(times_, name); }

  // a / b when both are known and b is not zero.
  static std::optional<double> ratio(std::optional<double> a, std::optional<double> b) {
    if (!a || !b || *b <= 0) return std::nullopt;
    return *a / *b;
  }

 private:
  static std::optional<double> find(const std::map<std::string, double>& m, const std::string& key) {
    auto it = m.find(key);
    return it == m.end() ? std::nullopt : std::optional<double>(it->second);
  }
  std::map<std::string, double> best_;
  std::map<std::string, double> times_;
};

// The figures of a fill run once at 1,000 employees and once at `large`
// (benchmarks named NAME/N/iterations:1): the fill's ratio to its floor at
// 1,000, its time per employee there, and the larger run over the smaller.
inline void printFillFigures(const RatioReporter& reporter, const std::string& label, const std::string& fill,
                             const std::string& floor, long large) {
  const std::string small = "/1000/iterations:1", larger = "/" + std::to_string(large) + "/iterations:1";
  const auto fill1k = reporter.time(fill + small);
  if (auto r = RatioReporter::ratio(fill1k, reporter.time(floor + small)))
    std::printf("%s of 1000 employees / SQL floor: %.2f\n", label.c_str(), *r);
  if (fill1k) std::printf("%s time per employee (1000): %.3f ms\n", label.c_str(), *fill1k / 1000.0);
  if (auto r = RatioReporter::ratio(reporter.time(fill + larger), fill1k))
    std::printf("%s %ld / 1000 employees: %.2f\n", label.c_str(), large, *r);
  if (auto r = RatioReporter::ratio(reporter.time(floor + larger), reporter.time(floor + small)))
    std::printf("%s's SQL floor %ld / 1000 employees: %.2f\n", label.c_str(), large, *r);
}

}  // namespace taxslip::bench
