// File: tests/editions/2016/pay_sums_test.cpp
//
// The pay by income kind of editions 2016 and 2015B: a pay's revenue from
// its parts (an employment pay with its refunds, a contract without them),
// no pay passed over for its tax rate, the 50% costs apart in 2016 only, "I"
// with the employment pay in 2016 only. Each case lists the page-2 fields
// it expects other than 0; every other placed field must be 0.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "editions/2015B/edition_tables.h"
#include "editions/2016/edition_tables.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "tests/support/pay_records.h"

namespace {

using taxslip::editions::fill::IncomeKindScheme;

using taxslip_test::Pay;
using Record = taxslip_test::PayRecord;

std::map<int, double> placedFields(const IncomeKindScheme& scheme, const std::vector<Record>& records) {
  return taxslip_test::fieldsOnPage(taxslip_test::placedFields(scheme, 2016, records), 2);
}

TEST(ThreePagePaySums, RevenueFromThePaysPartsAndEachFormsRows) {
  struct Case {
    const char* name;
    std::vector<Record> records;
    std::map<int, double> in2016, in2015B;  // page-2 field -> amount; the rest 0
  };
  const Pay employment{.basic = 1000, .other = 200.10, .refundEmployer = 50, .refundZus = 120.50, .refundFund = 30,
                       .income = 9999, .costs = 111.25, .advance = 80, .social = 137.10};
  const Pay fifty{.basic = 600, .income = 9999, .costs = 300, .advance = 40, .costs50 = true};
  const Pay mandate{.contract = "Z", .mark = "N", .basic = 500, .other = 25, .refundEmployer = 10, .refundZus = 70,
                    .refundFund = 5, .income = 9999, .costs = 100, .advance = 72};
  const Case cases[] = {
      {"employment: basic, other pay and the three refunds, to the grosz",
       {{" ", {employment}}},
       {{1, 1400.60}, {2, 111.25}, {5, 80}, {42, 137.10}},
       {{1, 1400.60}, {2, 111.25}, {5, 80}, {42, 137.10}}},
      {"a mandate's revenue has no refunds from social insurance or the fund",
       {{"Z", {mandate}}},
       {{21, 535}, {22, 100}, {24, 72}},
       {{21, 535}, {22, 100}, {24, 72}}},
      {"code W (no sample record has it in 2015)",
       {{"W", {mandate}}},
       {{34, 535}, {35, 100}, {37, 72}},
       {{34, 535}, {35, 100}, {37, 72}}},
      {"a pay at rate 20 still counts",
       {{" ", {{.basic = 700, .rate = 20}}}},
       {{1, 700}},
       {{1, 700}}},
      {"the 50% costs apart in 2016, one employment sum in 2015B",
       {{" ", {employment, fifty}}},
       {{1, 1400.60}, {2, 111.25}, {5, 120}, {6, 600}, {7, 300}, {42, 137.10}},
       {{1, 2000.60}, {2, 411.25}, {5, 120}, {42, 137.10}}},
      {"code I: contract and employment pay in 2016, the contract alone in 2015B",
       {{"I", {employment, mandate}}},
       {{38, 1935.60}, {41, 152}, {42, 137.10}},
       {{38, 535}, {41, 72}, {42, 137.10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [scheme, expected, label] :
         {std::tuple{&taxslip::e2016::kPaySums, &c.in2016, "2016"}, std::tuple{&taxslip::e2015b::kPaySums, &c.in2015B, "2015B"}}) {
      SCOPED_TRACE(label);
      for (const auto& [field, amount] : placedFields(*scheme, c.records)) {
        SCOPED_TRACE(field);
        const auto it = expected->find(field);
        EXPECT_DOUBLE_EQ(amount, it == expected->end() ? 0.0 : it->second);
      }
    }
  }
}

}  // namespace
