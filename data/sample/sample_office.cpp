// File: data/sample/sample_office.cpp
//
// Writes the sample office: per business and year the firm, its partners,
// the employee records hired by the year's end, the journal and one payroll
// record per employed month (a few extra ones where a case needs them).
// Amounts are worked out in whole grosze, so every stored amount has two
// decimals exactly.
#include "data/sample/sample_office.h"

#include <filesystem>

#include "data/sample/people.h"
#include "host/runtime/date.h"
#include "host/table/writer.h"

namespace taxslip::sample {
namespace {

using host::Date;
using host::Status;
using host::TableWriter;
using host::Value;
using Fields = std::vector<std::pair<std::string_view, Value>>;

// Generates a complete, repeatable set of payroll tables from fixed lists of firms, addresses and
// people. createSampleOffice walks every business and year, writeYear writes the five tables of
// one directory, and payFields derives each payroll record from a small Pay value. Amounts stay in
// integer grosze through all the arithmetic and become decimals only in `money`. A business is
// known by its index throughout, so kBusinesses, kFirms, kFirmAddresses and the `business` fields
// of people and partners must keep the same order. The first Status that reports failure ends the
// whole run.
struct Firm {
  std::string_view fullName, nip, regon, officeCode;  // the tax office by its official code
};

// The first two rows carry the same NIP on purpose of the data: they are two businesses of one
// taxpayer.
constexpr Firm kFirms[] = {
    {"Piekarnia Alfa#Spółka jawna", "123-456-32-18", "123456785", "1433"},                   // Warszawa-Mokotów
    {"Piekarnia Alfa#Spółka jawna - Oddział Kraków", "123-456-32-18", "123456785", "1210"},  // Kraków-Podgórze
    {"Warsztat Beta Sp. z o.o.", "987-654-32-10", "987654329", "2206"},                      // Drugi w Gdańsku
};

struct Address {
  std::string_view province, district, commune, street, town, postcode;
};

// The payer's address of a firm or a partner: an address of the table below
// with a house and flat number.
struct PayerAddress {
  int address;  // index into kAddresses
  std::string_view house, flat;
};

constexpr PayerAddress kFirmAddresses[] = {
    {0, "12", "3"},  // ALFA, Warszawa
    {1, "7", ""},    // ALFA_ODDZIAL, Kraków
    {2, "40", "1"},  // BETA, Gdańsk
};

// Rows are picked by position, from kFirmAddresses, from Partner::address and from employee IDs
// modulo the table's size. Adding or moving a row therefore changes where existing people live.
constexpr Address kAddresses[] = {
    {"MAZOWIECKIE", "Warszawa", "Warszawa", "Puławska", "Warszawa", "02-515"},
    {"MAŁOPOLSKIE", "Kraków", "Kraków", "Długa", "Kraków", "31-147"},
    {"POMORSKIE", "Gdańsk", "Gdańsk", "Grunwaldzka", "Gdańsk", "80-241"},
    {"ŁÓDZKIE", "Łódź", "Łódź", "Piotrkowska", "Łódź", "90-406"},
};

// Text that does not parse becomes a default Date, which is how an empty `left` comes to mean
// still employed.
Date isoDate(std::string_view text) {
  const auto d = Date::parse(text);
  return d ? *d : Date();
}

Value money(long long grosze) { return static_cast<double>(grosze) / 100.0; }

// `amount` * num / den, rounded half up to whole grosze (amounts are never negative).
long long share(long long amount, long long num, long long den) { return (amount * num + den / 2) / den; }
// Rounds to the nearest whole zloty, still in grosze: 12349 gives 12300 and 12350 gives 12400.
long long wholeZloty(long long grosze) { return (grosze + 50) / 100 * 100; }

// The rate can change within a year, hence the month: 18 through September 2019, 17 through June
// 2022, then 12 for the rest of 2022.
double taxRate(int year, int month) {
  if (year < 2019 || (year == 2019 && month < 10)) return 18;
  if (year < 2022 || month < 7) return 17;
  return 12;
}

// Compares months and ignores the day, so a person counts as a year older for the whole birthday
// month. Someone born on 20 May 1996 is already 26 for May 2022.
int ageAt(const Date& born, int year, int month) {
  int age = year - born.year();
  if (month < born.month()) --age;
  return age;
}

// One day of employment in the month is enough: a person hired on 31 March or leaving on 1 March
// has a March record. There is no proration of pay for such months.
bool employedIn(const Person& p, int year, int month) {
  const Date first = Date::of(year, month, 1);
  const Date last = Date::of(year, month, host::daysInMonth(year, month));
  const Date left = isoDate(p.left);
  return isoDate(p.hired) <= last && (left.empty() || left >= first);
}

long long basicPay(const Person& p, int year, int month) {
  if (p.business == 0 && p.id == 4) {  // the young person whose exempt pay crosses the limit
    if (year == 2019 && month >= 11) return 2000000;
    return year >= 2020 ? 750000 : p.basic;
  }
  if (p.basic <= 20000) return p.basic + (month % 2 == 0 ? 1 : 0);  // 200.00 and 200.01 in turn
  // Each year before 2022 takes off 2%, and the result is cut down to whole zloty. 512345 in 2020
  // becomes 512345 * 48 / 50 = 491851, then 491800. Multiplying first keeps the integer division
  // from losing the percentage.
  return p.basic * (50 - (2022 - year)) / 50 / 100 * 100;
}

// Holds what varies from month to month, and payFields works out the rest. `rate` is a percentage
// that payFields cuts to a whole number for the tax.
struct Pay {
  long long basic = 0, other = 0, refundZus = 0, refundEmployer = 0, refundFund = 0;
  double rate = 0;
  bool flatRate = false;
};

Fields payFields(const Person& p, int year, int month, const Pay& pay) {
  const std::string_view contract = p.contract;
  const long long gross = pay.basic + pay.other;
  const bool specificWork = contract == "D";
  const bool flat = pay.flatRate;
  // For a gross of 500000 under contract "P" in 2021, social is 68550, healthBase 431450,
  // hypothetical 38831 and deductible 33437. Flat-rate and "D" records have none of these
  // contributions, so their healthBase equals the gross.
  const long long social = (flat || specificWork) ? 0 : share(gross, 1371, 10000);
  const long long healthBase = gross - social;
  const long long hypothetical = (flat || specificWork) ? 0 : share(healthBase, 9, 100);
  const long long deductible = (flat || specificWork || year >= 2022) ? 0 : share(healthBase, 775, 10000);
  long long costs = 0;
  // Flat-rate pay has no costs. "Z" takes its percentage after social contributions, "D" from the
  // gross, and other contracts get a fixed 250.00 or 300.00 unless the person has 50% costs.
  if (!flat) {
    if (contract == "Z") costs = share(healthBase, p.costs50 ? 50 : 20, 100);
    else if (specificWork) costs = share(gross, p.costs50 ? 50 : 20, 100);
    else costs = p.costs50 ? share(healthBase, 50, 100) : (p.costChoice == 2 ? 30000 : 25000);
  }
  // Needs contract "P" or "Z", pay that is not flat-rate, a month from August 2019 on and an age
  // under 26. It clears only the advance below; contributions and costs are still recorded.
  const bool exempt = (contract == "P" || contract == "Z") && !flat &&
                      (year > 2019 || (year == 2019 && month >= 8)) && ageAt(isoDate(p.born), year, month) < 26;
  // Fixed costs can exceed small pay: 20001 - 2742 - 25000 is negative, so the base is held at 0.
  // In the 500000 example with costs of 25000 the base is 406450, rounded to 406500.
  const long long base = std::max(0LL, wholeZloty(gross - social - costs));
  // Flat-rate tax is taken on the whole gross: 17% of 20000 is 3400. Otherwise the health
  // deduction comes off before rounding: 17% of 406500 is 69105, less 33437 is 35668, stored as
  // 357.00.
  long long advance = flat ? wholeZloty(share(gross, static_cast<long long>(pay.rate), 100))
                           : std::max(0LL, wholeZloty(share(base, static_cast<long long>(pay.rate), 100) - deductible));
  if (exempt) advance = 0;
  // Pay due on the tenth falls in the following month, so December's is dated 10 January of the
  // next year. ROK and MIESIAC still name the month it was earned, and the record stays in that
  // year's directory.
  const Date paid = p.payDay == PayDay::TenthOfNextMonth
                        ? (month == 12 ? Date::of(year + 1, 1, 10) : Date::of(year, month + 1, 10))
                        : Date::of(year, month, host::daysInMonth(year, month));
  const bool employment = contract == "P" || contract == " " || contract == "I";
  return {{"ID", p.id},
          {"MIESIAC", month},
          {"ROK", year},
          {"DATA_WYP", paid},
          {"STAWKA", pay.rate},
          {"RYCZALT", flat},
          {"CRYCZALT", employment ? "N" : "A"},
          {"PRZYCHOD", money(gross)},
          {"PLACA_POD", money(pay.basic)},
          {"PLACA_POZ", money(pay.other)},
          {"KOSZTY", money(costs)},
          {"KOSZTY50", p.costs50},
          {"ZALICZKA", money(advance)},
          {"UB_SPOL", money(social)},
          {"UB_ZDR_OD", money(deductible)},
          {"UB_ZDR_HIP", money(hypothetical)},
          {"ZWOLNIONY", exempt},
          {"PRZYSL_ZW", exempt},
          {"ZWROT_ZUS", money(pay.refundZus)},
          {"ZWROT_ZP", money(pay.refundEmployer)},
          {"ZWROT_FGSP", money(pay.refundFund)}};
}

Status writePayroll(const std::string& dir, int business, int year) {
  auto w = TableWriter::create(dir, "PLACE");
  if (!w) return w.status();
  for (const Person& p : people()) {
    if (p.business != business) continue;
    for (int month = 1; month <= 12; ++month) {
      if (!employedIn(p, year, month)) continue;
      Pay pay;
      pay.basic = basicPay(p, year, month);
      pay.other = p.other;
      pay.rate = taxRate(year, month);
      // With basic pay of 20000, odd months give 20000 and are flat-rate, while even months give
      // 20001 and are not. The test on p.basic keeps out people whose higher pay falls under the
      // limit only through the reduction for earlier years.
      pay.flatRate = p.basic <= 20000 && pay.basic <= 20000;
      if (p.business == 0 && p.id == 21 && year >= 2018) {  // refunds
        if (month == 3) pay.refundZus = 12050;
        if (month == 6) pay.refundEmployer = 30000;
        if (month == 9 && year == 2020) pay.refundFund = 15000;
      }
      if (Status s = w->append(payFields(p, year, month, pay)); !s) return s;
      // This is a second June record under the same ID, so a month does not identify a record
      // uniquely.
      if (p.foreign && month == 6) {  // a non-resident's flat 20% pay, which the fills leave out
        Pay extra;
        extra.basic = 150000;
        extra.rate = 20;
        if (Status s = w->append(payFields(p, year, month, extra)); !s) return s;
      }
    }
  }
  return w->finish();
}

// Serves FIRMA and WSPOLNIK, whose columns are named WOJEWODZTW, NRDOMU and KOD. PRACOW uses
// WOJEWODZ, NR_DOMU and KOD_POCZT, so writeEmployees fills its address itself.
void appendPayerAddress(Fields& f, const PayerAddress& payer) {
  const Address& a = kAddresses[static_cast<size_t>(payer.address)];
  f.insert(f.end(), {{"KRAJ", "POLSKA"}, {"WOJEWODZTW", a.province}, {"POWIAT", a.district}, {"GMINA", a.commune},
                     {"ULICA", a.street}, {"NRDOMU", payer.house}, {"NRLOKALU", payer.flat}, {"MIEJSCOWOS", a.town},
                     {"KOD", a.postcode}, {"POCZTA", a.town}});
}

Status writeEmployees(const std::string& dir, int business, int year) {
  auto w = TableWriter::create(dir, "PRACOW");
  if (!w) return w.status();
  for (const Person& p : people()) {
    // Only the hiring date is tested, so people who have left keep an employee record in later
    // years even though they get no payroll there.
    if (p.business != business || isoDate(p.hired) > Date::of(year, 12, 31)) continue;
    // The ID picks the address: with four rows, ID 6 lives at row 2. House and flat follow from it
    // too, so ID 5 has house 16, flat 5, and even IDs have no flat.
    const Address& a = kAddresses[static_cast<size_t>(p.id) % std::size(kAddresses)];
    const std::string house = std::to_string(p.id * 3 + 1);
    const std::string flat = p.id % 2 ? std::to_string(p.id) : std::string();
    Fields f = {{"ID", p.id},          {"NAZWISKO", p.surname}, {"IMIE_P", p.firstName}, {"NIP", p.nip},
                {"PESEL", p.pesel},    {"DATA_UR", isoDate(p.born)}, {"DATA_ZA", isoDate(p.hired)},
                {"DATA_ZW", isoDate(p.left)}, {"TYP_UMOWY", p.contract}, {"RODZ_PRZ", p.income},
                {"KOSZT_UP", p.costChoice}, {"WSPOLPRAC", p.cooperating}, {"US", kFirms[business].officeCode},
                {"OGROBPOD", p.foreign}, {"NR_DOMU", house}, {"NR_LOKALU", flat}};
    if (p.foreign) {
      f.insert(f.end(), {{"ZAGRNUMID", "FP1234567"}, {"RODZZNI", 2}, {"KRAJZNI", "UA"}, {"KRAJ", "UKRAINA"},
                         {"ULICA", "Chreszczatyk"}, {"MIEJSCOWOS", "Kijów"}, {"KOD_POCZT", "01001"}});
    } else {
      f.insert(f.end(), {{"KRAJ", "POLSKA"}, {"WOJEWODZ", a.province}, {"POWIAT", a.district}, {"GMINA", a.commune},
                         {"ULICA", a.street}, {"MIEJSCOWOS", a.town}, {"KOD_POCZT", a.postcode}, {"POCZTA", a.town}});
    }
    if (Status s = w->append(f); !s) return s;
  }
  return w->finish();
}

// Each of the first three tables has its own block, so its writer is finished and destroyed before
// the next is created.
Status writeYear(const std::string& dir, int business, int year) {
  const Firm& firm = kFirms[business];
  {
    auto w = TableWriter::create(dir, "FIRMA");
    if (!w) return w.status();
    Fields f = {{"NAZWAPELNA", firm.fullName}, {"NIP", firm.nip}, {"REGON", firm.regon},
                {"URZADSKARB", firm.officeCode}};
    appendPayerAddress(f, kFirmAddresses[business]);
    if (Status s = w->append(f); !s) return s;
    if (Status s = w->finish(); !s) return s;
  }
  {
    auto w = TableWriter::create(dir, "WSPOLNIK");
    if (!w) return w.status();
    for (const Partner& p : partners()) {
      if (p.business != business) continue;
      Fields f = {{"NAZWISKO", p.surname},        {"IMIE", p.firstName},
                  {"NIP", p.nip},                 {"PESEL", p.pesel},
                  {"DATAURODZE", isoDate(p.born)}, {"URZADSKARB", firm.officeCode}};
      appendPayerAddress(f, {p.address, p.house, p.flat});
      if (Status s = w->append(f); !s) return s;
    }
    if (Status s = w->finish(); !s) return s;
  }
  {
    auto w = TableWriter::create(dir, "DZIENNIK");
    if (!w) return w.status();
    // The amounts rise evenly, from 10123.45 in January to 11481.40 in December.
    for (int month = 1; month <= 12; ++month)
      if (Status s = w->append({{"DATA", Date::of(year, month, host::daysInMonth(year, month))},
                                {"OPIS", "Lista płac za miesiąc " + std::to_string(month)},
                                {"KWOTA", money(1000000 + 12345LL * month)}});
          !s)
        return s;
    if (Status s = w->finish(); !s) return s;
  }
  if (Status s = writeEmployees(dir, business, year); !s) return s;
  return writePayroll(dir, business, year);
}

}  // namespace

Status createSampleOffice(const std::string& officeDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Every business is checked before anything is created, so a refused call leaves the directory
  // as it was.
  for (std::string_view b : kBusinesses)
    if (fs::exists(fs::path(officeDir) / std::string(b), ec))
      return Status(host::StatusCode::Invalid, "the office " + officeDir + " already holds business " + std::string(b));
  // An office directory that already exists is no error, so the sample can be added beside other
  // businesses.
  fs::create_directories(officeDir, ec);
  if (ec) return Status(host::StatusCode::Io, "cannot make the office " + officeDir + ": " + ec.message());
  for (int business = 0; business < static_cast<int>(std::size(kBusinesses)); ++business)
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      const std::string dir = (fs::path(officeDir) / std::string(kBusinesses[business]) / std::to_string(year)).string();
      // Years written before a failure stay on disk; nothing here removes them.
      if (Status s = writeYear(dir, business, year); !s) return s;
    }
  return Status::ok();
}

}  // namespace taxslip::sample
