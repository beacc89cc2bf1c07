// File: bench/print/print_bench.cpp
//
// 1,000 two-page forms printed into one PDF, as a many-employee print run
// does: one printer chosen once, then one print job per form, each page drawn
// on the job's cairo context. The baseline draws the same 2,000 pages straight
// onto one cairo PDF surface in the same run. A page holds a form's typical
// primitives: 100 framed boxes and 100 short texts.
//
// Reports each path's time, the ratio (target at most 1.5) and the file size
// per page.
#include <benchmark/benchmark.h>

#include "bench/support/ratio_reporter.h"
#include <cairo-pdf.h>
#include <cairo.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

#include "host/print/print_job.h"
#include "host/print/printer.h"
#include "host/vars/host.h"
#if TAXSLIP_BENCH_TEMPLATES
#include "host/templates/page_drawing.h"
#include "host/templates/template_store.h"
#endif

namespace {

// Sends identical pages to a PDF by two routes, so that the ratio shows what the print job layer
// adds to cairo. straightCairo and printJobs each take the page drawer as a parameter, and each
// pair of benchmarks passes the same one to both. Every iteration writes the whole PDF anew under
// the same name; reportSize measures the last one and deletes it. main finds the times by
// benchmark name, so the names there must follow the registrations.
constexpr int kForms = 1000;
constexpr int kPagesPerForm = 2;
constexpr double kWidth = 2100, kHeight = 2950;  // page units (0.1 mm)
// An inch is 254 units or 72 points, so the width of 2100 units becomes about 595.3 points.
constexpr double kPointsPerUnit = 72.0 / 254.0;

// The process id keeps runs going on at the same time from writing to each other's files.
std::string outputPath(const char* name) {
  return (std::filesystem::temp_directory_path() / ("taxslip-bench-" + std::to_string(::getpid()) + "-" + name))
      .string();
}

// One page of a form in page units, y downward: 10 x 10 boxes with a label
// and a value each.
void drawFormPage(cairo_t* cr, int form, int page) {
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 2);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 28);
  char text[32];
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 10; ++col) {
      // The grid stays on the page: the last box starts at 1810, 2580 and ends at 1990, 2830,
      // within 2100 by 2950.
      const double x = 100 + col * 190, y = 150 + row * 270;
      cairo_rectangle(cr, x, y, 180, 250);
      cairo_stroke(cr);
      // Form 5, page 2, row 1, column 3 gives "14. Łódź 7,03". The text varies with form and page,
      // and even the longest fits the buffer with its two-byte letters.
      std::snprintf(text, sizeof text, "%d. Łódź %d,%02d", row * 10 + col + 1, form + page, col);
      cairo_move_to(cr, x + 10, y + 60);
      cairo_show_text(cr, text);
    }
  }
}

// Returns -1 when the size cannot be read, instead of throwing.
long long fileSize(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

// Called after the timed loop, so neither the size query nor the removal is part of the time.
void reportSize(benchmark::State& state, const std::string& path) {
  state.counters["bytes_per_page"] = static_cast<double>(fileSize(path)) / (kForms * kPagesPerForm);
  std::filesystem::remove(path);
}

using PageDrawer = void (*)(cairo_t*, int form, int page);

void straightCairo(benchmark::State& state, PageDrawer draw, const char* file) {
  const std::string path = outputPath(file);
  for (auto _ : state) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kWidth * kPointsPerUnit, kHeight * kPointsPerUnit);
    cairo_t* cr = cairo_create(surface);
    for (int form = 1; form <= kForms; ++form) {
      for (int page = 1; page <= kPagesPerForm; ++page) {
        // cairo_scale multiplies the current matrix, so without the save and restore each page
        // would be drawn smaller than the one before.
        cairo_save(cr);
        cairo_scale(cr, kPointsPerUnit, kPointsPerUnit);
        draw(cr, form, page);
        cairo_restore(cr);
        cairo_show_page(cr);
      }
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the PDF, so the status is checked after it, to catch write
    // errors too, and before the surface is destroyed.
    cairo_surface_finish(surface);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) state.SkipWithError("cairo failed");
    cairo_surface_destroy(surface);
  }
  reportSize(state, path);
}

// The job route. The drawer gets the job's context without any scaling here; the page size goes to
// Rozpocznij in page units.
void printJobs(benchmark::State& state, PageDrawer draw, const char* file) {
  const std::string path = outputPath(file);
  for (auto _ : state) {
    // A fresh host for each iteration, so the printer is chosen once per PDF and not once per
    // form.
    host::HostScope scope;
    scope->recordingUi().printerFile = path;
    host::ZRESETUJDOWYBORUDRUKARKI();
    host::DRUKARKAUSTALORIENTACJEPREFEROWANA(1);
    host::PROPONOWANANAZWAWYDRUKU("PIT-11");
    if (!host::WYBORDRUKARKI(false, true, {}, {}, true)) state.SkipWithError("no printer");
    for (int form = 1; form <= kForms; ++form) {
      host::WYDRUK job(" Kowalski " + std::to_string(form));
      job.Rozpocznij(1, kWidth, kHeight, false);
      while (job.Aktywny) {
        // If the job does not begin, the loop is left without drawing or calling Koniec.
        if (!job.Poczatek()) break;
        for (int page = 1; page <= kPagesPerForm; ++page) {
          job.NastepnaStrona();
          // The context is asked for again on each page, after NastepnaStrona.
          draw(job.cairo(), form, page);
        }
        job.Koniec();
      }
    }
    // Inside the timed loop, after the last form, so that completing the output counts here as
    // finishing the surface does in straightCairo.
    if (!host::print::finishPrinting().isOk()) state.SkipWithError("printing failed");
  }
  reportSize(state, path);
}

void BM_StraightCairo(benchmark::State& state) { straightCairo(state, drawFormPage, "straight.pdf"); }
void BM_PrintJobs(benchmark::State& state) { printJobs(state, drawFormPage, "jobs.pdf"); }
// The fixed count becomes part of the reported name, as "/iterations:3", which main spells out
// when it looks up the time.
BENCHMARK(BM_StraightCairo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintJobs)->Unit(benchmark::kMillisecond)->Iterations(3);

#if TAXSLIP_BENCH_TEMPLATES
// Pages 1 and 2 of the PIT-11 form, edition 27, with a text in every field.
struct RealPages {
  host::PageTemplate pages[kPagesPerForm];
  bool loaded = false;
};

// Loads the templates once, on the first call. One page that fails to load leaves loaded false,
// and the benchmarks then skip with an error.
const RealPages& realPages() {
  static const RealPages real = [] {
    RealPages r;
    const std::string dir = std::string(TAXSLIP_BUILD_DATA_DIR) + "/templates";
    r.loaded = true;
    for (int p = 0; p < kPagesPerForm; ++p) {
      // Files are numbered from 1 and the array from 0: PIT11-27-1 goes into pages[0].
      auto loaded = host::loadTemplateFile(dir, "PIT11-27-" + std::to_string(p + 1));
      if (!loaded) {
        r.loaded = false;
        break;
      }
      r.pages[p] = std::move(loaded.value());
    }
    return r;
  }();
  return real;
}

void drawRealPage(cairo_t* cr, int form, int page) {
  const host::PageTemplate& tmpl = realPages().pages[page - 1];
  std::vector<std::string> texts;
  // Field 2 of form 3 gets "32". The texts are made anew on every call, a cost both routes carry
  // alike.
  for (size_t i = 1; i <= tmpl.fields.size(); ++i) texts.push_back(std::to_string(form * 10 + static_cast<int>(i)));
  host::drawPage(cr, tmpl, texts);
}

void BM_StraightCairoTemplates(benchmark::State& state) {
  // Besides checking, this first call loads the templates before the timed loop starts.
  if (!realPages().loaded) return state.SkipWithError("no PIT11-27 templates");
  straightCairo(state, drawRealPage, "straight-templates.pdf");
}
void BM_PrintJobsTemplates(benchmark::State& state) {
  if (!realPages().loaded) return state.SkipWithError("no PIT11-27 templates");
  printJobs(state, drawRealPage, "jobs-templates.pdf");
}
BENCHMARK(BM_StraightCairoTemplates)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PrintJobsTemplates)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  taxslip::bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The empty suffix stands for the synthetic pages. The Templates pair exists only when
  // TAXSLIP_BENCH_TEMPLATES is set; a pair without a ratio is passed over.
  for (const char* pages : {"", "Templates"}) {
    const auto r = reporter.ratio(reporter.time(std::string("BM_PrintJobs") + pages + "/iterations:3"),
                                  reporter.time(std::string("BM_StraightCairo") + pages + "/iterations:3"));
    if (!r) continue;
    std::cout << "print jobs / straight cairo" << (*pages ? " (template pages)" : " (synthetic pages)") << ": "
              << std::fixed << std::setprecision(2) << *r << "x (target at most 1.5x)" << std::endl;
  }
  benchmark::Shutdown();
  return 0;
}
