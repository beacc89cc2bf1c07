// File: editions/V27/payroll_sums.h
//
// The summing rules of the V27 fill from payroll: each payroll record of the
// person is classified and summed into record sums (five groups of five
// measures), the young-person exemption is applied against a yearly limit,
// the sums of one employee record go into the form's ten income rows by the
// record's contract kind and income kind, and the rows with the yearly
// contribution and exemption sums become the amount boxes 29 to 98.
//
//   PayrollSums sums({"Kowalski", "Jan"});        // once per filled employee
//   sums.startRecord(rodzPrz);                    // per employee record
//   for (pay : pays) sums.add(*pay);
//   sums.closeRecord(typUmowy, rodzPrz);
//   for (const BoxWrite& w : sums.placement(signer)) ...   // after the last record
//
// Every amount is summed to the grosz with host::addAmounts, so sums reach the
// boxes exact to two decimals (685.40 + 274.16 is 959.56); the only other
// rounding is ZAOKRAGLIJ to two decimals of a contribution split between
// exempt and taxed income.
//
// The tables that drive the rules (the income-row rules, the placement of
// rows into boxes) are constexpr arrays in payroll_sums.cpp, one row per line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/payroll/placa.h"
#include "host/runtime/value.h"

namespace taxslip::v27 {

// The five groups of record sums and their five measures.
enum Group { kEmployment, kEntitledEmployment, kMandate, kEntitledMandate, kSpecificWork, kGroupCount };
enum Measure { kIncome, kIncome50, kCosts, kCosts50, kAdvance, kMeasureCount };

// The yearly sums, in the order of their boxes (75 to 80, 93 to 95).
enum Yearly {
  kSocial,            // 75
  kSocialTaxedShare,  // 76
  kSocialExempt,      // 77
  kHealth,            // 78
  kHealthTaxedShare,  // 79
  kHealthExempt,      // 80
  kExemptEmployment,  // 93
  kExemptMandate,     // 94
  kExemptEmploymentPZ, // 95 (income kinds "P" and "Ż")
  kYearlyCount
};

// The yearly exemption limit of the young-person exemption.
inline constexpr double kExemptionLimit = 85528.00;

// The filled employee as the question and the placement need them.
struct FilledEmployee {
  std::string surname;    // NAZWISKO as stored
  std::string firstName;  // IMIE_P as stored
};

// One write of the placement: box, cell (0 for a one-field box) and value (a
// number for an amount, a text otherwise).
struct BoxWrite {
  int box;
  int cell;
  host::Value value;
};

class PayrollSums {
 public:
  explicit PayrollSums(FilledEmployee employee) : employee_(std::move(employee)) {}

  // Starts an employee record: its sums to 0; `incomeKind` is its RODZ_PRZ.
  void startRecord(std::string incomeKind);
  // Sums one payroll record of the current employee record.
  void add(const host::PLACA& pay);
  // Adds the current record's sums to the rows, by the record's TYP_UMOWY
  // and RODZ_PRZ (the first matching rule decides), then its refund to the
  // catch-all row. May ask the 50%-costs question (once per filled employee).
  void closeRecord(std::string_view contractKind, std::string_view incomeKind);

  // The amount boxes 29 to 98 as placed from the rows and yearly sums, in
  // box order. Boxes 81 to 88 are not written. `signer` is box 97 cell 1.
  std::vector<BoxWrite> placement(const std::string& signer) const;

  // For the callers and tests: row r (1..10) column c (1..5), a yearly sum,
  // the record sums, the remaining limit, the question's answer.
  double row(int r, int c) const { return rows_[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]; }
  double yearly(Yearly y) const { return yearly_[y]; }
  double group(Group g, Measure m) const { return record_[g][m]; }
  double refund() const { return refund_; }
  double remainingLimit() const { return limit_; }
  std::optional<bool> answer() const { return answer_; }

  // The text of the 50%-costs question for this employee.
  std::string questionText() const;

 private:
  using Measures = std::array<double, kMeasureCount>;
  using Row = std::array<double, 5>;

  void addTo(double& sum, double amount) const;
  void exemption(const host::PLACA& pay, Yearly exemptSum, double& income, double& costs);
  void intoGroup(const host::PLACA& pay, Group regular, Group entitled, bool healthCounts, double income,
                 double costs);
  bool askForFiftyPercentCosts();

  FilledEmployee employee_;
  std::array<Row, 10> rows_{};
  std::array<double, kYearlyCount> yearly_{};
  double limit_ = kExemptionLimit;
  std::optional<bool> answer_;

  std::array<Measures, kGroupCount> record_{};
  double refund_ = 0;
  std::string incomeKind_;
};

}  // namespace taxslip::v27
