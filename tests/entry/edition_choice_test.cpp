// The year table with its edges.
#include "entry/edition_choice.h"

#include <gtest/gtest.h>

namespace taxslip {
namespace {

// Drives windowEntryForYear through a table of accounting years and computer dates and compares
// the name of the window entry it answers, then checks the edge of isRetiredYear. Both functions
// are called directly with plain values, so no host scope or registered export is needed here. An
// empty name is the expected answer for a year that has no edition or is not a number.
TEST(EditionChoice, YearTable) {
  const host::Date in2013 = host::Date::of(2013, 12, 31);
  const host::Date in2014 = host::Date::of(2014, 1, 1);
  const host::Date in2026 = host::Date::of(2026, 12, 27);
  // The year is a host::Value, so that rows can also hold fractions, a text and nothing at all.
  struct Row {
    host::Value year;
    host::Date today;
    std::string_view entry;
  };
  const Row rows[] = {
      {1999, in2026, "URUCHOMPIT112009"},  {2008, in2026, "URUCHOMPIT112009"},
      {2010, in2026, "URUCHOMPIT112009"},  {2011, in2026, "URUCHOMPIT112011"},
      {2012, in2026, "URUCHOMPIT112012"},  {2013, in2026, "URUCHOMPIT112013"},
      {2014, in2013, "URUCHOMPIT112013"},  {2014, in2014, "URUCHOMPIT112015A"},
      {2014, in2026, "URUCHOMPIT112015A"}, {2015, in2026, "URUCHOMPIT112015B"},
      {2016, in2026, "URUCHOMPIT112016"},  {2017, in2026, "URUCHOMPIT112016"},
      {2018, in2026, "URUCHOMPIT11V24"},   {2019, in2026, "URUCHOMPIT11V25"},
      {2020, in2026, "URUCHOMPIT11V26"},   {2021, in2026, "URUCHOMPIT11V27"},
      {2030, in2026, "URUCHOMPIT11V27"},   {2013.5, in2026, ""},
      {2010.5, in2026, ""},                {"2021", in2026, ""},
      {host::Value(), in2026, ""},
      // Fractions: below 2011 the first edition, from 2016 on the edition of
      // the year below; between 2010 and 2016 none.
      {2009.5, in2026, "URUCHOMPIT112009"},  {2014.5, in2026, ""},
      {2015.5, in2026, ""},                  {2017.5, in2026, "URUCHOMPIT112016"},
      {2018.5, in2026, "URUCHOMPIT11V24"},   {2019.5, in2026, "URUCHOMPIT11V25"},
      {2020.5, in2026, "URUCHOMPIT11V26"},
      // Today's date is read for 2014 alone; the empty date lies before 2014.
      {2014, host::Date(), "URUCHOMPIT112013"}, {2013, in2014, "URUCHOMPIT112013"},
      {2015, in2013, "URUCHOMPIT112015B"},      {2010, in2013, "URUCHOMPIT112009"},
  };
  for (const Row& row : rows) {
    // number() is asked only after isNumber(), because the rows with a text and with an empty
    // value have no number to print.
    SCOPED_TRACE((row.year.isNumber() ? std::to_string(row.year.number()) : "not a number") + " on " +
                 row.today.textDashed());
    EXPECT_EQ(windowEntryForYear(row.year, row.today), row.entry);
  }
  // The table cannot show this edge: 2008 and 2010 answer the same entry name.
  EXPECT_TRUE(isRetiredYear(2008));
  EXPECT_FALSE(isRetiredYear(2009));
}

}  // namespace
}  // namespace taxslip
