// File: host/form/codec/internal/item_coding.cpp
//
// The item writer and reader and the frame around them.
#include "host/form/codec/internal/item_coding.h"

#include <bit>
#include <cstring>
#include <utility>

#include "host/form/codec/internal/crc32.h"
#include "host/runtime/error.h"

namespace host::codec_internal {

namespace {

// Turns values into tagged items in a flat byte string and back, and wraps them in a frame of
// mark, version, payload and check sum. Writing takes two passes: the sizing functions refuse what
// cannot be stored and add up the length, then the put functions fill a buffer of that length
// without checks of their own, so both must change together. Reading checks the remaining bytes
// before each step and keeps the first problem found. The tag numbers are part of the stored data,
// so changing one breaks existing values.
enum Tag : uint8_t { kNothing = 0, kFalse = 1, kTrue = 2, kNumber = 3, kText = 4, kDate = 5, kArray = 6 };

// openFrame compares exactly this many leading bytes with the mark, so a mark of another length
// would never match.
constexpr size_t kMarkSize = 4;
constexpr size_t kCheckSize = 4;

// The dates of the host's calendar: 1 January 1 to 31 December 9999.
const int64_t kLastDayNumber = Date::of(9999, 12, 31).dayNumber();

std::string depthMessage() {
  return "arrays nested more than " + std::to_string(kMaxDepth) + " deep (or an array that holds itself)";
}

uint32_t readCheck(std::string_view b) {
  uint32_t c = 0;
  // Lowest byte first, mirroring endFrame. The cast through unsigned char keeps bytes from 0x80 up
  // from being sign-extended.
  for (size_t i = 0; i < kCheckSize; ++i) c |= static_cast<uint32_t>(static_cast<unsigned char>(b[i])) << (8 * i);
  return c;
}

}  // namespace

size_t ItemWriter::sizeOfVarint(uint64_t n) {
  size_t size = 1;
  // Seven bits fit in a byte: 127 takes one byte, 128 and 300 take two.
  for (; n >= 0x80; n >>= 7) ++size;
  return size;
}

size_t ItemWriter::sizeOfItem(const Value& v, int depth) {
  // The count runs across all nesting levels of this writer, and an array reached twice is counted
  // twice, which bounds the total work.
  if (++items_ > kMaxItems) throw RuntimeError("value too large to store: more than " + std::to_string(kMaxItems) + " values");
  switch (v.kind()) {
    case Kind::Nothing:
    case Kind::Logical:
      return 1;
    case Kind::Number:
      return 9;
    case Kind::Text:
      return 1 + sizeOfBytes(v.text());
    case Kind::Date: {
      const int64_t day = v.date().dayNumber();
      // putItem casts the day to unsigned without a test, so a negative day has to stop here. The
      // reader applies the same upper limit.
      if (day < 0 || day > kLastDayNumber) throw RuntimeError("a date outside the years 1 to 9999 cannot be stored");
      return 1 + sizeOfVarint(static_cast<uint64_t>(day));
    }
    case Kind::Array:
      return 1 + sizeOfArrayBody(v.items(), depth + 1);
    case Kind::Object:
      throw RuntimeError("an object cannot be stored");
    case Kind::Block:
      throw RuntimeError("a code block cannot be stored");
  }
  return 0;
}

size_t ItemWriter::sizeOfArrayBody(const Array& slots, int depth) {
  // Tested before the slots are visited, so an array that holds itself ends in an error instead of
  // endless recursion.
  if (depth > kMaxDepth) throw RuntimeError("value cannot be stored: " + depthMessage());
  size_t size = sizeOfVarint(slots.size());
  for (const Value& slot : slots) {
    // Once the item limit is reached the shortcut is skipped, so that sizeOfItem counts the slot
    // and throws.
    if (slot.isText() && slot.text().size() < 0x80 && items_ < kMaxItems) {
      ++items_;
      // One tag byte and one length byte: "abc" takes 5 bytes.
      size += 2 + slot.text().size();  // the short text of putArrayBody
      continue;
    }
    size += sizeOfItem(slot, depth);
  }
  return size;
}

char* ItemWriter::putVarint(char* p, uint64_t n) {
  // Low seven bits go first, with the high bit set while more follow: 300 becomes the bytes AC 02.
  for (; n >= 0x80; n >>= 7) *p++ = static_cast<char>(0x80 | (n & 0x7F));
  *p++ = static_cast<char>(n);
  return p;
}

char* ItemWriter::putBytes(char* p, std::string_view b) {
  p = putVarint(p, b.size());
  // An empty view may have a null pointer, which memcpy must not be given even for zero bytes.
  if (!b.empty()) std::memcpy(p, b.data(), b.size());
  return p + b.size();
}

char* ItemWriter::putItem(char* p, const Value& v) {
  switch (v.kind()) {
    case Kind::Nothing:
      *p++ = static_cast<char>(kNothing);
      return p;
    case Kind::Logical:
      *p++ = static_cast<char>(v.logical() ? kTrue : kFalse);
      return p;
    case Kind::Number: {
      // The raw bits are stored, so negative zero and NaN come back unchanged.
      const uint64_t bits = std::bit_cast<uint64_t>(v.number());
      *p++ = static_cast<char>(kNumber);
      for (int i = 0; i < 8; ++i) *p++ = static_cast<char>((bits >> (8 * i)) & 0xFF);
      return p;
    }
    case Kind::Text:
      *p++ = static_cast<char>(kText);
      return putBytes(p, v.text());
    case Kind::Date:
      *p++ = static_cast<char>(kDate);
      return putVarint(p, static_cast<uint64_t>(v.date().dayNumber()));
    case Kind::Array:
      *p++ = static_cast<char>(kArray);
      return putArrayBody(p, v.items());
    case Kind::Object:
    case Kind::Block:
      break;  // refused when measured
  }
  return p;
}

char* ItemWriter::putArrayBody(char* p, const Array& slots) {
  p = putVarint(p, slots.size());
  for (const Value& slot : slots) {
    // Most slots are short texts: tag, one length byte, the bytes.
    if (slot.isText() && slot.text().size() < 0x80) {
      // Gives the same bytes as putItem, since a length below 0x80 is a one-byte varint.
      const std::string& text = slot.text();
      *p++ = static_cast<char>(kText);
      *p++ = static_cast<char>(text.size());
      std::memcpy(p, text.data(), text.size());
      p += text.size();
      continue;
    }
    p = putItem(p, slot);
  }
  return p;
}

bool ItemReader::fail(std::string reason) {
  // Only the first reason is kept, with the position where it arose; callers just pass the false
  // upward.
  if (problem_.empty()) problem_ = std::move(reason) + " at byte " + std::to_string(pos_);
  return false;
}

bool ItemReader::longVarint(uint64_t& n) {
  n = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (pos_ >= in_.size()) return fail("truncated number");
    const auto byte = static_cast<unsigned char>(in_[pos_++]);
    // The tenth byte starts at bit 63, where a single bit is left, so anything above 1 would lose
    // bits.
    if (shift == 63 && byte > 1) return fail("number too large");
    n |= static_cast<uint64_t>(byte & 0x7F) << shift;
    if ((byte & 0x80) == 0) return true;
  }
  return fail("number too long");
}

bool ItemReader::bytes(std::string_view& b) {
  uint64_t length = 0;
  if (!varint(length)) return false;
  // Compared at full 64-bit width before the cast, so a huge length can neither be cut short nor
  // push pos_ past the end.
  if (length > remaining()) return fail("text longer than the bytes that remain");
  // The result is a view into the input, not a copy, and is valid only as long as those bytes are.
  b = in_.substr(pos_, static_cast<size_t>(length));
  pos_ += static_cast<size_t>(length);
  return true;
}

bool ItemReader::item(Array& into, int depth) {
  if (pos_ >= in_.size()) return fail("truncated value");
  const auto tag = static_cast<unsigned char>(in_[pos_++]);
  switch (tag) {
    case kNothing:
      into.emplace_back();
      return true;
    case kFalse:
    case kTrue:
      into.emplace_back(tag == kTrue);
      return true;
    case kNumber: {
      if (remaining() < 8) return fail("truncated number");
      uint64_t bits = 0;
      for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i);
      pos_ += 8;
      into.emplace_back(std::bit_cast<double>(bits));
      return true;
    }
    case kText: {
      std::string_view b;
      if (!bytes(b)) return false;
      into.emplace_back(b);
      return true;
    }
    case kDate: {
      uint64_t day = 0;
      if (!varint(day)) return false;
      // The day is unsigned, so this one upper test covers the whole range before the cast.
      if (day > static_cast<uint64_t>(kLastDayNumber)) return fail("date out of range");
      into.emplace_back(Date::fromDayNumber(static_cast<int64_t>(day)));
      return true;
    }
    case kArray: {
      Array slots;
      // Passing the depth on limits the recursion when reading just as when writing.
      if (!arrayBody(slots, depth + 1)) return false;
      into.push_back(Value::array(std::move(slots)));
      return true;
    }
    default:
      // Steps back so that the reported position is that of the tag itself.
      --pos_;
      return fail("unknown value tag " + std::to_string(tag));
  }
}

bool ItemReader::arrayBody(Array& slots, int depth) {
  if (depth > kMaxDepth) return fail(depthMessage());
  uint64_t count = 0;
  if (!varint(count)) return false;
  // Every slot takes at least its tag byte.
  if (count > remaining()) return fail("slot count larger than the bytes that remain");
  slots.clear();
  // The count is no larger than the remaining bytes by now, so a wrong count cannot ask for memory
  // out of proportion to the input.
  slots.reserve(static_cast<size_t>(count));
  for (uint64_t i = 0; i < count; ++i) {
    // Most slots are short texts: tag, one length byte, the bytes.
    if (remaining() >= 2 && in_[pos_] == static_cast<char>(kText)) {
      const auto length = static_cast<unsigned char>(in_[pos_ + 1]);
      // The outer test guarantees two bytes, so the subtraction cannot wrap. A longer or truncated
      // text falls through to item, which reads it or reports the problem.
      if (length < 0x80 && length <= remaining() - 2) {
        slots.emplace_back(in_.substr(pos_ + 2, length));
        pos_ += 2 + length;
        continue;
      }
    }
    if (!item(slots, depth)) return false;
  }
  return true;
}

char* beginFrame(std::string& out, std::string_view mark, size_t payloadSize) {
  // The buffer gets its final size here, check sum included; the returned pointer holds only while
  // the string is not resized.
  out.assign(mark.size() + 1 + payloadSize + kCheckSize, '\0');
  std::memcpy(out.data(), mark.data(), mark.size());
  out[mark.size()] = static_cast<char>(kFormatVersion);
  return out.data() + mark.size() + 1;
}

void endFrame(std::string& out) {
  // The sum covers mark, version and payload, everything but its own four bytes.
  const size_t end = out.size() - kCheckSize;
  const uint32_t check = crc32c(std::string_view(out).substr(0, end));
  for (size_t i = 0; i < kCheckSize; ++i) out[end + i] = static_cast<char>((check >> (8 * i)) & 0xFF);
}

Frame openFrame(std::string_view in, std::string_view mark) {
  Frame frame;
  // A value too short for the mark, the empty one included, counts as having no mark rather than
  // as damaged.
  if (in.size() < kMarkSize || in.substr(0, kMarkSize) != mark) return frame;
  // Set in advance, so each early return below only has to give its reason.
  frame.state = FrameState::Damaged;
  // The smallest frame has 4 + 1 + 4 = 9 bytes; the test also keeps the index and the subtractions
  // below in range.
  if (in.size() < kMarkSize + 1 + kCheckSize) {
    frame.problem = "truncated";
    return frame;
  }
  const auto version = static_cast<unsigned char>(in[kMarkSize]);
  // Checked before the sum, so that an unknown version is reported as such even if its layout ends
  // differently.
  if (version != kFormatVersion) {
    frame.problem = "format version " + std::to_string(version) + " is not known (this host reads version " +
                    std::to_string(kFormatVersion) + ")";
    return frame;
  }
  const std::string_view body = in.substr(0, in.size() - kCheckSize);
  if (crc32c(body) != readCheck(in.substr(in.size() - kCheckSize))) {
    frame.problem = "check sum differs";
    return frame;
  }
  frame.state = FrameState::Ok;
  // The payload is a view into the input, which must outlive the frame and its reader.
  frame.payload = body.substr(kMarkSize + 1);
  return frame;
}

}  // namespace host::codec_internal
