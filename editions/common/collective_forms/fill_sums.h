// File: editions/common/collective_forms/fill_sums.h
//
// The summing rules of the fill from payroll (editions V25 to V27): each payroll record of the
// person is classified and summed into record sums (five groups of five
// measures), the young-person exemption is applied against a yearly limit,
// the sums of one employee record go into the form's ten income rows by the
// record's contract kind and income kind, and the rows with the yearly
// contribution and exemption sums become the amount boxes 29 to 98.
//
//   PayrollSums sums({"Kowalski", "Jan"}, kV27Sums);  // once per filled employee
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
// rows into boxes) are each edition's SumsTables, constexpr arrays in the
// edition's directory (editions/V27/payroll_sums.cpp, editions/V26/fill.cpp,
// editions/V25/fill.cpp).
// The box numbers above are edition V27's.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/payroll/placa.h"
#include "host/runtime/value.h"

namespace taxslip::editions::fill {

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

// An accounting year whose exemption limit is not the full one (the year
// the exemption began part-way through).
struct YearLimit {
  double year;
  double limit;
};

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

constexpr unsigned bit(Group g) { return 1u << g; }
inline constexpr unsigned kAllGroups = (1u << kGroupCount) - 1;

// How a rule takes the record sums of its groups into a row:
//   All        each measure into its own column (income 1, income with 50%
//              costs 2, costs 3, 50% costs 4, advance 5)
//   Collapsed  income and income with 50% costs into column 1, costs and 50%
//              costs into column 3, the advance into column 5
//   IncomeOnly as Collapsed, but without the costs
//   Question   by the answer to the 50%-costs question (rule "A")
//   CatchAll   the catch-all row: incomes into column 1; costs of the two
//              employment groups and 50% costs of mandate and specific work
//              into column 3; advances into column 5
enum class Take { None, All, Collapsed, IncomeOnly, Question, CatchAll };

struct RowTake {
  int row;
  Take take;
  unsigned groups;
};

// A rule matches when the record's TYP_UMOWY occurs in `contracts` and its
// RODZ_PRZ occurs in `incomeKinds`; an empty list matches anything.
struct IncomeRule {
  std::string_view contracts;
  std::string_view incomeKinds;
  RowTake first;
  RowTake second;
};

// Where a placed box takes its value from. ExemptTotal is the sum of the
// three exempt-income yearly sums.
enum class Source { RowColumn, Zero, YearlySum, ExemptTotal, Text };

struct Placement {
  int box;
  int cell;
  Source source;
  int row;                // RowColumn: row; YearlySum: the Yearly index
  int column;             // RowColumn: column
  std::string_view text;  // Text
};

constexpr Placement rc(int box, int row, int column) { return {box, 0, Source::RowColumn, row, column, ""}; }
constexpr Placement zero(int box) { return {box, 0, Source::Zero, 0, 0, ""}; }
constexpr Placement sum(int box, Yearly y) { return {box, 0, Source::YearlySum, y, 0, ""}; }
constexpr Placement text(int box, int cell, std::string_view t) { return {box, cell, Source::Text, 0, 0, t}; }

// What differs between the editions that share these rules: the income-row
// rules (the first matching one decides), the placement of rows and yearly
// sums into boxes, the catch-all row that also takes the refunds, whether
// employment records of income kinds "P" and "Ż" keep their exempt income
// apart (kExemptEmploymentPZ), the box whose cell 1 is the signer (put
// before that box's Text placement), whether a refund of contributions
// lowers the income and goes to the catch-all row, and the years whose
// exemption limit is not kExemptionLimit.
struct SumsTables {
  std::span<const IncomeRule> rules;
  std::span<const Placement> placement;
  int catchAllRow;
  bool separateExemptPZ;
  int signerBox;
  bool refunds = true;
  std::span<const YearLimit> yearLimits = {};

  // The exemption limit of accounting year `year`.
  double exemptionLimit(double year) const;
};

class PayrollSums {
 public:
  // The sums of one employee filled for accounting year `year` (which
  // decides the exemption limit).
  PayrollSums(FilledEmployee employee, const SumsTables& edition, double year)
      : employee_(std::move(employee)), edition_(&edition), limit_(edition.exemptionLimit(year)) {}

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
  const SumsTables* edition_;
  std::array<Row, 10> rows_{};
  std::array<double, kYearlyCount> yearly_{};
  double limit_;
  std::optional<bool> answer_;

  std::array<Measures, kGroupCount> record_{};
  double refund_ = 0;
  std::string incomeKind_;
};

}  // namespace taxslip::editions::fill
