// File: tests/editions/early/registration_test.cpp
//
// Editions 2009 and 2011 register exactly the exported names they have, the
// lists written out whole; and their values state what tells them from the
// editions with a box map.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editions/2009/edition_2009.h"
#include "editions/2011/edition_2011.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/vars/host.h"

namespace {

using taxslip::editions::Edition;

// Registers the edition into an export table on a host that lives only for this call, so the names
// of one edition can't mix with those of the other. The result is sorted, which makes the
// comparison independent of the order the table lists them in.
std::vector<std::string> registeredNames(const Edition& edition) {
  host::HostScope scope;
  host::ExportTable table(scope.host());
  taxslip::editions::registerEdition(table, edition);
  std::vector<std::string> names = table.names();
  std::sort(names.begin(), names.end());
  return names;
}

// The year stands at the end of some names and inside others: "2009" gives ZROBPIT1112009 but
// PIT112009ZAPISZ.
std::vector<std::string> namesOf(const std::string& y) {
  std::vector<std::string> names = {
      "URUCHOMPIT11" + y,           "PIT11" + y + "PRZECZYTAJ",  "ZROBPIT111" + y,
      "ZROBPIT112" + y,             "RYSUJPIT111" + y,           "RYSUJPIT112" + y,
      "PIT11" + y + "PRZECZYTAJZRECORDU", "PIT11" + y + "ZAPISZ", "PIT11" + y + "CZYTAJ",
      "ZMIANAPIT111" + y,           "ZMIANAPIT112" + y,          "PRZEPISZPIT11" + y + "ORDZU",
      "WYPELNIJPIT11" + y + "ORDZU", "ZMIANAPIT11" + y + "ORDZU", "AKTUALIZUJPIT11" + y,
      "PIT11" + y + "AKTUALIZACJA", "EDEKLARACJAPIT11" + y,      "EDEKLARACJANAGLOWEKPIT11" + y,
      "URUCHOMPIT11" + y + "ED",
  };
  // Same order as registeredNames gives, since the vectors are compared position by position; a
  // missing or an extra name fails alike.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(EarlyRegistration, ExactlyTheNamesOfBothEditions) {
  EXPECT_EQ(registeredNames(taxslip::ed2009::edition()), namesOf("2009"));
  EXPECT_EQ(registeredNames(taxslip::ed2011::edition()), namesOf("2011"));
}

TEST(EarlyRegistration, TwoPagesByFieldNumberWithoutPrintingOrMenu) {
  for (const Edition* e : {&taxslip::ed2009::edition(), &taxslip::ed2011::edition()}) {
    // Names the edition in a failure, as both run through the same checks.
    SCOPED_TRACE(e->label);
    EXPECT_EQ(e->pageCount(), 2);
    EXPECT_TRUE(e->boxMap.empty());
    EXPECT_FALSE(e->prints());
    EXPECT_FALSE(e->edeclarationMenu);
    EXPECT_FALSE(e->chooser);
    EXPECT_FALSE(e->searchesFirstEmployee);
    EXPECT_EQ(e->entrySlots, 150);
    EXPECT_EQ(e->formDataSlots, 150);
    // Page 2 is offset by 50: field 1 is in slot 51 and field 49 in slot 99, just below the slots
    // from 100 that page 1 uses.
    EXPECT_EQ(e->page(2).slotOf(1), 51);
    EXPECT_EQ(e->page(2).slotOf(49), 99);
  }
  const Edition& e2009 = taxslip::ed2009::edition();
  const Edition& e2011 = taxslip::ed2011::edition();
  EXPECT_EQ(e2009.page(1).fields, 47);
  EXPECT_EQ(e2011.page(1).fields, 46);
  EXPECT_EQ(e2009.page(1).templateName, "PIT11-17-1");
  EXPECT_EQ(e2011.page(2).templateName, "PIT11-18-2");
  // The fields kept apart from the packed run.
  EXPECT_EQ(e2009.page(1).slotOf(5), 100);
  EXPECT_EQ(e2009.page(1).slotOf(33), 103);
  // The last field, 47, lands in slot 43: the difference of 4 matches the four slots 100 to 103.
  EXPECT_EQ(e2009.page(1).slotOf(47), 43);
  // The 2011 fields checked are numbered one lower than those of 2009 (4, 32, 46 against 5, 33,
  // 47), so the last ends in slot 42.
  EXPECT_EQ(e2011.page(1).slotOf(4), 100);
  EXPECT_EQ(e2011.page(1).slotOf(32), 103);
  EXPECT_EQ(e2011.page(1).slotOf(46), 42);
}

}  // namespace
