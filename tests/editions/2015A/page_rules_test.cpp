// File: tests/editions/2015A/page_rules_test.cpp
//
// Edition 2015A's page tables (those of the two-page forms with amounts)
// run on a page as its handlers and its reading run them: each case gives the texts typed and the numbers and zero-entry
// flags that must follow.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>

#include "editions/2015A/form_tables.h"
#include "editions/common/field_number_forms/page_field_rules.h"
#include "editions/common/two_page_forms/amounts.h"
#include "host/form/page.h"

namespace {

namespace v = taxslip::e2015a;
namespace editions = taxslip::editions;
using taxslip::editions::applyFieldRules;
using taxslip::editions::FieldRule;
using taxslip::editions::FieldZeroRow;
using taxslip::editions::setZeroEntryFlags;

// The two expectations differ in strictness: a field missing from numbers is not checked, while a
// field missing from flagged must have its flag off.
struct Case {
  const char* name;
  std::map<int, const char*> typed;
  std::map<int, double> numbers;  // fields that must read as these numbers afterwards
  std::set<int> flagged;          // the fields whose zero-entry flag must be set; every other false
};

// Derives the numbers first and then sets the flags from the page as it stands. With an empty
// rules span nothing is derived, which is how the reading's table is run.
void run(int fields, std::span<const FieldRule> rules, std::span<const FieldZeroRow> zeroRows,
         std::span<const Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::FORMULARZ page(fields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    for (const auto& [field, text] : c.typed) page.Pole[field]->tresc = text;
    applyFieldRules(page, rules);
    setZeroEntryFlags(page, zeroRows);
    for (const auto& [field, number] : c.numbers) EXPECT_EQ(page.W(field), number) << "field " << field;
    // Goes over the whole page, so a flag set on an unexpected field fails just like a missing
    // one.
    for (int f = 1; f <= fields; ++f) EXPECT_EQ(page.Pole[f]->zerowpis, c.flagged.count(f) == 1) << "flag of " << f;
  }
}

TEST(Edition2015APageRules, Page1HandlerDerivesIncomeAndSecondRow) {
  // Income is both revenues less both costs, limited at 0 once at the end: 1000 - 1500 + 300 - 0
  // is -200 and gives 0, not 300, and 1000 - 250 + 200 - 50 gives 900. A typed 48 is overwritten
  // by 47.
  const Case cases[] = {
      {"costs above revenue give no negative income", {{40, "1000"}, {41, "1500"}, {45, "300"}, {46, "0"}},
       {{42, 0}}, {}},
      {"the further revenue and cost enter the income", {{40, "1000"}, {41, "250"}, {45, "200"}, {46, "50"}},
       {{42, 900}}, {}},
      {"48 copies 47; 47 flagged with 47, 48 and 49", {{47, "300"}, {48, "1"}}, {{48, 300}}, {47, 48, 49}},
      {"49 alone flags 47 only", {{49, "120"}}, {{48, 0}}, {47}},
  };
  run(v::kPage1Fields, editions::kTwoPagePage1Rules, editions::kTwoPagePage1ZeroRows, cases);
}

TEST(Edition2015APageRules, Page1ReadingFlagsTheIncomeByItsFourSources) {
  // No rules run here, so the typed 42 stays 9 and still flags nothing. Unlike the handler's rows,
  // these do not flag 47 itself.
  const Case cases[] = {
      {"the further cost alone flags 42 and 43", {{46, "5"}}, {}, {42, 43}},
      {"advance and 43 decide nothing", {{43, "5"}, {44, "7"}, {42, "9"}}, {}, {}},
      {"47 flags 48 and 49", {{47, "1"}}, {}, {48, 49}},
  };
  run(v::kPage1Fields, {}, editions::kTwoPagePage1ReadZeroRows, cases);
}

TEST(Edition2015APageRules, Page2DerivesIncomesCapsContributionsAndFlagsRows) {
  // The flags follow the typed sources and not the result: 500 - 800 is limited to 0, yet 13 and
  // 14 are flagged. Row 6 adds its two revenues before the cost, 0 + 1000 - 200 = 800. A
  // contribution's second part is the smaller of the two: 450 against 300 becomes 300, while 20
  // against 50 stays 20.
  const Case cases[] = {
      {"copies of rows 1 to 3 and 8", {{1, "10"}, {5, "20"}, {8, "30"}, {28, "40"}},
       {{2, 10}, {6, 20}, {9, 30}, {29, 40}}, {2, 3, 4, 6, 7, 9, 10, 29, 30, 31}},
      {"costs above revenue give 0, flags still set", {{11, "500"}, {12, "800"}}, {{13, 0}}, {13, 14}},
      {"row 6 counts its second revenue without the first", {{19, "0"}, {22, "1000"}, {23, "200"}}, {{20, 800}},
       {20, 21}},
      {"row 6 limited at 0", {{19, "100"}, {23, "500"}}, {{20, 0}}, {20, 21}},
      {"rows 5 and 7", {{15, "7"}, {16, "2"}, {24, "9"}, {25, "4"}}, {{17, 5}, {26, 5}}, {17, 18, 26, 27}},
      {"an advance without revenue flags nothing", {{28, "0"}, {31, "50"}}, {{29, 0}}, {}},
      {"the contributions' second parts are capped by the first", {{32, "300"}, {33, "450"}, {34, "50"}, {35, "20"}},
       {{33, 300}, {35, 20}}, {}},
  };
  run(v::kPage2Fields, editions::kTwoPagePage2Rules, editions::kTwoPagePage2ZeroRows, cases);
}

}  // namespace
