// File: tests/editions/V24/page1_rules_test.cpp
//
// Edition V24's page-1 rules by field at its places: the payer's fields by
// payer kind (field 11), the exclusive cost marks 46 to 49, and the marks
// kept in line with page-2 fields 1 to 7.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editions/V24/edeclaration_tables.h"
#include "editions/V24/form_tables.h"
#include "editions/common/page1_rules.h"
#include "host/form/form_field.h"
#include "host/form/page.h"

namespace {

namespace v24 = taxslip::v24;
using namespace taxslip::editions;

// Sets the few texts a rule reads on freshly built pages, calls the shared page-1 rules with V24's
// places, and checks the field types, texts and previous texts left behind. The first test runs
// one rule alone. The second runs keepMarksExclusive and then settleMarks on the same page, so its
// expected values are the joint result of both.
host::FORMULARZ newPage(int fields) {
  return host::FORMULARZ(fields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
}

TEST(V24Page1Rules, PayerFieldsByPayerKind) {
  struct Case {
    const char* kind;
    int firm, name, birth;  // typ of fields 12 and 13, 14, 15
  };
  // An empty or unknown kind, such as 7, shows the natural person's fields here, whereas the
  // ORD-ZU copy counts an empty kind as a firm.
  const Case cases[] = {
      {"1", host::kTypEntry, host::kTypHidden, host::kTypHidden},
      {"2", host::kTypHidden, host::kTypEntry, host::kTypDate},
      {"", host::kTypHidden, host::kTypEntry, host::kTypDate},
      {"7", host::kTypHidden, host::kTypEntry, host::kTypDate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    host::FORMULARZ p1 = newPage(49);
    p1.Pole[11]->tresc = c.kind;
    showPayerFieldsByKind(p1, v24::kPlaces);
    EXPECT_EQ(p1.Pole[12]->typ, c.firm);
    EXPECT_EQ(p1.Pole[13]->typ, c.firm);
    EXPECT_EQ(p1.Pole[14]->typ, c.name);
    EXPECT_EQ(p1.Pole[15]->typ, c.birth);
  }
}

TEST(V24Page1Rules, CostMarksStayExclusiveAndFollowTheFirstRowOfAmounts) {
  struct Case {
    const char* name;
    std::map<int, const char*> marks;  // page-1 fields 46..49 typed
    int edited;
    const char* amount;  // page-2 field 4
    const char* expected;  // fields 46..49 afterwards, one character each
    const char* previous;  // their previous texts ("-": as typed)
  };
  const Case cases[] = {
      {"marking 47 while 46 is marked", {{46, "1"}, {47, "1"}}, 47, "10", "0100", "1-11"},
      {"unmarking the only mark: the rule marks 46", {{47, "0"}}, 47, "10", "1000", "----"},
      {"no amount in row 1: every mark goes, even one just set", {{48, "1"}}, 48, "", "0000", "11-1"},
      {"an edit elsewhere keeps a single mark", {{49, "1"}}, 10, "10", "0001", "----"},
      {"an edit elsewhere with no mark and an amount marks 46", {}, 10, "-5", "1000", "----"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::FORMULARZ p1 = newPage(49);
    host::FORMULARZ p2 = newPage(53);
    // The "-" is a sentinel: where it is still there afterwards, no rule wrote that field's
    // previous text.
    for (int f = 46; f <= 49; ++f) p1.Pole[f]->tresc = "0", p1.Pole[f]->poptresc = "-";
    for (const auto& [f, t] : c.marks) p1.Pole[f]->tresc = t;
    p2.Pole[4]->tresc = c.amount;
    // With 46 and 47 both "1" and 47 edited, this clears 46 and gives the other three marks the
    // previous text "1", hence "1-11".
    keepMarksExclusive(p1, c.edited, v24::kPlaces.costChoice);
    // Must come second, because it judges the marks left by the call above: an amount with no mark
    // sets 46, and an empty row clears even the mark just edited. It leaves the previous texts
    // alone, so 48 keeps its "-" in the third case.
    settleMarks(p1, v24::kPlaces.costChoice, p2, v24::kFirstRowFirst, v24::kFirstRowLast);
    std::string marks, previous;
    for (int f = 46; f <= 49; ++f) marks += p1.Pole[f]->tresc, previous += p1.Pole[f]->poptresc;
    EXPECT_EQ(marks, c.expected);
    EXPECT_EQ(previous, c.previous);
  }
}

}  // namespace
