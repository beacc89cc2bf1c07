// File: tests/editions/common/fill/pay_builder.h
//
// Payroll records made in memory for the tests of the fill's summing rules:
// `pay().income(1000).costs(250).exempt().make()` is an employment pay at
// rate 17 of 1000.00 with costs 250.00, exempt-marked.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/payroll/placa.h"

namespace fill_test {

// Setters change this builder and return it, so calls chain in any order and a repeated setter
// overwrites the earlier amount; the flag setters only switch on.
struct PayBuilder {
  host::PayValues v;
  std::string contract = "P";
  bool cooperating = false;
  PayBuilder& income(double x) { v.income = x; return *this; }
  PayBuilder& costs(double x) { v.costs = x; return *this; }
  PayBuilder& costs50() { v.costs50 = true; return *this; }
  PayBuilder& advance(double x) { v.advance = x; return *this; }
  PayBuilder& social(double x) { v.social = x; return *this; }
  PayBuilder& health(double deductible, double hypothetical) {
    v.healthDeductible = deductible;
    v.healthHypothetical = hypothetical;
    return *this;
  }
  PayBuilder& exempt() { v.exempt = true; v.exemptionDue = true; return *this; }
  // Sets exemptionDue without the exempt mark, for a pay whose exemption is due but which is not
  // itself marked.
  PayBuilder& entitledOnly() { v.exemptionDue = true; return *this; }
  PayBuilder& refund(double x) { v.refundZus = x; return *this; }
  PayBuilder& rate(double x) { v.rate = x; return *this; }
  PayBuilder& flat() { v.flatRate = true; return *this; }
  PayBuilder& kind(std::string k) { contract = std::move(k); return *this; }
  PayBuilder& cooperatingPerson() { cooperating = true; return *this; }
  // Leaves the builder unchanged and makes a new PRACOWNIK on each call, so two records from one
  // builder do not share an employee object.
  host::PLACA make() const { return host::PLACA(v, std::make_shared<host::PRACOWNIK>(1, contract, cooperating)); }
};

// The rate is set here, so a bare PayBuilder keeps the default of PayValues.
inline PayBuilder pay() {
  PayBuilder b;
  b.v.rate = 17;
  return b;
}

}  // namespace fill_test
