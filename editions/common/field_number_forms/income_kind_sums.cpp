// File: editions/common/field_number_forms/income_kind_sums.cpp
//
// The summing rules by income kind (field_number_forms/income_kind_sums.h): one payroll record
// into the record's sums by its contract kind, the record's sums into the
// rows its RODZ_PRZ chooses, and the placement of the rows.
#include "editions/common/field_number_forms/income_kind_sums.h"

#include "host/runtime/text.h"
#include "host/util/rounding.h"

namespace taxslip::editions::fill {
namespace {

using host::addAmounts;

// Each addition goes through addAmounts, so a running sum is kept to the grosz after every step
// and not only at the end.
void addTo(double& sum, double amount) { sum = addAmounts(sum, amount); }

// With `contained` the record's code is looked for inside the rule's codes, not the other way
// round: "B" is found in "L-B-D-Z-K", and so is a piece such as "B-D".
bool holds(const IncomeKindRule& rule, std::string_view incomeKind) {
  return rule.contained ? host::isPartOf(incomeKind, rule.codes) : incomeKind == rule.codes;
}

// The flat-rate tax: its pays count nowhere.
constexpr double kFlatRateTax = 20;
// A mandate under mark "A" counts only with a basic pay above this.
constexpr double kFlatRateBasicPayLimit = 200;
// The mandate's flat-rate test holds only from this accounting year on.
constexpr double kFlatRateFirstYear = 2009;

// A pay's basic pay, other pay and refund from the workplace.
double payParts(const host::PLACA& pay) {
  return addAmounts(addAmounts(pay.placaPodstawowa(), pay.placaPozostala()), pay.nZwrotZZakladuPracy);
}

}  // namespace

// Both ends of a range are included. A field listed in both tables ends up empty, because callers
// apply the writes in order and the emptied ranges come last.
std::vector<FieldWrite> IncomeKindSums::preparation() const {
  std::vector<FieldWrite> out;
  for (const FieldRange& r : scheme_->zeroed)
    for (int f = r.first; f <= r.last; ++f) out.push_back({r.page, f, 0.0});
  for (const FieldRange& r : scheme_->emptied)
    for (int f = r.first; f <= r.last; ++f) out.push_back({r.page, f, std::string()});
  return out;
}

// The year is tested first, so for 2008 even a pay marked "N" fails. A mark other than "N" or "A",
// a blank one included, fails in every year.
bool IncomeKindSums::flatRateCounts(const host::PLACA& pay) const {
  if (year_ < kFlatRateFirstYear) return false;
  return pay.cRyczalt == "N" || (pay.cRyczalt == "A" && pay.placaPodstawowa() > kFlatRateBasicPayLimit);
}

void IncomeKindSums::addInsurance(const host::PLACA& pay) {
  addTo(social_, pay.ubezpieczenieSpoleczne());
  addTo(health_, pay.nUbezpieczenieZdrowotneDoOdliczenia);
}

// The contract kind matters only under PayPartsAndRefunds; the other two readings treat all pays
// alike.
double IncomeKindSums::revenueOf(const host::PLACA& pay, std::string_view contract) const {
  switch (scheme_->revenue) {
    case PayRevenue::Pit11Income:
      return pay.przychodPIT11();
    case PayRevenue::PayParts:
      return payParts(pay);
    case PayRevenue::PayPartsAndRefunds:
      if (contract != "P") return payParts(pay);
      return addAmounts(addAmounts(payParts(pay), pay.zwrotZZUS()), pay.nZwrotZFunduszuGwarancyjnego);
  }
  return 0;
}

// Every test that drops a pay returns before anything is added, so a dropped pay leaves both the
// record's sums and the contribution sums untouched.
void IncomeKindSums::add(const host::PLACA& pay) {
  if (scheme_->skipsFlatRateTax && pay.stawkaPodatku() == kFlatRateTax) return;
  // A pay without an employee gets a blank kind, which is neither "P", "D" nor "Z", so it is
  // summed with the contracts without the flat-rate test.
  const std::string kind = pay.pracownik ? pay.pracownik->cTypUmowy : " ";
  const double revenue = revenueOf(pay, kind);
  const double costs = pay.KosztyUzyskaniaPrzychodu();
  RecordPay& r = record_;
  if (kind == "P") {
    // Where the scheme does not split, pay with the 50% costs joins the ordinary wages.
    if (scheme_->splitsFiftyPercentCosts && pay.kosztyUzyskaniaPrzychoduArt22Ust9Pkt3) {
      addTo(r.wages50, revenue);
      addTo(r.wages50Costs, costs);
    } else {
      addTo(r.wages, revenue);
      addTo(r.wagesCosts, costs);
    }
    addTo(r.wagesAdvance, pay.nZaliczkaNaPodatek);
  } else if (kind == "D") {
    if (!flatRateCounts(pay)) return;
    addTo(r.work, revenue);
    addTo(r.workCosts, costs);
    addTo(r.workAdvance, pay.nZaliczkaNaPodatek);
  } else {
    if (kind == "Z" && !flatRateCounts(pay)) return;
    addTo(r.contracts, revenue);
    addTo(r.contractsCosts, costs);
    addTo(r.contractsAdvance, pay.nZaliczkaNaPodatek);
  }
  // The contribution sums belong to the whole employee: startRecord does not reset them, and they
  // keep a record's share even when its RODZ_PRZ matches no rule.
  addInsurance(pay);
}

// Amounts are added to the row, so several records with the same code accumulate in it. The
// record's sums are only read here, which lets two shares of one rule draw on them.
void IncomeKindSums::takeInto(IncomeRow row, RowTake take) {
  auto& cells = rows_[row];
  const RecordPay& r = record_;
  switch (take) {
    case RowTake::Wages:
      addTo(cells[kRevenue], r.wages);
      addTo(cells[kCosts], r.wagesCosts);
      addTo(cells[kAdvance], r.wagesAdvance);
      break;
    case RowTake::Wages50:
      addTo(cells[kRevenue], r.wages50);
      addTo(cells[kCosts], r.wages50Costs);
      break;
    case RowTake::Contracts:
    case RowTake::ContractsNoCosts:
      addTo(cells[kRevenue], addAmounts(r.contracts, r.work));
      if (take == RowTake::Contracts) addTo(cells[kCosts], addAmounts(r.contractsCosts, r.workCosts));
      addTo(cells[kAdvance], addAmounts(r.contractsAdvance, r.workAdvance));
      break;
    case RowTake::ContractsAndWages:
      addTo(cells[kRevenue], addAmounts(addAmounts(r.contracts, r.work), r.wages));
      addTo(cells[kAdvance], addAmounts(addAmounts(r.contractsAdvance, r.workAdvance), r.wagesAdvance));
      break;
    case RowTake::None:
      break;
  }
}

// Call it once per record, after its last pay: a second call without startRecord would add the
// same sums again.
void IncomeKindSums::closeRecord(std::string_view incomeKind) {
  for (const IncomeKindRule& rule : scheme_->rules) {
    if (!holds(rule, incomeKind)) continue;
    for (const RowShare& share : {rule.first, rule.second})
      if (share.row != kRowNone) takeInto(share.row, share.take);
    // Stopping at the first match keeps a record from being counted under a later rule as well.
    return;
  }
}

std::vector<FieldWrite> IncomeKindSums::placement() const {
  std::vector<FieldWrite> out;
  out.reserve(scheme_->placement.size());
  for (const FieldPlacement& p : scheme_->placement) {
    double value = 0;
    switch (p.from) {
      case PlacedFrom::Social: value = social_; break;
      case PlacedFrom::Health: value = health_; break;
      case PlacedFrom::Rows:
        // Cells naming kRowNone are skipped. Two cells holding 100.10 and 50.20 place 150.30.
        for (const RowCell& c : p.cells)
          if (c.row != kRowNone) value = addAmounts(value, row(c.row, c.column));
        break;
    }
    out.push_back({p.page, p.field, value});
  }
  return out;
}

}  // namespace taxslip::editions::fill
