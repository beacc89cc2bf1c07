// File: editions/V27/payroll_sums.cpp
//
// The summing rules of the V27 fill (payroll_sums.h): one payroll record into
// the record sums, the exemption against the yearly limit, the record sums
// into the rows by the income-row rules, and the placement of the rows into
// the amount boxes. The rules and the placement are the two tables below.
#include "editions/V27/payroll_sums.h"

#include "host/runtime/text.h"
#include "host/util/messages.h"
#include "host/util/rounding.h"

namespace taxslip::v27 {
namespace {

using host::addAmounts;

constexpr unsigned bit(Group g) { return 1u << g; }
constexpr unsigned kAllGroups = (1u << kGroupCount) - 1;

// How a rule takes the record sums of its groups into a row:
//   All        each measure into its own column (income 1, income with 50%
//              costs 2, costs 3, 50% costs 4, advance 5)
//   Collapsed  income and income with 50% costs into column 1, costs and 50%
//              costs into column 3, the advance into column 5
//   Question   by the answer to the 50%-costs question (rule "A")
//   CatchAll   the catch-all row: incomes into column 1; costs of the two
//              employment groups and 50% costs of mandate and specific work
//              into column 3; advances into column 5
enum class Take { None, All, Collapsed, Question, CatchAll };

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

constexpr IncomeRule kIncomeRules[] = {
    // contracts  kinds    first take                                                  second take
    {"P", " ",    {1,  Take::All,       bit(kEmployment)},                             {2, Take::All, bit(kEntitledEmployment)}},
    {"P", "PŻ",   {8,  Take::All,       bit(kEmployment)},                             {9, Take::All, bit(kEntitledEmployment)}},
    {"",  "E",    {3,  Take::Collapsed, bit(kMandate) | bit(kSpecificWork)},           {0, Take::None, 0}},
    {"",  "LOSK", {4,  Take::Collapsed, bit(kSpecificWork) | bit(kMandate) | bit(kEntitledMandate)}, {0, Take::None, 0}},
    {"D", "BDW",  {4,  Take::Collapsed, bit(kSpecificWork)},                           {0, Take::None, 0}},
    {"Z", "BZW",  {5,  Take::Collapsed, bit(kMandate)},                                {6, Take::Collapsed, bit(kEntitledMandate)}},
    {"",  "A",    {7,  Take::Question,  kAllGroups},                                   {0, Take::None, 0}},
    {"",  "",     {10, Take::CatchAll,  kAllGroups},                                   {0, Take::None, 0}},
};

// Where a placed box takes its value from.
enum class Source { RowColumn, Zero, YearlySum, ExemptTotal, Text };

struct Placement {
  int box;
  int cell;
  Source source;
  int row;          // RowColumn: row; YearlySum: the Yearly index
  int column;       // RowColumn: column
  std::string_view text;  // Text
};

constexpr Placement rc(int box, int row, int column) { return {box, 0, Source::RowColumn, row, column, ""}; }
constexpr Placement zero(int box) { return {box, 0, Source::Zero, 0, 0, ""}; }
constexpr Placement sum(int box, Yearly y) { return {box, 0, Source::YearlySum, y, 0, ""}; }
constexpr Placement text(int box, int cell, std::string_view t) { return {box, cell, Source::Text, 0, 0, t}; }

// Boxes 81 to 88 are not placed; box 97 cell 1 (the signer) is the caller's.
constexpr Placement kPlacement[] = {
    rc(29, 1, 1), rc(30, 1, 3), zero(31), zero(32), rc(33, 1, 5), rc(34, 1, 2), rc(35, 1, 4),
    rc(36, 2, 1), rc(37, 2, 3), zero(38), zero(39), rc(40, 2, 5), rc(41, 2, 2), rc(42, 2, 4),
    rc(43, 3, 1), zero(44), zero(45), rc(46, 3, 5),
    rc(47, 4, 1), rc(48, 4, 3), zero(49), rc(50, 4, 5),
    rc(51, 5, 1), rc(52, 5, 3), zero(53), rc(54, 5, 5),
    rc(55, 6, 1), rc(56, 6, 3), zero(57), rc(58, 6, 5),
    rc(59, 7, 1), zero(60), rc(61, 7, 5), rc(62, 7, 2), rc(63, 7, 4),
    rc(64, 8, 1), zero(65), rc(66, 8, 5),
    rc(67, 9, 1), zero(68), rc(69, 9, 5),
    rc(70, 10, 1), rc(71, 10, 3), zero(72), zero(73), rc(74, 10, 5),
    sum(75, kSocial), sum(76, kSocialTaxedShare), sum(77, kSocialExempt),
    sum(78, kHealth), sum(79, kHealthTaxedShare), sum(80, kHealthExempt),
    zero(89), zero(90), zero(91),
    {92, 0, Source::ExemptTotal, 0, 0, ""},
    sum(93, kExemptEmployment), sum(94, kExemptMandate), sum(95, kExemptEmploymentPZ),
    text(96, 0, "2"),
    text(97, 2, ""),
    text(98, 1, ""), text(98, 2, ""),
};

// A field's stored value occurs in a list ("LOSK"); an empty list is any.
bool occursIn(std::string_view value, std::string_view list) { return list.empty() || host::isPartOf(value, list); }

bool matches(const IncomeRule& r, std::string_view contract, std::string_view incomeKind) {
  return occursIn(contract, r.contracts) && occursIn(incomeKind, r.incomeKinds);
}

}  // namespace

void PayrollSums::addTo(double& sum, double amount) const { sum = addAmounts(sum, amount); }

void PayrollSums::startRecord(std::string incomeKind) {
  record_ = {};
  refund_ = 0;
  incomeKind_ = std::move(incomeKind);
}

void PayrollSums::add(const host::PLACA& pay) {
  if (pay.stawkaPodatku() == 20) return;
  const std::string kind = pay.pracownik ? pay.pracownik->cTypUmowy : " ";
  const bool cooperating = pay.pracownik && pay.pracownik->osobaWspolpracujaca();
  double income = pay.przychodPIT11();
  double costs = pay.kosztyUzyskaniaPrzychodu;

  if (kind == "P") {
    exemption(pay, host::isPartOf(incomeKind_, "PŻ") ? kExemptEmploymentPZ : kExemptEmployment, income, costs);
    // The health contribution of an employment record counts only for a
    // person who is not a cooperating one.
    intoGroup(pay, kEmployment, kEntitledEmployment, !cooperating, income, costs);
  } else if (kind == "Z" && !pay.ryczalt()) {
    exemption(pay, kExemptMandate, income, costs);
    intoGroup(pay, kMandate, kEntitledMandate, true, income, costs);
  } else if (kind == "D" && !pay.ryczalt()) {
    intoGroup(pay, kSpecificWork, kSpecificWork, true, income, costs);
  }
}

// The young-person exemption, against what remains of the yearly limit: a
// record within the limit is wholly exempt (income and costs go to 0); the
// record that reaches the limit is split, its contributions in proportion.
void PayrollSums::exemption(const host::PLACA& pay, Yearly exemptSum, double& income, double& costs) {
  if (!pay.lZwolnienieZPodatku || income == 0) return;
  const bool cooperating = pay.pracownik && pay.pracownik->osobaWspolpracujaca();
  const double zus = pay.ubezpieczenieSpoleczne();
  const double hyp = pay.ubezpieczenieZdrowotneHipotetyczne();
  if (limit_ > income) {
    addTo(limit_, -income);
    addTo(yearly_[exemptSum], income);
    addTo(yearly_[kSocialExempt], zus);
    if (!cooperating) addTo(yearly_[kHealthExempt], hyp);
    income = 0;
    costs = 0;
  } else if (limit_ != 0) {
    addTo(yearly_[exemptSum], limit_);
    const double share = limit_ / income;
    const double zusExempt = host::ZAOKRAGLIJ(zus * share, 2);
    addTo(yearly_[kSocialExempt], zusExempt);
    addTo(yearly_[kSocialTaxedShare], addAmounts(zus, -zusExempt));
    if (!cooperating) {
      const double hypExempt = host::ZAOKRAGLIJ(hyp * share, 2);
      addTo(yearly_[kHealthExempt], hypExempt);
      addTo(yearly_[kHealthTaxedShare], addAmounts(hyp, -hypExempt));
    }
    addTo(income, -limit_);
    limit_ = 0;
  }
}

// The group step: an entitled record (exempted, or entitled to the
// exemption) into the entitled group, any other into the regular group,
// each split by its 50% costs. `regular == entitled` means the kind has no
// exemption (specific work): every record is regular.
void PayrollSums::intoGroup(const host::PLACA& pay, Group regular, Group entitled, bool healthCounts, double income,
                            double costs) {
  const bool hasEntitled = regular != entitled;
  const bool isEntitled = hasEntitled && (pay.lZwolnienieZPodatku || pay.przyslugujeZwolnienieZPodatku());
  const double zus = pay.ubezpieczenieSpoleczne();
  const double health = pay.nUbezpieczenieZdrowotneDoOdliczenia;
  const Group g = isEntitled ? entitled : regular;
  if (!isEntitled) {
    const double refund = pay.zwrotZZUS();
    if (refund != 0) {
      addTo(income, -refund);
      addTo(refund_, refund);
    }
  }
  Measures& m = record_[g];
  if (pay.kosztyUzyskaniaPrzychoduArt22Ust9Pkt3) {
    addTo(m[kIncome50], income);
    addTo(m[kCosts50], costs);
  } else {
    addTo(m[kIncome], income);
    addTo(m[kCosts], costs);
  }
  addTo(m[kAdvance], pay.nZaliczkaNaPodatek);

  if (isEntitled) {
    if (!pay.lZwolnienieZPodatku && pay.przyslugujeZwolnienieZPodatku()) {
      addTo(yearly_[kSocialTaxedShare], zus);
      if (healthCounts) addTo(yearly_[kHealthTaxedShare], health);
    }
  } else {
    addTo(yearly_[kSocial], zus);
    if (healthCounts) addTo(yearly_[kHealth], health);
  }
}

std::string PayrollSums::questionText() const {
  return "Dla " + host::trim(employee_.surname) + " " + host::trim(employee_.firstName) +
         " wszystkie wykazane przychody powinny być zakwalifikowane jak przychody do których zastosowano koszty "
         "uzyskania przychodów na podstawie art. 22 ust. 9 pkt 3.\r\n\r\nCzy chcesz tak wykazać te przychody?";
}

// Asked once per filled employee, and only when the record has plain costs
// in the employment, entitled employment, mandate or specific-work group.
bool PayrollSums::askForFiftyPercentCosts() {
  if (!answer_) {
    double plainCosts = 0;
    for (Group g : {kEmployment, kEntitledEmployment, kMandate, kSpecificWork})
      plainCosts = addAmounts(plainCosts, record_[g][kCosts]);
    if (plainCosts != 0) answer_ = host::PYTANIE(questionText());
  }
  return answer_.value_or(false);
}

void PayrollSums::closeRecord(std::string_view contractKind, std::string_view incomeKind) {
  for (const IncomeRule& rule : kIncomeRules) {
    if (!matches(rule, contractKind, incomeKind)) continue;
    for (const RowTake& t : {rule.first, rule.second}) {
      if (t.take == Take::None) continue;
      Row& row = rows_[static_cast<size_t>(t.row - 1)];
      const bool yes = t.take == Take::Question && askForFiftyPercentCosts();
      for (int gi = 0; gi < kGroupCount; ++gi) {
        if (!(t.groups & (1u << gi))) continue;
        const Group g = static_cast<Group>(gi);
        const Measures& m = record_[g];
        switch (t.take) {
          case Take::All:
            for (int c = 0; c < kMeasureCount; ++c) addTo(row[static_cast<size_t>(c)], m[static_cast<size_t>(c)]);
            break;
          case Take::Collapsed:
            addTo(row[0], addAmounts(m[kIncome], m[kIncome50]));
            addTo(row[2], addAmounts(m[kCosts], m[kCosts50]));
            addTo(row[4], m[kAdvance]);
            break;
          case Take::Question:
            if (yes) {
              addTo(row[1], addAmounts(m[kIncome], m[kIncome50]));
              addTo(row[3], addAmounts(m[kCosts], m[kCosts50]));
            } else {
              addTo(row[0], m[kIncome]);
              addTo(row[1], m[kIncome50]);
              addTo(row[3], m[kCosts50]);
            }
            addTo(row[4], m[kAdvance]);
            break;
          case Take::CatchAll:
            addTo(row[0], addAmounts(m[kIncome], m[kIncome50]));
            if (g == kEmployment || g == kEntitledEmployment) addTo(row[2], addAmounts(m[kCosts], m[kCosts50]));
            if (g == kMandate || g == kSpecificWork) addTo(row[2], m[kCosts50]);
            addTo(row[4], m[kAdvance]);
            break;
          case Take::None:
            break;
        }
      }
    }
    break;
  }
  addTo(rows_[9][0], refund_);
}

std::vector<BoxWrite> PayrollSums::placement(const std::string& signer) const {
  std::vector<BoxWrite> out;
  out.reserve(std::size(kPlacement) + 1);
  for (const Placement& p : kPlacement) {
    switch (p.source) {
      case Source::RowColumn: out.push_back({p.box, 0, row(p.row, p.column)}); break;
      case Source::Zero: out.push_back({p.box, 0, 0.0}); break;
      case Source::YearlySum: out.push_back({p.box, 0, yearly_[static_cast<size_t>(p.row)]}); break;
      case Source::ExemptTotal:
        out.push_back({p.box, 0,
                       addAmounts(addAmounts(yearly_[kExemptEmployment], yearly_[kExemptMandate]),
                                  yearly_[kExemptEmploymentPZ])});
        break;
      case Source::Text:
        if (p.box == 97) out.push_back({97, 1, signer});
        out.push_back({p.box, p.cell, std::string(p.text)});
        break;
    }
  }
  return out;
}

}  // namespace taxslip::v27
