// File: entry/edition_choice.cpp
//
// The year table, in year order. Each row holds on its own, so at most one
// row holds for a year and today's date.
#include "entry/edition_choice.h"

#include <iterator>
#include <limits>

#include "names/exported_names.h"

namespace taxslip {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();
constexpr int kAnyYear = std::numeric_limits<int>::max();

// The accounting years from `from` up to `upTo` (that year too when
// `upToIncluded`, else only the years below it) while today's date lies in
// a year from `todayFrom` to below `todayBefore`.
struct YearRow {
  double from;
  double upTo;
  bool upToIncluded;
  std::string_view windowEntry;
  int todayFrom = -kAnyYear;
  int todayBefore = kAnyYear;

  constexpr YearRow whileTodayBefore(int year) const {
    YearRow row = *this;
    row.todayBefore = year;
    return row;
  }
  constexpr YearRow onceTodayFrom(int year) const {
    YearRow row = *this;
    row.todayFrom = year;
    return row;
  }
};

constexpr YearRow upTo(double year, std::string_view windowEntry) { return {-kNoLimit, year, true, windowEntry}; }
constexpr YearRow exactly(double year, std::string_view windowEntry) { return {year, year, true, windowEntry}; }
// From `year` to below `before`, fractions between them included.
constexpr YearRow fromBefore(double year, double before, std::string_view windowEntry) {
  return {year, before, false, windowEntry};
}
constexpr YearRow from(double year, std::string_view windowEntry) { return {year, kNoLimit, true, windowEntry}; }

// The labels of the editions the table opens.
constexpr std::string_view k2009 = "2009", k2011 = "2011", k2012 = "2012", k2013 = "2013", k2015A = "2015A",
                           k2015B = "2015B", k2016 = "2016", kV24 = "V24", kV25 = "V25", kV26 = "V26", kV27 = "V27";

// The exported name of the window entry of the edition labelled `label`.
template <const std::string_view& label>
constexpr std::string_view kWindowEntry = names::kExportedName<label, names::Exported::WindowEntry>;

constexpr YearRow kYearTable[] = {
    upTo(2010, kWindowEntry<k2009>),
    exactly(2011, kWindowEntry<k2011>),
    exactly(2012, kWindowEntry<k2012>),
    exactly(2013, kWindowEntry<k2013>),
    exactly(2014, kWindowEntry<k2013>).whileTodayBefore(2014),
    exactly(2014, kWindowEntry<k2015A>).onceTodayFrom(2014),
    exactly(2015, kWindowEntry<k2015B>),
    fromBefore(2016, 2018, kWindowEntry<k2016>),
    fromBefore(2018, 2019, kWindowEntry<kV24>),
    fromBefore(2019, 2020, kWindowEntry<kV25>),
    fromBefore(2020, 2021, kWindowEntry<kV26>),
    from(2021, kWindowEntry<kV27>),
};

// Each row's years lie after the row before's; two rows of the same years
// take today's dates one after the other.
constexpr bool inYearOrderWithoutOverlap() {
  for (size_t i = 1; i < std::size(kYearTable); ++i) {
    const YearRow& before = kYearTable[i - 1];
    const YearRow& row = kYearTable[i];
    const bool yearsAfter = before.upToIncluded ? before.upTo < row.from : before.upTo <= row.from;
    const bool sameYearsLaterToday =
        before.from == row.from && before.upTo == row.upTo && before.todayBefore <= row.todayFrom;
    if (!yearsAfter && !sameYearsLaterToday) return false;
  }
  return true;
}
static_assert(inYearOrderWithoutOverlap());

bool holds(const YearRow& row, double year, host::Date today) {
  const bool belowEnd = row.upToIncluded ? year <= row.upTo : year < row.upTo;
  return year >= row.from && belowEnd && today.year() >= row.todayFrom && today.year() < row.todayBefore;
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
