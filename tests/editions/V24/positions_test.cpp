// File: tests/editions/V24/positions_test.cpp
//
// Edition V24's positions read from the page fields: which groups are added
// for what the pages hold, the cost choice P_28, the descriptions' untrimmed
// texts, the flag that writes a zero, and the positions added without a
// target landing in the collective position open at that moment.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "editions/V24/edeclaration_tables.h"
#include "editions/common/field_positions.h"
#include "host/edecl/edeklaracja.h"
#include "host/form/page.h"
#include "host/vars/host.h"
#include "tests/support/positions.h"

namespace {

using taxslip::editions::addFieldPositions;
using taxslip_test::operator+;
using taxslip_test::positionRange;
using taxslip_test::positionsByName;

// Types texts into V24's pages, turns them into positions through the edition's two tables, and
// compares the names, texts and flags of what was added. Pages owns the three forms and is also
// the lookup handed to addFieldPositions, which gets a page from its number. The first test
// collects straight into the declaration; the second opens a collective position first and expects
// everything inside it.
struct Pages {
  host::FORMULARZ p1{49, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys"};
  host::FORMULARZ p2{53, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys"};
  host::FORMULARZ p3{8, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys"};
  // A number other than 1 or 2 gives page 3.
  const host::FORMULARZ& operator()(int n) const { return n == 1 ? p1 : n == 2 ? p2 : p3; }
};

// These seven names come out even for an empty form, so each expected set is this one plus the
// groups its texts bring in.
const std::set<std::string> kAlways = positionRange(10, 10) + positionRange(74, 74) + positionRange(81, 85);

TEST(V24Positions, GroupsAreAddedWholeWhenTheirTestHolds) {
  struct Case {
    const char* name;
    std::map<int, const char*> page1, page2;
    std::set<std::string> added;
    std::map<std::string, std::string> texts;  // of some added positions
  };
  // Marks and amounts play different parts: an amount in row 1 brings in P_28 to P_35, and the
  // mark merely decides what P_28 says. Field 47 is the second of the marks 46 to 49, hence "2".
  // Fields 43 and 30 alone bring in seven positions, because a group is added whole.
  const Case cases[] = {
      {"an empty form: the positions always added", {}, {}, kAlways, {}},
      {"row 1 with the second mark: P_28 says 2", {{47, "1"}}, {{1, "100.00"}}, kAlways + positionRange(28, 35),
       {{"P_28", "2"}}},
      {"row 1 without a mark: P_28 is 0", {}, {{6, "1"}}, kAlways + positionRange(28, 35), {{"P_28", "0"}}},
      {"a mark without an amount of row 1: no P_28", {{46, "1"}}, {}, kAlways, {}},
      {"a negative amount fills its group", {}, {{9, "-1"}}, kAlways + positionRange(36, 38), {}},
      {"one field of a group brings the whole group", {}, {{43, "5"}, {30, "2"}},
       kAlways + positionRange(70, 71) + positionRange(57, 61), {}},
      {"a description alone, kept untrimmed", {}, {{47, " opis "}}, kAlways + positionRange(75, 76),
       {{"P_75", " opis "}}},
      {"a description of blanks only with no amount is empty", {}, {{49, "   "}}, kAlways, {}},
      {"an amount without its description", {}, {{52, "3"}}, kAlways + positionRange(79, 80), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::HostScope scope;
    Pages pages;
    for (const auto& [f, t] : c.page1) pages.p1.Pole[f]->tresc = t;
    for (const auto& [f, t] : c.page2) pages.p2.Pole[f]->tresc = t;
    auto d = std::make_shared<host::EDeklaracja>();
    // The declaration takes both roles here, so positions with and without a target end up in the
    // same list.
    addFieldPositions(*d, *d, taxslip::v24::kPositions, taxslip::v24::kPositionGroups, pages);
    const auto added = positionsByName(d->aPozycjeSzczegolowe);
    // Compares the full set of names, so a position too many fails just as a missing one does.
    EXPECT_EQ(taxslip_test::namesOf(added), c.added);
    for (const auto& [n, text] : c.texts) {
      ASSERT_TRUE(added.count(n)) << n;
      EXPECT_EQ(added.at(n)->text, text) << n;
    }
  }
}

TEST(V24Positions, FlagsAndTargetsAsTheTableGivesThem) {
  host::HostScope scope;
  Pages pages;
  // Without an amount in row 1 its group would not be added, and P_28 to P_33 would have no flags
  // to check.
  pages.p2.Pole[1]->tresc = "100.00";
  auto d = std::make_shared<host::EDeklaracja>();
  d->lZbiorcza = true;
  // The position has to stay open until the fields are added, because those without a target go to
  // whichever collective position is open then.
  auto position = d->DodajPozycjeZbiorcza();
  addFieldPositions(*d, *position, taxslip::v24::kPositions, taxslip::v24::kPositionGroups, pages);
  d->ZamknijPozycjeZbiorcza();

  // Every position goes into the open collective position, with or without
  // a target; none into the declaration.
  EXPECT_TRUE(d->aPozycjeSzczegolowe.all().empty());
  const auto added = positionsByName(position->aPozycjeSzczegolowe);
  // Seven positions that are always added and the eight of P_28 to P_35 make 15.
  EXPECT_EQ(added.size(), (kAlways + positionRange(28, 35)).size());
  // The flag belongs to the single position and not to its group: P_29 has it, while its
  // neighbours P_28 and P_30 do not.
  const std::map<std::string, bool> flagged = {{"P_10", true},  {"P_28", false}, {"P_29", true},  {"P_30", false}, {"P_33", true},
                                               {"P_74", false}, {"P_81", false}, {"P_84", false}, {"P_85", true}};
  for (const auto& [n, always] : flagged) {
    ASSERT_TRUE(added.count(n)) << n;
    EXPECT_EQ(added.at(n)->always, always) << n;
  }
}

}  // namespace
