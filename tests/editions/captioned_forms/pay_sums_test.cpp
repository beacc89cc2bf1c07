// File: tests/editions/captioned_forms/pay_sums_test.cpp
//
// The pay of editions 2009 and 2011 by income kind: the person's employee
// records, each with its RODZ_PRZ and pays, summed and placed into page 2.
// Each case lists the page-2 fields it expects other than 0; every other
// placed field must be 0.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "editions/common/captioned_forms/pay_sums.h"
#include "tests/support/pay_records.h"

namespace {

using taxslip_test::Pay;
using Record = taxslip_test::PayRecord;

// Every pay carries a PRZYCHOD of 99999, never the revenue of these editions.
std::map<int, double> placedFields(std::vector<Record> records, double year) {
  // The records come by value, so the change stays out of the table of cases.
  for (Record& r : records)
    for (Pay& p : r.pays) p.income = 99999;
  return taxslip_test::fieldsOnPage(
      taxslip_test::placedFields(taxslip::editions::captioned::kPaySums, year, records), 2);
}

TEST(CaptionedPaySums, RecordsReachTheFieldsOfTheirIncomeKind) {
  struct Case {
    const char* name;
    double year;
    std::vector<Record> records;
    std::map<int, double> expected;  // page-2 field -> amount; the rest 0
  };
  // This pay and its twin of 200.01 share one case. Since the first is left out whole, fields 41
  // and 43 show 10 and 5, not 20 and 10.
  const Pay mandateA200{.contract = "Z", .mark = "A", .basic = 200, .costs = 40, .advance = 29, .social = 10,
                        .health = 5};
  Pay mandateA20001 = mandateA200;
  mandateA20001.basic = 200.01;
  const Pay workN{.contract = "D", .mark = "N", .basic = 500, .costs = 100, .advance = 72, .social = 20, .health = 8};
  // In the first case field 1 is 1000 + 100 + 10 + 600 = 1710, field 2 is 250 + 300 = 550 and
  // field 41 is 137.1 + 10 = 147.1. In the "I" and "O" case field 37 is 500 + 500 and field 40 is
  // 72 + 72: the employment pay of 300 with its advance of 30 is left out, and the costs go
  // nowhere. The year test looks at the contract kind: in 2008 "D" is dropped even under a blank
  // code, while "Q" still counts.
  const Case cases[] = {
      {"blank code: basic + other pay + refund, the 50% costs in the same row, rate 20 counted", 2009,
       {{" ", {{.basic = 1000, .other = 100, .refundEmployer = 10, .costs = 250, .advance = 80, .social = 137.1,
                .health = 77.65},
               {.basic = 600, .costs = 300, .advance = 40, .social = 10, .health = 5, .costs50 = true, .rate = 20}}}},
       {{1, 1710}, {2, 550}, {5, 120}, {41, 147.1}, {43, 82.65}}},
      {"mandate \"A\" at exactly 200 counts nowhere, contributions neither; 200.01 counts", 2009,
       {{"Z", {mandateA200}}, {"Z", {mandateA20001}}}, {{21, 200.01}, {22, 40}, {24, 29}, {41, 10}, {43, 5}}},
      {"before 2009 no mandate or specific work counts, employment does", 2008,
       {{" ", {{.basic = 100, .advance = 10, .social = 1}, workN}}}, {{1, 100}, {5, 10}, {41, 1}}},
      {"\"K\" and \"-\" go with the contracts of row 2", 2010, {{"K", {workN}}, {"-", {workN}}},
       {{21, 1000}, {22, 200}, {24, 144}, {41, 40}, {43, 16}}},
      {"\"S\", \"A\" and \"W\" into their rows", 2009, {{"S", {workN}}, {"A", {workN}}, {"W", {workN}}},
       {{25, 500}, {26, 100}, {28, 72}, {29, 500}, {30, 100}, {32, 72}, {33, 500}, {34, 100}, {36, 72}, {41, 60},
        {43, 24}}},
      {"\"I\" and \"O\": revenue into 37, advance into 40, no costs, no employment pay", 2009,
       {{"I", {workN, {.basic = 300, .advance = 30}}}, {"O", {workN}}}, {{37, 1000}, {40, 144}, {41, 40}, {43, 16}}},
      {"an unknown code adds to no row, its contributions count", 2009, {{"X", {workN}}}, {{41, 20}, {43, 8}}},
      {"another contract kind counts without the flat-rate test", 2008,
       {{"L", {{.contract = "Q", .mark = "T", .basic = 50, .advance = 5}}}}, {{21, 50}, {24, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto placed = placedFields(c.records, c.year);
    for (const auto& [field, amount] : placed) {
      // A placed field that the case does not list must be 0, so an amount landing in a wrong row
      // fails here.
      const auto it = c.expected.find(field);
      EXPECT_DOUBLE_EQ(amount, it == c.expected.end() ? 0 : it->second) << "field " << field;
    }
    // The loop above sees only fields that were placed; this one catches an expected field that
    // was not placed at all.
    for (const auto& [field, amount] : c.expected) EXPECT_TRUE(placed.count(field)) << "field " << field;
  }
}

}  // namespace
