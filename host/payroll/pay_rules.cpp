// File: host/payroll/pay_rules.cpp
//
// The month a pay belongs to by the payroll rules.
#include "host/payroll/pay_rules.h"

#include <algorithm>
#include <cmath>

#include "host/vars/host.h"

namespace host {

int monthsAhead() {
  const double n = current().Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod;
  if (!std::isfinite(n) || n < 1) return 1;
  return n > 1200 ? 1200 : static_cast<int>(n);
}

long monthByPayrollRules(long forMonth, Date paid, int ahead) {
  if (paid.empty()) return forMonth;
  const long paidMonth = monthIndex(paid.year(), paid.month());
  return std::clamp(paidMonth, forMonth, forMonth + std::max(ahead, 1));
}

}  // namespace host
