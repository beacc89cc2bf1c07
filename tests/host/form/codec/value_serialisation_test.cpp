// Tests of the value serialisation: every kind round-trips, what cannot be
// stored is refused, and empty, foreign, truncated or altered bytes never
// decode to a value.
#include "host/form/codec/value_serialisation.h"

#include <gtest/gtest.h>

#include <random>

#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/internal/crc32.h"
#include "host/runtime/error.h"
#include "host/runtime/object.h"
#include "tests/host/form/codec/codec_samples.h"

namespace host {
namespace {

using codec_test::sameValue;

// Each sample goes through both readers: decodeValue returns a status with the value,
// deserializeValue the value alone, so the two must agree on good input. The value read back is
// compared with the original by sameValue.
TEST(ValueSerialisation, RoundTripsEveryKind) {
  std::vector<codec_test::Sample> samples = codec_test::everyKind();
  Array all;
  for (const auto& s : samples) all.push_back(s.value);
  // The array is built from the copy gathered before this push, so it holds the single kinds and
  // not itself.
  samples.push_back({"every kind in one array", Value::array(all)});
  samples.push_back({"a stored form", Value::array(codec_test::storedForm())});
  samples.push_back({"arrays 32 deep", Value::array()});
  // The sample starts as one empty array and is wrapped 31 times, which gives 32 levels. That is
  // the deepest nesting taken; the refusal test wraps once more.
  for (int i = 1; i < 32; ++i) samples.back().value = Value::array({samples.back().value});

  for (const auto& s : samples) {
    SCOPED_TRACE(s.name);
    const std::string bytes = serializeValue(s.value);
    Result<Value> decoded = decodeValue(bytes);
    ASSERT_TRUE(decoded) << decoded.status().message();
    EXPECT_TRUE(sameValue(*decoded, s.value));
    EXPECT_TRUE(sameValue(deserializeValue(bytes), s.value));
  }
}

TEST(ValueSerialisation, DecodingMakesNewArrays) {
  const Value inner = Value::array({"x"});
  // Both slots hold the same array, so a decoder that kept the sharing would give a copy whose
  // slots change together.
  const Value outer = Value::array({inner, inner});
  const Value copy = deserializeValue(serializeValue(outer));
  ASSERT_EQ(copy.size(), 2u);
  // Slots count from 1. The write goes through the first slot only, and the checks then look at
  // the original array and at the copy's second slot.
  copy.at(1).at(1) = Value("changed");
  EXPECT_EQ(inner.get(1), Value("x"));
  EXPECT_EQ(copy.get(2).get(1), Value("x"));  // shared once, two arrays now
}

TEST(ValueSerialisation, RefusesWhatCannotBeStored) {
  const Value object(std::make_shared<Object>());
  const Value block = Value::block([](Args&) { return Value(); });
  Value deep = Value::array();
  // One array plus 32 wraps makes 33 levels, the first depth that is refused.
  for (int i = 1; i < 33; ++i) deep = Value::array({deep});
  const Value holdsItself = Value::array({1});
  // The array now contains itself, so a walk without a limit would never end. The push works on a
  // const Value because items() gives access to the shared array behind it.
  holdsItself.items().push_back(holdsItself);
  Value doubling = Value::array({1});  // 2^30 slots reached through 30 shared arrays
  // Each pass puts the array so far into two slots, so only 31 arrays exist in memory while the
  // written form would double 30 times. The nesting is 31 levels, within the depth that is
  // allowed, so the refusal has to come from the number of values.
  for (int i = 0; i < 30; ++i) doubling = Value::array({doubling, doubling});

  const codec_test::Sample rows[] = {
      {"object", object},
      {"code block", block},
      {"object in a slot", Value::array({"a", Value::array({object})})},
      {"block in a slot", Value::array({block})},
      {"arrays 33 deep", deep},
      {"array that holds itself", holdsItself},
      {"shared arrays beyond the value limit", doubling},
      {"date before year 1", Value(Date::fromDayNumber(-3))},
      {"date after 9999", Value(Date::of(9999, 12, 31).addDays(1))},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(serializeValue(row.value), RuntimeError);
  }
  holdsItself.items().clear();  // let the array go
}

TEST(ValueSerialisation, EmptyIsNothingAndForeignBytesAreRefused) {
  // No bytes at all is a good result holding nothing. deserializeValue answers nothing for refused
  // bytes as well, so only decodeValue can tell an empty store from a bad one.
  Result<Value> empty = decodeValue("");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->isNothing());

  const Array slots = codec_test::storedForm();
  // The last row replaces just the four bytes of the mark and keeps the rest as written, so a body
  // in the right format does not help bytes with another mark.
  const struct {
    const char* name;
    std::string bytes;
  } rows[] = {
      {"plain text", "2;5261040828;;"},
      {"the mark alone", "TSXV"},
      {"the stored form of the form library", encodeFormData(slots, "PIT11", "27")},
      {"another mark, this format's body", "TSXW" + serializeValue(Value::array(slots)).substr(4)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(decodeValue(row.bytes));
    EXPECT_TRUE(deserializeValue(row.bytes).isNothing());
  }
  // Bytes without the mark are Invalid, while bad items behind a good mark are Damaged, as a later
  // test checks.
  EXPECT_EQ(decodeValue("2;5261040828").status().code(), StatusCode::Invalid);
}

TEST(ValueSerialisation, EveryTruncationIsRefused) {
  const std::string bytes = serializeValue(Value::array(codec_test::storedForm()));
  // The count starts at 1 because zero bytes decode to nothing, and it stops one short of the full
  // length, which is valid.
  for (size_t n = 1; n < bytes.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(decodeValue(std::string_view(bytes).substr(0, n)));
    EXPECT_TRUE(deserializeValue(std::string_view(bytes).substr(0, n)).isNothing());
  }
}

TEST(ValueSerialisation, AlteredBytesAreRefused) {
  const std::string bytes = serializeValue(Value::array(codec_test::storedForm()));
  // The fixed seed repeats the same damage on each run, so a trial number from a failure leads
  // back to the same bytes.
  std::mt19937 random(20261227);
  std::uniform_int_distribution<size_t> position(0, bytes.size() - 1);
  // The change starts at 1 because an exclusive or with 0 would leave the byte as it was.
  std::uniform_int_distribution<int> change(1, 255), count(1, 4);
  for (int trial = 0; trial < 3000; ++trial) {
    std::string damaged = bytes;
    for (int k = count(random); k > 0; --k) damaged[position(random)] ^= static_cast<char>(change(random));
    // Two hits can fall on one position with the same change, such as 0x20 twice, and cancel out.
    // The bytes are then whole and would rightly decode.
    if (damaged == bytes) continue;
    SCOPED_TRACE(trial);
    EXPECT_FALSE(decodeValue(damaged));
    EXPECT_TRUE(deserializeValue(damaged).isNothing());
  }
}

// framed puts the mark and a matching check sum around each bad item, so the refusal must come
// from reading the item itself.
TEST(ValueSerialisation, DamageBehindAValidCheckSumIsRefused) {
  for (const auto& bad : codec_test::badItems()) {
    SCOPED_TRACE(bad.name);
    Result<Value> decoded = decodeValue(codec_test::framed("TSXV", bad.bytes));
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.status().code(), StatusCode::Damaged);
  }
  // The last argument frames the item as version 2. The message has to name that version, so that
  // the reader learns why the bytes were refused.
  Result<Value> later = decodeValue(codec_test::framed("TSXV", std::string(1, '\0'), 2));
  ASSERT_FALSE(later);
  EXPECT_NE(later.status().message().find("version 2"), std::string::npos);
}

// The bytes of version 1 are fixed: memos written now must read in later builds.
TEST(ValueSerialisation, VersionOneBytesAreFixed) {
  using namespace std::string_literals;
  const Value value = Value::array({"Ł ", Value(), true, 2.5, Date::of(2024, 1, 31)});
  // The s suffix makes a std::string of the full literal length. A plain literal would be cut at
  // its first zero byte, and this one has several.
  const std::string expected =
      "TSXV\x01"
      "\x06\x05"
      "\x04\x03\xc5\x81 "
      "\x00"
      "\x02"
      "\x03\x00\x00\x00\x00\x00\x00\x04\x40"
      "\x05\xe4\x8c\x2d"s;
  const std::string bytes = serializeValue(value);
  // The four bytes beyond the expected ones are the check sum. They are checked by decoding below
  // and not spelled out here.
  ASSERT_EQ(bytes.size(), expected.size() + 4);
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  EXPECT_TRUE(sameValue(deserializeValue(bytes), value));
}

// 0xE3069283 is the published CRC-32C check value for the digits 1 to 9, so both routines are held
// to the standard and not just to each other.
TEST(CheckSum, InstructionAndTablesGiveTheKnownSums) {
  EXPECT_EQ(codec_internal::crc32c("123456789"), 0xE3069283u);
  EXPECT_EQ(codec_internal::crc32cPortable("123456789"), 0xE3069283u);
  EXPECT_EQ(codec_internal::crc32c(""), 0u);
  std::mt19937 random(7);
  std::string bytes;
  // The string grows by one byte after each comparison, so lengths 0 to 99 are compared, with
  // whole words and leftover bytes of every size.
  for (int n = 0; n < 100; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(codec_internal::crc32c(bytes), codec_internal::crc32cPortable(bytes));
    bytes.push_back(static_cast<char>(random()));
  }
}

}  // namespace
}  // namespace host
