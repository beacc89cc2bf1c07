// File: editions/common/field_number_forms/income_kind_sums.h
//
// The summing rules of the fill from payroll in the editions whose income
// row is chosen by the employee record's RODZ_PRZ alone (V24 and the
// editions before it): each payroll record of an employee record is summed
// into the record's sums by its contract kind, the record's sums go into
// the income rows that its RODZ_PRZ chooses, and after the last record the
// rows and the two contribution sums are placed into the amount fields of
// the pages.
//
//   IncomeKindSums sums(v24::kPaySums, 2018);   // once per filled employee
//   for (const FieldWrite& w : sums.preparation()) ...  // amount fields to 0
//   sums.startRecord();                          // per employee record
//   for (pay : pays) sums.add(*pay);
//   sums.closeRecord(rodzPrz);
//   for (const FieldWrite& w : sums.placement()) ...   // after the last record
//
// A mandate ("Z") or specific-work ("D") pay counts only under the
// flat-rate mark "N", or "A" with a basic pay above 200 (200 itself fails),
// and only from accounting year 2009 on; a pay that fails counts nowhere,
// its contributions neither. Any other contract kind is summed as a mandate
// without that test. There is no exemption question. Every amount is summed
// to the grosz with host::addAmounts. Where the editions differ the scheme
// says it: what a pay's revenue is, whether a pay taxed at rate 20 (the
// flat-rate tax) is passed over entirely, and whether employment pay with
// the 50% costs is summed apart.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "host/payroll/placa.h"
#include "host/runtime/value.h"

namespace taxslip::editions::fill {

// The sums of one employee record.
struct RecordPay {
  double wages = 0, wagesCosts = 0;      // employment pay without the 50% costs
  double wages50 = 0, wages50Costs = 0;  // employment pay with the 50% costs
  double wagesAdvance = 0;               // tax advance of all employment pay
  double contracts = 0, contractsCosts = 0, contractsAdvance = 0;  // mandate and any other kind
  double work = 0, workCosts = 0, workAdvance = 0;                 // specific work
};

// The income rows, in the order of the row table.
enum IncomeRow {
  kRowNone,
  kRowEmployment,    // RODZ_PRZ " ": employment pay without the 50% costs
  kRowEmployment50,  // RODZ_PRZ " ": employment pay with the 50% costs
  kRowContracts,     // RODZ_PRZ L, B, D, Z or K (or "-")
  kRowS,
  kRowO,
  kRowA,
  kRowW,
  kRowI,
  kIncomeRowCount
};

// The columns of an income row.
enum Column { kRevenue, kCosts, kAdvance, kColumnCount };

// What an income row takes of a record's sums:
//   Wages             revenue, costs and advance of the employment pay
//                     without the 50% costs (the advance of all employment pay)
//   Wages50           revenue and costs of the employment pay with the 50%
//                     costs; no advance (it is in the wages' advance)
//   Contracts         the mandate, other and specific-work pay together
//   ContractsAndWages revenue and advance of the contracts and of the wages;
//                     no costs (the row's costs are never placed)
//   ContractsNoCosts  revenue and advance of the contracts; the row's costs
//                     stay 0
enum class RowTake { None, Wages, Wages50, Contracts, ContractsAndWages, ContractsNoCosts };

struct RowShare {
  IncomeRow row;
  RowTake take;
};

// A rule holds when the record's RODZ_PRZ equals `codes` or, with
// `contained`, occurs in it. The first rule that holds decides; it adds to
// one or two rows.
struct IncomeKindRule {
  std::string_view codes;
  bool contained;
  RowShare first;
  RowShare second;
};

// The rules by RODZ_PRZ that V24 and the editions before it share: a blank
// code takes the employment pay into two rows, a letter the contract pay
// into its row ("I" also the employment pay without the 50% costs), any
// other code adds to no row.
inline constexpr IncomeKindRule kIncomeKindRules[] = {
    // codes        contained  first                                    second
    {" ",          false, {kRowEmployment, RowTake::Wages},            {kRowEmployment50, RowTake::Wages50}},
    {"L-B-D-Z-K",  true,  {kRowContracts, RowTake::Contracts},         {kRowNone, RowTake::None}},
    {"S",          false, {kRowS, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"O",          false, {kRowO, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"A",          false, {kRowA, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"W",          false, {kRowW, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"I",          false, {kRowI, RowTake::ContractsAndWages},         {kRowNone, RowTake::None}},
};

// The rules of editions 2012 to 2015B: a blank code takes all employment
// pay into one row, a letter the contract pay into its row ("I" without its
// costs), any other code adds to no row.
inline constexpr IncomeKindRule kIncomeKindRules2015[] = {
    // codes        contained  first                                    second
    {" ",          false, {kRowEmployment, RowTake::Wages},            {kRowNone, RowTake::None}},
    {"L-B-D-Z-K",  true,  {kRowContracts, RowTake::Contracts},         {kRowNone, RowTake::None}},
    {"S",          false, {kRowS, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"O",          false, {kRowO, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"A",          false, {kRowA, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"W",          false, {kRowW, RowTake::Contracts},                 {kRowNone, RowTake::None}},
    {"I",          false, {kRowI, RowTake::ContractsNoCosts},          {kRowNone, RowTake::None}},
};

// Where a placed field takes its value: the sum of up to three row cells
// (kRowNone ends the list), or one of the two contribution sums.
enum class PlacedFrom { Rows, Social, Health };

struct RowCell {
  IncomeRow row;
  Column column;
};

struct FieldPlacement {
  int page, field;
  PlacedFrom from;
  std::array<RowCell, 3> cells;
};

constexpr FieldPlacement fromRow(int page, int field, IncomeRow row, Column column) {
  return {page, field, PlacedFrom::Rows, {{{row, column}, {kRowNone, kRevenue}, {kRowNone, kRevenue}}}};
}
constexpr FieldPlacement fromRows(int page, int field, IncomeRow a, IncomeRow b, Column column) {
  return {page, field, PlacedFrom::Rows, {{{a, column}, {b, column}, {kRowNone, kRevenue}}}};
}
constexpr FieldPlacement fromSocial(int page, int field) {
  return {page, field, PlacedFrom::Social, {}};
}
constexpr FieldPlacement fromHealth(int page, int field) {
  return {page, field, PlacedFrom::Health, {}};
}

// Fields first..last of a page.
struct FieldRange {
  int page, first, last;
};

// The revenue of one payroll record:
//   Pit11Income  its przychodPIT11
//   PayParts     its basic pay, other pay and refund from the workplace
//                (placaPodstawowa + placaPozostala + nZwrotZZakladuPracy)
//   PayPartsAndRefunds  as PayParts; an employment pay ("P") also its
//                refunds from social insurance and from the guarantee fund
//                (zwrotZZUS + nZwrotZFunduszuGwarancyjnego)
enum class PayRevenue { Pit11Income, PayParts, PayPartsAndRefunds };

// One edition's use of the rules: the rules by RODZ_PRZ, the fields its fill
// sets to 0 and to "" before the walk, the placement of the rows and
// contribution sums after it, and how a pay is read.
struct IncomeKindScheme {
  std::span<const IncomeKindRule> rules;
  std::span<const FieldRange> zeroed;
  std::span<const FieldRange> emptied;
  std::span<const FieldPlacement> placement;
  PayRevenue revenue = PayRevenue::Pit11Income;
  bool skipsFlatRateTax = true;         // a pay at rate 20 counts nowhere
  bool splitsFiftyPercentCosts = true;  // employment pay with the 50% costs is summed apart (RecordPay::wages50)
};

// One write into a page field: a number for an amount, a text otherwise.
struct FieldWrite {
  int page, field;
  host::Value value;
};

class IncomeKindSums {
 public:
  // The sums of one employee filled for accounting year `year`.
  IncomeKindSums(const IncomeKindScheme& scheme, double year) : scheme_(&scheme), year_(year) {}

  // The writes that clear the amount fields before the walk: 0 into the
  // zeroed fields, then "" into the emptied ones.
  std::vector<FieldWrite> preparation() const;

  // Starts an employee record: its sums to 0.
  void startRecord() { record_ = {}; }
  // Sums one payroll record of the current employee record.
  void add(const host::PLACA& pay);
  // Adds the current record's sums to the rows its RODZ_PRZ chooses.
  void closeRecord(std::string_view incomeKind);

  // The placed fields, in the order of the edition's placement, as summed
  // (no rounding beyond the grosz of every addition).
  std::vector<FieldWrite> placement() const;

  // For the callers and tests.
  double row(IncomeRow r, Column c) const { return rows_[r][c]; }
  double social() const { return social_; }
  double health() const { return health_; }
  const RecordPay& record() const { return record_; }

 private:
  bool flatRateCounts(const host::PLACA& pay) const;
  double revenueOf(const host::PLACA& pay, std::string_view contract) const;
  void addInsurance(const host::PLACA& pay);
  void takeInto(IncomeRow row, RowTake take);

  const IncomeKindScheme* scheme_;
  double year_;
  std::array<std::array<double, kColumnCount>, kIncomeRowCount> rows_{};
  double social_ = 0;
  double health_ = 0;
  RecordPay record_;
};

}  // namespace taxslip::editions::fill
