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

// Whether x is the double nearest to a decimal of at most 15 significant
// digits with no more than `places` (0 to 15) decimals, such as every sum of
// amounts in grosz: then its shortest text has no digit to drop, and the
// rounding would give x back. Two decimals of at most 15 digits lie several
// units in the last place apart, so no shorter text of x has a digit further
// right. The test is done on the binary value, without the text.
bool alreadyRounded(double x, int places) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (places < 0 || places > 15) return false;
  const double scale = kPowers[places];
  const double units = std::nearbyint(x * scale);
  return std::fabs(units) < 1e15 && units / scale == x;
}

}  // namespace

double ZAOKRAGLIJ(double x, double decimals) {
  if (!std::isfinite(x) || x == 0 || std::isnan(decimals)) return x;
  // Beyond 350 places either way every double is already rounded, or is 0.
  const int places = static_cast<int>(std::clamp(std::trunc(decimals), -350.0, 350.0));
  if (alreadyRounded(x, places)) return x;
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
