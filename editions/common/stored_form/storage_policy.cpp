// File: editions/common/stored_form/storage_policy.cpp
//
// The two encodings of the stored form (stored_form/storage_policy.h).
#include "editions/common/stored_form/storage_policy.h"

#include "editions/common/edition.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/value_serialisation.h"

namespace taxslip::editions {

namespace {

// Bytes that hold no stored form of this encoding and key: another
// edition's form when they are a stored form of either encoding, otherwise
// damaged (no edition wrote them).
host::Result<std::optional<host::Array>> notThisEncoding(std::string_view stored) {
  if (host::hasFormDataMark(stored) || host::hasValueMark(stored)) return std::optional<host::Array>();
  return host::Status(host::StatusCode::Damaged, "no stored form of any edition");
}

}  // namespace

std::string encodeWithFormCodec(const host::Array& slots, std::string_view key) {
  return host::encodeFormData(slots, kStoredFormName, key);
}

host::Result<std::optional<host::Array>> decodeWithFormCodec(std::string_view stored, std::string_view key) {
  auto decoded = host::decodeFormData(stored, kStoredFormName, key);
  if (!decoded || decoded.value() || stored.empty()) return decoded;
  return notThisEncoding(stored);
}

std::string encodeSerialisedForm(const host::Array& slots, std::string_view) {
  return host::serializeValue(host::Value::array(slots));
}

host::Result<std::optional<host::Array>> decodeSerialisedForm(std::string_view stored, std::string_view) {
  if (stored.empty()) return std::optional<host::Array>();
  host::Result<host::Value> decoded = host::decodeValue(stored);
  if (!decoded) {
    if (decoded.status().code() == host::StatusCode::Damaged) return decoded.status();
    return notThisEncoding(stored);
  }
  if (!decoded->isArray()) return host::Status(host::StatusCode::Damaged, "the serialised value holds no slots");
  return std::optional<host::Array>(decoded->items());
}

const StoragePolicy& storageOf(const Edition& e) { return e.storage ? *e.storage : kFormLibraryStorage; }

}  // namespace taxslip::editions
