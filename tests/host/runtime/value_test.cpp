// Tests of Value: kinds, shared identity of arrays, 1-based slots, arguments.
#include "host/runtime/value.h"

#include <gtest/gtest.h>

#include "host/runtime/error.h"

namespace host {
namespace {

TEST(Value, KindsAreDistinct) {
  struct Row {
    Value value;
    Kind kind;
    char letter;
  };
  // One value of each kind, most of them empty or zero: the kind must come from the type given,
  // not from the content.
  const Row rows[] = {
      {Value(), Kind::Nothing, 'U'},        {Value(false), Kind::Logical, 'L'},
      {Value(0), Kind::Number, 'N'},        {Value(""), Kind::Text, 'C'},
      {Value(Date()), Kind::Date, 'D'},     {Value::array(), Kind::Array, 'A'},
      {Value::block([](Args&) { return Value(); }), Kind::Block, 'B'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(kindLetter(row.kind));
    EXPECT_EQ(row.value.kind(), row.kind);
    EXPECT_EQ(kindLetter(row.value.kind()), row.letter);
  }
  // Nothing stays apart from false, 0 and "".
  EXPECT_FALSE(Value() == Value(false));
  EXPECT_FALSE(Value() == Value(0));
  EXPECT_FALSE(Value() == Value(""));
  EXPECT_FALSE(Value(0) == Value(false));
}

TEST(Value, OnlyTrueIsTrue) {
  EXPECT_TRUE(Value(true).isTrue());
  EXPECT_FALSE(Value(1).isTrue());
  EXPECT_FALSE(Value("T").isTrue());
  EXPECT_FALSE(Value().isTrue());
}

TEST(Value, TextEqualityIsExact) {
  EXPECT_TRUE(Value("PIT") == Value("PIT"));
  EXPECT_FALSE(Value("PIT-11") == Value("PIT"));
  // Trailing blanks count, so a padded field has to be trimmed before it is compared with a bare
  // code.
  EXPECT_FALSE(Value("PIT ") == Value("PIT"));
}

TEST(Value, ArraysShareIdentity) {
  Value a = Value::array({1, 2});
  // Copies the reference, not the elements: the write through b shows in a.
  Value b = a;
  b.at(1) = "x";
  EXPECT_EQ(a.at(1).text(), "x");
  EXPECT_TRUE(a == b);
  // By now a holds "x" and 2 as well, yet arrays are equal only when they are the same array.
  EXPECT_FALSE(a == Value::array({"x", 2}));
}

TEST(Value, SlotsAreOneBased) {
  Value a = Value::array({"first", "second"});
  EXPECT_EQ(a.at(1).text(), "first");
  EXPECT_EQ(a.at(2).text(), "second");
  EXPECT_THROW(a.at(0), RuntimeError);
  EXPECT_THROW(a.at(3), RuntimeError);
  // Where at() throws, get() answers Nothing, both past the end and on a value that is no array.
  EXPECT_TRUE(a.get(3).isNothing());
  EXPECT_TRUE(Value(5).get(1).isNothing());
}

TEST(Value, WrongKindIsARuntimeError) {
  // No conversion takes place: even a text made of digits is not read as a number.
  EXPECT_THROW(Value("5").number(), RuntimeError);
  EXPECT_THROW(Value().text(), RuntimeError);
  EXPECT_THROW(Value(1).call(), RuntimeError);
}

TEST(Args, MissingIsNothingAndReferencesWriteBack) {
  Args args{1};
  EXPECT_TRUE(args[2].isNothing());
  Value block = Value::block([](Args& a) {
    // Slot 2 lies past the single argument passed. Writing to it extends the caller's list to two,
    // with 1 + 1 = 2 in the new slot.
    a.ref(2) = a[1].number() + 1;
    return Value(true);
  });
  EXPECT_TRUE(block.call(args).isTrue());
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[2].number(), 2);
}

}  // namespace
}  // namespace host
