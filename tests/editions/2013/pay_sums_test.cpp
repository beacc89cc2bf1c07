// File: tests/editions/2013/pay_sums_test.cpp
//
// Where editions 2013 and 2012 place the pay summed by income kind, each by
// its own scheme (its rules and placement): one employee record per case,
// its RODZ_PRZ and pays, summed and placed; every placed field the case does
// not name must be 0. 2013's employment
// row goes to page 1, 2012's to page 2; the contract rows go to page 2 in
// both, ten fields apart from row "L-B-D-Z-K" on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "editions/2012/pay_sums.h"
#include "editions/common/two_page_forms/amounts.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "host/payroll/placa.h"

namespace {

using namespace taxslip::editions::fill;
using Placed = std::map<std::pair<int, int>, double>;  // (page, field) -> amount

struct Pay {
  const char* contract;
  double revenue, costs, advance, social, health;
};

host::PLACA make(const Pay& p) {
  host::PayValues v;
  v.rate = 18;
  v.flatRateMark = "N";
  v.basicPay = p.revenue;
  v.income = p.revenue;
  v.costs = p.costs;
  v.advance = p.advance;
  v.social = p.social;
  v.healthDeductible = p.health;
  return host::PLACA(v, std::make_shared<host::PRACOWNIK>(1, p.contract, false));
}

// Each edition's own scheme: its rules and where they place the rows.
struct Tables {
  const char* name;
  const IncomeKindScheme& scheme;
};
const Tables k2013{"2013", taxslip::editions::kTwoPageAmountPaySums};
const Tables k2012{"2012", taxslip::e2012::kPaySums};

Placed placed(const Tables& t, const char* incomeKind, const std::vector<Pay>& pays) {
  IncomeKindSums sums(t.scheme, 2013);
  sums.startRecord();
  for (const Pay& p : pays) sums.add(make(p));
  sums.closeRecord(incomeKind);
  Placed out;
  for (const FieldWrite& w : sums.placement()) out[{w.page, w.field}] = w.value.numberOr(-1);
  return out;
}

TEST(PaySums2013And2012, EachIncomeKindReachesItsFields) {
  struct Case {
    const Tables* tables;
    const char* kind;
    std::vector<Pay> pays;
    Placed expected;  // the rest 0
  };
  const Pay job{"P", 1000, 250, 80, 137.1, 77.65};
  const Pay mandate{"Z", 500, 100, 72, 20, 8};
  const Case cases[] = {
      {&k2013, " ", {job, mandate}, {{{1, 40}, 1000}, {{1, 41}, 250}, {{1, 44}, 80}, {{2, 32}, 157.1}, {{2, 34}, 85.65}}},
      {&k2012, " ", {job, mandate}, {{{2, 1}, 1000}, {{2, 2}, 250}, {{2, 5}, 80}, {{2, 41}, 157.1}, {{2, 43}, 85.65}}},
      {&k2013, "L", {mandate}, {{{2, 11}, 500}, {{2, 12}, 100}, {{2, 14}, 72}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {&k2012, "K", {mandate}, {{{2, 21}, 500}, {{2, 22}, 100}, {{2, 24}, 72}, {{2, 41}, 20}, {{2, 43}, 8}}},
      {&k2013, "S", {mandate}, {{{2, 15}, 500}, {{2, 16}, 100}, {{2, 18}, 72}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {&k2012, "S", {mandate}, {{{2, 25}, 500}, {{2, 26}, 100}, {{2, 28}, 72}, {{2, 41}, 20}, {{2, 43}, 8}}},
      {&k2013, "A", {mandate}, {{{2, 22}, 500}, {{2, 23}, 100}, {{2, 21}, 72}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {&k2012, "A", {mandate}, {{{2, 29}, 500}, {{2, 30}, 100}, {{2, 32}, 72}, {{2, 41}, 20}, {{2, 43}, 8}}},
      {&k2013, "W", {mandate}, {{{2, 24}, 500}, {{2, 25}, 100}, {{2, 27}, 72}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {&k2012, "W", {mandate}, {{{2, 33}, 500}, {{2, 34}, 100}, {{2, 36}, 72}, {{2, 41}, 20}, {{2, 43}, 8}}},
      {&k2013, "O", {mandate}, {{{2, 28}, 500}, {{2, 31}, 72}, {{2, 32}, 20}, {{2, 34}, 8}}},
      {&k2012, "I", {mandate}, {{{2, 37}, 500}, {{2, 40}, 72}, {{2, 41}, 20}, {{2, 43}, 8}}},
      {&k2013, "E", {mandate}, {{{2, 32}, 20}, {{2, 34}, 8}}},
      {&k2012, "E", {mandate}, {{{2, 41}, 20}, {{2, 43}, 8}}},
      // "I" takes the contract pay alone: the employment pay of the record
      // reaches only the contributions
      {&k2013, "I", {job, mandate}, {{{2, 28}, 500}, {{2, 31}, 72}, {{2, 32}, 157.1}, {{2, 34}, 85.65}}},
      {&k2012, "I", {job, mandate}, {{{2, 37}, 500}, {{2, 40}, 72}, {{2, 41}, 157.1}, {{2, 43}, 85.65}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tables->name) + " \"" + c.kind + "\"");
    const Placed got = placed(*c.tables, c.kind, c.pays);
    for (const auto& [at, amount] : got) {
      const auto want = c.expected.find(at);
      EXPECT_DOUBLE_EQ(amount, want == c.expected.end() ? 0 : want->second)
          << "page " << at.first << " field " << at.second;
    }
    for (const auto& [at, amount] : c.expected) EXPECT_TRUE(got.count(at)) << "field " << at.second << " not placed";
  }
}

}  // namespace
