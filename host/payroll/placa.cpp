// File: host/payroll/placa.cpp
//
// Payroll records and the class operations of PLACA.
#include "host/payroll/placa.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/payroll/internal/payroll_store.h"
#include "host/payroll/office.h"
#include "host/payroll/pay_rules.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"

namespace host {

// Selects the pays of an employee that belong to a month or year and exposes their stored values
// by name. The class operations turn loosely typed arguments into a Query with queryOf; forEachPay
// then fetches the year payrolls from the store and hands each matching pay to a callback. The
// listing operation wraps each pay in a PLACA, while the existence test stops at the first. The
// Args overloads adapt positional arguments and results to the typed versions.
TAXSLIP_DEFINE_CLASS(PRACOWNIK, "PRACOWNIK", objectClass())
TAXSLIP_DEFINE_CLASS(PLACA, "PLACA", objectClass())

namespace {

using payroll_internal::payrollStore;
using payroll_internal::YearPayroll;

// A whole number in [lo, hi] held by a Value; nothing otherwise.
std::optional<int> wholeIn(const Value& v, int lo, int hi) {
  if (!v.isNumber() || !std::isfinite(v.number())) return std::nullopt;
  const double n = std::trunc(v.number());
  // The range is tested on the truncated double before the cast: for 1..12, 12.9 passes as 12 and
  // 0.5 fails as 0, and no out-of-range value reaches the int conversion.
  if (n < lo || n > hi) return std::nullopt;
  return static_cast<int>(n);
}

struct Query {
  double id = 0;
  int year = 0;
  std::optional<int> month;        // nothing: the whole year
  bool byPayrollRules = false;     // whole year: by the month each pay belongs to
  std::optional<long> cutOff;      // one month: the month (monthIndex) of the cut-off date
};

// The arguments as one query; nothing for arguments that ask for no pay.
std::optional<Query> queryOf(const Value& id, const Value& month, const Value& year, const Value& fifth) {
  if (!id.isNumber()) return std::nullopt;
  Query q;
  q.id = id.number();
  if (year.isNothing()) {
    q.year = dataYear();
    // dataYear answers 0 when no year can be told, and the query then asks for no pay.
    if (q.year == 0) return std::nullopt;
  } else {
    const auto y = wholeIn(year, 1, 9999);
    if (!y) return std::nullopt;
    q.year = *y;
  }
  if (month.isNothing()) {
    // The older call without month and year takes no flag: the months entered.
    q.byPayrollRules = !year.isNothing() && fifth.isTrue();
    return q;
  }
  q.month = wholeIn(month, 1, 12);
  // A bad month has to end the query here, since an empty month in Query means the whole year.
  if (!q.month) return std::nullopt;
  // Only the month of the cut-off date counts: any day of January 2024 gives 2024 * 12 + 0 =
  // 24288.
  if (fifth.isDate() && !fifth.date().empty()) q.cutOff = monthIndex(fifth.date().year(), fifth.date().month());
  return q;
}

std::optional<YearPayroll> payrollOfYear(int year) { return payrollStore().payroll(year); }

// Calls `take(pay, payroll)` for every pay the query answers, in answer order;
// stops when `take` answers false.
template <typename Take>
void forEachPay(const Query& q, Take&& take) {
  if (q.month) {
    const auto p = payrollOfYear(q.year);
    if (!p) return;
    const long forMonth = monthIndex(q.year, *q.month);
    const int ahead = monthsAhead();
    for (const PayValues& pay : p->paysOf(q.id)) {
      if (pay.year != q.year || pay.month != *q.month) continue;
      // With ahead 1, a December 2023 pay (24287) paid out in January 2024 belongs to 24288: a
      // January cut-off takes it, a December one skips it.
      if (q.cutOff && monthByPayrollRules(forMonth, pay.paid, ahead) != *q.cutOff) continue;
      if (!take(pay, *p)) return;
    }
    return;
  }
  if (!q.byPayrollRules) {
    const auto p = payrollOfYear(q.year);
    if (!p) return;
    for (const PayValues& pay : p->paysOf(q.id))
      if (pay.year == q.year && !take(pay, *p)) return;
    return;
  }
  // By the payroll rules the year takes the pays of its own months that stay
  // in it and the pays of the months before it that are paid out into it.
  const int ahead = monthsAhead();
  // The earliest year whose pays can still reach this one. For 2024, January is 24288: with ahead
  // 1 the walk starts from 24287, in 2023; with ahead 13 from 24275, in 2022.
  const int firstYear = yearOfMonthIndex(monthIndex(q.year, 1) - ahead);
  struct Taken {
    // The month the pay is counted in, which may be later than the month it is for; the answer is
    // sorted by it.
    long belongsTo;
    const PayValues* pay;
    const YearPayroll* payroll;
  };
  std::vector<YearPayroll> payrolls;
  // Taken keeps pointers to elements of this vector, so it must not reallocate while the loop
  // fills it. One slot per year visited is enough: 2023 to 2024 needs 2024 - 2023 + 1 = 2.
  payrolls.reserve(static_cast<size_t>(q.year - std::max(firstYear, 1) + 1));
  std::vector<Taken> taken;
  for (int y = std::max(firstYear, 1); y <= q.year; ++y) {
    auto found = payrollOfYear(y);
    if (!found) continue;
    const YearPayroll* p = &payrolls.emplace_back(std::move(*found));
    for (const PayValues& pay : p->paysOf(q.id)) {
      // Months outside 1..12 are dropped before monthIndex, which would otherwise count month 13
      // of 2023 as January 2024.
      if (pay.year != y || pay.month < 1 || pay.month > 12) continue;
      const long to = monthByPayrollRules(monthIndex(pay.year, pay.month), pay.paid, ahead);
      // A pay for December of the query year that is paid out in the next January falls into the
      // next year here and is left out.
      if (yearOfMonthIndex(to) == q.year) taken.push_back({to, &pay, p});
    }
  }
  // The sort must be stable: pays counted in the same month keep the order of collection, earlier
  // years first. A December pay carried into January thus precedes January's own pays.
  std::stable_sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) { return a.belongsTo < b.belongsTo; });
  for (const Taken& t : taken)
    if (!take(*t.pay, *t.payroll)) return;
}

}  // namespace

Value PRACOWNIK::member(std::string_view name) const {
  // The name is upper-cased before comparing, so names added below must be written in capitals to
  // be found.
  const std::string n = upperCase(trim(name));
  if (n == "ID") return ID;
  if (n == "CTYPUMOWY") return cTypUmowy;
  if (n == "OSOBAWSPOLPRACUJACA") return osobaWspolpracujaca();
  throw RuntimeError("PRACOWNIK has no member " + std::string(name));
}

// The public members are copies of some stored values, while the operations read values_. Changing
// a public member therefore alters neither stored() nor any operation that answers from values_.
PLACA::PLACA(const PayValues& values, std::shared_ptr<PRACOWNIK> employee)
    : cRyczalt(values.flatRateMark),
      pracownik(std::move(employee)),
      kosztyUzyskaniaPrzychodu(values.costs),
      kosztyUzyskaniaPrzychoduArt22Ust9Pkt3(values.costs50),
      nZaliczkaNaPodatek(values.advance),
      lZwolnienieZPodatku(values.exempt),
      nUbezpieczenieZdrowotneDoOdliczenia(values.healthDeductible),
      nZwrotZZakladuPracy(values.refundEmployer),
      nZwrotZFunduszuGwarancyjnego(values.refundFund),
      values_(values) {}

Value PLACA::member(std::string_view name) const {
  const std::string n = upperCase(trim(name));
  if (n == "CRYCZALT") return cRyczalt;
  // A record without an employee answers an empty Value rather than one wrapping a null pointer.
  if (n == "PRACOWNIK") return pracownik ? Value(pracownik) : Value();
  if (n == "KOSZTYUZYSKANIAPRZYCHODU") return kosztyUzyskaniaPrzychodu;
  if (n == "KOSZTYUZYSKANIAPRZYCHODUART22UST9PKT3") return kosztyUzyskaniaPrzychoduArt22Ust9Pkt3;
  if (n == "NZALICZKANAPODATEK") return nZaliczkaNaPodatek;
  if (n == "LZWOLNIENIEZPODATKU") return lZwolnienieZPodatku;
  if (n == "NUBEZPIECZENIEZDROWOTNEDOODLICZENIA") return nUbezpieczenieZdrowotneDoOdliczenia;
  if (n == "NZWROTZZAKLADUPRACY") return nZwrotZZakladuPracy;
  if (n == "NZWROTZFUNDUSZUGWARANCYJNEGO") return nZwrotZFunduszuGwarancyjnego;
  if (n == "STAWKAPODATKU") return stawkaPodatku();
  if (n == "RYCZALT") return ryczalt();
  if (n == "PRZYCHODPIT11") return przychodPIT11();
  if (n == "UBEZPIECZENIESPOLECZNE") return ubezpieczenieSpoleczne();
  if (n == "UBEZPIECZENIEZDROWOTNEHIPOTETYCZNE") return ubezpieczenieZdrowotneHipotetyczne();
  if (n == "PRZYSLUGUJEZWOLNIENIEZPODATKU") return przyslugujeZwolnienieZPodatku();
  if (n == "ZWROTZZUS") return zwrotZZUS();
  if (n == "PLACAPODSTAWOWA") return placaPodstawowa();
  if (n == "PLACAPOZOSTALA") return placaPozostala();
  if (n == "MIESIAC") return miesiac();
  throw RuntimeError("PLACA has no member " + std::string(name));
}

PLACA::Records PLACA::dlaPracownika(const Value& id, const Value& month, const Value& year, const Value& purpose,
                                    const Value& fifth) {
  (void)purpose;
  Records out;
  const auto q = queryOf(id, month, year, fifth);
  if (!q) return out;
  forEachPay(*q, [&](const PayValues& pay, const YearPayroll& p) {
    // The record copies the pay's values, so it stays valid after forEachPay releases the payrolls
    // it read.
    out.push_back(std::make_shared<PLACA>(pay, p.employee(pay.id)));
    return true;
  });
  return out;
}

bool PLACA::dlaPracownikaPrzynajmniejJedna(const Value& id, const Value& month, const Value& year,
                                           const Value& purpose, const Value& fifth) {
  (void)purpose;
  const auto q = queryOf(id, month, year, fifth);
  if (!q) return false;
  bool any = false;
  forEachPay(*q, [&](const PayValues&, const YearPayroll&) {
    any = true;
    // Answering false ends the walk at the first pay, and no PLACA is built.
    return false;
  });
  return any;
}

void PLACA::MiesiacWstecz(double& year, double& month, double n) {
  // Year and month become one running month number, so the turn of the year needs no special case:
  // 2024, 1 and n = 1 give 24288 - 1 = 24287, which is December 2023. Fractions are cut off in all
  // three numbers.
  const long index = static_cast<long>(std::trunc(year)) * 12 + static_cast<long>(std::trunc(month)) - 1 -
                     static_cast<long>(std::trunc(n));
  year = yearOfMonthIndex(index);
  month = monthOfMonthIndex(index);
}

Value PLACA::dlaPracownika(Args& args) {
  Array items;
  for (auto& r : dlaPracownika(args[1], args[2], args[3], args[4], args[5])) items.emplace_back(std::move(r));
  return Value::array(std::move(items));
}

Value PLACA::dlaPracownikaPrzynajmniejJedna(Args& args) {
  return dlaPracownikaPrzynajmniejJedna(args[1], args[2], args[3], args[4], args[5]);
}

Value PLACA::MiesiacWstecz(Args& args) {
  const Value y = args[1], m = args[2], n = args[3];
  // Checked before anything is written, so a wrong argument leaves the caller's year and month as
  // they were.
  if (!y.isNumber() || !m.isNumber() || !n.isNumber())
    throw RuntimeError("MiesiacWstecz: year, month and the count must be numbers");
  double year = y.number(), month = m.number();
  MiesiacWstecz(year, month, n.number());
  args.ref(2) = month;  // the list grows before either slot is written
  args.ref(1) = year;
  return Value();
}

}  // namespace host
