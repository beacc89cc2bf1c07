// File: host/runtime/value.cpp
//
// The dynamic value: kind tests, typed reads that raise the language's
// runtime error on a wrong kind, and 1-based slot access.
#include "host/runtime/value.h"

#include <cmath>

#include "host/runtime/error.h"
#include "host/runtime/object.h"

namespace host {

namespace {

// The names carry their article so that wrongKind can join two of them into one message, such as
// "expected a number, got a text".
const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Nothing: return "nothing";
    case Kind::Logical: return "a logical value";
    case Kind::Number: return "a number";
    case Kind::Text: return "a text";
    case Kind::Date: return "a date";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
    case Kind::Block: return "a code block";
  }
  return "?";
}

[[noreturn]] void wrongKind(Kind wanted, Kind got) {
  throw RuntimeError(std::string("expected ") + kindName(wanted) + ", got " + kindName(got));
}

}  // namespace

char kindLetter(Kind kind) {
  switch (kind) {
    case Kind::Nothing: return 'U';
    case Kind::Logical: return 'L';
    case Kind::Number: return 'N';
    case Kind::Text: return 'C';
    case Kind::Date: return 'D';
    case Kind::Array: return 'A';
    case Kind::Object: return 'O';
    case Kind::Block: return 'B';
  }
  return 'U';
}

// A null pointer leaves data_ in its first alternative, so the value reads as nothing and
// isObject() implies a non-null object.
Value::Value(ObjectRef o) {
  if (o) data_ = std::move(o);
}

Value::Value(BlockRef b) {
  if (b) data_ = std::move(b);
}

Value Value::array(Array items) { return Value(std::make_shared<Array>(std::move(items))); }

Value Value::block(BlockFn fn) { return Value(std::make_shared<const BlockFn>(std::move(fn))); }

bool Value::logical() const {
  // Tested before std::get, so a mismatch raises the language's RuntimeError and not
  // std::bad_variant_access; the other typed reads do the same.
  if (!isLogical()) wrongKind(Kind::Logical, kind());
  return std::get<bool>(data_);
}

double Value::number() const {
  if (!isNumber()) wrongKind(Kind::Number, kind());
  return std::get<double>(data_);
}

const std::string& Value::text() const {
  if (!isText()) wrongKind(Kind::Text, kind());
  return std::get<std::string>(data_);
}

Date Value::date() const {
  if (!isDate()) wrongKind(Kind::Date, kind());
  return std::get<Date>(data_);
}

const ArrayRef& Value::arrayRef() const {
  if (!isArray()) wrongKind(Kind::Array, kind());
  return std::get<ArrayRef>(data_);
}

// Const covers only the handle: the array returned is the shared one, and changes to it show in
// every copy of this value.
Array& Value::items() const { return *arrayRef(); }

const ObjectRef& Value::object() const {
  if (!isObject()) wrongKind(Kind::Object, kind());
  return std::get<ObjectRef>(data_);
}

const BlockRef& Value::blockRef() const {
  if (!isBlock()) wrongKind(Kind::Block, kind());
  return std::get<BlockRef>(data_);
}

size_t Value::size() const { return isArray() ? std::get<ArrayRef>(data_)->size() : 0; }

Value& Value::at(size_t index) const {
  Array& a = items();
  // Index 0 must be refused before the subtraction below, which would wrap. With three slots, 3
  // reads a[2] and 4 throws "array index 4 out of bounds 1..3". The returned reference lasts only
  // until the array reallocates.
  if (index < 1 || index > a.size()) {
    throw RuntimeError("array index " + std::to_string(index) + " out of bounds 1.." + std::to_string(a.size()));
  }
  return a[index - 1];
}

Value Value::get(size_t index) const {
  if (!isArray()) return {};
  const Array& a = *std::get<ArrayRef>(data_);
  return index >= 1 && index <= a.size() ? a[index - 1] : Value();
}

Value Value::call(Args& args) const { return (*blockRef())(args); }

// The list is local, so whatever the block writes through Args::ref is lost on return; callers
// that need it use the overload above.
Value Value::call(std::vector<Value> args) const {
  Args list(std::move(args));
  return call(list);
}

// The variant compares the alternative first, so true and 1 differ; a NaN number is unequal even
// to itself.
bool operator==(const Value& a, const Value& b) { return a.data_ == b.data_; }

Value& Args::ref(size_t index) {
  if (index < 1) throw RuntimeError("argument number 0");
  // With one argument, ref(3) grows the list to three, slots 2 and 3 holding nothing. Growth may
  // reallocate, so references taken earlier can dangle.
  if (values_.size() < index) values_.resize(index);
  return values_[index - 1];
}

}  // namespace host
