// File: tests/editions/V27/box_map_test.cpp
//
// The V27 box map: where boxes and cells lie, what is left unbound, and a
// second build bound to the pages of the second opening only.
#include <gtest/gtest.h>

#include "tests/editions/V27/v27_fixture.h"

namespace v27_test {
namespace {

using BoxMapTest = V27Test;

TEST_F(BoxMapTest, BoxesLieOnTheirPagesAndCells) {
  makeEmployees(searchEmployees());
  ASSERT_TRUE(open(3));
  struct Row {
    int box, cell, page, field;
  } rows[] = {{1, 1, 1, 1},   {1, 4, 1, 4},   {4, 0, 1, 8},    {9, 0, 1, 13},  {10, 2, 1, 15},
              {11, 0, 1, 16}, {12, 2, 1, 18}, {27, 0, 1, 34},  {28, 4, 1, 38}, {29, 0, 2, 1},
              {83, 0, 2, 55}, {84, 0, 3, 1},  {96, 0, 3, 13},  {97, 1, 3, 14}, {97, 2, 3, 15},
              {98, 1, 3, 16}, {98, 2, 3, 17}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.box) + "/" + std::to_string(row.cell));
    const auto b = map()->binding(row.box, row.cell);
    EXPECT_EQ(b.page, page(row.page));
    EXPECT_EQ(b.field, row.field);
  }
  EXPECT_EQ(map()->cells(10), (std::vector<int>{1, 2}));
  EXPECT_EQ(map()->cells(12), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(map()->cells(2).empty());
  EXPECT_TRUE(map()->cells(3).empty());
  EXPECT_EQ(map()->highestBox(), 98);
  for (int f : {5, 6, 7})
    for (int box = 1; box <= 98; ++box)
      for (int c : map()->cells(box)) EXPECT_FALSE(map()->binding(box, c).page == page(1) && map()->binding(box, c).field == f);

  const auto firstPage3 = page(3);
  exports().call("ZBUDUJMAPEPIT11V27");
  ASSERT_TRUE(open(3));
  EXPECT_EQ(map()->binding(96).page, page(3));
  EXPECT_NE(page(3), firstPage3);
}

}  // namespace
}  // namespace v27_test
