// File: host/runtime/date.cpp
//
// Civil-calendar arithmetic for `Date` (days from 1 January of year 1).
#include "host/runtime/date.h"

#include <cctype>
#include <cstdio>

namespace host {

namespace {

// Days from 1 January 1 to the given date, counting that day as 1.
int64_t dayNumberOf(int y, int m, int d) {
  // Shift the year to start in March so the leap day comes last.
  const int64_t yy = m <= 2 ? y - 1 : y;
  // Integer division truncates toward zero, so the 399 is taken off first to round a negative year
  // down to its 400-year cycle. That keeps `yoe` within 0 to 399.
  const int64_t era = (yy >= 0 ? yy : yy - 399) / 400;
  const int64_t yoe = yy - era * 400;
  const int64_t mp = (m + 9) % 12;
  // Months count from March as 0, and the formula gives the days before each: 31 for April (155 /
  // 5), 61 for May (308 / 5).
  const int64_t doy = (153 * mp + 2) / 5 + d - 1;
  // Worked case: 1 January 1 has yy = 0, mp = 10 and doy = 306, so doe is 306 and the result is 1.
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 306 days from 1 March 0 to 1 January 1.
  return era * 146097 + doe - 306 + 1;
}

struct Civil {
  int year, month, day;
};

// The inverse of `dayNumberOf`: the same March-based cycle, taken apart from the largest unit to
// the smallest.
Civil civilOf(int64_t dayNumber) {
  const int64_t z = dayNumber - 1 + 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term matters only on the cycle's
  // final day: doe = 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Undoes the month formula: doy 30 gives 152 / 153 = 0 (March), doy 31 gives 157 / 153 = 1
  // (April).
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  return {y, m, d};
}

// True for an empty view as well; `parse` passes slices of fixed, non-zero length.
bool allDigits(std::string_view s) {
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// Checks nothing itself: callers run `allDigits` first and pass at most four digits, so the int
// cannot overflow.
int toInt(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range; the 0 also makes every day of such a month invalid.
  if (month < 1 || month > 12) return 0;
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

Date Date::of(int year, int month, int day) {
  // Starting at year 1 keeps every valid day number at 1 or more, so none collides with the 0 that
  // marks the empty date.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return Date();
  return Date(dayNumberOf(year, month, day));
}

int Date::year() const { return empty() ? 0 : civilOf(days_).year; }
int Date::month() const { return empty() ? 0 : civilOf(days_).month; }
int Date::day() const { return empty() ? 0 : civilOf(days_).day; }

std::string Date::textDashed() const {
  if (empty()) return std::string(10, ' ');
  const Civil c = civilOf(days_);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", c.day, c.month, c.year);
  return buf;
}

std::string Date::textCompact() const {
  if (empty()) return std::string(8, ' ');
  const Civil c = civilOf(days_);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%04d", c.day, c.month, c.year);
  return buf;
}

std::string Date::textIso() const {
  if (empty()) return "";
  const Civil c = civilOf(days_);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", c.year, c.month, c.day);
  return buf;
}

std::optional<Date> Date::parse(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  // Blank input succeeds with the empty date; only unreadable text answers nullopt.
  if (first == std::string_view::npos) return Date();
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  int y = 0, m = 0, d = 0;
  // The length is tested before any indexing, and the dash positions tell the two ten-character
  // layouts apart.
  if (text.size() == 10 && text[2] == '-' && text[5] == '-' && allDigits(text.substr(0, 2)) &&
      allDigits(text.substr(3, 2)) && allDigits(text.substr(6, 4))) {
    d = toInt(text.substr(0, 2)), m = toInt(text.substr(3, 2)), y = toInt(text.substr(6, 4));
  } else if (text.size() == 10 && text[4] == '-' && text[7] == '-' && allDigits(text.substr(0, 4)) &&
             allDigits(text.substr(5, 2)) && allDigits(text.substr(8, 2))) {
    y = toInt(text.substr(0, 4)), m = toInt(text.substr(5, 2)), d = toInt(text.substr(8, 2));
  } else if (text.size() == 8 && allDigits(text)) {
    d = toInt(text.substr(0, 2)), m = toInt(text.substr(2, 2)), y = toInt(text.substr(4, 4));
  } else {
    return std::nullopt;
  }
  const Date date = of(y, m, d);
  // `of` reports an impossible date as the empty one. Here that becomes a failure, so "31-02-2024"
  // is not mistaken for a blank field.
  if (date.empty()) return std::nullopt;
  return date;
}

}  // namespace host
