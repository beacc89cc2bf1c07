// File: host/util/rounding.cpp
//
// Decimal rounding on the shortest round-trip text of a double.
#include "host/util/rounding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace host {

namespace {

// The significant digits and the decimal exponent of a positive finite
// double's shortest round-trip text: x == 0.d1d2d3... * 10^(exponent + 1),
// that is, digit i (from 0) has the place value 10^(exponent - i).
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal shortestDecimal(double x) {
  char buf[64];
  const auto result = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
  const std::string text(buf, result.ptr);  // "d.ddde+XX" or "de-XX"
  const size_t e = text.find('e');
  Decimal d;
  for (size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  d.exponent = std::atoi(text.c_str() + e + 1);
  return d;
}

}  // namespace

double ZAOKRAGLIJ(double x, double decimals) {
  if (!std::isfinite(x) || x == 0 || std::isnan(decimals)) return x;
  // Beyond 350 places either way every double is already rounded, or is 0.
  const int places = static_cast<int>(std::clamp(std::trunc(decimals), -350.0, 350.0));
  const Decimal d = shortestDecimal(std::fabs(x));
  // Digits with a place value of 10^-places or more are kept.
  const long keep = static_cast<long>(d.exponent) + places + 1;
  if (keep >= static_cast<long>(d.digits.size())) return x;  // nothing to drop
  std::string kept = keep > 0 ? d.digits.substr(0, static_cast<size_t>(keep)) : std::string();
  // The first dropped digit decides; a dropped part of exactly one half goes up.
  const bool up = keep >= 0 && d.digits[static_cast<size_t>(keep)] >= '5';
  if (up) {
    long i = static_cast<long>(kept.size()) - 1;
    for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i) kept[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
      ++kept[static_cast<size_t>(i)];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) return 0.0;
  // The kept digits are a whole number of units of 10^-places; strtod reads
  // that decimal text to the nearest double.
  const std::string text = kept + "e" + std::to_string(-places);
  const double magnitude = std::strtod(text.c_str(), nullptr);
  return x < 0 ? -magnitude : magnitude;
}

double roundAmount(double x) { return ZAOKRAGLIJ(x, 2); }

double addAmounts(double a, double b) { return roundAmount(a + b); }

}  // namespace host
