// File: tests/editions/2015A/positions_test.cpp
//
// Edition 2015A's positions read from the page fields: P_24 from the cost
// cells, page-1 fields 40 to 49 as P_25 to P_34, page-2 fields 1 to 38 as
// P_35 to P_72, which groups are added for what the pages hold, and which
// positions pass the flag.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "editions/2015A/edeclaration_tables.h"
#include "editions/2015A/form_tables.h"
#include "editions/common/field_positions.h"
#include "host/edecl/edeklaracja.h"
#include "host/form/page.h"
#include "host/vars/host.h"
#include "tests/support/positions.h"

namespace {

namespace v = taxslip::e2015a;
using taxslip::editions::addFieldPositions;
using taxslip_test::PositionNames;
using taxslip_test::operator+;
// Both ends are included: range(70, 72) stands for P_70, P_71 and P_72.
constexpr auto range = taxslip_test::positionRange;

// Holds both pages and serves as the page lookup handed to addFieldPositions: 1 gives the first
// page and any other number the second.
struct Pages {
  host::FORMULARZ p1{v::kPage1Fields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys"};
  host::FORMULARZ p2{v::kPage2Fields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys"};
  const host::FORMULARZ& operator()(int n) const { return n == 1 ? p1 : p2; }
};

// Expected in every case, even with both pages blank, so each case adds only the groups its own
// amounts open.
const PositionNames kAlways = range(70, 72);

TEST(Edition2015APositions, GroupsAreAddedWholeWhenTheirAmountsHold) {
  struct Case {
    const char* name;
    std::map<int, const char*> page1, page2;
    PositionNames added;
    std::map<std::string, std::string> texts;  // of some added positions
  };
  // One amount opens its whole group: page-2 field 19 is P_53 and brings P_53 to P_57. In the case
  // with two marks, field 46 is the amount that opens P_24 to P_31, while 38 and 39 are the marks;
  // 38 comes first and gives 3. The texts also pin the formats, "1.00" for P_53 but a plain "5"
  // for P_65.
  const Case cases[] = {
      {"an empty form: P_70 to P_72 only", {}, {}, kAlways, {{"P_72", "0"}}},
      {"a mark without amounts: no P_24", {{37, "1"}}, {}, kAlways, {}},
      {"amounts without a mark: P_24 is 0", {{40, "100"}}, {}, kAlways + range(24, 31),
       {{"P_24", "0"}, {"P_25", "100.00"}}},
      {"two marks: the first wins", {{46, "1"}, {38, "1"}, {39, "1"}}, {}, kAlways + range(24, 31),
       {{"P_24", "3"}}},
      {"page 1's second row", {{49, "7"}}, {}, kAlways + range(32, 34), {}},
      {"page-2 field n is P_(n + 34)", {}, {{19, "1"}, {33, "2"}, {38, "2"}}, kAlways + range(53, 57) + range(66, 67),
       {{"P_53", "1.00"}, {"P_67", "2.00"}, {"P_72", "2"}}},
      {"the last row of page 2 and the health pair", {}, {{31, "5"}, {35, "1"}},
       kAlways + range(62, 65) + range(68, 69), {{"P_65", "5"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scope for each case keeps host state from passing between cases. It is declared before
    // the pages, so it is destroyed after them.
    host::HostScope scope;
    Pages pages;
    for (const auto& [f, t] : c.page1) pages.p1.Pole[f]->tresc = t;
    for (const auto& [f, t] : c.page2) pages.p2.Pole[f]->tresc = t;
    auto d = std::make_shared<host::EDeklaracja>();
    addFieldPositions(*d, *d, v::kPositions, v::kPositionGroups, pages);
    const auto added = taxslip_test::positionsByName(d->aPozycjeSzczegolowe);
    // The full set of names is compared, so a position too many fails just as a missing one does.
    EXPECT_EQ(taxslip_test::namesOf(added), c.added);
    for (const auto& [n, text] : c.texts) {
      // Stops the test with the position's name, where at() on the next line would throw for a
      // missing key.
      ASSERT_TRUE(added.count(n)) << n;
      EXPECT_EQ(added.at(n)->text, text) << n;
    }
  }
}

// The single amount in field 40 is enough to add P_24 to P_31 whole, so the flags of blank
// positions such as P_26 can be read as well. P_70 and P_72 are there without any amount.
TEST(Edition2015APositions, FlagsAsTheRowsGiveThem) {
  host::HostScope scope;
  Pages pages;
  pages.p1.Pole[40]->tresc = "100";
  auto d = std::make_shared<host::EDeklaracja>();
  addFieldPositions(*d, *d, v::kPositions, v::kPositionGroups, pages);
  const auto added = taxslip_test::positionsByName(d->aPozycjeSzczegolowe);
  const std::map<std::string, bool> flagged = {{"P_24", false}, {"P_25", true},  {"P_26", false}, {"P_29", true},
                                               {"P_31", false}, {"P_70", false}, {"P_72", true}};
  for (const auto& [n, always] : flagged) {
    ASSERT_TRUE(added.count(n)) << n;
    EXPECT_EQ(added.at(n)->always, always) << n;
  }
}

}  // namespace
