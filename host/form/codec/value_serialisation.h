// File: host/form/codec/value_serialisation.h
//
// The runtime's value serialisation: any value that a slot can hold (nothing,
// logical, number, text, date, array of such values) turned into a byte string
// and back without loss. The editions before V24 store `FormData` this way.
//
// Format (version 1): the mark "TSXV", the version byte 1, one item (see
// internal/item_coding.h), and a CRC-32C of all bytes before it. The stored
// form of the form library has its own mark ("TSXF"), so neither format
// decodes the other's values.
#pragma once

#include <string>
#include <string_view>

#include "host/runtime/status.h"
#include "host/runtime/value.h"

namespace host {

// The serialisation of `value`. Texts keep every byte (trailing blanks, a
// leading character of code 0, Polish letters, bytes that are no UTF-8);
// numbers keep their exact bits. Throws RuntimeError for an object or a code
// block (in any slot), arrays nested more than 32 deep (an array that holds
// itself included) and dates outside the years 1 to 9999.
std::string serializeValue(const Value& value);

// The value that `bytes` holds. "" (an empty memo) decodes to nothing. A byte
// string without the mark answers StatusCode::Invalid; one with the mark but
// damaged (truncated, altered, another version, bytes left over) answers
// StatusCode::Damaged, each with the reason in the message.
Result<Value> decodeValue(std::string_view bytes);

// Whether `bytes` begin with the serialisation's mark: a serialised value
// (damaged or not), not a value of another format.
bool hasValueMark(std::string_view bytes);

// As decodeValue, for the readers and writers of the stored form: the value,
// or nothing when `bytes` is empty, not a serialised value or damaged. An
// edition's read-back after a write thus finds no array when the memo is
// damaged and counts the attempt as failed, without a runtime error.
Value deserializeValue(std::string_view bytes);

}  // namespace host
