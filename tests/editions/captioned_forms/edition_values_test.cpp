// File: tests/editions/captioned_forms/edition_values_test.cpp
//
// What tells the Edition values of 2009 and 2011 from the editions with a
// box map (their exported names: tests/editions/common/registration_names_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "editions/2009/edition_2009.h"
#include "editions/2011/edition_2011.h"

namespace {

using taxslip::editions::Edition;

TEST(CaptionedEditions, TwoPagesByFieldNumberWithoutPrintingOrMenu) {
  for (const Edition* e : {&taxslip::e2009::edition(), &taxslip::e2011::edition()}) {
    SCOPED_TRACE(e->label);
    EXPECT_EQ(e->pageCount(), 2);
    EXPECT_TRUE(e->boxMap.empty());
    EXPECT_FALSE(e->prints());
    EXPECT_FALSE(e->edeclarationMenu);
    EXPECT_FALSE(e->chooser);
    EXPECT_FALSE(e->searchesFirstEmployee);
    EXPECT_EQ(e->entrySlots, 150);
    EXPECT_EQ(e->formDataSlots, 150);
    EXPECT_EQ(e->page(2).slotOf(1), 51);
    EXPECT_EQ(e->page(2).slotOf(49), 99);
  }
  const Edition& e2009 = taxslip::e2009::edition();
  const Edition& e2011 = taxslip::e2011::edition();
  EXPECT_EQ(e2009.page(1).fields, 47);
  EXPECT_EQ(e2011.page(1).fields, 46);
  EXPECT_EQ(e2009.page(1).templateName, "PIT11-17-1");
  EXPECT_EQ(e2011.page(2).templateName, "PIT11-18-2");
  // The fields kept apart from the packed run.
  EXPECT_EQ(e2009.page(1).slotOf(5), 100);
  EXPECT_EQ(e2009.page(1).slotOf(33), 103);
  EXPECT_EQ(e2009.page(1).slotOf(47), 43);
  EXPECT_EQ(e2011.page(1).slotOf(4), 100);
  EXPECT_EQ(e2011.page(1).slotOf(32), 103);
  EXPECT_EQ(e2011.page(1).slotOf(46), 42);
}

}  // namespace
