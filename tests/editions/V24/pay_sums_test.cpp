// File: tests/editions/V24/pay_sums_test.cpp
//
// Edition V24's pay by income kind: the person's employee records, each with
// its RODZ_PRZ and pays, summed and placed into page 2. Each case lists the
// page-2 fields it expects other than 0; every other placed field must be 0.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editions/V24/pay_sums.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "tests/support/pay_records.h"

namespace {

using taxslip::editions::fill::FieldWrite;
using taxslip::editions::fill::IncomeKindSums;

using taxslip_test::Pay;
using Record = taxslip_test::PayRecord;

// Runs hand-made pay records through V24's table of sums and compares the amounts that land on
// page 2. The helper passes the records and the year to the shared summing and keeps page 2 alone.
// A record's income kind code picks the row its revenue, costs and advance go to, while the
// contributions of the pays that count gather in fields 42 and 44 across all records. The last
// test asks the sums object directly for its preparation writes, with no records involved.
std::map<int, double> placedFields(const std::vector<Record>& records, double year) {
  return taxslip_test::fieldsOnPage(taxslip_test::placedFields(taxslip::v24::kPaySums, year, records), 2);
}

TEST(V24PaySums, RecordsReachTheFieldsOfTheirIncomeKind) {
  struct Case {
    const char* name;
    std::vector<Record> records;
    std::map<int, double> expected;  // page-2 field -> amount; the rest 0
  };
  // Sits exactly on the limit of 200 for mark A, so it must be left out together with its
  // contributions.
  const Pay mandateA200{.contract = "Z", .mark = "A", .basic = 200, .income = 200, .costs = 40, .advance = 29,
                        .social = 10, .health = 5};
  // Differs from the pay above in its basic pay alone. Its income stays 200, so field 21 expects
  // 200 and not 200.01, which shows that the limit is tested on the basic pay.
  Pay mandateA20001 = mandateA200;
  mandateA20001.basic = 200.01;
  // Shared by several codes, so that the same 500, 100 and 72 can be followed into different rows.
  const Pay mandateN{.contract = "Z", .mark = "N", .income = 500, .costs = 100, .advance = 72, .social = 20,
                     .health = 8};
  const Case cases[] = {
      {"blank code: employment pay, with the 50% costs apart and its advance in field 5",
       {{" ", {{.income = 1000, .costs = 250, .advance = 80, .social = 137.1, .health = 77.65},
               {.income = 600, .costs = 300, .advance = 40, .social = 10, .health = 5, .costs50 = true}}}},
       {{1, 1000}, {2, 250}, {5, 120}, {6, 600}, {7, 300}, {42, 147.1}, {44, 82.65}}},
      {"a pay at rate 20 counts nowhere, not even its contributions",
       {{" ", {{.income = 1000, .costs = 250, .advance = 80, .social = 137, .health = 77, .rate = 20}}}},
       {}},
      {"mandate of mark A with basic pay 200.00 counts nowhere", {{"K", {mandateA200}}}, {}},
      {"mandate of mark A with basic pay 200.01 counts, contributions too",
       {{"K", {mandateA20001}}}, {{21, 200}, {22, 40}, {24, 29}, {42, 10}, {44, 5}}},
      {"mandate or specific work with a mark other than N and A counts nowhere",
       {{"L", {{.contract = "Z", .mark = "R", .income = 500, .social = 20},
               {.contract = "D", .mark = " ", .income = 300, .social = 20}}}},
       {}},
      {"specific work of mark N under code S", {{"S", {{.contract = "D", .mark = "N", .income = 300, .costs = 60,
                                                           .advance = 43}}}},
       {{25, 300}, {26, 60}, {28, 43}}},
      {"another contract kind is summed as a mandate without the mark test",
       {{"-", {{.contract = "U", .mark = "R", .income = 700, .costs = 140, .advance = 101}}}},
       {{21, 700}, {22, 140}, {24, 101}}},
      {"code A: its advance in field 31 before revenue 32 and costs 33", {{"A", {mandateN}}},
       {{31, 72}, {32, 500}, {33, 100}, {42, 20}, {44, 8}}},
      {"code W", {{"W", {mandateN}}}, {{34, 500}, {35, 100}, {37, 72}, {42, 20}, {44, 8}}},
      {"code I takes employment pay without the 50% costs; the 50% pay only gives its advance",
       {{"I", {{.income = 1000, .costs = 250, .advance = 80},
               {.income = 600, .costs = 300, .advance = 40, .costs50 = true},
               mandateN}}},
       {{38, 1500}, {41, 192}, {42, 20}, {44, 8}}},
      {"codes I and O together in fields 38 and 41, no costs",
       {{"I", {mandateN}}, {"O", {{.contract = "Z", .mark = "N", .income = 250, .costs = 50, .advance = 36}}}},
       {{38, 750}, {41, 108}, {42, 20}, {44, 8}}},
      {"a blank code with only contract pay: its contributions alone", {{" ", {mandateN}}}, {{42, 20}, {44, 8}}},
      {"an unknown code: contributions alone", {{"X", {{.income = 1000, .advance = 80, .social = 137}}}},
       {{42, 137}}},
      {"two records of one person, blank and W: each its own row, both contributions",
       {{" ", {{.income = 1000, .costs = 250, .advance = 80, .social = 137, .health = 77}}}, {"W", {mandateN}}},
       {{1, 1000}, {2, 250}, {5, 80}, {34, 500}, {35, 100}, {37, 72}, {42, 157}, {44, 85}}},
      {"summed to the grosz", {{" ", {{.income = 685.40}, {.income = 274.16}, {.income = 0.1}, {.income = 0.2}}}},
       {{1, 959.86}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Going through the placed fields rather than the expected ones makes a stray amount fail,
    // since a field the case does not list is compared with 0.
    for (const auto& [field, amount] : placedFields(c.records, 2018)) {
      SCOPED_TRACE(field);
      const auto it = c.expected.find(field);
      // The comparison is exact, so a binary remainder left by adding 685.40, 274.16, 0.1 and 0.2
      // would not pass as 959.86.
      EXPECT_EQ(amount, it == c.expected.end() ? 0.0 : it->second);
    }
  }
}

TEST(V24PaySums, MandatesBeforeTwoThousandNineNeverPassTheMarkTest) {
  // Mark N counts in the 2018 cases, but with the year 2008 the "Z" pay must drop out with its 500
  // and its social 20. The "U" pay skips the mark test and leaves 100 in field 21.
  const std::vector<Record> records = {
      {"L", {{.contract = "Z", .mark = "N", .income = 500, .social = 20}, {.contract = "U", .income = 100}}}};
  const auto placed = placedFields(records, 2008);
  // at() throws for a missing key, so field 42 must have been placed as 0 and not merely left out.
  EXPECT_EQ(placed.at(21), 100);
  EXPECT_EQ(placed.at(42), 0);
}

TEST(V24PaySums, PreparationZeroesTheAmountsAndEmptiesTheDescriptions) {
  IncomeKindSums sums(taxslip::v24::kPaySums, 2018);
  std::map<std::pair<int, int>, host::Value> writes;
  // Keyed by page and field, so the order of the writes does not matter and the last write to a
  // field is the one compared.
  for (const FieldWrite& w : sums.preparation()) writes[{w.page, w.field}] = w.value;
  std::map<std::pair<int, int>, host::Value> expected;
  for (int f = 1; f <= 53; ++f) expected[{2, f}] = 0.0;
  // Replaces three of the zeros set just above: these fields hold descriptions, and a 0.0 there
  // would be a value of another type than the empty text expected.
  for (int f : {47, 49, 51}) expected[{2, f}] = std::string();
  for (int f = 1; f <= 3; ++f) expected[{3, f}] = 0.0;
  // Comparing whole maps also catches a write outside the listed fields, such as one to field 4 of
  // page 3.
  EXPECT_EQ(writes, expected);
}

}  // namespace
