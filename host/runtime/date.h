// File: host/runtime/date.h
//
// `Date`, a calendar date of the host's language. The empty date (blank in the
// host's tables) is earlier than every other date. Dates carry a day number so
// they compare and add days cheaply.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace host {

class Date {
 public:
  // The empty date.
  constexpr Date() = default;
  // The date of a year, month and day; an invalid day (31 February) is the
  // empty date, as the host's language answers for such a date.
  static Date of(int year, int month, int day);
  // The date `days` after 1 January 1 (proleptic Gregorian); 0 is the empty date.
  static constexpr Date fromDayNumber(int64_t days) { return Date(days); }

  bool empty() const { return days_ == 0; }
  int64_t dayNumber() const { return days_; }
  int year() const;
  int month() const;
  int day() const;

  Date addDays(int64_t days) const { return empty() ? Date() : Date(days_ + days); }

  // "DD-MM-YYYY"; ten blanks for the empty date.
  std::string textDashed() const;
  // "DDMMYYYY"; eight blanks for the empty date.
  std::string textCompact() const;
  // "YYYY-MM-DD" (the e-declaration's date); "" for the empty date.
  std::string textIso() const;
  // Reads "DD-MM-YYYY", "DDMMYYYY" or "YYYY-MM-DD"; the empty date for blanks
  // or "", nothing for anything else.
  static std::optional<Date> parse(std::string_view text);

  friend constexpr auto operator<=>(const Date&, const Date&) = default;

 private:
  constexpr explicit Date(int64_t days) : days_(days) {}
  int64_t days_ = 0;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);

}  // namespace host
