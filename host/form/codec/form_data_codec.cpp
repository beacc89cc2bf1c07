// File: host/form/codec/form_data_codec.cpp
//
// The stored form inside the "TSXF" frame, and the sizing of `FormData`.
#include "host/form/codec/form_data_codec.h"

#include "host/form/codec/internal/item_coding.h"
#include "host/runtime/error.h"
#include "host/vars/host.h"

namespace host {

namespace {

// Stores a slot array with its form name and edition key in one checked frame, and reads it back.
// Encoding measures everything, then fills a single buffer of that size; decoding opens the frame,
// compares the two names and only then reads the slots. The value-level functions turn a damaged
// result into a RuntimeError and an absent form into nothing.
constexpr std::string_view kMark = "TSXF";

Status damaged(const std::string& reason) { return Status(StatusCode::Damaged, "stored form damaged: " + reason); }

}  // namespace

std::string encodeFormData(const Array& slots, std::string_view form, std::string_view key) {
  using codec_internal::ItemWriter;
  ItemWriter writer;
  // Slots that cannot be stored throw while being measured, before any byte is written. The sum
  // must match the writes below exactly: form "AB", key "1" and no slots give 3 + 2 + 1 = 6
  // payload bytes, 15 with the frame.
  const size_t size = ItemWriter::sizeOfBytes(form) + ItemWriter::sizeOfBytes(key) + writer.sizeOfArrayBody(slots);
  std::string out;
  char* p = codec_internal::beginFrame(out, kMark, size);
  p = ItemWriter::putBytes(p, form);
  p = ItemWriter::putBytes(p, key);
  ItemWriter::putArrayBody(p, slots);
  // Must come last, since the check sum covers the finished payload.
  codec_internal::endFrame(out);
  return out;
}

Result<std::optional<Array>> decodeFormData(std::string_view stored, std::string_view form, std::string_view key) {
  const codec_internal::Frame frame = codec_internal::openFrame(stored, kMark);
  switch (frame.state) {
    case codec_internal::FrameState::Foreign:
      return std::optional<Array>();
    case codec_internal::FrameState::Damaged:
      return damaged(frame.problem);
    case codec_internal::FrameState::Ok:
      break;
  }
  codec_internal::ItemReader reader(frame.payload);
  std::string_view storedForm, storedKey;
  if (!reader.bytes(storedForm) || !reader.bytes(storedKey)) return damaged(reader.problem());
  if (storedForm != form || storedKey != key) return std::optional<Array>();
  Array slots;
  if (!reader.arrayBody(slots)) return damaged(reader.problem());
  // Left-over bytes mean that the slot count and the content disagree, even though the check sum
  // matched.
  if (!reader.atEnd()) return damaged("bytes after the last slot");
  return std::optional<Array>(std::move(slots));
}

bool hasFormDataMark(std::string_view stored) {
  // For a marked value openFrame also computes the check sum, so the cost grows with its length.
  return codec_internal::openFrame(stored, kMark).state != codec_internal::FrameState::Foreign;
}

Value ZAPISZFORMDATA(const Value& array, std::string_view form, std::string_view key) {
  if (!array.isArray()) throw RuntimeError("ZAPISZFORMDATA: the slots are not an array");
  return Value(encodeFormData(array.items(), form, key));
}

Value ODCZYTAJFORMDATA(const Value& stored, std::string_view form, std::string_view key) {
  if (stored.isNothing()) return {};
  if (!stored.isText()) throw RuntimeError("ODCZYTAJFORMDATA: the stored value is not a text");
  Result<std::optional<Array>> decoded = decodeFormData(stored.text(), form, key);
  if (!decoded) throw RuntimeError("ODCZYTAJFORMDATA: " + decoded.status().message());
  // The outer result has already been tested for damage; an empty optional here means another form
  // or no form.
  if (!decoded.value()) return {};
  return Value::array(std::move(*decoded.value()));
}

void FORMDATARESIZE(size_t count) {
  Value& data = current().FormData;
  if (!data.isArray()) {
    data = Value::array(Array(count, Value(std::string())));
    return;
  }
  data.items().resize(count, Value(std::string()));
}

}  // namespace host
