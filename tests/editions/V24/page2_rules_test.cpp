// File: tests/editions/V24/page2_rules_test.cpp
//
// Edition V24's page-2 tables run on a page as its change handler runs them
// (the derived fields, the zero-entry flags, then the sum field 53): each
// case gives the texts typed and the numbers and flags that must follow.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editions/V24/form_tables.h"
#include "editions/common/field_number_forms/page_field_rules.h"
#include "host/form/page.h"

namespace {

using taxslip::editions::applyFieldRules;
using taxslip::editions::setZeroEntryFlags;

struct Case {
  const char* name;
  std::map<int, const char*> typed;
  std::map<int, double> numbers;  // fields that must read as these numbers afterwards
  std::set<int> flagged;          // the fields whose zero-entry flag must be set; every other false
};

TEST(V24Page2Rules, DerivedFieldsCapsSumAndZeroEntryFlags) {
  const Case cases[] = {
      {"income of row 1 counts the second revenue and its costs",
       {{1, "1000.00"}, {2, "1200.00"}, {6, "500.00"}, {7, "100.00"}}, {{3, 200}}, {}},
      {"costs above revenue give no negative income",
       {{21, "100"}, {22, "150"}, {25, "10"}, {26, "20"}, {34, "5"}, {35, "6"}, {29, "100"}, {32, "50"}, {33, "200"}},
       {{23, 0}, {27, 0}, {36, 0}, {30, 0}},
       {23, 24, 27, 28, 36, 37, 30, 31}},
      {"a negative revenue is copied unchanged", {{8, "-50"}, {11, "-5"}, {15, "-1"}, {18, "-2"}, {38, "-3"}},
       {{9, -50}, {12, -5}, {16, -1}, {19, -2}, {39, -3}},
       {8, 9, 10, 12, 13, 14, 16, 17, 19, 20, 39, 40, 41}},
      {"the contributions' second fields are capped by the first", {{42, "100"}, {43, "150"}, {44, "50"}, {45, "20"}},
       {{43, 100}, {45, 20}}, {}},
      {"field 53 is the sum of 46, 48, 50 and 52, whatever it held",
       {{46, "1.50"}, {48, "2"}, {50, "3"}, {52, "4"}, {53, "999"}}, {{53, 10.5}}, {}},
      {"row 2 with only its advance: the revenue's flag alone", {{10, "7"}}, {{9, 0}}, {8}},
      {"row 8 with only the second costs: both flags", {{33, "12"}}, {{30, 0}}, {30, 31}},
      {"nothing typed: no flag", {}, {{3, 0}, {53, 0}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::FORMULARZ page(53, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    for (const auto& [field, text] : c.typed) page.Pole[field]->tresc = text;
    applyFieldRules(page, taxslip::v24::kPage2Rules);
    setZeroEntryFlags(page, taxslip::v24::kPage2ZeroRows);
    applyFieldRules(page, taxslip::v24::kPage2Sum);
    for (const auto& [field, number] : c.numbers) EXPECT_EQ(page.W(field), number) << "field " << field;
    for (int f = 1; f <= 53; ++f) EXPECT_EQ(page.Pole[f]->zerowpis, c.flagged.count(f) == 1) << "flag of " << f;
  }
}

}  // namespace
