// File: tests/host/print/print_test.cpp
//
// Printed tables through a print job, read back from the PDF: headings
// repeated on every page, passes, alignment and Polish letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/print/print_job.h"
#include "host/print/print_table.h"
#include "host/print/printer.h"
#include "pdf_reader.h"
#include "print_fixture.h"

namespace print_test {
namespace {

struct Person {
  std::string name, nip, pesel;
};

std::vector<Person> people(int count) {
  std::vector<Person> list;
  for (int i = 1; i <= count; ++i) {
    list.push_back({"Osoba" + std::to_string(i) + " Łukasz", "NIP" + std::to_string(1000 + i),
                    "PESEL" + std::to_string(5000 + i)});
  }
  return list;
}

// The numbered list of chosen employees as the library prints it: built once,
// printed whole on every pass the job asks for, a page taking rows until the
// position reaches 110, each page with the heading and the column headings.
struct ListPrint {
  bool started = false;
  int builds = 0;
  int pages = 0;
};

ListPrint printList(const std::vector<Person>& rows, double copies, double lpAlign = 1) {
  ListPrint result;
  host::WYDRUK job("Wybrani pracownicy");
  job.Rozpocznij(copies, 2110, 2960, false);
  host::DRUKARKATABELA table;
  while (job.Aktywny) {
    if (!job.Poczatek()) return result;
    result.started = true;
    if (result.builds == 0) {
      ++result.builds;
      const int lp = table.NaglowekDodaj(1, "L.p.", 100, {}, {}, lpAlign);
      const int name = table.NaglowekDodaj(1, "Nazwisko i imię", 800, {}, {}, 0);
      const int nip = table.NaglowekDodaj(1, "NIP", 400, {}, {}, 2);
      const int pesel = table.NaglowekDodaj(1, "PESEL", 400, {}, {}, 2);
      table.Przygotuj();
      int counter = 1;
      for (const Person& p : rows) {
        table.NastepnyWiersz();
        table.Dodaj(lp, std::to_string(counter++));
        table.Dodaj(name, p.name);
        table.Dodaj(nip, p.nip);
        table.Dodaj(pesel, p.pesel);
      }
    }
    size_t row = 1;
    while (row <= table.aTabela.get(1).size()) {
      job.NastepnaStrona();
      ++result.pages;
      double y = job.Naglowek("Wybrani pracownicy", 80) - 40;
      y = table.DrukujNaglowek(0, y, 45) - 10;
      bool printedOne = false;
      while ((y > 110 || !printedOne) && row <= table.aTabela.get(1).size()) {
        y = table.DrukujWiersz(static_cast<double>(row), 0, y, 45);
        ++row;
        printedOne = true;
      }
    }
    job.Koniec();
  }
  return result;
}

TEST_F(PrintTest, TableOfThreePagesRepeatsItsHeadingsOnEveryPage) {
  const std::string pdf = file("lista.pdf");
  user_.answers = {pdf};
  const auto rows = people(150);
  const ListPrint run = printList(rows, 1);

  EXPECT_EQ(run.pages, 3);
  ASSERT_EQ(pageCount(pdf), 3);
  int rowsSeen = 0;
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    const std::string text = pageText(pdf, page);
    EXPECT_EQ(occurrences(text, "Wybrani pracownicy"), 1);
    EXPECT_EQ(occurrences(text, "Nazwisko i imię"), 1);
    EXPECT_EQ(occurrences(text, "L.p."), 1);
    for (const Person& p : rows) rowsSeen += occurrences(text, p.nip + " ");
  }
  // Every row exactly once, in order: the first on page 1, the last on page 3.
  EXPECT_EQ(rowsSeen, 150);
  EXPECT_NE(pageText(pdf, 1).find("Osoba1 Łukasz"), std::string::npos);
  EXPECT_NE(pageText(pdf, 3).find("Osoba150 Łukasz"), std::string::npos);
  EXPECT_EQ(user_.proposals, std::vector<std::string>{"Wybrani pracownicy"});
}

TEST_F(PrintTest, TwoPassesPrintTheWholeListTwiceOnOneChoice) {
  const std::string pdf = file("dwa.pdf");
  user_.answers = {pdf};
  const ListPrint run = printList(people(70), 2);

  EXPECT_EQ(run.builds, 1);
  EXPECT_EQ(run.pages, 4);
  ASSERT_EQ(pageCount(pdf), 4);
  const std::string all = pageText(pdf);
  EXPECT_EQ(occurrences(all, "Wybrani pracownicy"), 4);
  EXPECT_EQ(occurrences(all, "Osoba1 Łukasz"), 2);
  EXPECT_EQ(occurrences(all, "Osoba70 Łukasz"), 2);
  EXPECT_EQ(user_.proposals.size(), 1u);  // asked once for the whole job
}

TEST_F(PrintTest, EmptyTablePrintsNoPageAndLeavesNoFile) {
  const std::string pdf = file("pusta.pdf");
  user_.answers = {pdf};
  const ListPrint run = printList({}, 1);
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.pages, 0);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintTest, PolishLettersComeOutInTheText) {
  const std::string pdf = file("litery.pdf");
  user_.answers = {pdf};
  host::WYDRUK job("Zażółć");
  job.Rozpocznij(1, 2110, 2960, false);
  ASSERT_TRUE(job.Poczatek());
  job.NastepnaStrona();
  job.Naglowek("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ", 80);
  job.Koniec();
  EXPECT_NE(pageText(pdf, 1).find("Zażółć gęślą jaźń ZAŻÓŁĆ GĘŚLĄ JAŹŃ"), std::string::npos);
}

// Column alignment: 0 left, 1 right, 2 centred, seen as where a cell's text
// lies between the cell's rules. The table (100 + 800 units) is centred on a
// 2110-unit page: its first column spans units 605..705.
TEST_F(PrintTest, ColumnTextIsAlignedAsDeclared) {
  constexpr double pt = 72.0 / 254.0;
  const double cellLeft = 605 * pt, cellRight = 705 * pt;
  struct Case {
    double align;
    const char* where;
  };
  const Case cases[] = {{0, "left"}, {1, "right"}, {2, "centre"}, {7, "left"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    const std::string pdf = file("wyr" + std::to_string(static_cast<int>(c.align)) + ".pdf");
    user_.answers = {pdf};
    host::WYDRUK job("Wyrównanie");
    job.Rozpocznij(1, 2110, 2960, false);
    ASSERT_TRUE(job.Poczatek());
    host::DRUKARKATABELA table;
    const int lp = table.NaglowekDodaj(1, "L.p.", 100, {}, {}, c.align);
    table.NaglowekDodaj(1, "Nazwisko", 800, {}, {}, 0);
    table.Przygotuj();
    table.NastepnyWiersz();
    table.Dodaj(lp, "7");
    job.NastepnaStrona();
    EXPECT_EQ(table.DrukujWiersz(1, 0, 2000, 45), 1955);
    job.Koniec();

    const auto words = pageWords(pdf, 1);
    ASSERT_EQ(words.size(), 1u);
    const double leftGap = words[0].xMin - cellLeft, rightGap = cellRight - words[0].xMax;
    ASSERT_GT(leftGap, 0);
    ASSERT_GT(rightGap, 0);
    const std::string where = c.where;
    if (where == "left") {
      EXPECT_LT(leftGap, rightGap / 3);
    } else if (where == "right") {
      EXPECT_LT(rightGap, leftGap / 3);
    } else {
      EXPECT_NEAR(leftGap, rightGap, 0.5);
    }
  }
}

}  // namespace
}  // namespace print_test
