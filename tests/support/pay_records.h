// File: tests/support/pay_records.h
//
// Employee records with their pays for the tests of the sums by income kind
// (editions/common/field_number_forms/income_kind_sums.h): each record's RODZ_PRZ and pays,
// summed by an edition's scheme for a year, and the amounts the sums place,
// by page and field.
//
//   const auto placed = taxslip_test::placedFields(scheme, 2018, {{" ", {{.basic = 1000}}}});
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "editions/common/field_number_forms/income_kind_sums.h"
#include "host/payroll/placa.h"

namespace taxslip_test {

// One pay: the contract kind of its employee record (typUmowy) and the
// pay's values.
struct Pay {
  const char* contract = "P";
  const char* mark = " ";  // cRyczalt
  double basic = 0, other = 0;  // placaPodstawowa, placaPozostala
  double refundEmployer = 0, refundZus = 0, refundFund = 0;
  double income = 0;  // przychodPIT11
  double costs = 0, advance = 0, social = 0, health = 0;
  bool costs50 = false;
  double rate = 18;
};

// One employee record of the person: its RODZ_PRZ and its pays.
struct PayRecord {
  const char* incomeKind;
  std::vector<Pay> pays;
};

inline host::PLACA makePay(const Pay& p) {
  host::PayValues v;
  v.rate = p.rate;
  v.flatRateMark = p.mark;
  v.basicPay = p.basic;
  v.otherPay = p.other;
  v.refundEmployer = p.refundEmployer;
  v.refundZus = p.refundZus;
  v.refundFund = p.refundFund;
  v.income = p.income;
  v.costs = p.costs;
  v.costs50 = p.costs50;
  v.advance = p.advance;
  v.social = p.social;
  v.healthDeductible = p.health;
  return host::PLACA(v, std::make_shared<host::PRACOWNIK>(1, p.contract, false));
}

using PlacedFields = std::map<std::pair<int, int>, double>;  // (page, field) -> amount

// The records summed by `scheme` for `year`, one after another, and what the
// sums place.
inline PlacedFields placedFields(const taxslip::editions::fill::IncomeKindScheme& scheme, double year,
                                 const std::vector<PayRecord>& records) {
  taxslip::editions::fill::IncomeKindSums sums(scheme, year);
  for (const PayRecord& r : records) {
    sums.startRecord();
    for (const Pay& p : r.pays) sums.add(makePay(p));
    sums.closeRecord(r.incomeKind);
  }
  PlacedFields out;
  for (const taxslip::editions::fill::FieldWrite& w : sums.placement())
    out[{w.page, w.field}] = w.value.numberOr(-1);
  return out;
}

// The fields of `placed` by number, all of them on `page` (one on another
// page fails the test).
inline std::map<int, double> fieldsOnPage(const PlacedFields& placed, int page) {
  std::map<int, double> out;
  for (const auto& [at, amount] : placed) {
    EXPECT_EQ(at.first, page) << "field " << at.second;
    out[at.second] = amount;
  }
  return out;
}

}  // namespace taxslip_test
