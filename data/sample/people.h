// File: data/sample/people.h
//
// The people of the sample office: one row per employee record, with the
// pay pattern the generator turns into payroll records. Amounts in grosze.
#pragma once

#include <span>
#include <string_view>

namespace taxslip::sample {

enum class PayDay { MonthEnd, TenthOfNextMonth };

struct Person {
  int business;               // index into kBusinesses
  int id;                     // PRACOW ID within the business
  std::string_view surname, firstName, nip, pesel;
  std::string_view born;      // YYYY-MM-DD
  std::string_view hired;     // YYYY-MM-DD
  std::string_view left;      // YYYY-MM-DD or "" (still employed)
  std::string_view contract;  // TYP_UMOWY
  std::string_view income;    // RODZ_PRZ
  long long basic;            // basic pay of 2022 in grosze (earlier years a little less)
  long long other;            // other pay in grosze, each month
  bool costs50 = false;       // 50% costs
  bool cooperating = false;   // WSPOLPRAC
  bool foreign = false;       // limited tax obligation, foreign identity number
  PayDay payDay = PayDay::MonthEnd;
  int costChoice = 1;         // KOSZT_UP
};

std::span<const Person> people();

struct Partner {
  int business;
  std::string_view surname, firstName, nip, pesel, born;
  int address;                   // index into the sample office's address table (its town)
  std::string_view house, flat;  // house and flat number there
};

std::span<const Partner> partners();

}  // namespace taxslip::sample
