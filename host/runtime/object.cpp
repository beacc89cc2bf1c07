// File: host/runtime/object.cpp
//
// Class objects: names, derivation and instance making.
#include "host/runtime/object.h"

#include <strings.h>

#include "host/runtime/error.h"

namespace host {

// Answers questions about an object's class through the virtual `classObject`, which gives OBJECT
// unless a subclass overrides it. Ancestry is a walk along parent pointers comparing names, and
// instances come from the factory each class object holds. The two class objects built here are
// function-local statics, made on first use, so a raw parent pointer to them stays valid after the
// call.
Object::~Object() = default;

const ClassObject& Object::classObject() const { return objectClass(); }

const std::string& Object::className() const { return classObject().name(); }

bool Object::isDerivedFrom(std::string_view name) const { return classObject().isDerivedFrom(name); }

// A class named as its own parent becomes a root; otherwise the walk in `isDerivedFrom` would
// never end on a name it does not find.
ClassObject::ClassObject(std::string name, const ClassObject* parent, Factory factory)
    : name_(std::move(name)), parent_(parent == this ? nullptr : parent), factory_(std::move(factory)) {}

bool ClassObject::isDerivedFrom(std::string_view other) const {
  for (const ClassObject* c = this; c != nullptr; c = c->parent_) {
    if (c->name_.size() == other.size() && strncasecmp(c->name_.data(), other.data(), other.size()) == 0) return true;
  }
  return false;
}

ObjectRef ClassObject::New() const {
  if (!factory_) throw RuntimeError("class " + name_ + " makes no instances");
  return factory_();
}

// A class object is an object of the class "CLASS".
const ClassObject& ClassObject::classObject() const {
  static const ClassObject cls("CLASS", &objectClass(), nullptr);
  return cls;
}

const ClassObject& objectClass() {
  static const ClassObject cls("OBJECT", nullptr, [] { return std::make_shared<Object>(); });
  return cls;
}

}  // namespace host
