// The printed list of the chosen employees: numbering, pages, passes, the
// "L.p." alignment, and a print that cannot begin.
#include "entry/selection_printout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "entry/selection_list.h"
#include "tests/entry/selection_fixture.h"
#include "tests/host/print/pdf_reader.h"

namespace taxslip::testing {
namespace {

using host::Value;

// Prints the chosen employees to a PDF in the test's folder, then reads that file back and checks
// page count, rows and word positions. Rows come from listOf(), whose marks decide what is
// printed. Most checks go through WydrukujWybranych(), which opens the print job itself; two call
// selection::printMarkedRows() on a job they have started with Rozpocznij(), to set the number of
// passes and look at the job afterwards.
class SelectionPrintoutTest : public SelectionTest {
 protected:
  // pdf_ already has its value here, because the base class, which holds office_, and the default
  // member initialisers run before this body.
  SelectionPrintoutTest() { ui_.printerFile = pdf_; }

  // A list of `count` rows "Osoba N" (NIP and PESEL padded with blanks),
  // marked where `marked` says (1-based row numbers).
  std::shared_ptr<PrzegladarkaPit11WyborPracownikow> listOf(int count, const std::vector<int>& marked) {
    auto list = makeList();
    list->aArray = Value::array();
    for (int i = 1; i <= count; ++i) {
      const std::string n = std::to_string(i);
      const bool mark = std::find(marked.begin(), marked.end(), i) != marked.end();
      // The third value is the mark that selects the row. The blanks around name, NIP and PESEL
      // vary from column to column, so hasRow() has to allow any run of whitespace between them.
      list->aArray.items().push_back(
          Value::array({i, i, mark, "Osoba " + n + " ", " NIP" + n, "PESEL" + n + "  ", "", ""}));
    }
    return list;
  }

  static std::vector<int> upTo(int n) {
    std::vector<int> all;
    for (int i = 1; i <= n; ++i) all.push_back(i);
    return all;
  }

  // Whether the page text has a row "number name NIP PESEL".
  static bool hasRow(const std::string& text, int number, int person) {
    const std::string p = std::to_string(person);
    // The whitespace demanded after each number keeps person 1 from matching "Osoba 10", and the
    // line anchors keep row number 1 from matching the end of 11.
    const std::regex row("(^|\\n)\\s*" + std::to_string(number) + "\\s+Osoba " + p + "\\s+NIP" + p + "\\s+PESEL" + p +
                         "\\s*(\\n|$)");
    return std::regex_search(text, row);
  }

  std::string pdf_ = (office_ / "wybrani.pdf").string();
};

TEST_F(SelectionPrintoutTest, MarkedRowsPrintNumberedFromOne) {
  auto list = listOf(10, {2, 5, 9});
  list->WydrukujWybranych();

  ASSERT_EQ(print_test::pageCount(pdf_), 1);
  const std::string text = print_test::pageText(pdf_, 1);
  EXPECT_NE(text.find("Wybrani pracownicy"), std::string::npos);
  EXPECT_TRUE(std::regex_search(text, std::regex("L\\.p\\.\\s+Nazwisko i imię\\s+NIP\\s+PESEL"))) << text;
  EXPECT_TRUE(hasRow(text, 1, 2)) << text;
  EXPECT_TRUE(hasRow(text, 2, 5)) << text;
  EXPECT_TRUE(hasRow(text, 3, 9)) << text;
  EXPECT_EQ(print_test::occurrences(text, "Osoba"), 3);
}

TEST_F(SelectionPrintoutTest, PagesTakeRowsDownToTheLowerLimitAndRepeatTheHeadings) {
  struct Case {
    int rows;
    int pages;
    std::vector<int> rowsPerPage;
  };
  // 58 rows of 45 units fit between the column headings and the limit.
  const Case cases[] = {{58, 1, {58}}, {59, 2, {58, 1}}, {120, 3, {58, 58, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    // The file of the previous case must go first, or a print that wrote nothing would be judged
    // by old pages.
    std::filesystem::remove(pdf_);
    listOf(c.rows, upTo(c.rows))->WydrukujWybranych();
    ASSERT_EQ(print_test::pageCount(pdf_), c.pages);
    // first carries the numbering across pages: for 120 rows the pages start at 1, 59 and 117, and
    // the last one ends at 117 + 4 - 1 = 120.
    int first = 1;
    for (int page = 1; page <= c.pages; ++page) {
      SCOPED_TRACE(page);
      const std::string text = print_test::pageText(pdf_, page);
      EXPECT_EQ(print_test::occurrences(text, "Wybrani pracownicy"), 1);
      EXPECT_EQ(print_test::occurrences(text, "L.p."), 1);
      const int count = c.rowsPerPage[static_cast<size_t>(page - 1)];
      EXPECT_EQ(print_test::occurrences(text, "Osoba"), count);
      EXPECT_TRUE(hasRow(text, first, first));
      EXPECT_TRUE(hasRow(text, first + count - 1, first + count - 1));
      first += count;
    }
  }
}

// 70 rows need two pages (58 + 12), so two passes give four pages and 140 names. Pages 1 and 3
// start with row 1 again, which shows that the numbering restarts with the pass.
TEST_F(SelectionPrintoutTest, EveryPassPrintsTheWholeList) {
  auto list = listOf(70, upTo(70));
  host::WYDRUK job("Wybrani pracownicy");
  job.Rozpocznij(2, 2110, 2960, false);
  selection::printMarkedRows(list->aArray, job);
  EXPECT_FALSE(job.Aktywny);
  ASSERT_EQ(print_test::pageCount(pdf_), 4);
  for (int page : {1, 3}) EXPECT_TRUE(hasRow(print_test::pageText(pdf_, page), 1, 1)) << page;
  for (int page : {2, 4}) EXPECT_TRUE(hasRow(print_test::pageText(pdf_, page), 70, 70)) << page;
  EXPECT_EQ(print_test::occurrences(print_test::pageText(pdf_), "Osoba"), 140);
}

TEST_F(SelectionPrintoutTest, NoMarkedRowPrintsNoPageAndEndsThePass) {
  auto list = listOf(3, {});
  // The job is started by hand because pagesPrinted() and Aktywny have to be read after the
  // printing is over.
  host::WYDRUK job("Wybrani pracownicy");
  job.Rozpocznij(1, 2110, 2960, false);
  selection::printMarkedRows(list->aArray, job);
  EXPECT_EQ(job.pagesPrinted(), 0);
  EXPECT_FALSE(job.Aktywny);
}

TEST_F(SelectionPrintoutTest, ACancelledPrinterChoicePrintsNothing) {
  // An empty printerFile stands for the user cancelling the printer choice; that must leave
  // neither a file nor a message.
  ui_.printerFile.reset();
  listOf(3, {1})->WydrukujWybranych();
  EXPECT_FALSE(std::filesystem::exists(pdf_));
  EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(SelectionPrintoutTest, TheNumberColumnIsCentredOnlyWhenTheHostSaysExactlyTrue) {
  // The left edge of the number "1" in its column of 100 units.
  auto numberEdge = [this](const Value& setting) {
    scope_->DrukarkaWysrodkowanaLP = setting;
    std::filesystem::remove(pdf_);
    listOf(1, {1})->WydrukujWybranych();
    // The name "Osoba 1" ends in the same digit, so the search stops at the first word that is
    // exactly "1".
    for (const auto& word : print_test::pageWords(pdf_, 1)) {
      if (word.text == "1") return word.xMin;
    }
    ADD_FAILURE() << "no number printed";
    return -1.0;
  };
  const double centred = numberEdge(true);
  const double right = numberEdge(false);
  // A centred digit stands left of a right-aligned one; the margin of 5 rules out a mere rounding
  // difference.
  EXPECT_LT(centred, right - 5);
  // An empty value, the text "T" and the number 1 must all land on the same edge as false, so a
  // loose truth test of the setting would fail here.
  for (const Value& other : {Value(), Value("T"), Value(1)}) EXPECT_DOUBLE_EQ(numberEdge(other), right);
}

}  // namespace
}  // namespace taxslip::testing
