// File: tests/editions/2013/page_rules_test.cpp
//
// The page tables of editions 2013 and 2012, which share one body of code
// (2013's are those of the two-page forms with amounts): each case runs one page's rules and zero-entry rows as its
// change handler or the reading runs them, and gives the texts typed and
// the numbers and flags that must follow. 2013 keeps its first two rows of
// amounts on page 1; 2012 keeps every row on page 2.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>

#include "editions/2012/form_tables.h"
#include "editions/2013/form_tables.h"
#include "editions/common/field_number_forms/page_field_rules.h"
#include "host/form/page.h"

namespace {

using taxslip::editions::applyFieldRules;
using taxslip::editions::FieldRule;
using taxslip::editions::FieldZeroRow;
using taxslip::editions::setZeroEntryFlags;

struct Tables {
  const char* name;
  int fields;
  std::span<const FieldRule> rules;
  std::span<const FieldZeroRow> zeroRows;
};

const Tables k2013Page1{"2013 page 1", taxslip::e2013::kPage1Fields, taxslip::editions::kTwoPagePage1Rules,
                        taxslip::editions::kTwoPagePage1ZeroRows};
const Tables k2013Page1Read{"2013 page 1 read", taxslip::e2013::kPage1Fields, {},
                            taxslip::editions::kTwoPagePage1ReadZeroRows};
const Tables k2013Page2{"2013 page 2", taxslip::e2013::kPage2Fields, taxslip::editions::kTwoPagePage2Rules,
                        taxslip::editions::kTwoPagePage2ZeroRows};
const Tables k2012Page2{"2012 page 2", taxslip::e2012::kPage2Fields, taxslip::e2012::kPage2Rules,
                        taxslip::e2012::kPage2ZeroRows};

struct Case {
  const Tables* tables;
  const char* name;
  std::map<int, const char*> typed;
  std::map<int, double> numbers;  // fields that must read as these numbers afterwards
  std::set<int> flagged;          // the fields whose zero-entry flag must be set; every other false
};

TEST(Pages2013And2012, DerivedFieldsCapsAndZeroEntryFlags) {
  const Case cases[] = {
      // The first row of amounts: 2013's page-1 42 against 2012's page-2 3.
      {&k2013Page1, "income is revenue less costs", {{40, "1000"}, {41, "250"}}, {{42, 750}}, {}},
      {&k2013Page1, "costs above revenue give 0, never less", {{40, "1000"}, {41, "1500"}}, {{42, 0}}, {}},
      {&k2013Page1, "the second revenue and its costs count", {{40, "100"}, {41, "50"}, {45, "30"}, {46, "10"}},
       {{42, 70}}, {}},
      {&k2012Page2, "income is revenue less costs", {{1, "1000"}, {2, "250"}}, {{3, 750}}, {3, 4, 5}},
      {&k2012Page2, "costs above revenue give 0, never less", {{1, "1000"}, {2, "1500"}}, {{3, 0}}, {3, 4, 5}},
      {&k2012Page2, "the second revenue and its costs count", {{1, "100"}, {2, "50"}, {6, "30"}, {7, "10"}},
       {{3, 70}}, {3, 4, 5}},
      {&k2012Page2, "only the second costs: income 0, the row's flags set", {{7, "10"}}, {{3, 0}}, {3, 4, 5}},
      // The second row of 2013's page 1: 48 = 47, the flags of 47 to 49.
      {&k2013Page1, "field 48 copies 47 and all three are flagged", {{47, "200"}}, {{48, 200}}, {47, 48, 49}},
      {&k2013Page1, "only 49: the flag of 47 alone", {{47, "0"}, {49, "15"}}, {{48, 0}}, {47}},
      {&k2013Page1Read, "the read flags 42 and 43 from 46 alone", {{46, "5"}}, {}, {42, 43}},
      {&k2013Page1Read, "the read without amounts flags nothing", {{36, "1"}}, {}, {}},
      // Page 2's rows.
      {&k2013Page2, "a revenue row's income and flags", {{11, "5000"}, {12, "1250"}}, {{13, 3750}}, {13, 14}},
      {&k2013Page2, "costs above the revenue", {{11, "5000"}, {12, "6000"}}, {{13, 0}}, {13, 14}},
      {&k2013Page2, "row 19: amount plus revenue less costs", {{19, "100"}, {22, "1000"}, {23, "200"}}, {{20, 900}},
       {20, 21}},
      {&k2013Page2, "row 19 below 0 still flagged", {{19, "100"}, {22, "1000"}, {23, "2000"}}, {{20, 0}}, {20, 21}},
      {&k2013Page2, "field 29 copies 28", {{28, "70"}}, {{29, 70}}, {29, 30, 31}},
      {&k2013Page2, "fields 2, 6 and 9 copy 1, 5 and 8", {{1, "1"}, {5, "2"}, {8, "3"}}, {{2, 1}, {6, 2}, {9, 3}},
       {2, 3, 4, 6, 7, 9, 10}},
      {&k2013Page2, "the contributions' second fields are capped by the first",
       {{32, "500"}, {33, "800"}, {34, "40"}, {35, "30"}}, {{32, 500}, {33, 500}, {35, 30}}, {}},
      {&k2012Page2, "a revenue row's income and flags", {{21, "5000"}, {22, "1250"}}, {{23, 3750}}, {23, 24}},
      {&k2012Page2, "field 38 copies 37", {{37, "70"}}, {{38, 70}}, {38, 39, 40}},
      {&k2012Page2, "fields 9, 12, 16 and 19 copy 8, 11, 15 and 18",
       {{8, "1"}, {11, "2"}, {15, "3"}, {18, "4"}}, {{9, 1}, {12, 2}, {16, 3}, {19, 4}},
       {9, 10, 12, 13, 14, 16, 17, 19, 20}},
      {&k2012Page2, "rows 25, 29 and 33", {{25, "10"}, {26, "4"}, {29, "10"}, {30, "11"}, {33, "9"}, {34, "1"}},
       {{27, 6}, {31, 0}, {35, 8}}, {27, 28, 31, 32, 35, 36}},
      {&k2012Page2, "the contributions' second fields are capped by the first",
       {{41, "500"}, {42, "800"}, {43, "40"}, {44, "30"}}, {{41, 500}, {42, 500}, {44, 30}}, {}},
      {&k2012Page2, "nothing typed: no flag", {}, {{3, 0}, {38, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tables->name) + ": " + c.name);
    host::FORMULARZ page(c.tables->fields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    for (const auto& [field, text] : c.typed) page.Pole[field]->tresc = text;
    applyFieldRules(page, c.tables->rules);
    setZeroEntryFlags(page, c.tables->zeroRows);
    for (const auto& [field, number] : c.numbers) EXPECT_EQ(page.W(field), number) << "field " << field;
    for (int f = 1; f <= c.tables->fields; ++f)
      EXPECT_EQ(page.Pole[f]->zerowpis, c.flagged.count(f) == 1) << "flag of " << f;
  }
}

}  // namespace
