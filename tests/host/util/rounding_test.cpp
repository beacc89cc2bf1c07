// Tests of ZAOKRAGLIJ and the amount helpers: half a grosz, negative amounts,
// doubles just below a half, carries and large amounts.
#include "host/util/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace host {
namespace {

TEST(Zaokraglij, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  struct Row {
    double x;
    double decimals;
    double expected;
  } rows[] = {
      {0.125, 2, 0.13},       {0.135, 2, 0.14},        {2.675, 2, 2.68},      {-0.125, 2, -0.13},
      {1.005, 2, 1.01},       {959.5599999, 2, 959.56}, {0.124999, 2, 0.12},   {-2.675, 2, -2.68},
      {0.005, 2, 0.01},       {0.0049999, 2, 0.0},     {0.994, 2, 0.99},      {9.995, 2, 10.0},
      {-9.995, 2, -10.0},     {1234.5, 0, 1235},       {-1234.5, 0, -1235},   {0.5, 0, 1},
      {0.49, 0, 0},           {1250, -2, 1300},        {1249.99, -2, 1200},   {12.34, 5, 12.34},
      {1e15 + 0.5, 0, 1e15 + 1}, {123456789012.345, 2, 123456789012.35}, {2.5, 0.9, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << " to " << r.decimals);
    EXPECT_EQ(ZAOKRAGLIJ(r.x, r.decimals), r.expected);
  }
}

// Every amount with three decimals in a range wide enough for pay: the
// result is the decimal rounding of the amount as written.
TEST(Zaokraglij, EveryThirdDecimalRoundsAsWritten) {
  for (long i = -300000; i <= 300000; ++i) {
    const long cents = (i < 0 ? -1 : 1) * ((std::labs(i) + 5) / 10);
    const double got = ZAOKRAGLIJ(static_cast<double>(i) / 1000.0, 2);
    if (got != static_cast<double>(cents) / 100.0) {
      ADD_FAILURE() << i << "/1000 gave " << got;
      break;
    }
  }
}

// Amounts that are already rounded come back as they are, up to the largest
// that carry 15 digits; beside a power of ten the digits that fall away
// still round.
TEST(Zaokraglij, RoundedAmountsComeBackAndNeighboursStillRound) {
  struct Row {
    double x;
    double decimals;
    double expected;
  } rows[] = {
      {0.07, 2, 0.07},
      {-0.07, 2, -0.07},
      {959.56, 2, 959.56},
      {5003.0, 0, 5003.0},
      {-685.4, 4, -685.4},
      {9999999999999.99, 2, 9999999999999.99},
      {999999999999999.0, 0, 999999999999999.0},
      {std::nextafter(10.0, 0.0), 2, 10.0},
      {std::nextafter(1000.0, 2000.0), 2, 1000.0},
      {0.1 + 0.2, 2, 0.3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.x << " to " << r.decimals);
    EXPECT_EQ(ZAOKRAGLIJ(r.x, r.decimals), r.expected);
  }
}

TEST(Zaokraglij, ZeroIsPositiveAndOddValuesPassThrough) {
  EXPECT_FALSE(std::signbit(ZAOKRAGLIJ(-0.001, 2)));
  EXPECT_EQ(ZAOKRAGLIJ(0.0, 2), 0.0);
  EXPECT_TRUE(std::isnan(ZAOKRAGLIJ(std::nan(""), 2)));
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(ZAOKRAGLIJ(-inf, 2), -inf);
  EXPECT_EQ(ZAOKRAGLIJ(std::numeric_limits<double>::denorm_min(), 2), 0.0);
  EXPECT_EQ(ZAOKRAGLIJ(1e300, 2), 1e300);
}

TEST(Amounts, SumsStayExactToTheGrosz) {
  EXPECT_EQ(addAmounts(685.40, 274.16), 959.56);
  EXPECT_EQ(roundAmount(685.40 + 274.16), 959.56);
  // A hundred pays of 0.10 and of 0.01 add up without drift.
  double sum = 0;
  for (int i = 0; i < 100; ++i) sum = addAmounts(sum, 0.10);
  EXPECT_EQ(sum, 10.0);
  double cents = 0;
  for (int i = 0; i < 1000; ++i) cents = addAmounts(cents, 0.01);
  EXPECT_EQ(cents, 10.0);
}

}  // namespace
}  // namespace host
