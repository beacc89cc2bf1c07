// File: editions/common/stored_form/storage_policy.cpp
//
// The two encodings of the stored form (stored_form/storage_policy.h).
#include "editions/common/stored_form/storage_policy.h"

#include "editions/common/edition.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/value_serialisation.h"

namespace taxslip::editions {

namespace {

// The Damaged Status of a stored form; its message is the reason the user
// reads in Polish (stored_form/stored_form.h puts it in the message).
host::Status damaged(const char* reason) { return host::Status(host::StatusCode::Damaged, reason); }
constexpr const char* kBytesAltered = "zapisane dane są niepełne lub zmienione";

// Bytes that hold no stored form of this encoding and key: another
// edition's form when they are a stored form of either encoding, otherwise
// damaged (no edition wrote them).
host::Result<std::optional<host::Array>> notThisEncoding(std::string_view stored) {
  if (host::hasFormDataMark(stored) || host::hasValueMark(stored)) return std::optional<host::Array>();
  return damaged("nie jest to zapisany formularz żadnej wersji");
}

}  // namespace

std::string encodeWithFormCodec(const host::Array& slots, std::string_view key) {
  return host::encodeFormData(slots, kStoredFormName, key);
}

host::Result<std::optional<host::Array>> decodeWithFormCodec(std::string_view stored, std::string_view key) {
  auto decoded = host::decodeFormData(stored, kStoredFormName, key);
  if (!decoded) return damaged(kBytesAltered);
  if (decoded.value() || stored.empty()) return decoded;
  return notThisEncoding(stored);
}

std::string encodeSerialisedForm(const host::Array& slots, std::string_view) {
  return host::serializeValue(host::Value::array(slots));
}

host::Result<std::optional<host::Array>> decodeSerialisedForm(std::string_view stored, std::string_view) {
  if (stored.empty()) return std::optional<host::Array>();
  host::Result<host::Value> decoded = host::decodeValue(stored);
  if (!decoded) {
    if (decoded.status().code() == host::StatusCode::Damaged) return damaged(kBytesAltered);
    return notThisEncoding(stored);
  }
  if (!decoded->isArray()) return damaged("zapisana wartość nie zawiera pól formularza");
  return std::optional<host::Array>(decoded->items());
}

const StoragePolicy& storageOf(const Edition& e) { return e.storage ? *e.storage : kFormLibraryStorage; }

}  // namespace taxslip::editions
