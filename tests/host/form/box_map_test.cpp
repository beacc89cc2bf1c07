// File: tests/host/form/box_map_test.cpp
//
// The box map: bindings, and each rule it sets where its callers leave the
// behaviour open.
#include <gtest/gtest.h>

#include <cmath>

#include "form_fixture.h"
#include "host/runtime/error.h"

namespace form_test {
namespace {

using BoxMapTest = FormFixture;

TEST_F(BoxMapTest, BoxesAndCellsReachTheirPageFields) {
  auto m = map();
  // Box 12 has its cells 1, 2 and 3 in fields 17, 18 and 19 of page 1.
  page(1)->Pole[18]->tresc = "5252525252";
  EXPECT_EQ(m->TSub(12, 2), "5252525252");
  EXPECT_EQ(m->T(12, 2), "5252525252");
  m->PSub(12, 3, "80010112345");
  EXPECT_EQ(page(1)->Pole[19]->tresc, "80010112345");
  // A number is written as text with two decimals. Box 29 lies on page 2, so the map must pick the
  // page as well as the field.
  m->P(29, 1000);
  EXPECT_EQ(page(2)->Pole[1]->tresc, "1000.00");
  EXPECT_EQ(m->WSub(1, 1), 0);
  m->PSub(1, 1, "1");
  EXPECT_EQ(m->WSub(1, 1), 1);
  EXPECT_EQ(m->W(8), 0);  // an empty box counts as 0
  page(1)->Pole[12]->tresc = "2";
  EXPECT_EQ(m->W(8), 2);
}

TEST_F(BoxMapTest, CellTheBoxDoesNotHaveIsIgnored) {
  auto m = map();
  // Cells 1 to 4 of box 28 are fields 35 to 38. They are filled with "0" first, so a "1" that
  // strayed from cell 0 or 5 into any of them would show.
  for (int c = 1; c <= 4; ++c) m->PSub(28, c, "0");
  m->PSub(28, 0, "1");  // cell 0 of a four-cell box
  m->PSub(28, 5, "1");
  for (int f = 35; f <= 38; ++f) EXPECT_EQ(page(1)->Pole[f]->tresc, "0");
  EXPECT_EQ(m->TSub(28, 0), "");
  EXPECT_EQ(m->WSub(28, 9), 0);
  EXPECT_THROW(m->WezCPole(28, 0), RuntimeError);  // must answer a field
}

TEST_F(BoxMapTest, WholeBoxOperationsOnSeveralCellsUseTheFirstCell) {
  auto m = map();
  // Box 10 begins at field 14. The text goes there whole and is not divided among the cells, so
  // field 15 stays empty.
  m->P(10, "Kowalski Jan");
  EXPECT_EQ(page(1)->Pole[14]->tresc, "Kowalski Jan");
  EXPECT_EQ(page(1)->Pole[15]->tresc, "");
  page(1)->Pole[17]->tresc = "1";
  EXPECT_EQ(m->T(12), "1");
  EXPECT_EQ(m->W(12), 1);
  EXPECT_EQ(m->WezCPole(12), page(1)->Pole[17]);
}

TEST_F(BoxMapTest, UnboundBoxIsAnError) {
  auto m = map();
  EXPECT_THROW(m->T(2), RuntimeError);
  EXPECT_THROW(m->W(3), RuntimeError);
  EXPECT_THROW(m->P(2, "x"), RuntimeError);
  EXPECT_THROW(m->PSub(2, 1, "x"), RuntimeError);
  EXPECT_THROW(m->TSub(99, 1), RuntimeError);
  EXPECT_THROW(m->WezCPole(2), RuntimeError);
  EXPECT_THROW(m->ogr(2, 10), RuntimeError);
  // Not a whole box number, or none at all.
  for (const double odd : {4.5, 12.0 + 1e-9, 2e9, -2e9, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    SCOPED_TRACE(odd);
    // Box 12 is bound, so 12.0 + 1e-9 also proves that a number is not rounded to the nearest box.
    EXPECT_THROW(m->T(odd), RuntimeError);
  }
}

TEST_F(BoxMapTest, PageFieldsAreNumberedOneToTheirCount) {
  const auto& fields = page(1)->Pole;
  // Kept as a double because fields are looked up by double, which lets the loop ask for fractions
  // and NaN too. For a bad number find answers null, while the index operator throws.
  const double count = static_cast<double>(fields.size());
  EXPECT_EQ(fields.find(1), fields[1]);
  EXPECT_EQ(fields.find(count), fields[count]);
  for (const double odd : {0.0, -1.0, 1.5, count + 1, std::nan(""), HUGE_VAL}) {
    SCOPED_TRACE(odd);
    EXPECT_EQ(fields.find(odd), nullptr);
    EXPECT_THROW(fields[odd], RuntimeError);
  }
}

TEST_F(BoxMapTest, FieldObjectIsThePagesOwn) {
  auto m = map();
  m->WezCPole(9)->typ = kTypHidden;
  m->WezCPole(10, 2)->typ = kTypDate;
  EXPECT_EQ(page(1)->Pole[13]->typ, kTypHidden);
  EXPECT_EQ(page(1)->Pole[15]->typ, kTypDate);
  page(2)->Pole[3]->tresc = "5000";
  // Box 31 is field 3 of page 2. Its 5000 is above the limit of 3800, so the limit replaces it,
  // written with two decimals.
  m->ogr(31, 3800);
  EXPECT_EQ(page(2)->Pole[3]->tresc, "3800.00");
}

TEST_F(BoxMapTest, TheUserEditsABoxThroughTheMap) {
  ASSERT_TRUE(window->editBox(12, 1, "1").isOk());
  EXPECT_EQ(page(1)->Pole[17]->tresc, "1");
  ASSERT_EQ(changes.size(), 1u);
  // The change reports the field number on the page, 17, and not box 12.
  EXPECT_EQ(changes[0].b, 17);
  ASSERT_TRUE(window->editBox(29, 0, "12.00").isOk());
  EXPECT_EQ(changes.back().page, 2);
  // An edit of an unbound box or a missing cell answers a failed status, where the map's own
  // methods throw or ignore it.
  EXPECT_FALSE(window->editBox(2, 0, "x").isOk());
  EXPECT_FALSE(window->editBox(28, 5, "1").isOk());
  ASSERT_TRUE(window->editBox(28, 0, "1").isOk());  // no cell: the first
  EXPECT_EQ(page(1)->Pole[35]->tresc, "1");
}

TEST_F(BoxMapTest, AFormWithoutAMapFindsTheBoxByItsFieldDefinitions) {
  // With no map the window has to search the field definitions. The edits of the test above must
  // still reach the same fields.
  scope.host().FMapa = Value();
  ASSERT_TRUE(window->editBox(12, 1, "1").isOk());
  EXPECT_EQ(page(1)->Pole[17]->tresc, "1");
  ASSERT_TRUE(window->editBox(29, 0, "12.00").isOk());
  EXPECT_EQ(page(2)->Pole[1]->tresc, "12.00");
  EXPECT_EQ(changes.back().page, 2);
  ASSERT_TRUE(window->editBox(28, 0, "1").isOk());  // no cell: the first
  EXPECT_EQ(page(1)->Pole[35]->tresc, "1");
  EXPECT_EQ(window->editBox(2, 0, "x").message(), "the form has no box 2");
  EXPECT_EQ(window->editBox(28, 5, "1").message(), "box 28 has no cell 5");
  EXPECT_EQ(window->editBox(0, 0, "1").message(), "the form has no box 0");
  // Cell 1 of box 28 is field 35, so cell 4 is 35 + 3 = 38.
  EXPECT_EQ((boxFieldByDefinition(28, 4).field), 38);
}

TEST_F(BoxMapTest, RebuildingBindsThePagesOfTheLatestOpening) {
  // Held across openForm so that the old page can still be looked at: the write must land on the
  // new page and leave this one empty.
  auto first = page(1);
  openForm();
  EXPECT_NE(page(1), first);
  map()->PSub(1, 2, "123");
  EXPECT_EQ(page(1)->Pole[2]->tresc, "123");
  EXPECT_EQ(first->Pole[2]->tresc, "");
}

}  // namespace
}  // namespace form_test
