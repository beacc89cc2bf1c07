// File: tests/editions/2015A/pay_sums_test.cpp
//
// Edition 2015A's pay by income kind: the person's employee records, each
// with its RODZ_PRZ and pays, summed and placed into pages 1 and 2. Each
// case lists the placed fields it expects other than 0; every other placed
// field must be 0.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "editions/2015A/fill_tables.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "tests/support/pay_records.h"

namespace {

using taxslip::editions::fill::FieldWrite;
using taxslip::editions::fill::IncomeKindSums;
using Field = std::pair<int, int>;  // page, field

using taxslip_test::Pay;
using Record = taxslip_test::PayRecord;

// Runs the records through this edition's own kPaySums table with 2014 as the year argument, so
// that the cases below only state records and expected amounts.
taxslip_test::PlacedFields placedFields(const std::vector<Record>& records) {
  return taxslip_test::placedFields(taxslip::e2015a::kPaySums, 2014, records);
}

// Each case gives one person's records as pairs of income code and pays. The expected amounts can
// be worked out by hand from the pays declared first.
TEST(Edition2015APaySums, RecordsReachTheFieldsOfTheirIncomeKind) {
  struct Case {
    const char* name;
    std::vector<Record> records;
    std::map<Field, double> expected;  // the rest 0
  };
  // A pair of mandates that differ in basic pay alone, 200.00 against 200.01, so the two cases
  // using them pin both sides of the limit. At exactly 200.00 even the contributions 10 and 5 are
  // dropped; one grosz more brings in the whole row.
  const Pay mandateA200{.contract = "Z", .mark = "A", .basic = 200, .costs = 40, .advance = 29, .social = 10,
                        .health = 5};
  Pay mandateA20001 = mandateA200;
  mandateA20001.basic = 200.01;
  // Revenue is basic plus other pay, 400 + 100 = 500, which is the figure expected in the revenue
  // field of every contract row this pay reaches.
  const Pay mandateN{.contract = "Z", .mark = "N", .basic = 400, .other = 100, .costs = 100, .advance = 72,
                     .social = 20, .health = 8};
  // Basic, other pay and refund give 1000 + 200 + 50 = 1250. The 9999 is chosen to stand out: if
  // it were ever added, no expected total would match.
  const Pay wages{.basic = 1000, .other = 200, .refundEmployer = 50, .income = 9999, .costs = 111.25,
                  .advance = 80, .social = 137.1, .health = 77.65};  // PRZYCHOD never counted by this edition
  const Case cases[] = {
      {"blank code: basic, other pay and refund into page 1; the 50% costs and rate 20 change nothing",
       {{" ", {wages, {.basic = 600, .costs = 300, .advance = 40, .costs50 = true, .rate = 20}}}},
       {{{1, 40}, 1850}, {{1, 41}, 411.25}, {{1, 44}, 120}, {{2, 32}, 137.1}, {{2, 34}, 77.65}}},
      {"K is a contract row: fields 11, 12, 14", {{"K", {mandateN}}},
       {{{2, 11}, 500}, {{2, 12}, 100}, {{2, 14}, 72}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {"mandate of mark A with basic pay 200.00 counts nowhere", {{"L", {mandateA200}}}, {}},
      {"mandate of mark A with basic pay 200.01 counts, contributions too", {{"L", {mandateA20001}}},
       {{{2, 11}, 200.01}, {{2, 12}, 40}, {{2, 14}, 29}, {{2, 32}, 10}, {{2, 34}, 5}}},
      {"a mark other than N and A counts nowhere, contributions neither",
       {{"L", {{.contract = "Z", .mark = "R", .basic = 500, .social = 20},
               {.contract = "D", .mark = " ", .basic = 300, .social = 20}}}},
       {}},
      {"another contract kind without the mark test", {{"S", {{.contract = "U", .mark = "R", .basic = 700,
                                                               .costs = 140, .advance = 101}}}},
       {{{2, 15}, 700}, {{2, 16}, 140}, {{2, 18}, 101}}},
      {"code A: advance in 21 before revenue 22 and costs 23", {{"A", {mandateN}}},
       {{{2, 21}, 72}, {{2, 22}, 500}, {{2, 23}, 100}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {"code W", {{"W", {mandateN}}},
       {{{2, 24}, 500}, {{2, 25}, 100}, {{2, 27}, 72}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {"code I: contract revenue and advance only, no costs, no employment pay", {{"I", {mandateN, wages}}},
       {{{2, 28}, 500}, {{2, 31}, 72}, {{2, 32}, 157.1}, {{2, 34}, 85.65}}},
      {"codes I and O together in 28 and 31",
       {{"I", {mandateN}}, {"O", {{.contract = "D", .mark = "N", .basic = 250, .costs = 50, .advance = 36}}}},
       {{{2, 28}, 750}, {{2, 31}, 108}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {"an unknown code: contributions alone", {{"X", {wages}}}, {{{2, 32}, 137.1}, {{2, 34}, 77.65}}},
      {"a blank code with only a mandate: contributions alone", {{" ", {mandateN}}}, {{{2, 32}, 20}, {{2, 34}, 8}}},
      {"two records of one person, blank and L: each its own row, both contributions",
       {{" ", {wages}}, {"L", {mandateN}}},
       {{{1, 40}, 1250}, {{1, 41}, 111.25}, {{1, 44}, 80}, {{2, 11}, 500}, {{2, 12}, 100}, {{2, 14}, 72},
        {{2, 32}, 157.1}, {{2, 34}, 85.65}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The walk is over what was placed, so a placed field that the case does not list is compared
    // with 0 and a stray amount fails.
    for (const auto& [field, amount] : placedFields(c.records)) {
      SCOPED_TRACE(testing::Message() << "page " << field.first << " field " << field.second);
      const auto it = c.expected.find(field);
      EXPECT_EQ(amount, it == c.expected.end() ? 0.0 : it->second);
    }
  }
}

// No record is added before preparation() is called, so these are the zeros written ahead of any
// sum.
TEST(Edition2015APaySums, PreparationZeroesTheAmountsOfBothPages) {
  IncomeKindSums sums(taxslip::e2015a::kPaySums, 2014);
  std::map<Field, host::Value> writes;
  for (const FieldWrite& w : sums.preparation()) writes[{w.page, w.field}] = w.value;
  std::map<Field, host::Value> expected;
  for (int f = 40; f <= 49; ++f) expected[{1, f}] = 0.0;
  for (int f = 1; f <= 37; ++f) expected[{2, f}] = 0.0;
  // Whole maps are compared, so a missing field, an extra one or a value other than 0.0 fails.
  // Page 2 stops at 37, which means a write to field 38 would fail too.
  EXPECT_EQ(writes, expected);
}

}  // namespace
