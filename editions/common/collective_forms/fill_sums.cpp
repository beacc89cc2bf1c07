// File: editions/common/collective_forms/fill_sums.cpp
//
// The summing rules of the fill from payroll (collective_forms/fill_sums.h): one payroll
// record into the record sums, the exemption against the yearly limit, the
// record sums into the rows by the edition's income-row rules, and the
// placement of the rows into the amount boxes by the edition's placement.
#include "editions/common/collective_forms/fill_sums.h"

#include "host/runtime/text.h"
#include "host/util/messages.h"
#include "host/util/rounding.h"

namespace taxslip::editions::fill {
namespace {

using host::addAmounts;

// A field's stored value occurs in a list ("LOSK"); an empty list is any.
bool occursIn(std::string_view value, std::string_view list) { return list.empty() || host::isPartOf(value, list); }

bool matches(const IncomeRule& r, std::string_view contract, std::string_view incomeKind) {
  return occursIn(contract, r.contracts) && occursIn(incomeKind, r.incomeKinds);
}

}  // namespace

double SumsTables::exemptionLimit(double year) const {
  for (const YearLimit& y : yearLimits)
    if (y.year == year) return y.limit;
  return kExemptionLimit;
}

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
    exemption(pay, edition_->separateExemptPZ && host::isPartOf(incomeKind_, "PŻ") ? kExemptEmploymentPZ : kExemptEmployment,
              income, costs);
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
  if (!isEntitled && edition_->refunds) {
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
  for (const IncomeRule& rule : edition_->rules) {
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
          case Take::IncomeOnly:
            addTo(row[0], addAmounts(m[kIncome], m[kIncome50]));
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
  addTo(rows_[static_cast<size_t>(edition_->catchAllRow - 1)][0], refund_);
}

std::vector<BoxWrite> PayrollSums::placement(const std::string& signer) const {
  std::vector<BoxWrite> out;
  out.reserve(edition_->placement.size() + 1);
  for (const Placement& p : edition_->placement) {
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
        if (p.box == edition_->signerBox && p.cell == 2) out.push_back({p.box, 1, signer});
        out.push_back({p.box, p.cell, std::string(p.text)});
        break;
    }
  }
  return out;
}

}  // namespace taxslip::editions::fill
