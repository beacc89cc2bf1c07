// The selection list on the sample office, in a chooser played by a scripted
// user: the preselection of a year, merging one person's records, the
// hand-over of the marked record numbers and the printed list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

#include "data/sample/sample_office.h"
#include "entry/selection_list.h"
#include "host/table/tables.h"
#include "host/ui/ui.h"
#include "host/vars/host.h"
#include "tests/host/print/pdf_reader.h"

namespace taxslip::testing {
namespace {

using host::Value;

constexpr const char* kTitle = "Wybór pracowników";

class SampleOfficeChooserTest : public ::testing::Test {
 protected:
  SampleOfficeChooserTest() {
    office_ = std::filesystem::temp_directory_path() / ("taxslip-chooser-" + std::to_string(::getpid()));
    std::filesystem::remove_all(office_);
    const host::Status made = sample::createSampleOffice(office_.string());
    EXPECT_TRUE(made.isOk()) << made.message();
    scope_->KatalogBiura = office_.string();
    scope_->KatalogKorzenia = (office_ / "ALFA").string() + "/";
    scope_->KatalogDanych = (office_ / "ALFA" / "2021").string() + "/";
    scope_->RokKsiegowy = 2021;
    scope_->setToday(host::Date::of(2022, 1, 20));
    scope_->aPit11WieluPracownikow = Value::array();
    scope_->lPit11WieluPracownikowZgodnieZZasadamiPlac = true;
    scope_->lPit11WieluPracownikowTylkoNadalZatrudnieni = true;
  }
  ~SampleOfficeChooserTest() override {
    host::tables().closeAll();
    scope_->setUi(nullptr);
    std::filesystem::remove_all(office_);
  }

  // A many-employee chooser as the editions make one: the list, the merge
  // check box that reads the rows again, and the three buttons. Keeps the
  // list so that the test can look at the rows the user left.
  void runChooser() {
    auto okno = std::make_shared<host::OKNOMODALNE>(host::Pair{520, 420}, kTitle);
    okno->create();
    list_ = PrzegladarkaPit11WyborPracownikow::New(okno->drawingarea, {10, 70}, {500, 330});
    auto flags = std::make_shared<std::array<Value, 3>>();
    auto reread = [list = list_.get(), flags] {
      list->CzytajZPit11WieluPracownikow((*flags)[0], (*flags)[1], (*flags)[2]);
    };
    reread();
    rowCounts_.push_back(list_->rowCount());
    firstMarks_ = marked();

    auto merge = host::make<host::POLEZAZNACZENIA>(okno->drawingarea, host::Pair{10, 40}, "Scalaj");
    merge->UstawDana((*flags)[0]);
    merge->selected = Value::block([this, flags, reread](host::Args& a) {
      (*flags)[0] = a[1];
      reread();
      rowCounts_.push_back(list_->rowCount());
      return Value();
    });
    auto list = list_.get();
    auto button = [&](double x, const char* caption, std::function<void()> action) {
      auto b = host::make<host::PRZYCISKZIKONA>(okno->drawingarea, host::Pair{x, 10}, host::Pair{100, 25}, caption);
      b->activate = Value::block([action](host::Args&) {
        action();
        return Value();
      });
    };
    host::OKNOMODALNE* window = okno.get();
    button(10, "OK", [list, window] {
      list->ZapiszDoPit11WieluPracownikow();
      window->destroy();
    });
    button(120, "Z/O zmień", [list] { list->ZmienZaznaczenieWszystkich(); });
    button(230, "Druk wyb.", [list] { list->WydrukujWybranych(); });
    okno->show();
    host::EVENTLOOP(*okno);
  }

  // Record numbers of the list's marked rows.
  std::set<double> marked() const {
    std::set<double> out;
    for (size_t r = 1; r <= list_->rowCount(); ++r) {
      const Value row = list_->aArray.get(r);
      if (row.get(3).isTrue()) out.insert(row.get(2).number());
    }
    return out;
  }

  std::vector<double> handedOver() {
    std::vector<double> out;
    for (size_t i = 1; i <= scope_->aPit11WieluPracownikow.size(); ++i) {
      out.push_back(scope_->aPit11WieluPracownikow.get(i).number());
    }
    return out;
  }

  std::filesystem::path office_;
  host::HostScope scope_;
  std::shared_ptr<PrzegladarkaPit11WyborPracownikow> list_;
  std::vector<size_t> rowCounts_;
  std::set<double> firstMarks_;  // as the chooser's first reading left them
};

TEST_F(SampleOfficeChooserTest, ChooseMergeHandOverAndPrint) {
  const std::string pdf = (office_ / "wybrani.pdf").string();

  // First choice of the year: the preselection, then merging.
  host::ScriptedUiDriver first(std::string("in \"") + kTitle + "\": tick check \"Scalaj\"\n" +  //
                               "in \"" + kTitle + "\": press \"OK\"\n");
  scope_->setUi(&first);
  runChooser();
  first.finish();

  // 24 records of 2021, all with pay but Wójcik (18), who left in 2019.
  // Record 20 (Kowalski Jan's mandate) ended on 31 December 2021, before
  // today: not preselected; merged, it shares record 1's row (one NIP).
  EXPECT_EQ(rowCounts_, (std::vector<size_t>{24, 23}));
  std::set<double> expected;
  for (int recno = 1; recno <= 24; ++recno) {
    if (recno != 18 && recno != 20) expected.insert(recno);
  }
  EXPECT_EQ(firstMarks_, expected);
  const std::vector<double> chosen = handedOver();
  EXPECT_EQ(std::set<double>(chosen.begin(), chosen.end()), expected);
  EXPECT_EQ(chosen.size(), expected.size());
  EXPECT_EQ(scope_->lPit11WieluPracownikowScalaj, Value(true));

  // Next time the last choice is shown; the user clears it, marks three rows,
  // prints them and confirms.
  std::string script;
  for (const char* step : {"press \"Z/O zmień\"", "press \"Z/O zmień\"", "tick list row 2 column 1",
                           "tick list row 5 column 1", "tick list row 9 column 1", "press \"Druk wyb.\""}) {
    script += std::string("in \"") + kTitle + "\": " + step + "\n";
  }
  script += "choose printer \"" + pdf + "\"\n";
  script += std::string("in \"") + kTitle + "\": press \"OK\"\n";
  host::ScriptedUiDriver second(script);
  scope_->setUi(&second);
  runChooser();
  second.finish();

  ASSERT_EQ(list_->rowCount(), 23u);  // merged again: the kept flag
  std::vector<std::string> names;
  for (size_t row : {2, 5, 9}) names.push_back(list_->aArray.get(row).get(4).text());
  EXPECT_EQ(names, (std::vector<std::string>{"Cybulski Adam", "Grabowski Henryk", "Kowalski Jan"}));
  EXPECT_EQ(handedOver(), (std::vector<double>{8, 22, 1}));

  ASSERT_EQ(print_test::pageCount(pdf), 1);
  const std::string text = print_test::pageText(pdf, 1);
  for (const char* line : {R"((^|\n)\s*1\s+Cybulski Adam\s+70010112358\s*\n)",
                           R"((^|\n)\s*2\s+Grabowski Henryk\s+73030303339\s*\n)",
                           R"((^|\n)\s*3\s+Kowalski Jan\s+725-000-12-40\s+75031204312\s*\n)"}) {
    EXPECT_TRUE(std::regex_search(text, std::regex(line))) << line << "\n" << text;
  }
  EXPECT_EQ(print_test::occurrences(text, "Kowalski"), 1);
}

}  // namespace
}  // namespace taxslip::testing
