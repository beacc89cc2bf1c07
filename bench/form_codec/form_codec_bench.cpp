// File: bench/form_codec/form_codec_bench.cpp
//
// 10,000 stored forms of 151 slots encoded with the stored-form codec and
// decoded again, as a many-employee fill saves and reads back each employee's
// form. The baseline copies the same 10,000 x 151 strings in the same run.
// The slots hold what a filled form holds: identifiers, names and addresses
// with Polish letters, amounts, dates, and many empty slots.
//
// Reports each path's time (median of five runs), the ratio of encode and
// decode to the copy (target at most 5) and the bytes of a stored form.
#include <benchmark/benchmark.h>

#include "bench/support/ratio_reporter.h"

#include <cstdio>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "host/form/codec/form_data_codec.h"

namespace {

constexpr int kForms = 10000;
constexpr int kSlots = 151;

std::string amount(int form, int slot) {
  const int grosze = (form * 7919 + slot * 104729) % 2000000;
  char text[24];
  std::snprintf(text, sizeof text, "%d.%02d", grosze / 100, grosze % 100);
  return text;
}

// The fixed texts of a form, by 0-based slot number.
constexpr struct {
  int slot;
  const char* text;
} kFixed[] = {
    {0, "1"},
    {8, "PRZEDSIĘBIORSTWO HANDLOWO-USŁUGOWE \"ŁĄCZNIK\" SP. Z O.O."},
    {11, "Łódź"},
    {16, "2"},
    {19, "Kowalska-Żółkiewska"},
    {20, "Małgorzata"},
    {21, "15-03-1985"},
    {22, "POLSKA"},
    {23, "mazowieckie"},
    {24, "Piaseczno"},
    {25, "Józefosław"},
    {27, "05-509"},
    {114, "Korekta z powodu błędnie wykazanego przychodu"},
};

// The slot texts of form `form`: the fixed texts, identifiers, a street
// number and amounts that vary from form to form.
std::vector<std::string> formTexts(int form) {
  std::vector<std::string> t(kSlots);
  for (const auto& fixed : kFixed) t[fixed.slot] = std::string(fixed.text);
  t[1] = std::to_string(5261040828LL + form);
  t[17] = std::to_string(85010112345LL + form);
  t[26] = std::string("ul. Świętokrzyska ") + std::to_string(form % 200 + 1);
  for (int s = 38; s < 93; s += 2) t[s] = amount(form, s);
  for (int s = 94; s < 111; s += 3) t[s] = amount(form, s);
  return t;
}

struct Forms {
  std::vector<std::vector<std::string>> texts;
  std::vector<host::Array> slots;
  Forms() {
    for (int f = 0; f < kForms; ++f) {
      texts.push_back(formTexts(f));
      host::Array a;
      a.reserve(kSlots);
      for (const std::string& s : texts.back()) a.emplace_back(s);
      slots.push_back(std::move(a));
    }
  }
};

const Forms& forms() {
  static const Forms all;
  return all;
}

void BM_PlainCopy(benchmark::State& state) {
  const Forms& all = forms();
  for (auto _ : state) {
    for (const auto& texts : all.texts) {
      std::vector<std::string> copy = texts;
      benchmark::DoNotOptimize(copy.data());
      benchmark::ClobberMemory();
    }
  }
}

void BM_EncodeDecode(benchmark::State& state) {
  const Forms& all = forms();
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& slots : all.slots) {
      const std::string stored = host::encodeFormData(slots, "PIT11", "27");
      auto decoded = host::decodeFormData(stored, "PIT11", "27");
      if (!decoded || !decoded->has_value() || (*decoded)->size() != kSlots) state.SkipWithError("round trip failed");
      benchmark::DoNotOptimize(decoded);
      bytes += stored.size();
    }
  }
  state.counters["bytes_per_form"] = static_cast<double>(bytes) / kForms;
}

void BM_Encode(benchmark::State& state) {
  const Forms& all = forms();
  for (auto _ : state) {
    for (const auto& slots : all.slots) {
      std::string stored = host::encodeFormData(slots, "PIT11", "27");
      benchmark::DoNotOptimize(stored.data());
    }
  }
}

void BM_Decode(benchmark::State& state) {
  const Forms& all = forms();
  std::vector<std::string> stored;
  for (const auto& slots : all.slots) stored.push_back(host::encodeFormData(slots, "PIT11", "27"));
  for (auto _ : state) {
    for (const std::string& s : stored) {
      auto decoded = host::decodeFormData(s, "PIT11", "27");
      benchmark::DoNotOptimize(decoded);
    }
  }
}

// Medians of five runs each: the ratio should not follow the load of the
// machine from one run to the next.
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EncodeDecode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  taxslip::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (auto r = reporter.ratio(reporter.time("BM_EncodeDecode/repeats:5_median"),
                              reporter.time("BM_PlainCopy/repeats:5_median"))) {
    std::cout << "encode and decode / plain copy: " << std::fixed << std::setprecision(2) << *r
              << "x (target at most 5x)" << std::endl;
  }
  benchmark::Shutdown();
  return 0;
}
