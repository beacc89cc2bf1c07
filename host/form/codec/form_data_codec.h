// File: host/form/codec/form_data_codec.h
//
// The form library's stored-form codec (editions V24 on): `ZAPISZFORMDATA`
// makes the memo value of a slot array under a form name and an edition key,
// `ODCZYTAJFORMDATA` gives the slot array back, and `FORMDATARESIZE` brings
// `FormData` to a given slot count. The memo holds the data itself; there is
// no store of the library's behind it.
//
// Format (version 1): the mark "TSXF", the version byte 1, the form name and
// the edition key (each a byte length and the bytes), the slot count and one
// item per slot (internal/item_coding.h), and a CRC-32C of all bytes before it.
// Lossless for every kind a slot can hold; the runtime's value serialisation
// has its own mark ("TSXV"), so neither format decodes the other's values.
//
// What the decoder answers, and why: the readers of the editions run the
// decoding under a local error handler and make any answer other than an
// array into an empty form; their writers decode the memo again after each
// write without such a handler and take "nothing" as "written", so a value
// that is damaged must not pass for a value of another edition.
//   ""/nothing, a value without the mark (an older edition's serialised
//   form, any other text)                      -> nothing: no form stored here
//   the mark, another form name or edition key -> nothing: another edition's
//   the mark, damaged (truncated, altered, a version not known, a bad count)
//                                              -> RuntimeError
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/runtime/status.h"
#include "host/runtime/value.h"

namespace host {

// Typed entry points.

// The memo value of `slots` under `form` and `key` (exact bytes; compared
// exactly when reading). Throws RuntimeError when a slot holds an object or a
// code block, arrays nest more than 32 deep, or a date lies outside the years
// 1 to 9999.
std::string encodeFormData(const Array& slots, std::string_view form, std::string_view key);

// The slots stored in `stored` under `form` and `key`; std::nullopt when the
// value holds no form under that name and key (empty, without the mark,
// another name or key); StatusCode::Damaged, with the reason, when it has the
// mark but cannot be decoded.
Result<std::optional<Array>> decodeFormData(std::string_view stored, std::string_view form, std::string_view key);

// Whether `stored` begins with this codec's mark: a stored form of the form
// library (of any name or key, damaged or not), not a value of another format.
bool hasFormDataMark(std::string_view stored);

// Value-level operations, as the editions call them.

// The text to store in the memo. Throws RuntimeError when `array` is not an
// array, and as encodeFormData.
Value ZAPISZFORMDATA(const Value& array, std::string_view form, std::string_view key);

// A new array holding the stored slots, or nothing (see the table above).
// Throws RuntimeError for a damaged value and for a `stored` that is neither
// a text nor nothing.
Value ODCZYTAJFORMDATA(const Value& stored, std::string_view form, std::string_view key);

// Makes host::current().FormData exactly `count` slots long. An array keeps
// its first `count` slots in place (the same array, resized); slots added at
// the end are empty texts. Anything that is not an array (nothing, after a
// memo that held no form) becomes a new array of `count` empty texts. Slot
// kinds are left as they are: the reader normalises them afterwards.
void FORMDATARESIZE(size_t count);

}  // namespace host
