// File: tests/host/form/codec/codec_samples.h
//
// What the codec tests share: a deep comparison of values (numbers by their
// bits, arrays by content), a value of every kind a slot can hold, a stored
// form of 151 slots, and framing of hand-made payloads with a valid check sum
// so that the decoders' own limits are reached behind the CRC.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "host/form/codec/internal/item_coding.h"
#include "host/runtime/value.h"

namespace host::codec_test {

inline bool sameValue(const Value& a, const Value& b) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::Number:
      return std::bit_cast<uint64_t>(a.number()) == std::bit_cast<uint64_t>(b.number());
    case Kind::Array: {
      if (a.size() != b.size()) return false;
      for (size_t i = 1; i <= a.size(); ++i) {
        if (!sameValue(a.get(i), b.get(i))) return false;
      }
      return true;
    }
    default:
      return a == b;
  }
}

inline bool sameSlots(const Array& a, const Array& b) { return sameValue(Value::array(a), Value::array(b)); }

struct Sample {
  const char* name;
  Value value;
};

// One value of each kind, the awkward ones of each kind included.
inline std::vector<Sample> everyKind() {
  using namespace std::string_literals;
  return {
      {"nothing", Value()},
      {"false", Value(false)},
      {"true", Value(true)},
      {"zero", Value(0)},
      {"minus zero", Value(-0.0)},
      {"amount", Value(959.56)},
      {"large", Value(1e308)},
      {"infinity", Value(-std::numeric_limits<double>::infinity())},
      {"not a number", Value(std::numeric_limits<double>::quiet_NaN())},
      {"empty text", Value("")},
      {"blanks around", Value("  12,50   ")},
      {"code 0 first", Value("\0abc"s)},
      {"code 0 alone", Value("\0"s)},
      {"Polish letters", Value("Łódź, ul. Żółkiewskiego 5 ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ")},
      {"bytes that are no UTF-8", Value("\xff\xfe\x80\x01\x7f"s)},
      {"long text", Value(std::string(300, 'x'))},
      {"date", Value(Date::of(2024, 2, 29))},
      {"empty date", Value(Date())},
      {"first date", Value(Date::of(1, 1, 1))},
      {"last date", Value(Date::of(9999, 12, 31))},
      {"empty array", Value::array()},
      {"nested array", Value::array({1, Value::array({"a", Value(), Value::array()}), Date::of(2020, 1, 1), false})},
  };
}

// A stored form as an edition writes it: 151 slots, mostly texts.
inline Array storedForm() {
  Array slots(151, Value(""));
  slots[0] = Value("2");
  slots[1] = Value("5261040828");
  slots[9] = Value("PRZEDSIĘBIORSTWO HANDLOWE \"ŁĄCZNIK\" SP. Z O.O.");
  slots[38] = Value("685.40");
  slots[39] = Value("274.16   ");
  slots[40] = Value("   ");
  slots[93] = Value(std::string("\0hidden", 7));
  slots[150] = Value("last");
  return slots;
}

// `payload` in a frame with `mark`, the given version byte and a valid CRC.
inline std::string framed(std::string_view mark, std::string_view payload, uint8_t version = codec_internal::kFormatVersion) {
  std::string out;
  char* p = codec_internal::beginFrame(out, mark, payload.size());
  payload.copy(p, payload.size());
  out[mark.size()] = static_cast<char>(version);
  codec_internal::endFrame(out);
  return out;
}

// Payloads of one item that a decoder must refuse although the check sum is
// right: each reaches one of the reader's limits.
struct BadItem {
  const char* name;
  std::string bytes;
};

inline std::string nestedArrays(int depth) {
  std::string b;
  for (int i = 0; i < depth; ++i) b += "\x06\x01";
  b += '\x00';
  return b;
}

inline std::vector<BadItem> badItems() {
  using namespace std::string_literals;
  return {
      {"no item", ""},
      {"unknown tag", "\x07"s},
      {"truncated number", "\x03\x01\x02"s},
      {"text longer than the value", "\x04\x05" "abc"s},
      {"text length of 2^62", "\x04\x80\x80\x80\x80\x80\x80\x80\x80\x40"s},
      {"varint of eleven bytes", "\x04\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x01"s},
      {"varint beyond 64 bits", "\x04\xff\xff\xff\xff\xff\xff\xff\xff\xff\x7f"s},
      {"slot count of 2^60", "\x06\x80\x80\x80\x80\x80\x80\x80\x80\x10"s},
      {"slot count above the bytes", "\x06\x05\x00\x00"s},
      {"date after 9999", "\x05\xff\xff\xff\xff\x0f"s},
      {"arrays 33 deep", nestedArrays(33)},
      {"bytes after the value", "\x00\x00"s},
  };
}

}  // namespace host::codec_test
