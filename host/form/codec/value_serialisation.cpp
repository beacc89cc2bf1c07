// File: host/form/codec/value_serialisation.cpp
//
// Serialisation of one value inside the "TSXV" frame.
#include "host/form/codec/value_serialisation.h"

#include "host/form/codec/internal/item_coding.h"

namespace host {

namespace {

// Turns one Value into a framed byte string and back. Writing measures the item first, so that the
// frame gets its full size at once, then puts the item in place and seals it. Reading opens the
// frame and decodes a single item from its payload. decodeValue reports why it failed;
// deserializeValue turns each failure into nothing.
constexpr std::string_view kMark = "TSXV";

}  // namespace

std::string serializeValue(const Value& value) {
  codec_internal::ItemWriter writer;
  const size_t size = writer.sizeOfItem(value);
  std::string out;
  codec_internal::ItemWriter::putItem(codec_internal::beginFrame(out, kMark, size), value);
  // Must come last: the check sum covers the payload, so bytes put after it would make the frame
  // read as damaged.
  codec_internal::endFrame(out);
  return out;
}

Result<Value> decodeValue(std::string_view bytes) {
  if (bytes.empty()) return Value();
  const codec_internal::Frame frame = codec_internal::openFrame(bytes, kMark);
  switch (frame.state) {
    case codec_internal::FrameState::Foreign:
      return Status(StatusCode::Invalid, "serialised value: not a value of this format");
    case codec_internal::FrameState::Damaged:
      return Status(StatusCode::Damaged, "serialised value damaged: " + frame.problem);
    case codec_internal::FrameState::Ok:
      break;
  }
  codec_internal::ItemReader reader(frame.payload);
  Array one;
  if (!reader.item(one)) return Status(StatusCode::Damaged, "serialised value damaged: " + reader.problem());
  // A matching check sum does not show that the payload ends with its item, so the end is tested
  // as well.
  if (!reader.atEnd()) return Status(StatusCode::Damaged, "serialised value damaged: bytes after the value");
  return std::move(one.front());
}

bool hasValueMark(std::string_view bytes) {
  return codec_internal::openFrame(bytes, kMark).state != codec_internal::FrameState::Foreign;
}

Value deserializeValue(std::string_view bytes) {
  Result<Value> decoded = decodeValue(bytes);
  return decoded ? std::move(decoded.value()) : Value();
}

}  // namespace host
