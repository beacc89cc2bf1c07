// File: host/runtime/object.h
//
// Objects and class objects of the host's language. A class function (such as
// the e-declaration's) answers one class object made on its first call; `New`
// on it makes an instance. Every object can tell its class, and a class can be
// asked whether it is derived from another (by the class names, compared
// without regard to case, as the host's language does).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/runtime/value.h"

namespace host {

class ClassObject;

class Object : public std::enable_shared_from_this<Object> {
 public:
  virtual ~Object();
  // The class of this object; plain host objects answer the class "OBJECT".
  virtual const ClassObject& classObject() const;
  const std::string& className() const;
  bool isDerivedFrom(std::string_view className) const;
};

class ClassObject : public Object {
 public:
  using Factory = std::function<ObjectRef()>;

  ClassObject(std::string name, const ClassObject* parent, Factory factory);

  const std::string& name() const { return name_; }
  const ClassObject* parent() const { return parent_; }
  // True when this class is `other` or has it among its ancestors; names are
  // compared without regard to case.
  bool isDerivedFrom(std::string_view other) const;
  bool isDerivedFrom(const ClassObject& other) const { return isDerivedFrom(other.name()); }
  // A new instance; throws RuntimeError for a class that makes none.
  ObjectRef New() const;

  const ClassObject& classObject() const override;

 private:
  std::string name_;
  const ClassObject* parent_;
  Factory factory_;
};

// The class "OBJECT" that every class derives from.
const ClassObject& objectClass();

// Declares, inside a class body, the class function `Class()` and the override
// that answers it. Define `Class()` with TAXSLIP_DEFINE_CLASS in the .cpp.
#define TAXSLIP_CLASS(Type)                                              \
 public:                                                                \
  static const ::host::ClassObject& Class();                            \
  const ::host::ClassObject& classObject() const override { return Class(); }

// Defines `Type::Class()`: one class object named `name`, derived from
// `Parent::Class()` (or from OBJECT when Parent is ::host::Object), whose `New`
// makes a `Type` with its default constructor.
#define TAXSLIP_DEFINE_CLASS(Type, name, ParentClassExpr)                                    \
  const ::host::ClassObject& Type::Class() {                                                \
    static const ::host::ClassObject cls(name, &(ParentClassExpr),                         \
                                         [] { return ::host::ObjectRef(std::make_shared<Type>()); }); \
    return cls;                                                                             \
  }

}  // namespace host
