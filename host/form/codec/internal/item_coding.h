// File: host/form/codec/internal/item_coding.h
//
// The byte coding that the stored form and the serialised value share: the
// frame (a four-byte mark, a version byte, the payload, a CRC-32C of all before
// it) and the items inside (one tag byte per value, then its content).
//
//   tag 0  nothing             tag 1  false            tag 2  true
//   tag 3  number: the eight bytes of the double, least significant first
//   tag 4  text: byte length (varint), then the bytes as they are
//   tag 5  date: day number (varint; 0 is the empty date)
//   tag 6  array: slot count (varint), then the slots' items
//
// Varints are unsigned LEB128 (seven bits a byte, least significant first, at
// most ten bytes). Objects and code blocks have no tag: they cannot be stored.
//
// The reader trusts nothing: every length and count is checked against the
// bytes that remain before anything is allocated, arrays nest at most
// kMaxDepth deep, and a failed check answers false with the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/runtime/value.h"

namespace host::codec_internal {

// Arrays within arrays: the outermost array is level 1.
constexpr int kMaxDepth = 32;
// Values (slots, nested slots included) in one encoding; bounds the output of
// an array that holds the same inner array many times over.
constexpr size_t kMaxItems = size_t{1} << 20;
// The version byte written after the mark.
constexpr uint8_t kFormatVersion = 1;

// Writes items in two passes: the measuring pass checks every value and
// answers the exact byte count, the writing pass fills bytes so measured.
// Measuring throws RuntimeError for an object or a code block, an array
// nested deeper than kMaxDepth (a cycle included), a date outside the years 1
// to 9999, or more than kMaxItems values; writing never fails.
class ItemWriter {
 public:
  static size_t sizeOfVarint(uint64_t n);
  static size_t sizeOfBytes(std::string_view b) { return sizeOfVarint(b.size()) + b.size(); }
  size_t sizeOfItem(const Value& v, int depth = 0);
  size_t sizeOfArrayBody(const Array& slots, int depth = 1);

  static char* putVarint(char* p, uint64_t n);
  static char* putBytes(char* p, std::string_view b);  // byte length, then the bytes
  static char* putItem(char* p, const Value& v);
  static char* putArrayBody(char* p, const Array& slots);  // count, then the slots

 private:
  size_t items_ = 0;
};

// Reads items from `in`. Every read answers false on damage and leaves the
// reason in problem().
class ItemReader {
 public:
  explicit ItemReader(std::string_view in) : in_(in) {}

  bool varint(uint64_t& n) {
    // One byte holds the usual lengths and counts.
    if (pos_ < in_.size() && static_cast<unsigned char>(in_[pos_]) < 0x80) {
      n = static_cast<unsigned char>(in_[pos_++]);
      return true;
    }
    return longVarint(n);
  }
  bool bytes(std::string_view& b);
  // Appends the item read to `into`.
  bool item(Array& into, int depth = 0);
  // Reads a slot count and as many items into `slots`.
  bool arrayBody(Array& slots, int depth = 1);

  bool atEnd() const { return pos_ == in_.size(); }
  size_t remaining() const { return in_.size() - pos_; }
  const std::string& problem() const { return problem_; }

 private:
  bool longVarint(uint64_t& n);
  bool fail(std::string reason);
  std::string_view in_;
  size_t pos_ = 0;
  std::string problem_;
};

// Makes `out` a frame for `payloadSize` bytes: the mark and the version byte
// written, room for the payload and the check sum. Answers where the payload
// goes.
char* beginFrame(std::string& out, std::string_view mark, size_t payloadSize);
// Ends a frame: the CRC-32C of all bytes of `out` before its last four, written
// into those four, least significant byte first.
void endFrame(std::string& out);

// What opening a frame found.
enum class FrameState {
  Foreign,  // does not begin with the mark: not a value of this format
  Damaged,  // the mark, but a version not known, truncated, or the check sum differs
  Ok,       // `payload` holds the bytes between the version and the check sum
};

struct Frame {
  FrameState state = FrameState::Foreign;
  std::string_view payload;
  std::string problem;
};

Frame openFrame(std::string_view in, std::string_view mark);

}  // namespace host::codec_internal
