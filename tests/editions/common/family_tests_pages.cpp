// File: tests/editions/common/family_tests_pages.cpp
//
// The box map and the page change handlers of every edition that runs on
// editions/common, as the user's edits run them: where the boxes lie, the
// payer's name shown by box 8, box 28's cells, the edition's page formulas,
// the page-3 rules that a page-2 edit may run, refused changes and the
// preview.
#include <gtest/gtest.h>

#include "editions/common/page_handlers.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

// Page 1 is laid out alike in every edition: field i in slot i.
const BoxPlace kPage1Places[] = {
    // box cell page field slot
    {1,  1,   1,   1,    0},   // the identifier's choice
    {1,  4,   1,   4,    4},
    {4,  0,   1,   8,    8},
    {9,  0,   1,   13,   0},   // hidden until box 8 is 1
    {10, 2,   1,   15,   0},   // a date
    {11, 0,   1,   16,   16},
    {12, 2,   1,   18,   18},
    {16, 0,   1,   23,   23},
    {27, 0,   1,   34,   34},
    {28, 4,   1,   38,   0},   // one choice of four, see below
};

TEST_P(FormSide, BoxesLieOnTheirFieldsAndSlots) {
  ASSERT_TRUE(openThird());
  std::vector<BoxPlace> places(std::begin(kPage1Places), std::end(kPage1Places));
  places.insert(places.end(), edition().places.begin(), edition().places.end());
  for (const BoxPlace& place : places) {
    SCOPED_TRACE("box " + std::to_string(place.box) + " cell " + std::to_string(place.cell));
    const auto binding = map()->binding(place.box, place.cell);
    EXPECT_EQ(binding.page, page(place.page));
    EXPECT_EQ(binding.field, place.field);
    if (place.slot == 0) continue;
    editBox(place.box, place.cell, "7");
    const std::string shown = place.cell ? map()->TSub(place.box, place.cell) : map()->T(place.box);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(slot(place.slot), shown);
    EXPECT_EQ(page(place.page)->Pole[static_cast<size_t>(place.field)]->tresc, shown);
  }
  EXPECT_EQ(map()->cells(10), (std::vector<int>{1, 2}));
  EXPECT_EQ(map()->cells(12), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(map()->cells(2).empty());
  EXPECT_TRUE(map()->cells(3).empty());
  EXPECT_EQ(map()->highestBox(), edition().highestBox);
  for (int f : {5, 6, 7})
    for (int box = 1; box <= edition().highestBox; ++box)
      for (int c : map()->cells(box))
        EXPECT_FALSE(map()->binding(box, c).page == page(1) && map()->binding(box, c).field == f);

  // A second build binds the pages of the next opening only.
  const auto firstPage3 = page(3);
  call(Exported::BuildBoxMap);
  ASSERT_TRUE(open(3));
  EXPECT_EQ(map()->binding(edition().amounts.page3.limitBox).page, page(3));
  EXPECT_NE(page(3), firstPage3);
}

TEST_P(FormSide, PageFormulas) {
  makeEmployees(searchEmployees());
  for (const FormulaRow& row : edition().amounts.formulas) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(open(3, false));  // a fresh, empty form for each row
    for (const auto& [box, text] : row.typed) editBox(box, 0, text);
    for (const auto& [box, text] : row.boxes) EXPECT_EQ(map()->T(box), text) << "box " << box;
    for (const auto& [box, flag] : row.zero) EXPECT_EQ(map()->WezCPole(box)->zerowpis, flag) << "box " << box;
    for (const auto& [n, text] : row.slots) EXPECT_EQ(slot(n), text) << "slot " << n;
  }
}

TEST_P(FormSide, APage2EditRecomputesPage3OnlyWhenChained) {
  ASSERT_TRUE(openThird());
  const Page3Boxes& b = edition().amounts.page3;
  map()->P(b.limitBox, "5000");  // as a stored form may hold it
  map()->P(b.firstPart, "10");
  editBox(29, 0, "5");
  EXPECT_EQ(map()->T(b.limitBox), edition().amounts.page2RunsPage3 ? "3800.00" : "5000");
  editBox(b.secondPart, 0, "20");
  EXPECT_EQ(map()->T(b.limitBox), "3800.00");
  EXPECT_EQ(map()->T(b.sumBox), "30.00");
}

TEST_P(FormSide, ARefusedPage3ChangeRecomputesOnThePageOnly) {
  ASSERT_TRUE(openThird());
  const Page3Boxes& b = edition().amounts.page3;
  editBox(b.firstPart, 0, "1");
  editBox(b.secondPart, 0, "2");
  EXPECT_EQ(map()->T(b.sumBox), "3.00");
  FormState::current().changeAnswer = false;
  map()->P(b.firstPart, "9");
  editBox(b.secondPart, 0, "1");
  EXPECT_EQ(map()->T(b.sumBox), "10.00");
  EXPECT_EQ(slot(b.sumSlot), "3.00");
}

std::string cells28(FORMMAPA& map) {
  std::string s;
  for (int k = 1; k <= 4; ++k) s += map.TSub(28, k).empty() ? "_" : map.TSub(28, k);
  return s;
}

TEST_P(FormSide, PayerKindShowsTheFullNameOrTheNameAndBirthDate) {
  ASSERT_TRUE(openThird());
  struct Row {
    const char* kind;
    int box9, box10name, box10birth;
  } rows[] = {{"1", kTypEntry, kTypHidden, kTypHidden},
              {"2", kTypHidden, kTypEntry, kTypDate},
              {"0", kTypHidden, kTypEntry, kTypDate},
              {"", kTypHidden, kTypEntry, kTypDate}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    editBox(8, 0, row.kind);
    EXPECT_EQ(map()->WezCPole(9)->typ, row.box9);
    EXPECT_EQ(map()->WezCPole(10, 1)->typ, row.box10name);
    EXPECT_EQ(map()->WezCPole(10, 2)->typ, row.box10birth);
    EXPECT_EQ(slot(12), row.kind);
  }
  EXPECT_GT(page(1)->shows(), 0);
}

TEST_P(FormSide, Box28KeepsOneMarkWhileThereIsAnAmount) {
  ASSERT_TRUE(openThird());
  editBox(28, 3, "1");
  EXPECT_EQ(cells28(*map()), "0000");  // no amount: never a mark
  editBox(29, 0, "10");
  EXPECT_EQ(cells28(*map()), "1000");  // an amount: cell 1 when none is marked
  editBox(28, 3, "1");
  EXPECT_EQ(cells28(*map()), "0010");  // marking one unmarks the others
  EXPECT_EQ(page(1)->Pole[35]->poptresc, "1");
  editBox(28, 3, "0");
  EXPECT_EQ(cells28(*map()), "1000");  // cleared while an amount stands
  EXPECT_EQ(slot(35), "1");
  EXPECT_EQ(slot(37), "0");
  editBox(29, 0, "");
  EXPECT_EQ(cells28(*map()), "0000");
}

TEST_P(FormSide, RefusedPage1And2ChangesLeaveFormDataAlone) {
  ASSERT_TRUE(openThird());
  FormState::current().changeAnswer = false;
  editBox(16, 0, "Nowak");
  editBox(29, 0, "100");
  EXPECT_EQ(slot(23), "");
  EXPECT_EQ(slot(39), "");
  EXPECT_EQ(map()->T(31), "");
  EXPECT_EQ(cells28(*map()), "____");
}

TEST_P(FormSide, PreviewGreysPage1AndChangesNothing) {
  ASSERT_TRUE(openThird());
  const int limitBox = edition().amounts.page3.limitBox;
  host().FormTylkoPodglad = true;
  page(1)->Pole[4]->kolorTla = Value();
  editBox(29, 0, "100");
  editBox(16, 0, "Nowak");
  editBox(limitBox, 0, "9999");
  for (int f : {4, 5, 6, 7}) EXPECT_EQ(page(1)->Pole[static_cast<size_t>(f)]->kolorTla, RGB(200, 200, 200));
  EXPECT_EQ(map()->T(31), "");
  EXPECT_EQ(map()->T(limitBox), "9999");
  EXPECT_EQ(cells28(*map()), "____");
  for (size_t i = 1; i <= 151; ++i) ASSERT_EQ(slot(i), "") << i;
}

}  // namespace
}  // namespace editions_test
