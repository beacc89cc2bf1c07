// Tests of class objects, instances and derivation; and of the exported-
// function table with arguments passed by reference.
#include "host/runtime/object.h"

#include <gtest/gtest.h>

#include "host/exports/exports.h"
#include "host/runtime/error.h"

namespace host {
namespace {

class Base : public Object {
  TAXSLIP_CLASS(Base)
};
class Derived : public Base {
  TAXSLIP_CLASS(Derived)
 public:
  int n = 7;
};
// The third argument sets the parent, so the chain runs Derived, Base, object. The quoted name,
// not the C++ one, is what className and isDerivedFrom use.
TAXSLIP_DEFINE_CLASS(Base, "Base", objectClass())
TAXSLIP_DEFINE_CLASS(Derived, "DerivedThing", Base::Class())

TEST(ClassObject, OneObjectMakesInstances) {
  EXPECT_EQ(&Derived::Class(), &Derived::Class());
  ObjectRef made = Derived::Class().New();
  ASSERT_TRUE(std::dynamic_pointer_cast<Derived>(made));
  EXPECT_EQ(made->className(), "DerivedThing");
  EXPECT_TRUE(made->isDerivedFrom("BASE"));
  // Names of ancestors match in any letter case.
  EXPECT_TRUE(made->isDerivedFrom("object"));
  EXPECT_FALSE(Base::Class().isDerivedFrom("DerivedThing"));
  EXPECT_EQ(Value(made).as<Derived>()->n, 7);
  // Asking for a type the object does not have gives null, not an exception.
  EXPECT_EQ(Value(made).as<ClassObject>(), nullptr);
}

TEST(ExportTable, FindsByUpperCaseAndWritesReferencesBack) {
  HostScope scope;
  // Added in mixed case, asked for in upper case and called in lower case: one entry answers all
  // three. Its write through ref(1) turns the caller's 12 into 11.
  exports().add("MiesiacWstecz", [](Args& args) {
    args.ref(1) = args[1].number() - 1;
    return Value();
  });
  EXPECT_TRUE(exports().has("MIESIACWSTECZ"));
  Args args{12};
  exports().call("miesiacwstecz", args);
  EXPECT_EQ(args[1].number(), 11);
  EXPECT_THROW(exports().call("NOSUCH"), RuntimeError);
}

TEST(Host, ClockCanBeSet) {
  HostScope scope;
  scope->setToday(Date::of(2014, 1, 1));
  EXPECT_EQ(current().today(), Date::of(2014, 1, 1));
  // Without a set day, today is no longer 2014-01-01 but a day after the year 2000.
  scope->setToday(std::nullopt);
  EXPECT_GT(current().today().year(), 2000);
}

TEST(Guarded, LeavesTheStepsOnARuntimeError) {
  int steps = 0;
  EXPECT_FALSE(guarded([&] {
    ++steps;
    // Text of Nothing throws, so the second increment is skipped and steps stays 1.
    Value().text();
    ++steps;
  }));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(guarded([&] { ++steps; }));
}

}  // namespace
}  // namespace host
