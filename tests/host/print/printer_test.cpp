// File: tests/host/print/printer_test.cpp
//
// The printer choice (cancel, kept until reset, unwritable files), whole pages
// drawn by a caller through the job's cairo context, and misuse of a job and
// a table.
#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "host/print/print_job.h"
#include "host/print/print_table.h"
#include "host/print/printer.h"
#include "host/runtime/error.h"
#include "host/templates/drawn_text.h"
#include "pdf_reader.h"
#include "print_fixture.h"

namespace print_test {
namespace {

// A job of `pages` pages, each headed "<title> <n>"; answers what Poczatek
// answered.
bool printJob(const std::string& title, int pages) {
  host::WYDRUK job(title);
  job.Rozpocznij(1, 2110, 2960, false);
  while (job.Aktywny) {
    if (!job.Poczatek()) return false;
    for (int i = 1; i <= pages; ++i) {
      job.NastepnaStrona();
      job.Naglowek(title + " " + std::to_string(i), 80);
    }
    job.Koniec();
  }
  return true;
}

TEST_F(PrintTest, CancelledChoiceInTheJobPrintsNothing) {
  user_.answers = {std::nullopt};
  host::WYDRUK job("Wybrani pracownicy");
  job.Rozpocznij(1, 2110, 2960, false);
  ASSERT_TRUE(job.Aktywny);
  EXPECT_FALSE(job.Poczatek());
  EXPECT_FALSE(job.Aktywny);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
  EXPECT_THROW(job.NastepnaStrona(), host::RuntimeError);
}

TEST_F(PrintTest, CancelledWybordrukarkiAnswersFalseAndKeepsNoChoice) {
  user_.answers = {std::nullopt};
  EXPECT_FALSE(host::WYBORDRUKARKI(false, true, {}, {}, true));
  EXPECT_FALSE(host::print::hasPrinterChoice());
  // The next job asks for itself.
  user_.answers = {file("potem.pdf")};
  EXPECT_TRUE(printJob("Potem", 1));
  EXPECT_EQ(pageCount(file("potem.pdf")), 1);
  EXPECT_EQ(user_.proposals.size(), 2u);
}

TEST_F(PrintTest, ChosenPrinterServesEveryJobUntilReset) {
  const std::string first = file("formularze.pdf"), second = file("potem.pdf");
  host::ZRESETUJDOWYBORUDRUKARKI();
  host::DRUKARKAUSTALORIENTACJEPREFEROWANA(1);
  host::PROPONOWANANAZWAWYDRUKU("PIT-11 Kowalski");
  user_.answers = {first};
  ASSERT_TRUE(host::WYBORDRUKARKI(false, true, {}, {}, true));
  ASSERT_TRUE(printJob("Kowalski", 2));
  ASSERT_TRUE(printJob("Nowak", 2));
  ASSERT_TRUE(printJob("Wiśniewska", 2));
  host::ZRESETUJDOWYBORUDRUKARKI();

  EXPECT_EQ(user_.proposals, std::vector<std::string>{"PIT-11 Kowalski"});
  ASSERT_EQ(pageCount(first), 6);
  EXPECT_NE(pageText(first, 1).find("Kowalski 1"), std::string::npos);
  EXPECT_NE(pageText(first, 4).find("Nowak 2"), std::string::npos);
  EXPECT_NE(pageText(first, 6).find("Wiśniewska 2"), std::string::npos);

  // After the reset the user is asked again, proposing the job's title.
  user_.answers = {second};
  ASSERT_TRUE(printJob("Lista", 1));
  EXPECT_EQ(user_.proposals.back(), "Lista");
  EXPECT_EQ(pageCount(second), 1);
  EXPECT_EQ(pageCount(first), 6);
}

TEST_F(PrintTest, FinishPrintingCompletesTheChosenFile) {
  const std::string pdf = file("bieg.pdf");
  user_.answers = {pdf};
  ASSERT_TRUE(host::WYBORDRUKARKI());
  ASSERT_TRUE(printJob("Jeden", 1));
  EXPECT_EQ(pageCount(pdf), -1);  // still being printed into
  EXPECT_TRUE(host::print::finishPrinting().isOk());
  EXPECT_FALSE(host::print::hasPrinterChoice());
  EXPECT_EQ(pageCount(pdf), 1);
}

TEST_F(PrintTest, UnwritableFileIsToldAndCountsAsNoChoice) {
  const std::string bad = file("brak/katalogu.pdf");
  user_.answers = {bad, bad};
  EXPECT_FALSE(host::WYBORDRUKARKI());
  EXPECT_FALSE(printJob("Lista", 1));
  ASSERT_EQ(user_.messages.size(), 2u);
  for (const auto& m : user_.messages) {
    EXPECT_EQ(m.kind, host::MessageKind::Failure);
    EXPECT_NE(m.text.find(bad), std::string::npos) << m.text;
  }
}

// The form library's way: a job per form on the chosen printer, each page
// drawn straight on the job's cairo context in page units, y downward.
TEST_F(PrintTest, WholePagesDrawnThroughTheContextGoOneAfterAnother) {
  const std::string pdf = file("strony.pdf");
  user_.answers = {pdf};
  ASSERT_TRUE(host::WYBORDRUKARKI());
  for (const std::string name : {"Adamczyk", "Żabińska"}) {
    host::WYDRUK job(name);
    job.Rozpocznij(1, 2100, 2950, false);
    ASSERT_TRUE(job.Poczatek());
    for (int page = 1; page <= 2; ++page) {
      job.NastepnaStrona();
      cairo_t* cr = job.cairo();
      cairo_rectangle(cr, 100, 100, 1900, 2750);
      cairo_stroke(cr);
      cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr, 40);
      cairo_move_to(cr, 200, 200);
      cairo_show_text(cr, (name + " strona " + std::to_string(page)).c_str());
      cairo_scale(cr, 3, 3);  // a drawer's state ends with its page
    }
    job.Koniec();
  }
  ASSERT_TRUE(host::print::finishPrinting().isOk());
  ASSERT_EQ(pageCount(pdf), 4);
  EXPECT_NE(pageText(pdf, 4).find("Żabińska strona 2"), std::string::npos);
  // Near the top of the page: the text is in page units, not scaled by the
  // previous page's drawer.
  const auto words = pageWords(pdf, 4);
  ASSERT_FALSE(words.empty());
  EXPECT_NEAR(words[0].xMin, 200 * 72.0 / 254.0, 1.0);
}

// Malformed text is printed with replacement characters and noted, once per
// text, for the host to tell; nothing fails and the rest of the page prints.
TEST_F(PrintTest, BadTextIsPrintedWithReplacementCharactersAndNoted) {
  const std::string pdf = file("zepsute.pdf");
  user_.answers = {pdf};
  ASSERT_TRUE(host::WYBORDRUKARKI());
  host::WYDRUK job("Zepsute");
  job.Rozpocznij(1, 2110, 2960, false);
  ASSERT_TRUE(job.Poczatek());
  host::DRUKARKATABELA table;
  table.NaglowekDodaj(1, "Kolumna", 800, {}, {}, 0);
  table.Przygotuj();
  table.NastepnyWiersz();
  table.Dodaj(1, "Dalej \xc5 dobrze");
  job.NastepnaStrona();
  const double y = job.Naglowek("Zły \xff\xfe tekst", 80);
  table.DrukujWiersz(1, 0, y - 100, 45);
  job.NastepnaStrona();
  job.Naglowek("Zły \xff\xfe tekst", 80);
  job.Koniec();

  EXPECT_TRUE(host::print::finishPrinting().isOk());
  EXPECT_TRUE(user_.messages.empty());
  ASSERT_EQ(pageCount(pdf), 2);
  const std::string first = pageText(pdf, 1);
  EXPECT_NE(first.find("Zły \uFFFD\uFFFD tekst"), std::string::npos) << first;
  EXPECT_NE(first.find("Dalej \uFFFD dobrze"), std::string::npos) << first;
  EXPECT_NE(pageText(pdf, 2).find("Zły \uFFFD\uFFFD tekst"), std::string::npos);
  EXPECT_EQ(scope_.host().service<host::ReplacedTexts>().take(),
            (std::vector<std::string>{"Zły \xff\xfe tekst", "Dalej \xc5 dobrze"}));
}

// A drawer that puts the context in error spoils the printout: the failure is
// told when the file is completed, and the previous file stays as it was.
TEST_F(PrintTest, BrokenDrawingIsToldAndKeepsThePreviousFile) {
  const std::string pdf = file("zepsute.pdf");
  {
    std::ofstream previous(pdf);
    previous << "the previous printout";
  }
  user_.answers = {pdf};
  ASSERT_TRUE(host::WYBORDRUKARKI());
  host::WYDRUK job("Zepsute");
  job.Rozpocznij(1, 2110, 2960, false);
  ASSERT_TRUE(job.Poczatek());
  job.NastepnaStrona();
  job.Naglowek("Strona pierwsza", 80);
  job.NastepnaStrona();
  cairo_restore(job.cairo());  // a restore without a save breaks the context
  job.NastepnaStrona();
  job.Naglowek("Strona trzecia", 80);
  job.Koniec();

  const host::Status finished = host::print::finishPrinting();
  EXPECT_FALSE(finished.isOk());
  EXPECT_NE(finished.message().find("a page could not be drawn"), std::string::npos) << finished.message();
  std::ifstream kept(pdf);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "the previous printout");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary file is left";
}

TEST_F(PrintTest, MisuseIsARuntimeError) {
  user_.answers = {file("x.pdf")};
  host::WYDRUK job("Błędy");
  host::DRUKARKATABELA table;
  const int column = table.NaglowekDodaj(1, "A", 100, {}, {}, 0);
  struct Case {
    const char* what;
    std::function<void()> step;
  };
  const Case before[] = {
      {"Poczatek before Rozpocznij", [&] { job.Poczatek(); }},
      {"a row before Przygotuj", [&] { table.NastepnyWiersz(); }},
      {"a text with no row", [&] { table.Przygotuj(), table.Dodaj(column, "x"); }},
      {"a column after Przygotuj", [&] { table.NaglowekDodaj(1, "B", 100, {}, {}, 0); }},
      {"an unknown column", [&] { table.NastepnyWiersz(), table.Dodaj(2, "x"); }},
      {"a row out of range", [&] { table.DrukujWiersz(2, 0, 1000, 45); }},
      {"a table with no page", [&] { table.DrukujWiersz(1, 0, 1000, 45); }},
      {"a zero page size", [&] { job.Rozpocznij(1, 0, 2960, false); }},
  };
  for (const Case& c : before) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(c.step(), host::RuntimeError);
  }
  job.Rozpocznij(1, 2110, 2960, false);
  EXPECT_THROW(job.NastepnaStrona(), host::RuntimeError);
  EXPECT_THROW(job.Koniec(), host::RuntimeError);
  ASSERT_TRUE(job.Poczatek());
  EXPECT_THROW(job.Naglowek("x", 80), host::RuntimeError);
  EXPECT_THROW(job.cairo(), host::RuntimeError);
  job.NastepnaStrona();
  EXPECT_EQ(table.DrukujWiersz(1, 0, 1000, 45), 955);
  job.Koniec();
  EXPECT_FALSE(job.Aktywny);
}

}  // namespace
}  // namespace print_test
