// File: host/payroll/pay_rules.h
//
// The pay rules: to which month a pay belongs.
//
// Every pay is stored with the month it is for (year and month) and the date
// it is paid out. The two rules the library counts by:
//
//   "Rozliczana w miesiącu wprowadzenia" (the month entered): a pay belongs to
//   the month it is for. This is what a query without a cut-off date answers.
//
//   "Zgodnie z zasadami płac" (by the payroll rules, a query with a cut-off
//   date): a pay belongs to the month in which it is paid out, but never to a
//   month before the one it is for (an advance belongs to its own month) and
//   never more than `monthsAhead()` months after it (a pay paid out later
//   still is counted in the last month that may take it). A pay without a
//   payout date belongs to the month it is for.
//
// So under each rule every pay belongs to exactly one month. A December pay
// paid out in January is held in the table of the year it is for (December's
// year); by the payroll rules it belongs to January of the next year, so the
// December query of its own year leaves it out and the January query of the
// next year, which asks for the previous December with January's cut-off
// date, takes it in.
#pragma once

#include "host/runtime/date.h"

namespace host {

// A month of a year as one number (year * 12 + month - 1), so that months
// count across the turn of the year.
inline long monthIndex(int year, int month) { return static_cast<long>(year) * 12 + (month - 1); }
inline int yearOfMonthIndex(long index) { return static_cast<int>(index >= 0 ? index / 12 : (index - 11) / 12); }
inline int monthOfMonthIndex(long index) { return static_cast<int>(index - static_cast<long>(yearOfMonthIndex(index)) * 12) + 1; }

// How many months after the month it is for a pay may still be counted: the
// whole part of the host option `Opcje:nLiczbaMiesiecyZaliczaniaPlacWprzod`,
// at least 1 (a pay paid out in the next month is always counted there).
int monthsAhead();

// The month (as monthIndex) to which a pay for `forMonth` paid out on `paid`
// belongs by the payroll rules, with `ahead` as monthsAhead() answers it.
long monthByPayrollRules(long forMonth, Date paid, int ahead);

}  // namespace host
