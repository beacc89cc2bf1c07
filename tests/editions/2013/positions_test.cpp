// File: tests/editions/2013/positions_test.cpp
//
// The positions of editions 2013 (P_24 to P_72) and 2012 (P_34 to P_81)
// read from the page fields: which groups are added for what the pages
// hold, the cost-kind choice, the flags that write a zero, and the three
// positions added always.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>

#include "editions/2012/edeclaration_tables.h"
#include "editions/2013/edeclaration_tables.h"
#include "editions/common/field_positions.h"
#include "host/edecl/edeklaracja.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace {

using taxslip::editions::addFieldPositions;
using taxslip::editions::FieldPosition;
using taxslip::editions::PositionGroup;
using Names = std::set<std::string>;

// Holds both pages of a form and is itself the lookup passed to addFieldPositions: called with 1
// it gives page 1, with any other number page 2. The references it returns last only as long as
// this object.
struct Pages {
  host::FORMULARZ p1, p2;
  Pages(int fields1, int fields2)
      : p1(fields1, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys"),
        p2(fields2, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys") {}
  const host::FORMULARZ& operator()(int n) const { return n == 1 ? p1 : p2; }
};

// The spans only point at the edition's own tables, so those must outlive this object.
struct Tables {
  const char* name;
  int fields1, fields2;
  std::span<const FieldPosition> positions;
  std::span<const PositionGroup> groups;
};
// The field counts size the pages that build makes, so a case may type only into fields up to
// them: 53 and 40 for 2013, 39 and 49 for 2012.
const Tables k2013{"2013", 53, 40, taxslip::e2013::kPositions, taxslip::e2013::kPositionGroups};
const Tables k2012{"2012", 39, 49, taxslip::e2012::kPositions, taxslip::e2012::kPositionGroups};

// Both ends are included: range(70, 72) gives P_70, P_71 and P_72.
Names range(int first, int last) {
  Names s;
  for (int n = first; n <= last; ++n) s.insert("P_" + std::to_string(n));
  return s;
}
// The left operand is taken by value, so always2013 and always2012 stay unchanged however many
// cases add to them.
Names operator+(Names a, const Names& b) {
  a.insert(b.begin(), b.end());
  return a;
}

// Everything is keyed by position name, so the order in which positions were added plays no part
// in a comparison.
struct Added {
  Names names;
  std::map<std::string, std::string> texts;
  std::map<std::string, bool> flags;
};

// Types the texts straight into new pages, with no change handler run, so derived fields are not
// recomputed and the positions show just what was typed. Callers open a HostScope first.
Added build(const Tables& t, const std::map<int, const char*>& page1, const std::map<int, const char*>& page2) {
  Pages pages(t.fields1, t.fields2);
  for (const auto& [f, text] : page1) pages.p1.Pole[f]->tresc = text;
  for (const auto& [f, text] : page2) pages.p2.Pole[f]->tresc = text;
  auto d = std::make_shared<host::EDeklaracja>();
  addFieldPositions(*d, *d, t.positions, t.groups, pages);
  Added out;
  for (const auto& p : d->aPozycjeSzczegolowe.all()) {
    out.names.insert(p.name);
    out.texts[p.name] = p.text;
    out.flags[p.name] = p.always;
  }
  return out;
}

TEST(Positions2013And2012, GroupsAreAddedWholeWhenAnyOfTheirAmountsIsNotZero) {
  struct Case {
    const Tables* tables;
    const char* name;
    std::map<int, const char*> page1, page2;
    Names added;
    std::map<std::string, std::string> texts;  // of some added positions
  };
  // Each expected set starts from these, because the names are compared as a whole and a surplus
  // position fails a case just as a missing one does.
  const Names always2013 = range(70, 72), always2012 = range(79, 81);
  // A cost cell only supplies the text of P_24 or P_34; it takes an amount to bring the group in.
  // In 2012, "1" in page-2 field 2 adds P_34 to P_41, where P_35 reads "0.00" because field 1 is
  // empty. The test is for not zero, not for above zero: "-1" in field 13, which is P_47, adds
  // P_45 to P_48. Number formats differ by position: "7" stays "7" in P_74 but becomes "7.00" in
  // P_57.
  const Case cases[] = {
      {&k2013, "an empty form: the three always added", {}, {}, always2013, {{"P_70", "0.00"}, {"P_72", "0"}}},
      {&k2012, "an empty form: the three always added", {}, {}, always2012, {{"P_79", "0.00"}}},
      {&k2013, "a cost cell without amounts: no P_24", {{37, "1"}}, {}, always2013, {}},
      {&k2012, "a cost cell without amounts: no P_34", {{36, "1"}}, {}, always2012, {}},
      {&k2013, "amounts without a cost cell: P_24 is 0", {{40, "100"}}, {}, always2013 + range(24, 31),
       {{"P_24", "0"}}},
      {&k2013, "cells 37 and 39 marked: the first, 2, wins", {{37, "1"}, {39, "1"}, {46, "5"}}, {},
       always2013 + range(24, 31), {{"P_24", "2"}, {"P_31", "5.00"}}},
      {&k2012, "cells 36 and 38 marked: 1", {{36, "1"}, {38, "1"}}, {{2, "1"}}, always2012 + range(34, 41),
       {{"P_34", "1"}, {"P_35", "0.00"}}},
      {&k2013, "page 1's second row is a group of its own", {{49, "3"}}, {}, always2013 + range(32, 34), {}},
      {&k2013, "one field of a group brings the whole group", {}, {{12, "4"}}, always2013 + range(45, 48),
       {{"P_45", "0.00"}, {"P_46", "4.00"}}},
      {&k2012, "a negative amount fills its group", {}, {{13, "-1"}}, always2012 + range(45, 48), {}},
      {&k2013, "page-2 field n reaches its position", {}, {{23, "7"}, {35, "2"}},
       always2013 + range(53, 57) + range(68, 69), {{"P_57", "7.00"}, {"P_69", "2.00"}}},
      {&k2012, "page-2 field n is P_(n + 34)", {}, {{40, "7"}, {44, "2"}}, always2012 + range(71, 74) + range(77, 78),
       {{"P_74", "7"}, {"P_78", "2.00"}}},
      {&k2012, "the yes/no box", {}, {{47, "2"}}, always2012, {{"P_81", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tables->name) + ": " + c.name);
    host::HostScope scope;
    const Added added = build(*c.tables, c.page1, c.page2);
    EXPECT_EQ(added.names, c.added);
    for (const auto& [n, text] : c.texts) {
      // Stops here when the position is absent, since at() on the next line would throw.
      ASSERT_TRUE(added.texts.count(n)) << n;
      EXPECT_EQ(added.texts.at(n), text) << n;
    }
  }
}

// The typed amounts are there to bring in the groups whose flags are read, as at() throws for a
// position that was not added. For 2012, page-2 field 1 adds the group of P_34 to P_39 and field
// 21, which is P_55, the group of P_56 and P_58; P_79 and P_81 need no amount.
TEST(Positions2013And2012, FlagsAsTheTablesGiveThem) {
  host::HostScope scope;
  const Added a2013 = build(k2013, {{40, "1"}}, {{11, "1"}});
  const std::map<std::string, bool> flags2013 = {{"P_24", false}, {"P_25", true},  {"P_26", false}, {"P_29", true},
                                                 {"P_46", false}, {"P_48", true},  {"P_70", false}, {"P_72", true}};
  for (const auto& [n, flag] : flags2013) EXPECT_EQ(a2013.flags.at(n), flag) << "2013 " << n;
  const Added a2012 = build(k2012, {}, {{1, "1"}, {21, "1"}});
  const std::map<std::string, bool> flags2012 = {{"P_34", false}, {"P_35", true}, {"P_36", false}, {"P_39", true},
                                                 {"P_56", false}, {"P_58", true}, {"P_79", false}, {"P_81", true}};
  for (const auto& [n, flag] : flags2012) EXPECT_EQ(a2012.flags.at(n), flag) << "2012 " << n;
}

}  // namespace
