// Tests of the year and month boundaries, the date parts of date values and
// the host's clock.
#include "host/util/dates.h"

#include <gtest/gtest.h>

#include "host/runtime/error.h"
#include "host/vars/host.h"

namespace host {
namespace {

// Runs the date helpers on plain numbers and on Values and expects the same dates from both. A
// month or year out of range gives an empty Date, while a value of the wrong type throws
// RuntimeError. The clock test changes today's date only inside its own HostScope.
TEST(Dates, YearAndMonthBoundaries) {
  struct Row {
    double year, month;
    // An empty Date marks a row with no such month. Of the February rows, 2000 is a leap year
    // because it divides by 400, and 1900 is not.
    Date last;
  } rows[] = {
      {2020, 2, Date::of(2020, 2, 29)}, {2021, 2, Date::of(2021, 2, 28)}, {2000, 2, Date::of(2000, 2, 29)},
      {1900, 2, Date::of(1900, 2, 28)}, {2021, 12, Date::of(2021, 12, 31)}, {2021, 4, Date::of(2021, 4, 30)},
      {2021, 0, Date()},                {2021, 13, Date()},                 {0, 1, Date()},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.year << "-" << r.month);
    EXPECT_EQ(OSTATNIDZIENMIESIACA(r.year, r.month), r.last);
    EXPECT_EQ(OSTATNIDZIENMIESIACA(Value(r.year), Value(r.month)), r.last);
  }
  EXPECT_EQ(PIERWSZYDZIENROKU(2021), Date::of(2021, 1, 1));
  EXPECT_EQ(OSTATNIDZIENROKU(2021), Date::of(2021, 12, 31));
  // A fractional year (a host variable may hold one) counts by its whole part.
  EXPECT_EQ(PIERWSZYDZIENROKU(Value(2013.5)), Date::of(2013, 1, 1));
  EXPECT_EQ(OSTATNIDZIENROKU(Value(2013.5)), Date::of(2013, 12, 31));
  EXPECT_TRUE(PIERWSZYDZIENROKU(10000).empty());
}

TEST(Dates, NonNumbersAreRuntimeErrors) {
  EXPECT_THROW(PIERWSZYDZIENROKU(Value()), RuntimeError);
  // Text made of digits is refused, not converted.
  EXPECT_THROW(OSTATNIDZIENROKU(Value("2021")), RuntimeError);
  EXPECT_THROW(OSTATNIDZIENMIESIACA(Value(2021), Value(true)), RuntimeError);
}

TEST(Dates, PartsOfDateValues) {
  const Value d = Date::of(2021, 3, 7);
  EXPECT_EQ(yearOf(d), 2021);
  EXPECT_EQ(monthOf(d), 3);
  EXPECT_EQ(dayOf(d), 7);
  // An empty date and Nothing both read as 0, but text throws even when it spells a date.
  for (const Value& empty : {Value(Date()), Value()}) {
    EXPECT_EQ(yearOf(empty), 0);
    EXPECT_EQ(monthOf(empty), 0);
    EXPECT_EQ(dayOf(empty), 0);
  }
  EXPECT_THROW(yearOf(Value("07-03-2021")), RuntimeError);
}

TEST(Dates, TheHostClockCanBeSet) {
  HostScope scope;
  const Date system = scope->today();
  EXPECT_FALSE(system.empty());
  scope->setToday(Date::of(2013, 12, 31));
  EXPECT_EQ(scope->today(), Date::of(2013, 12, 31));
  EXPECT_EQ(OSTATNIDZIENROKU(scope->today().year()), scope->today());
  scope->setToday(std::nullopt);
  // The system clock is back; midnight may have passed since `system` was read, so a later date
  // also passes.
  EXPECT_GE(scope->today(), system);
}

}  // namespace
}  // namespace host
