// Tests of the stored-form codec: slots of every kind round-trip, another
// form name, edition key or format gives nothing, damage gives a runtime
// error (or nothing where the mark itself is gone), and FORMDATARESIZE.
#include "host/form/codec/form_data_codec.h"

#include <gtest/gtest.h>

#include <random>

#include "host/form/codec/value_serialisation.h"
#include "host/runtime/error.h"
#include "host/runtime/object.h"
#include "host/vars/host.h"
#include "tests/host/form/codec/codec_samples.h"

namespace host {
namespace {

using codec_test::sameSlots;
using codec_test::sameValue;

// What a decoder answered: an array, nothing, or a runtime error.
enum class Answer { Array, Nothing, Error };

// Always reads as form PIT11 with key 27, so callers vary only the stored bytes. The slots are
// handed over only when decoding did not throw.
Answer answerFor(const std::string& stored, Value* slots = nullptr) {
  try {
    const Value v = ODCZYTAJFORMDATA(Value(stored), "PIT11", "27");
    if (slots) *slots = v;
    // A value that is neither an array nor nothing breaks the decoder's contract, so it counts as
    // an error.
    return v.isArray() ? Answer::Array : v.isNothing() ? Answer::Nothing : Answer::Error;
  } catch (const RuntimeError&) {
    return Answer::Error;
  }
}

TEST(FormDataCodec, RoundTripsSlotsOfEveryKind) {
  Array everyKind;
  // All sample values become slots of one form, so a slot read with the wrong length would also
  // upset those after it.
  for (const auto& s : codec_test::everyKind()) everyKind.push_back(s.value);
  const struct {
    const char* name;
    Array slots;
  } rows[] = {
      {"a stored form of 151 slots", codec_test::storedForm()},
      {"every kind", everyKind},
      {"no slots", {}},
      {"one empty text", {Value("")}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Value array = Value::array(row.slots);
    const Value stored = ZAPISZFORMDATA(array, "PIT11", "27");
    ASSERT_TRUE(stored.isText());
    const Value back = ODCZYTAJFORMDATA(stored, "PIT11", "27");
    ASSERT_TRUE(back.isArray());
    EXPECT_TRUE(sameValue(back, array));
    // Two arrays are equal under == only when they are the same array, which is why the content is
    // compared with sameValue.
    EXPECT_FALSE(back == array);  // a new array, not the one encoded

    // The typed functions tell three outcomes apart: a failed status for damage, an empty optional
    // for a value that is not this form, and the slots otherwise.
    Result<std::optional<Array>> typed = decodeFormData(encodeFormData(row.slots, "PIT11", "27"), "PIT11", "27");
    ASSERT_TRUE(typed) << typed.status().message();
    ASSERT_TRUE(typed->has_value());
    EXPECT_TRUE(sameSlots(**typed, row.slots));
  }
}

TEST(FormDataCodec, AnotherNameKeyOrFormatHoldsNoForm) {
  // These rows must give nothing rather than an error. Keys 2 and 270 are a prefix and an
  // extension of 27, so the key has to match in full, and the form name has to match in case as
  // well.
  const Array slots = codec_test::storedForm();
  const struct {
    const char* name;
    std::string stored;
  } rows[] = {
      {"empty memo", ""},
      {"key 26", encodeFormData(slots, "PIT11", "26")},
      {"key 2", encodeFormData(slots, "PIT11", "2")},
      {"key 270", encodeFormData(slots, "PIT11", "270")},
      {"key 27 with a blank", encodeFormData(slots, "PIT11", "27 ")},
      {"form pit11", encodeFormData(slots, "pit11", "27")},
      {"form PIT-11", encodeFormData(slots, "PIT-11", "27")},
      {"form and key swapped", encodeFormData(slots, "27", "PIT11")},
      {"serialised value of the same slots", serializeValue(Value::array(slots))},
      {"plain text", "PIT11 27"},
      {"a prefix of the mark", "TSX"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(answerFor(row.stored), Answer::Nothing);
    Result<std::optional<Array>> typed = decodeFormData(row.stored, "PIT11", "27");
    ASSERT_TRUE(typed);
    EXPECT_FALSE(typed->has_value());
  }
  // A memo that holds nothing is treated like an empty one.
  EXPECT_TRUE(ODCZYTAJFORMDATA(Value(), "PIT11", "27").isNothing());
  // Nor does the value serialisation read the stored form.
  EXPECT_TRUE(deserializeValue(encodeFormData(slots, "PIT11", "27")).isNothing());
}

TEST(FormDataCodec, WrongArgumentsAreRuntimeErrors) {
  // An object has no stored form, and neither has a code block, so one such slot makes the whole
  // call fail.
  const Value object(std::make_shared<Object>());
  EXPECT_THROW(ZAPISZFORMDATA(Value("slots"), "PIT11", "27"), RuntimeError);
  EXPECT_THROW(ZAPISZFORMDATA(Value(), "PIT11", "27"), RuntimeError);
  EXPECT_THROW(ZAPISZFORMDATA(Value::array({"a", object}), "PIT11", "27"), RuntimeError);
  EXPECT_THROW(ZAPISZFORMDATA(Value::array({Value::block([](Args&) { return Value(); })}), "PIT11", "27"),
               RuntimeError);
  EXPECT_THROW(ODCZYTAJFORMDATA(Value(151), "PIT11", "27"), RuntimeError);
}

TEST(FormDataCodec, EveryTruncationGivesAnErrorOrNothing) {
  const std::string stored = encodeFormData(codec_test::storedForm(), "PIT11", "27");
  // Stops one byte short of the full length, since the complete value would decode. At n = 4 only
  // the mark is left, which already counts as damaged.
  for (size_t n = 0; n < stored.size(); ++n) {
    SCOPED_TRACE(n);
    // Shorter than the mark: no stored form; from the mark on: damaged.
    EXPECT_EQ(answerFor(stored.substr(0, n)), n < 4 ? Answer::Nothing : Answer::Error);
  }
}

TEST(FormDataCodec, AlteredBytesGiveAnErrorOrNothing) {
  const std::string stored = encodeFormData(codec_test::storedForm(), "PIT11", "27");
  // The fixed seed repeats the same damage on each run, so a failing trial number can be looked at
  // again.
  std::mt19937 random(20261227);
  std::uniform_int_distribution<size_t> position(0, stored.size() - 1);
  // A change of 0 is left out because XOR with it would leave the byte as it was.
  std::uniform_int_distribution<int> change(1, 255), count(1, 4);
  int errors = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    std::string damaged = stored;
    for (int k = count(random); k > 0; --k) damaged[position(random)] ^= static_cast<char>(change(random));
    // Several changes can hit one position and cancel out, for example the same value applied
    // twice. The bytes are then undamaged and would decode.
    if (damaged == stored) continue;
    SCOPED_TRACE(trial);
    const Answer answer = answerFor(damaged);
    EXPECT_NE(answer, Answer::Array);
    // Only a damaged mark makes the value look foreign.
    if (damaged.compare(0, 4, "TSXF") == 0) {
      EXPECT_EQ(answer, Answer::Error);
    }
    errors += answer == Answer::Error;
  }
  // Guards the test itself: most trials must reach the damage check. The mark is 4 bytes of more
  // than 300, so few trials damage it and end as nothing.
  EXPECT_GT(errors, 2000);
}

TEST(FormDataCodec, DamageBehindAValidCheckSumIsARuntimeError) {
  using namespace std::string_literals;
  // Form name and key, each after its length byte: 5 for PIT11 and 2 for 27. The literal is split
  // after \x02 because the digits 27 would otherwise be read as part of the hex escape.
  const std::string head = "\x05PIT11\x02" "27"s;
  // The slot count is a varint: \x97\x01 is 23 + 128 = 151 slots, with none following. In the row
  // with bytes left over, the count is 1, the first \x00 is that slot and the second is too many.
  // The slot array is itself one level, so 32 nested arrays make 33.
  std::vector<codec_test::BadItem> rows = {
      {"no form name", ""},
      {"form name longer than the value", "\x09PIT11"s},
      {"no slot count", head},
      {"slot count above the bytes", head + "\x97\x01"s},
      {"bytes after the last slot", head + "\x01\x00\x00"s},
      {"arrays 33 deep", head + "\x01"s + codec_test::nestedArrays(32)},
  };
  for (const auto& bad : codec_test::badItems()) {
    // With no bytes the row would only be a slot count above the bytes, which is listed already.
    if (bad.bytes.empty()) continue;
    rows.push_back({bad.name, head + "\x01"s + bad.bytes});  // as the only slot
  }
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The frame carries a valid check sum, so the refusal has to come from reading the body.
    EXPECT_EQ(answerFor(codec_test::framed("TSXF", row.bytes)), Answer::Error);
    Result<std::optional<Array>> typed = decodeFormData(codec_test::framed("TSXF", row.bytes), "PIT11", "27");
    ASSERT_FALSE(typed);
    EXPECT_EQ(typed.status().code(), StatusCode::Damaged);
  }
  // An empty form that is wrong only in its version byte, 2. Under the right mark an unknown
  // version is an error, not a foreign value.
  EXPECT_EQ(answerFor(codec_test::framed("TSXF", head + "\x00"s, 2)), Answer::Error);
  // The same bytes with a good body decode: the rows fail for their fault alone.
  Value slots;
  // One slot: tag 4 for a text, length 1, then the letter x.
  EXPECT_EQ(answerFor(codec_test::framed("TSXF", head + "\x01\x04\x01x"s), &slots), Answer::Array);
  EXPECT_TRUE(sameValue(slots, Value::array({"x"})));
}

// The bytes of version 1 are fixed: memos written now must read in later builds.
TEST(FormDataCodec, VersionOneBytesAreFixed) {
  using namespace std::string_literals;
  const std::string stored = encodeFormData({Value(" 1 "), Value("")}, "PIT11", "27");
  // Mark, version 1, name and key with their lengths, then 2 slots: tag 4 with length 3 and " 1 ",
  // and tag 4 with length 0. The blanks around the 1 are stored too.
  const std::string expected = "TSXF\x01\x05PIT11\x02" "27\x02\x04\x03 1 \x04\x00"s;
  // The 4 bytes more are the check sum at the end, which is not compared here.
  ASSERT_EQ(stored.size(), expected.size() + 4);
  EXPECT_EQ(stored.substr(0, expected.size()), expected);
  EXPECT_EQ(answerFor(stored), Answer::Array);
}

TEST(FormDataResize, MakesFormDataExactlyTheCountLong) {
  Array numbered;
  for (int i = 1; i <= 160; ++i) numbered.push_back(Value(std::to_string(i)));
  // Slot 5 holds a number instead of the text "5", so a resize that turned slots into texts would
  // fail the comparison.
  numbered[4] = Value(5);  // kinds stay as they are
  const struct {
    const char* name;
    Value start;
    size_t count;
    size_t kept;  // leading slots that keep their values
  } rows[] = {
      {"nothing", Value(), 151, 0},
      {"a text", Value("TSXF"), 151, 0},
      {"no slots", Value::array(), 151, 0},
      {"three slots grow", Value::array(Array(numbered.begin(), numbered.begin() + 3)), 151, 3},
      {"151 slots stay", Value::array(Array(numbered.begin(), numbered.begin() + 151)), 151, 151},
      {"160 slots shrink", Value::array(numbered), 151, 151},
      {"to no slots", Value::array(numbered), 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new scope for each row, so FormData left by the row before cannot make this one pass.
    HostScope scope;
    scope->FormData = row.start;
    FORMDATARESIZE(row.count);
    const Value& data = scope->FormData;
    ASSERT_TRUE(data.isArray());
    ASSERT_EQ(data.size(), row.count);
    if (row.start.isArray()) {
      // Equality here means the same array, so other holders of it see the new length too. A start
      // that is no array is replaced by a new one.
      EXPECT_TRUE(data == row.start);  // resized in place
    }
    for (size_t i = 1; i <= row.count; ++i) {
      SCOPED_TRACE(i);
      if (i <= row.kept) {
        // Slots count from 1 in a value but from 0 in numbered, hence i - 1.
        EXPECT_TRUE(sameValue(data.get(i), numbered[i - 1]));
      } else {
        // Added slots hold an empty text, not nothing.
        EXPECT_EQ(data.get(i), Value(""));
      }
    }
  }
}

}  // namespace
}  // namespace host
