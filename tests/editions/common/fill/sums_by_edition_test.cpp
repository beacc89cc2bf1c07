// File: tests/editions/common/fill/sums_by_edition_test.cpp
//
// Where the summing rules of the fill differ between editions V25, V26 and
// V27, each case a row with what every edition makes of it: the income
// rows that a record's contract and income kinds reach, the costs a row
// shows, the refund, the groups of income kind "A", and the exemption limit
// of the accounting year (2019 began the exemption part-way through).
// Results are read by income row and column (1 income, 2 income with 50%
// costs, 3 costs, 4 50% costs, 5 advance), which the three editions share.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editions/V25/edition_v25.h"
#include "editions/V26/edition_v26.h"
#include "editions/V27/edition_v27.h"
#include "editions/common/collective_forms/fill_sums.h"
#include "host/vars/host.h"
#include "tests/editions/common/fill/pay_builder.h"

namespace fill_test {
namespace {

using taxslip::editions::fill::PayrollSums;
using taxslip::editions::fill::SumsTables;
namespace fill = taxslip::editions::fill;

struct EditionSums {
  const char* label;
  const SumsTables& sums;
};
// Each edition's sums as its Edition value holds them.
const EditionSums kEditions[] = {{"V25", *taxslip::v25::edition().sums},
                                 {"V26", *taxslip::v26::edition().sums},
                                 {"V27", *taxslip::v27::edition().sums}};

// Row r, column c holds `amount`.
struct Cell {
  int row, column;
  double amount;
};

TEST(SumsByEdition, RecordKindsReachTheirRows) {
  struct Case {
    const char* name;
    const char* contract;
    const char* kind;
    PayBuilder pay;
    std::vector<Cell> v25, v26, v27;
  };
  const auto mandate = [] { return pay().kind("Z").income(100).costs(20).advance(6); };
  const auto work = [] { return pay().kind("D").income(100).costs(20).advance(6); };
  const Case cases[] = {
      {"income kind E of a mandate: only a blank contract counts in V25", "Z", "E", mandate(),
       {{3, 1, 0}, {8, 1, 100}, {8, 3, 20}, {8, 5, 6}}, {{3, 1, 100}, {3, 3, 20}, {3, 5, 6}},
       {{3, 1, 100}, {3, 3, 20}, {3, 5, 6}}},
      {"income kind E with a blank contract: V25 shows no costs", " ", "E", mandate(),
       {{3, 1, 100}, {3, 3, 0}, {3, 5, 6}}, {{3, 1, 100}, {3, 3, 20}, {3, 5, 6}}, {{3, 1, 100}, {3, 3, 20}}},
      {"specific work of kind S", "D", "S", work(), {{4, 1, 100}, {4, 3, 20}, {4, 5, 6}},
       {{4, 1, 100}, {4, 3, 20}, {4, 5, 6}}, {{4, 1, 100}, {4, 3, 20}}},
      {"mandate of kind L: V25's mandate row, later the row of kind L", "Z", "L", mandate(),
       {{5, 1, 100}, {5, 3, 20}, {5, 5, 6}, {4, 1, 0}}, {{4, 1, 100}, {4, 3, 20}, {5, 1, 0}},
       {{4, 1, 100}, {4, 3, 20}, {5, 1, 0}}},
      {"mandate of kind D falls to the catch-all row", "Z", "D", mandate(), {{8, 1, 100}, {8, 3, 20}},
       {{8, 1, 100}, {8, 3, 0}}, {{10, 1, 100}, {10, 3, 0}}},
      {"catch-all row: V25 shows a mandate's plain costs", "Z", " ", mandate(), {{8, 1, 100}, {8, 3, 20}, {8, 5, 6}},
       {{8, 1, 100}, {8, 3, 0}, {8, 5, 6}}, {{10, 1, 100}, {10, 3, 0}, {10, 5, 6}}},
      {"exempt mandate of kind A: not in V25's row 7", "Z", "A", pay().kind("Z").income(100).entitledOnly(),
       {{7, 1, 0}}, {{7, 1, 100}}, {{7, 1, 100}}},
      {"employment of kind P", "P", "P", pay().income(100).costs(10).advance(5),
       {{8, 1, 100}, {8, 3, 10}, {8, 5, 5}}, {{8, 1, 100}, {8, 3, 10}, {8, 5, 5}},
       {{8, 1, 100}, {8, 3, 10}, {8, 5, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const EditionSums& e : kEditions) {
      SCOPED_TRACE(e.label);
      host::HostScope scope;
      PayrollSums s({"A", "B"}, e.sums, 2021);
      s.startRecord(c.kind);
      s.add(c.pay.make());
      s.closeRecord(c.contract, c.kind);
      const std::vector<Cell>& expected = e.label == std::string("V25") ? c.v25 : e.label == std::string("V26") ? c.v26 : c.v27;
      for (const Cell& cell : expected)
        EXPECT_EQ(s.row(cell.row, cell.column), cell.amount) << "row " << cell.row << " column " << cell.column;
      EXPECT_TRUE(scope.host().recordingUi().questions.empty());
    }
  }
}

TEST(SumsByEdition, RefundLowersTheIncomeFromV26On) {
  for (const EditionSums& e : kEditions) {
    SCOPED_TRACE(e.label);
    host::HostScope scope;
    PayrollSums s({"A", "B"}, e.sums, 2020);
    s.startRecord(" ");
    s.add(pay().income(1000).costs(250).social(137.1).refund(50).make());
    s.closeRecord("P", " ");
    const bool refunds = e.label != std::string("V25");
    EXPECT_EQ(s.row(1, 1), refunds ? 950.00 : 1000.00);
    EXPECT_EQ(s.row(e.sums.catchAllRow, 1), refunds ? 50.00 : 0);
    EXPECT_EQ(s.yearly(fill::kSocial), 137.10);
  }
}

// Two exempt-marked pays of 20000.00, each with social insurance 2742.00
// and hypothetical health 1553.22. In 2019 the limit is 35636.67: the first
// pay is wholly exempt, the second exempt by the 15636.67 left, share
// 15636.67 / 20000 = 0.7818335: social 2143.79 exempt and 598.21 taxed,
// health 1214.36 exempt and 338.86 taxed; its taxed rest 4363.33 keeps its
// costs 250.00 whole. Exempt in all: social 2742.00 + 2143.79 = 4885.79,
// health 1553.22 + 1214.36 = 2767.58. In 2020
// both are wholly exempt and 45528.00 of the 85528.00 is left.
TEST(SumsByEdition, ExemptionLimitOfTheYear) {
  struct Case {
    const SumsTables& sums;
    double year;
    double exempt, left, taxedIncome, taxedCosts, socialExempt, socialTaxed, healthExempt, healthTaxed;
  };
  const Case cases[] = {
      {*taxslip::v25::edition().sums, 2019, 35636.67, 0, 4363.33, 250.00, 4885.79, 598.21, 2767.58, 338.86},
      {*taxslip::v25::edition().sums, 2020, 40000.00, 45528.00, 0, 0, 5484.00, 0, 3106.44, 0},
      {*taxslip::v26::edition().sums, 2019, 40000.00, 45528.00, 0, 0, 5484.00, 0, 3106.44, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    host::HostScope scope;
    PayrollSums s({"Śliwa", "Tomasz"}, c.sums, c.year);
    s.startRecord(" ");
    for (int i = 0; i < 2; ++i) s.add(pay().income(20000).costs(250).social(2742).health(0, 1553.22).exempt().make());
    s.closeRecord("P", " ");
    EXPECT_EQ(s.yearly(fill::kExemptEmployment), c.exempt);
    EXPECT_EQ(s.remainingLimit(), c.left);
    EXPECT_EQ(s.row(2, 1), c.taxedIncome);
    EXPECT_EQ(s.row(2, 3), c.taxedCosts);
    EXPECT_EQ(s.yearly(fill::kSocialExempt), c.socialExempt);
    EXPECT_EQ(s.yearly(fill::kSocialTaxedShare), c.socialTaxed);
    EXPECT_EQ(s.yearly(fill::kHealthExempt), c.healthExempt);
    EXPECT_EQ(s.yearly(fill::kHealthTaxedShare), c.healthTaxed);
    std::map<int, double> placed;
    for (const fill::BoxWrite& w : s.placement(""))
      if (w.cell == 0 && w.value.isNumber()) placed[w.box] = w.value.number();
    EXPECT_EQ(placed.at(86), c.exempt);
    EXPECT_EQ(placed.at(87), c.exempt);
  }
}

}  // namespace
}  // namespace fill_test
