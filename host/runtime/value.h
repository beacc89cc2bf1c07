// File: host/runtime/value.h
//
// `Value`, the dynamic value of the host's language: nothing, logical, number,
// text, date, array, object or code block. Numbers are doubles, as in the
// host's language; texts are UTF-8 and compare exactly. Arrays have shared
// identity: copying a Value that holds an array copies the reference, so two
// copies see each other's changes, as in the host. Slots are 1-based.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/runtime/date.h"

namespace host {

class Value;
class Object;

using Array = std::vector<Value>;
using ArrayRef = std::shared_ptr<Array>;
using ObjectRef = std::shared_ptr<Object>;

// The arguments of a call. A missing argument reads as nothing; an argument
// passed by reference is written through `ref`, which grows the list so the
// caller sees the value afterwards.
class Args;

// A code block: a closure taking its arguments by reference.
using BlockFn = std::function<Value(Args&)>;
using BlockRef = std::shared_ptr<const BlockFn>;

enum class Kind { Nothing, Logical, Number, Text, Date, Array, Object, Block };

// The kind letter the host's language answers for a value ("U", "L", "N",
// "C", "D", "A", "O", "B").
char kindLetter(Kind kind);

class Value {
 public:
  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(double n) : data_(n) {}
  Value(int n) : data_(static_cast<double>(n)) {}
  Value(long n) : data_(static_cast<double>(n)) {}
  Value(long long n) : data_(static_cast<double>(n)) {}
  Value(unsigned n) : data_(static_cast<double>(n)) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(const char* s) : data_(std::string(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(Date d) : data_(d) {}
  Value(ArrayRef a) : data_(std::move(a)) {}
  Value(ObjectRef o);
  template <typename T, typename = std::enable_if_t<std::is_base_of_v<Object, T>>>
  Value(std::shared_ptr<T> o) : Value(ObjectRef(std::move(o))) {}
  Value(BlockRef b);

  static Value array(Array items = {});
  static Value block(BlockFn fn);

  Kind kind() const { return static_cast<Kind>(data_.index()); }
  bool isNothing() const { return kind() == Kind::Nothing; }
  bool isLogical() const { return kind() == Kind::Logical; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isDate() const { return kind() == Kind::Date; }
  bool isArray() const { return kind() == Kind::Array; }
  bool isObject() const { return kind() == Kind::Object; }
  bool isBlock() const { return kind() == Kind::Block; }

  // Exactly the logical value true ("only the value true" tests).
  bool isTrue() const { return isLogical() && std::get<bool>(data_); }

  // Typed reads. Each throws RuntimeError when the value is of another kind.
  bool logical() const;
  double number() const;
  const std::string& text() const;
  Date date() const;
  const ArrayRef& arrayRef() const;
  Array& items() const;
  const ObjectRef& object() const;
  const BlockRef& blockRef() const;

  // Lenient reads: the value when it has the kind, else the given default.
  bool logicalOr(bool fallback) const { return isLogical() ? logical() : fallback; }
  double numberOr(double fallback) const { return isNumber() ? number() : fallback; }
  std::string textOr(std::string fallback) const { return isText() ? text() : fallback; }

  // Typed object access: nullptr when this is not an object of type T.
  template <typename T>
  std::shared_ptr<T> as() const {
    if (!isObject()) return nullptr;
    return std::dynamic_pointer_cast<T>(std::get<ObjectRef>(data_));
  }

  // Array length (0 for anything that is not an array).
  size_t size() const;
  // 1-based slot access; throws RuntimeError outside 1..size().
  Value& at(size_t index) const;
  // 1-based slot read; nothing outside 1..size() or when not an array.
  Value get(size_t index) const;

  // Calls a code block; throws RuntimeError when this is not one.
  Value call(Args& args) const;
  Value call(std::vector<Value> args = {}) const;

  // Equality as the host's `==`: same kind and equal content; texts exactly;
  // arrays, objects and blocks by identity.
  friend bool operator==(const Value& a, const Value& b);

 private:
  std::variant<std::monostate, bool, double, std::string, Date, ArrayRef, ObjectRef, BlockRef> data_;
};

class Args {
 public:
  Args() = default;
  Args(std::initializer_list<Value> values) : values_(values) {}
  explicit Args(std::vector<Value> values) : values_(std::move(values)) {}

  size_t size() const { return values_.size(); }
  // 1-based read; nothing for a missing argument.
  Value operator[](size_t index) const {
    return index >= 1 && index <= values_.size() ? values_[index - 1] : Value();
  }
  // 1-based reference; grows the list with nothing so the slot exists.
  Value& ref(size_t index);
  const std::vector<Value>& values() const { return values_; }
  std::vector<Value>& values() { return values_; }

 private:
  std::vector<Value> values_;
};

}  // namespace host
