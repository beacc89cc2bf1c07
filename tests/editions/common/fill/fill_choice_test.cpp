// File: tests/editions/common/fill/fill_choice_test.cpp
//
// The exported fill's arguments read into the dialog's choice, with what
// each family of fills takes for an argument left out, and the choice
// handed back as the arguments a fill called by name receives.
#include <gtest/gtest.h>

#include <vector>

#include "editions/common/fill/fill_choice.h"
#include "host/runtime/value.h"

namespace {

using host::Args;
using host::Value;
using taxslip::editions::FillChoice;
using taxslip::editions::kOneEmployeeLeftOut;
using taxslip::editions::kRunLeftOut;
using taxslip::editions::LeftOut;

struct Row {
  const char* what;
  Args args;
  LeftOut leftOut;
  bool payerIsFirm;
  double payRule;
};

TEST(FillChoiceOf, ArgumentsLeftOutTakeTheFamilysMeaning) {
  const std::vector<Row> rows = {
      {"run, three arguments", {7.0, 0.0, true}, kRunLeftOut, true, 0},
      {"run, payer nothing", {7.0, 2.0}, kRunLeftOut, true, 0},
      {"one employee, payer nothing", {7.0, 2.0}, kOneEmployeeLeftOut, false, 2},
      {"one employee, payer not a logical", {7.0, 2.0, 1.0}, kOneEmployeeLeftOut, false, 2},
      {"run, payer not a logical", {7.0, 2.0, 1.0}, kRunLeftOut, false, 0},
      {"run, pay rule a text", {7.0, 0.0, true, false, false, "1"}, kRunLeftOut, true, 0},
      {"one employee, pay rule given", {7.0, 0.0, true, false, false, 1.0}, kOneEmployeeLeftOut, true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const FillChoice c = FillChoice::of(row.args, row.leftOut);
    EXPECT_EQ(c.employee(), 7);
    EXPECT_EQ(c.payerIsFirm, row.payerIsFirm);
    EXPECT_EQ(c.payRule, row.payRule);
    EXPECT_FALSE(c.december || c.samePerson || c.allSameNip || c.allAnyNip || c.quiet);
  }
}

TEST(FillChoiceOf, LogicalsCountOnlyWhenTrueAndAListHasNoOneEmployee) {
  const Value list = Value::array({Value(3.0), Value(5.0)});
  const FillChoice all = FillChoice::of({list, 4.0, false, true, true, 2.0, true, true, true}, kRunLeftOut);
  EXPECT_TRUE(all.employees.isArray());
  EXPECT_EQ(all.employee(), 0);
  EXPECT_EQ(all.payerRecord, 4);
  EXPECT_TRUE(all.december && all.samePerson && all.allSameNip && all.allAnyNip && all.quiet);
  const FillChoice none = FillChoice::of({"7", "4", "true", 1.0, "x", 2.0, 1.0, Value(), 1.0}, kOneEmployeeLeftOut);
  EXPECT_EQ(none.employee(), 0);
  EXPECT_EQ(none.payerRecord, 0);
  EXPECT_FALSE(none.payerIsFirm || none.december || none.samePerson || none.allSameNip || none.allAnyNip ||
               none.quiet);
}

// A fill called by name gets the choice back whole (eight arguments, or the
// first five for a fill of one employee without the pay options).
TEST(FillChoiceArguments, ReadBackGivesTheSameChoice) {
  FillChoice c;
  c.employees = 9.0;
  c.payerRecord = 2;
  c.payerIsFirm = false;
  c.december = true;
  c.payRule = 1;
  c.allAnyNip = true;
  const std::vector<Value> eight = c.arguments();
  ASSERT_EQ(eight.size(), 8u);
  const FillChoice back = FillChoice::of(Args(eight), kOneEmployeeLeftOut);
  EXPECT_EQ(back.employee(), 9);
  EXPECT_EQ(back.payerRecord, 2);
  EXPECT_FALSE(back.payerIsFirm);
  EXPECT_TRUE(back.december);
  EXPECT_FALSE(back.samePerson);
  EXPECT_EQ(back.payRule, 1);
  EXPECT_FALSE(back.allSameNip);
  EXPECT_TRUE(back.allAnyNip);
  const std::vector<Value> five = c.arguments(5);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_EQ(FillChoice::of(Args(five), kOneEmployeeLeftOut).payRule, 2);
}

}  // namespace
