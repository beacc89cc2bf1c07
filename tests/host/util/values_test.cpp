// Tests of STRTRIM and ACONCAT.
#include <gtest/gtest.h>

#include "host/runtime/error.h"
#include "host/util/arrays.h"
#include "host/util/numbers.h"

namespace host {
namespace {

// Checks the text made from numbers and the joining of arrays. Arrays are shared between Values,
// so the append tests read one array through several holders, and wrong types must throw.
TEST(Strtrim, TrimsTheDefaultNumberText) {
  struct Row {
    Value n;
    const char* text;
  } rows[] = {{2021, "2021"}, {2013.5, "2013.5"}, {-0.25, "-0.25"}, {0, "0"}, {12345678901.0, "12345678901"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(STRTRIM(r.n), r.text);
    EXPECT_EQ(STRTRIM(r.n.number()), r.text);
  }
  EXPECT_THROW(STRTRIM(Value("12")), RuntimeError);
  EXPECT_THROW(STRTRIM(Value()), RuntimeError);
}

TEST(Aconcat, AppendsInPlaceAndAnswersTheSameArray) {
  Value a = Value::array({1, 2});
  const Value holder = a;  // another holder of the same array
  const Value b = Value::array({"x", Value()});
  const Value answer = ACONCAT(a, b);
  EXPECT_EQ(answer, a);  // identity, not just equal content
  // Elements count from 1: the two old ones stay in front, "x" becomes the third, and Nothing
  // still takes the fourth place.
  ASSERT_EQ(holder.size(), 4u);
  EXPECT_EQ(holder.get(3), Value("x"));
  EXPECT_TRUE(holder.get(4).isNothing());
  EXPECT_EQ(b.size(), 2u);

  ACONCAT(a, Value::array());
  EXPECT_EQ(a.size(), 4u);
  // Source and target are one array here, so 4 elements become 8 and element 5 repeats element 1.
  ACONCAT(a, a);  // with itself: every element once more
  ASSERT_EQ(a.size(), 8u);
  EXPECT_EQ(a.get(5), Value(1));
  EXPECT_EQ(a.get(7), Value("x"));
}

TEST(Aconcat, NonArraysAreRuntimeErrors) {
  const Value a = Value::array({1});
  EXPECT_THROW(ACONCAT(a, Value()), RuntimeError);
  EXPECT_THROW(ACONCAT(Value(), a), RuntimeError);
  // A refused call must leave the array as it was.
  EXPECT_EQ(a.size(), 1u);
}

}  // namespace
}  // namespace host
