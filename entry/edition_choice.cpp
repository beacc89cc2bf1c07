// File: entry/edition_choice.cpp
//
// The year table, tried in order; the first row that holds names the entry.
#include "entry/edition_choice.h"

namespace taxslip {

namespace {

enum class Test { AtLeast, Exactly, AtMost, Year2014FromToday, Year2014BeforeToday };

struct YearRow {
  Test test;
  double year;
  std::string_view windowEntry;
};

constexpr YearRow kYearTable[] = {
    {Test::AtLeast, 2021, "URUCHOMPIT11V27"},
    {Test::AtLeast, 2020, "URUCHOMPIT11V26"},
    {Test::AtLeast, 2019, "URUCHOMPIT11V25"},
    {Test::AtLeast, 2018, "URUCHOMPIT11V24"},
    {Test::AtLeast, 2016, "URUCHOMPIT112016"},
    {Test::Exactly, 2015, "URUCHOMPIT112015B"},
    {Test::Year2014FromToday, 2014, "URUCHOMPIT112015A"},
    {Test::Year2014BeforeToday, 2014, "URUCHOMPIT112013"},
    {Test::Exactly, 2013, "URUCHOMPIT112013"},
    {Test::Exactly, 2012, "URUCHOMPIT112012"},
    {Test::Exactly, 2011, "URUCHOMPIT112011"},
    {Test::AtMost, 2010, "URUCHOMPIT112009"},
};

bool holds(const YearRow& row, double year, host::Date today) {
  switch (row.test) {
    case Test::AtLeast: return year >= row.year;
    case Test::Exactly: return year == row.year;
    case Test::AtMost: return year <= row.year;
    // After the row before has failed, this one holds only for a date before 2014.
    case Test::Year2014FromToday: return year == row.year && today.year() >= 2014;
    case Test::Year2014BeforeToday: return year == row.year && today.year() <= 2014;
  }
  return false;
}

}  // namespace

std::string_view windowEntryForYear(const host::Value& accountingYear, host::Date today) {
  if (!accountingYear.isNumber()) return "";
  const double year = accountingYear.number();
  for (const YearRow& row : kYearTable) {
    if (holds(row, year, today)) return row.windowEntry;
  }
  return "";
}

bool isRetiredYear(const host::Value& accountingYear) {
  return accountingYear.isNumber() && accountingYear.number() <= 2008;
}

}  // namespace taxslip
