// Tests of Date: the calendar, texts, parsing and the empty date.
#include "host/runtime/date.h"

#include <gtest/gtest.h>

namespace host {
namespace {

// 1900 and 2100 divide by 100 but not by 400, 2000 divides by 400, and 2020 and 2024 are plain
// leap years, so each leap rule is met. The last day comes from daysInMonth itself, which is why
// the two fixed checks after the loops are needed.
TEST(Date, RoundTripsTheCalendar) {
  for (int y : {1900, 1999, 2000, 2008, 2020, 2021, 2024, 2100}) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= daysInMonth(y, m); ++d) {
        const Date date = Date::of(y, m, d);
        ASSERT_EQ(date.year(), y);
        ASSERT_EQ(date.month(), m);
        ASSERT_EQ(date.day(), d);
        ASSERT_EQ(date.addDays(1).addDays(-1), date);
      }
    }
  }
  EXPECT_EQ(Date::of(2020, 12, 31).addDays(1), Date::of(2021, 1, 1));
  EXPECT_EQ(Date::of(2020, 2, 28).addDays(1), Date::of(2020, 2, 29));
}

TEST(Date, EmptyIsEarliest) {
  EXPECT_TRUE(Date().empty());
  // A day the month lacks gives the empty date, not 2 March.
  EXPECT_TRUE(Date::of(2021, 2, 30).empty());
  EXPECT_LT(Date(), Date::of(1, 1, 1));
  EXPECT_LT(Date::of(2020, 12, 31), Date::of(2021, 1, 1));
}

TEST(Date, Texts) {
  EXPECT_EQ(Date::of(2021, 3, 7).textDashed(), "07-03-2021");
  EXPECT_EQ(Date::of(2021, 3, 7).textCompact(), "07032021");
  EXPECT_EQ(Date::of(2021, 3, 7).textIso(), "2021-03-07");
  // Ten blanks here and eight below: an empty date keeps the width of its text.
  EXPECT_EQ(Date().textDashed(), "          ");
  EXPECT_EQ(Date().textCompact(), "        ");
}

TEST(Date, Parses) {
  EXPECT_EQ(Date::parse("07-03-2021"), Date::of(2021, 3, 7));
  EXPECT_EQ(Date::parse("07032021"), Date::of(2021, 3, 7));
  EXPECT_EQ(Date::parse("2021-03-07"), Date::of(2021, 3, 7));
  EXPECT_EQ(Date::parse("   "), Date());
  EXPECT_FALSE(Date::parse("31-02-2021"));
  // Day and month need two digits each.
  EXPECT_FALSE(Date::parse("7-3-2021"));
}

}  // namespace
}  // namespace host
