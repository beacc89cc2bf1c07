// File: tests/editions/common/positions_2015_test.cpp
//
// The amount positions 2015A and 2015B share, placed for a layout numbered
// 4 higher with every amount on page 2: the numbers move, the fields follow
// the run, the choice stays on its cells, and each group spans exactly the
// fields of its amounts.
#include <gtest/gtest.h>

#include "editions/common/field_number_forms/positions_2015.h"

namespace {

using namespace taxslip::editions;

constexpr AmountPositionLayout kOnPage2{
    .codeOffset = 4, .choicePage = 1, .choiceField = 40, .runs = {{{29, 2, 1, 48}, {}}}};

TEST(AmountPositions2015, PlacedByTheEditionsLayout) {
  const auto positions = amountPositions2015(kOnPage2);
  EXPECT_EQ(positions.front().position, 28);
  EXPECT_EQ(positions.front().page, 1);
  EXPECT_EQ(positions.front().field, 40);
  for (size_t i = 1; i < positions.size(); ++i) {
    SCOPED_TRACE(positions[i].position);
    EXPECT_EQ(positions[i].page, 2);
    EXPECT_EQ(positions[i].field, positions[i].position - 28);
    EXPECT_TRUE(positions[i].target);
  }
  EXPECT_EQ(positions.back().position, 76);
  EXPECT_EQ(positions.back().kind, PositionKind::YesNo);

  const auto groups = amountPositionGroups2015(kOnPage2);
  struct Span {
    int group, first, last;
  };
  for (const Span& s : {Span{1, 1, 7}, Span{2, 8, 10}, Span{8, 29, 33}, Span{11, 42, 43}, Span{12, 44, 45}}) {
    SCOPED_TRACE(s.group);
    const PositionGroup& g = groups[static_cast<size_t>(s.group - 1)];
    EXPECT_EQ(g.test, GroupTest::AnyAmount);
    EXPECT_EQ(g.page, 2);
    EXPECT_EQ(g.first, s.first);
    EXPECT_EQ(g.last, s.last);
  }
  EXPECT_EQ(groups.back().test, GroupTest::Always);
}

}  // namespace
