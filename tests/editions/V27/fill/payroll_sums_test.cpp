// File: tests/editions/V27/fill/payroll_sums_test.cpp
//
// The summing rules of the V27 fill over payroll records made in memory:
// the exemption against the yearly limit and its proportional split, the
// refund, the skipped records, the income-row rules with the 50%-costs
// question, and the placement of rows into boxes, to the grosz.
#include "editions/V27/payroll_sums.h"

#include <gtest/gtest.h>

#include <map>

#include "host/vars/host.h"
#include "tests/editions/common/fill/pay_builder.h"

namespace v27_fill_test {
namespace {

using taxslip::v27::BoxWrite;
using taxslip::editions::fill::PayrollSums;
namespace v27 = taxslip::v27;

using fill_test::pay;
using fill_test::PayBuilder;

// The placement as box -> value (cell 1 of a multi-cell box under box * 10 + 1).
std::map<int, host::Value> boxes(const PayrollSums& s, const std::string& signer = "") {
  std::map<int, host::Value> out;
  // A write with cell 0 is keyed by its box alone, the others by box and cell together: box 97
  // cell 1 goes under 971. If placement writes the same key twice, only the later value is kept.
  for (const BoxWrite& w : s.placement(signer)) out[w.cell ? w.box * 10 + w.cell : w.box] = w.value;
  return out;
}

// at() throws for a box that was not placed, so a test that expects 0 here also requires that the
// box was written.
double amount(const std::map<int, host::Value>& b, int box) { return b.at(box).number(); }

class PayrollSumsTest : public ::testing::Test {
 protected:
  // Must stay declared before sums: members are built in order and destroyed in reverse, so the
  // host is there before the sums are made and outlives them.
  host::HostScope scope;
  // The names carry padding on purpose, and 2021 is the year whose limit the tests count from,
  // 85528.00.
  PayrollSums sums{{"Kowalski   ", "Jan  "}, v27::kV27Sums, 2021};
  // One employee record of the given kinds holding the given pays.
  void record(std::string_view contract, std::string_view incomeKind, std::initializer_list<PayBuilder> pays) {
    // The order is fixed: start a record with its income kind, add its pays, then close it with
    // contract and kind. Calling this several times on the same sums carries on with what is left
    // of the limit, as for one employee with several records.
    sums.startRecord(std::string(incomeKind));
    for (const PayBuilder& p : pays) sums.add(p.make());
    sums.closeRecord(contract, incomeKind);
  }
  std::vector<std::string> questions() { return scope.host().recordingUi().questions; }
};

TEST_F(PayrollSumsTest, ExemptionSplitsTheRecordThatReachesTheLimit) {
  // 84528.00 exempt first leaves 1000.00 of the limit; then 3000.00 with
  // costs 250.00 and social insurance 300.00: share 1/3.
  record("P", " ", {pay().income(84528).costs(250).social(1000).health(0, 600).exempt(),
                    pay().income(3000).costs(250).social(300).health(0, 90).exempt()});
  EXPECT_EQ(sums.remainingLimit(), 0);
  const auto b = boxes(sums);
  // The whole limit is used: 84528.00 from the first pay and 1000.00 of the 3000.00 of the second.
  EXPECT_EQ(amount(b, 93), 85528.00);
  EXPECT_EQ(amount(b, 92), 85528.00);
  EXPECT_EQ(amount(b, 77), 1100.00);  // 1000.00 whole + 100.00
  // The taxed two thirds of the second pay's social insurance: 300.00 less the exempt 100.00. Box
  // 79 below takes its health part the same way, 90.00 less 30.00.
  EXPECT_EQ(amount(b, 76), 200.00);
  EXPECT_EQ(amount(b, 80), 630.00);   // 600.00 whole + 30.00
  EXPECT_EQ(amount(b, 79), 60.00);
  EXPECT_EQ(amount(b, 36), 2000.00);  // the taxed rest, in the entitled row
  // Only the second pay's 250.00 arrives. The costs of the first pay, exempt as a whole, are
  // dropped; otherwise this would be 500.00.
  EXPECT_EQ(amount(b, 37), 250.00);   // the split record keeps its costs whole
  EXPECT_EQ(amount(b, 29), 0);
  // Social insurance of pays under the exemption is divided between boxes 77 and 76 and must not
  // be counted here as well.
  EXPECT_EQ(amount(b, 75), 0);
}

TEST_F(PayrollSumsTest, ExemptionEdges) {
  struct Case {
    const char* name;
    std::vector<PayBuilder> pays;
    double limitLeft, exempt, social77, social76, box36, box37;
  };
  // The first two cases mark the boundary. Income below the limit drops its costs, while income
  // equal to it already takes the splitting path: with share 1 nothing is left to tax, yet the
  // costs of 250.00 still reach box 37. The last case shows that a pay which is entitled but not
  // exempted leaves the limit untouched and puts its social insurance into box 76.
  const Case cases[] = {
      {"within the limit", {pay().income(1000).costs(250).social(137.1).exempt()},
       84528.00, 1000.00, 137.10, 0, 0, 0},
      {"equal to the limit: share 1",
       {pay().income(85528).costs(250).social(500).exempt()}, 0, 85528.00, 500.00, 0, 0, 250.00},
      {"limit used up: whole into the entitled row",
       {pay().income(85528).social(500).exempt(), pay().income(700).costs(250).social(90).exempt()},
       0, 85528.00, 500.00, 0, 700.00, 250.00},
      {"entitled but not exempted", {pay().income(1000).costs(250).social(137.1).health(77.5, 0).entitledOnly()},
       85528.00, 0, 0, 137.10, 1000.00, 250.00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own sums, because the limit used by one would be missing in the next.
    PayrollSums s({"A", "B"}, v27::kV27Sums, 2021);
    s.startRecord(" ");
    for (const PayBuilder& p : c.pays) s.add(p.make());
    s.closeRecord("P", " ");
    const auto b = boxes(s);
    EXPECT_EQ(s.remainingLimit(), c.limitLeft);
    EXPECT_EQ(amount(b, 93), c.exempt);
    EXPECT_EQ(amount(b, 77), c.social77);
    EXPECT_EQ(amount(b, 76), c.social76);
    EXPECT_EQ(amount(b, 75), 0);
    EXPECT_EQ(amount(b, 36), c.box36);
    EXPECT_EQ(amount(b, 37), c.box37);
  }
}

// Exempt income is placed by the record's income kind, and box 92 adds the kinds up: 1000.00 +
// 400.00 = 1400.00.
TEST_F(PayrollSumsTest, ExemptIncomeOfKindsPAndZGoesToBox95) {
  record("P", "Ż", {pay().income(1000).exempt()});
  record("Z", "Z", {pay().kind("Z").income(400).exempt()});
  const auto b = boxes(sums);
  EXPECT_EQ(amount(b, 95), 1000.00);
  EXPECT_EQ(amount(b, 94), 400.00);
  EXPECT_EQ(amount(b, 93), 0);
  EXPECT_EQ(amount(b, 92), 1400.00);
}

// The refund of 50.00 is taken out of the income of 1000.00, leaving 950.00 in box 29, and shown
// in box 70 instead, so the total stays the same. Costs and advance are not reduced. Box 78 takes
// the first of the two health amounts, not the 90.
TEST_F(PayrollSumsTest, RefundLowersTheRegularIncomeAndGoesToTheCatchAllRow) {
  record("P", " ", {pay().income(1000).costs(250).advance(51).social(137.1).health(77.5, 90).refund(50)});
  const auto b = boxes(sums);
  EXPECT_EQ(amount(b, 29), 950.00);
  EXPECT_EQ(amount(b, 30), 250.00);
  EXPECT_EQ(amount(b, 33), 51.00);
  EXPECT_EQ(amount(b, 70), 50.00);
  EXPECT_EQ(amount(b, 75), 137.10);
  EXPECT_EQ(amount(b, 78), 77.50);
}

// Each record has its own reason to be passed over: the rate of 20, flat-rate tax on a Z and on a
// D contract, and contract kind I. Their social insurance of 10 must vanish along with the income,
// so every numeric box is checked; text boxes such as 96 are stepped over.
TEST_F(PayrollSumsTest, SkippedRecordsAddNothing) {
  record("P", " ", {pay().rate(20).income(1500).social(10)});
  record("Z", "Z", {pay().kind("Z").flat().income(200).social(10)});
  record("D", "D", {pay().kind("D").flat().income(200)});
  record("I", "I", {pay().kind("I").income(300)});
  for (const auto& [box, value] : boxes(sums)) {
    if (value.isNumber()) {
      EXPECT_EQ(value.number(), 0) << "box " << box;
    }
  }
}

// Only health is left out, and only for the P contracts: social insurance still counts, 137.10 +
// 10.00 in box 75 and 137.10 in box 77 for the exempt pay. Box 80 stays 0 although that pay has 90
// of health.
TEST_F(PayrollSumsTest, CooperatingPersonsEmploymentHealthIsLeftOut) {
  record("P", " ", {pay().cooperatingPerson().income(1000).social(137.1).health(77.5, 90)});
  record("P", " ", {pay().cooperatingPerson().income(1000).social(137.1).health(77.5, 90).exempt()});
  record("Z", "Z", {pay().kind("Z").cooperatingPerson().income(100).social(10).health(7, 9)});
  const auto b = boxes(sums);
  EXPECT_EQ(amount(b, 75), 147.10);
  EXPECT_EQ(amount(b, 78), 7.00);   // the mandate's only
  EXPECT_EQ(amount(b, 77), 137.10);
  EXPECT_EQ(amount(b, 80), 0);
}

TEST_F(PayrollSumsTest, IncomeRowRulesPlaceEachKind) {
  struct Case {
    const char* contract;
    const char* kind;
    PayBuilder pay;
    // Lists only the boxes that tell the case apart; others are not compared. A 0 shows that the
    // amount did not also land in a neighbouring row.
    std::map<int, double> expected;  // box -> amount
  };
  const Case cases[] = {
      {"P", " ", pay().income(100).costs(10).advance(5), {{29, 100}, {30, 10}, {33, 5}}},
      {"P", " ", pay().costs50().income(100).costs(40).advance(5), {{34, 100}, {35, 40}, {33, 5}, {29, 0}}},
      {"P", "P", pay().income(100).costs(10).advance(5), {{64, 100}, {66, 5}}},
      {"P", "Ż", pay().income(100).exempt(), {{67, 0}, {95, 100}}},
      {"Z", "E", pay().kind("Z").income(100).costs(20).advance(6), {{43, 100}, {46, 6}}},
      {"D", "L", pay().kind("D").income(100).costs(20).advance(6), {{47, 100}, {48, 20}, {50, 6}}},
      {"Z", "K", pay().kind("Z").income(100).costs(20).entitledOnly(), {{47, 100}, {48, 20}}},
      {"D", "B", pay().kind("D").costs50().income(100).costs(50).advance(6), {{47, 100}, {48, 50}, {50, 6}}},
      {"Z", "W", pay().kind("Z").income(100).costs(20).advance(6), {{51, 100}, {52, 20}, {54, 6}}},
      {"Z", "B", pay().kind("Z").income(100).costs(20).entitledOnly(), {{55, 100}, {56, 20}, {51, 0}}},
      // A blank income kind of a mandate matches no rule but the catch-all:
      // its plain costs are shown nowhere.
      {"Z", " ", pay().kind("Z").income(100).costs(20).advance(6), {{70, 100}, {71, 0}, {74, 6}}},
      {"Z", " ", pay().kind("Z").costs50().income(100).costs(50), {{70, 100}, {71, 50}}},
      {"P", "I", pay().income(100).costs(10).advance(5), {{70, 100}, {71, 10}, {74, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.contract) + "/" + c.kind);
    PayrollSums s({"A", "B"}, v27::kV27Sums, 2021);
    s.startRecord(c.kind);
    s.add(c.pay.make());
    s.closeRecord(c.contract, c.kind);
    const auto b = boxes(s);
    for (const auto& [box, value] : c.expected) EXPECT_EQ(amount(b, box), value) << "box " << box;
  }
  // Pays with 50% costs alone, as in three of the cases, do not raise the question.
  EXPECT_TRUE(questions().empty());
}

TEST_F(PayrollSumsTest, FiftyPercentCostsQuestionComesOncePerEmployee) {
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    // A new host for each pass starts with no questions recorded, and its answer is set before the
    // first record can ask.
    host::HostScope fresh;
    fresh.host().recordingUi().answer = yes;
    PayrollSums s({"Żak  ", "Michał "}, v27::kV27Sums, 2021);
    // Two equal records of one employee: the answer given for the first must also serve the
    // second, without asking again.
    for (int i = 0; i < 2; ++i) {
      s.startRecord("A");
      s.add(pay().kind("D").income(1000).costs(200).advance(30).make());
      s.add(pay().kind("D").costs50().income(500).costs(250).advance(20).make());
      s.closeRecord("D", "A");
    }
    ASSERT_EQ(fresh.host().recordingUi().questions.size(), 1u);
    EXPECT_EQ(fresh.host().recordingUi().questions[0], s.questionText());
    EXPECT_EQ(s.questionText(),
              "Dla Żak Michał wszystkie wykazane przychody powinny być zakwalifikowane jak przychody do których "
              "zastosowano koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3.\r\n\r\n"
              "Czy chcesz tak wykazać te przychody?");
    const auto b = boxes(s);
    // With "yes" both kinds of pay share one row, 2 x (1000 + 500) = 3000.00 with costs 2 x (200 +
    // 250) = 900.00. With "no" the plain 2000.00 stays in box 59 and only 2 x 500 with 2 x 250
    // goes to boxes 62 and 63. The advances, 2 x (30 + 20), meet in box 61 either way.
    EXPECT_EQ(amount(b, 59), yes ? 0 : 2000.00);
    EXPECT_EQ(amount(b, 62), yes ? 3000.00 : 1000.00);
    EXPECT_EQ(amount(b, 63), yes ? 900.00 : 500.00);  // "no" drops the plain costs
    EXPECT_EQ(amount(b, 61), 100.00);
  }
}

TEST_F(PayrollSumsTest, SumsReachTheBoxesToTheGroszWithoutDrift) {
  sums.startRecord(" ");
  // 0.1 and 0.2 have no exact binary form, so a bare sum of doubles may miss 959.86 by a tiny
  // amount, and the comparison below is exact.
  for (double x : {685.40, 274.16, 0.1, 0.2}) sums.add(pay().income(x).make());
  sums.closeRecord("P", " ");
  EXPECT_EQ(amount(boxes(sums), 29), 959.86);
}

TEST_F(PayrollSumsTest, PlacementWritesTheFixedBoxesAndTheSigner) {
  // No record was added, so these boxes are written even for an employee without pays.
  const auto b = boxes(sums, "Jan Nowak");
  EXPECT_EQ(b.at(96).text(), "2");
  EXPECT_EQ(b.at(971).text(), "Jan Nowak");
  EXPECT_EQ(b.at(972).text(), "");
  EXPECT_EQ(b.at(981).text(), "");
  EXPECT_EQ(b.at(982).text(), "");
  for (int box : {89, 90, 91, 31, 44, 72}) EXPECT_EQ(amount(b, box), 0) << box;
  // Boxes 81 to 88 are not placed at all, which differs from being placed as 0; hence count() and
  // not amount(), which would throw.
  for (int box = 81; box <= 88; ++box) EXPECT_EQ(b.count(box), 0u) << box;
}

}  // namespace
}  // namespace v27_fill_test
