// File: host/util/dates.cpp
//
// First and last days of years and months; date parts of date values.
#include "host/util/dates.h"

#include <cmath>
#include <string>

#include "host/runtime/error.h"

namespace host {

namespace {

// The whole part of a year or month number, or 0 when it cannot be one (not
// finite, or far outside any calendar), so that Date::of answers the empty date.
int wholePart(double n) {
  if (!std::isfinite(n) || std::fabs(n) > 1e6) return 0;
  return static_cast<int>(std::trunc(n));
}

double numberArgument(const Value& v, const char* operation) {
  if (!v.isNumber()) {
    throw RuntimeError(std::string(operation) + ": argument is not a number (kind " + kindLetter(v.kind()) + ")");
  }
  return v.number();
}

Date dateArgument(const Value& v, const char* operation) {
  if (v.isNothing()) return Date();
  if (!v.isDate()) {
    throw RuntimeError(std::string(operation) + ": argument is not a date (kind " + kindLetter(v.kind()) + ")");
  }
  return v.date();
}

}  // namespace

Date PIERWSZYDZIENROKU(double year) { return Date::of(wholePart(year), 1, 1); }

Date OSTATNIDZIENROKU(double year) { return Date::of(wholePart(year), 12, 31); }

Date OSTATNIDZIENMIESIACA(double year, double month) {
  const int y = wholePart(year);
  const int m = wholePart(month);
  return Date::of(y, m, daysInMonth(y, m));
}

Date PIERWSZYDZIENROKU(const Value& year) {
  return PIERWSZYDZIENROKU(numberArgument(year, "PIERWSZYDZIENROKU"));
}

Date OSTATNIDZIENROKU(const Value& year) { return OSTATNIDZIENROKU(numberArgument(year, "OSTATNIDZIENROKU")); }

Date OSTATNIDZIENMIESIACA(const Value& year, const Value& month) {
  return OSTATNIDZIENMIESIACA(numberArgument(year, "OSTATNIDZIENMIESIACA"),
                              numberArgument(month, "OSTATNIDZIENMIESIACA"));
}

double yearOf(const Value& date) { return dateArgument(date, "YEAR").year(); }
double monthOf(const Value& date) { return dateArgument(date, "MONTH").month(); }
double dayOf(const Value& date) { return dateArgument(date, "DAY").day(); }

}  // namespace host
