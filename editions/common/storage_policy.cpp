// File: editions/common/storage_policy.cpp
//
// The two encodings of the stored form (storage_policy.h).
#include "editions/common/storage_policy.h"

#include "editions/common/edition.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/value_serialisation.h"

namespace taxslip::editions {

// Decoding must be given the same key; the form name is the same constant on both sides.
std::string encodeWithFormCodec(const host::Array& slots, std::string_view key) {
  return host::encodeFormData(slots, kStoredFormName, key);
}

host::Result<std::optional<host::Array>> decodeWithFormCodec(std::string_view stored, std::string_view key) {
  return host::decodeFormData(stored, kStoredFormName, key);
}

// The key is ignored here and in decodeSerialisedForm; the parameter only keeps the signature
// equal to the form codec's.
std::string encodeSerialisedForm(const host::Array& slots, std::string_view) {
  return host::serializeValue(host::Value::array(slots));
}

// Three outcomes: the slots, a success holding no array (empty text or another layout), or a
// failure for damaged data.
host::Result<std::optional<host::Array>> decodeSerialisedForm(std::string_view stored, std::string_view) {
  if (stored.empty()) return std::optional<host::Array>();
  host::Result<host::Value> decoded = host::decodeValue(stored);
  if (!decoded) {
    // Only Damaged is passed on as a failure, so the caller can tell a broken form from text that
    // was never in this encoding.
    if (decoded.status().code() == host::StatusCode::Damaged) return decoded.status();
    return std::optional<host::Array>();  // no serialised value: another layout
  }
  // A lone number, say, decodes but holds no slots.
  if (!decoded->isArray()) return std::optional<host::Array>();
  return std::optional<host::Array>(decoded->items());
}

const StoragePolicy& storageOf(const Edition& e) { return e.storage ? *e.storage : kFormLibraryStorage; }

}  // namespace taxslip::editions
