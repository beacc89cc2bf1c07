// File: tests/editions/captioned_forms/positions_test.cpp
//
// The positions of the e-declarations of editions 2009 and 2011: the order
// and kinds the tables give (page-2 field n as P_(n + 35) or P_(n + 34), the
// choice of page 1 right after the first), and which are added for what the
// pages hold.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editions/2009/form_tables.h"
#include "editions/2011/form_tables.h"
#include "editions/common/field_positions.h"
#include "host/edecl/edeklaracja.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace {

using namespace taxslip::editions;

struct CaptionedCase {
  const char* name;
  const captioned::CaptionedForm& form;
  // Built by positionsFrom from two numbers of the edition, its position base and the page-1 field
  // of its first choice box.
  std::array<FieldPosition, captioned::kPositionCount> positions;
};
const CaptionedCase kCaptionedCases[] = {
    {"2009", taxslip::e2009::kForm, captioned::positionsFrom(taxslip::e2009::kForm.declaration.positionBase,
                                                             taxslip::e2009::kPlaces.costChoice.field)},
    {"2011", taxslip::e2011::kForm, captioned::positionsFrom(taxslip::e2011::kForm.declaration.positionBase,
                                                             taxslip::e2011::kPlaces.costChoice.field)}};

std::string name(int n) { return "P_" + std::to_string(n); }

TEST(CaptionedPositions, OrderKindsAndFlagsOfBothEditions) {
  for (const CaptionedCase& t : kCaptionedCases) {
    SCOPED_TRACE(t.name);
    const int base = t.form.declaration.positionBase;
    // Stops the test on a wrong size, because elements up to 47 are read below.
    ASSERT_EQ(t.positions.size(), 48u);
    // The list does not run by number: with a base of 35 it starts with P_36, page-2 field 1, and
    // P_35, the choice from page 1, comes second.
    EXPECT_EQ(t.positions[0].position, base + 1);
    EXPECT_EQ(t.positions[1].position, base);
    EXPECT_EQ(t.positions[1].page, 1);
    EXPECT_EQ(t.positions[1].field, t.form.places->costChoice.field);
    EXPECT_EQ(t.positions[1].kind, PositionKind::Choice);
    EXPECT_EQ(t.positions[47].position, base + 47);
    EXPECT_EQ(t.positions[47].kind, PositionKind::YesNo);
    int flagged = 0;
    std::set<int> wholeZloty;
    for (const FieldPosition& p : t.positions) {
      flagged += p.flag;
      EXPECT_FALSE(p.target);
      if (p.kind == PositionKind::WholeAmount) wholeZloty.insert(p.field);
      if (p.page == 2) {
        EXPECT_EQ(p.position, p.field + base);
      }
    }
    EXPECT_EQ(flagged, 33);
    // Comparing whole sets shows a missing field as well as a surplus one. Among these are the
    // fields that the pay sums use for advances: 5, 24, 28, 32, 36 and 40.
    EXPECT_EQ(wholeZloty, (std::set<int>{5, 10, 14, 17, 20, 24, 28, 32, 36, 40}));
  }
}

TEST(CaptionedPositions, GroupsAreAddedWholeWhenOneOfTheirFieldsIsNotZero) {
  struct Case {
    const char* what;
    std::map<int, const char*> page1, page2;
    std::vector<int> addedFields;  // page-2 fields whose positions are added (45 to 47 always)
    double choice;                 // -1: the choice position is not added
  };
  // The choice is the offset of the lowest marked box plus 1: boxes at 1 and 3 give 2, the box at
  // 3 alone gives 4. It goes with the group of fields 1 to 7, so a marked box over an empty page 2
  // adds nothing, while field 6 alone brings the whole group and a choice of 0. Amounts count by
  // value: "0.00" is zero, "-5" is not.
  const Case cases[] = {
      {"nothing: the three always added, no choice although marked", {{0, "1"}}, {}, {}, -1},
      {"one field brings row 1 with the choice, 0 without a mark", {}, {{6, "1"}}, {1, 2, 3, 4, 5, 6, 7}, 0},
      {"the lowest marked box decides", {{1, "1"}, {3, "1"}}, {{1, "10"}}, {1, 2, 3, 4, 5, 6, 7}, 2},
      {"the fourth box alone", {{3, "1"}}, {{2, "1"}}, {1, 2, 3, 4, 5, 6, 7}, 4},
      {"zero written with decimals adds nothing", {}, {{11, "0.00"}}, {}, -1},
      {"a negative amount adds its group", {}, {{43, "-5"}}, {43, 44}, -1},
      {"each group alone", {}, {{10, "1"}, {41, "2"}}, {8, 9, 10, 41, 42}, -1},
  };
  for (const CaptionedCase& t : kCaptionedCases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(t.name) + ": " + c.what);
      // Made anew for each case and before the pages, so that no case sees what another left in
      // the host.
      host::HostScope scope;
      host::FORMULARZ p1(t.form.page1Fields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
      host::FORMULARZ p2(49, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
      // page1 keys are offsets from the first choice box
      for (const auto& [offset, text] : c.page1) p1.Pole[t.form.places->costChoice.field + offset]->tresc = text;
      for (const auto& [f, text] : c.page2) p2.Pole[f]->tresc = text;
      auto d = std::make_shared<host::EDeklaracja>();
      // The lambda hands out page 1 for 1 and page 2 for any other number. Its return type is
      // spelled out because a deduced one would copy the page.
      addFieldPositions(*d, *d, t.positions, captioned::kPositionGroups,
                        [&](int n) -> const host::FORMULARZ& { return n == 1 ? p1 : p2; });
      const int base = t.form.declaration.positionBase;
      // Starts from the three positions that are added even for empty pages; the case's groups and
      // choice come on top.
      std::set<std::string> expected = {name(base + 45), name(base + 46), name(base + 47)};
      for (int f : c.addedFields) expected.insert(name(base + f));
      if (c.choice >= 0) expected.insert(name(base));
      std::map<std::string, std::string> added;
      for (const auto& p : d->aPozycjeSzczegolowe.all()) added[p.name] = p.text;
      std::set<std::string> names;
      for (const auto& [n, text] : added) names.insert(n);
      EXPECT_EQ(names, expected);
      if (c.choice >= 0) {
        // The choice is written as a bare whole number, "2" and not "2.00".
        EXPECT_EQ(added[name(base)], std::to_string(static_cast<int>(c.choice)));
      }
    }
  }
}

}  // namespace
