// File: tests/editions/V24/page_handlers_test.cpp
//
// Edition V24's page handlers on its three pages as the window makes them:
// what a processed edit recomputes and stores, what a refused change or the
// read-only preview leaves alone, the ORD-ZU attachment of a correction, and
// what the reading of a stored form brings up to date.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editions/V24/edition_v24.h"
#include "editions/V24/page_handlers.h"
#include "editions/common/pages.h"
#include "host/form/form_state.h"
#include "host/form/page.h"
#include "host/ui/control.h"
#include "host/vars/host.h"
#include "tests/support/edition_pages.h"

namespace {

namespace v24 = taxslip::v24;
using host::Value;

// A host with V24's three pages in F and 151 empty FormData slots.
class V24Pages : public ::testing::Test, protected taxslip_test::EditionPages {
 protected:
  V24Pages() {
    openPages(v24::edition());
    h().FormSzary = Value(13158600.0);
  }
};

TEST_F(V24Pages, AnAmountEditDerivesPage2AndSettlesTheCostMarks) {
  edit(2, 1, "1000.00");
  edit(2, 2, "1200.00");
  edit(2, 6, "500.00");
  edit(2, 7, "100.00");
  edit(2, 42, "300.00");
  edit(2, 43, "900.00");  // above the social contributions of field 42
  edit(2, 10, "7");
  edit(2, 48, "2.50");
  edit(2, 53, "999");     // a sum typed over is computed again
  EXPECT_EQ(text(2, 3), "200.00");
  EXPECT_EQ(text(2, 43), "300.00");
  EXPECT_EQ(text(2, 53), "2.50");
  EXPECT_TRUE(page(2).Pole[8]->zerowpis);  // row 2 holds only its tax advance
  EXPECT_FALSE(page(2).Pole[9]->zerowpis);
  EXPECT_FALSE(page(2).Pole[10]->zerowpis);
  // Row 1 holds amounts and no cost mark was set: the first one is marked,
  // and page 1 is stored with it.
  EXPECT_EQ(text(1, 46), "1");
  EXPECT_EQ(slot(46), "1");
  EXPECT_EQ(slot(49 + 3), "200.00");
  EXPECT_EQ(slot(49 + 53), "2.50");

  // Clearing row 1 clears the marks.
  for (int f : {1, 2, 6, 7}) edit(2, f, "");
  EXPECT_EQ(text(1, 46), "0");
  EXPECT_EQ(slot(46), "0");
}

TEST_F(V24Pages, ARefusedChangeAndThePreviewStoreNothing) {
  host::FormState::current().changeAnswer = false;
  edit(2, 1, "10");
  edit(1, 8, "2018");
  edit(3, 1, "5");
  EXPECT_EQ(slot(50), "");
  EXPECT_EQ(slot(8), "");
  EXPECT_EQ(slot(103), "");
  EXPECT_EQ(page(1).redraws(), 1);  // page 1 redraws after its first check
  EXPECT_EQ(page(2).redraws(), 0);

  host::FormState::current().changeAnswer.reset();
  h().FormTylkoPodglad = true;
  edit(1, 10, "2");
  edit(2, 1, "10");
  EXPECT_EQ(page(1).Pole[4]->kolorTla, h().FormSzary);  // greyed in the preview too
  EXPECT_EQ(slot(10), "");
  EXPECT_EQ(slot(50), "");
  EXPECT_EQ(ordZu(), nullptr);
}

TEST_F(V24Pages, Page3EditStoresPage3Alone) {
  text(1, 8) = "2018";
  text(2, 1) = "10";
  edit(3, 4, "2");
  edit(3, 5, "Jan Kowalski");
  EXPECT_EQ(slot(106), "2");
  EXPECT_EQ(slot(107), "Jan Kowalski");
  EXPECT_EQ(slot(8), "");
  EXPECT_EQ(slot(50), "");
}

TEST_F(V24Pages, CostMarksStayExclusiveOnPage1) {
  text(2, 4) = "10";
  edit(1, 46, "1");
  edit(1, 47, "1");
  EXPECT_EQ(slot(46) + slot(47) + slot(48) + slot(49), "0100");
  EXPECT_EQ(page(1).Pole[46]->poptresc, "1");
  edit(1, 47, "0");  // clearing the only mark: the rule marks 46
  EXPECT_EQ(slot(46) + slot(47), "10");
}

TEST_F(V24Pages, PayerKindShowsItsFieldsAndRedrawsThePage) {
  edit(1, 11, "1");
  EXPECT_EQ(page(1).Pole[12]->typ, host::kTypEntry);
  EXPECT_EQ(page(1).Pole[14]->typ, host::kTypHidden);
  EXPECT_EQ(page(1).shows(), 1);
  edit(1, 11, "");
  EXPECT_EQ(page(1).Pole[12]->typ, host::kTypHidden);
  EXPECT_EQ(page(1).Pole[15]->typ, host::kTypDate);
  EXPECT_EQ(slot(11), "");
}

TEST_F(V24Pages, ACorrectionCarriesTheAttachmentFilledFromPage1) {
  text(1, 11) = "2";
  text(1, 14) = "Nowak Jan Maria";
  text(1, 15) = "01021970";
  text(1, 3) = "70020112345";
  text(1, 28) = "1234563218";
  text(1, 29) = "80010112345";
  text(1, 33) = "Lis";
  edit(1, 10, "2");
  ASSERT_NE(ordZu(), nullptr);
  EXPECT_EQ(page(1).aktPole, 10);
  EXPECT_FALSE(ordZu()->Zmiana.isNothing());
  EXPECT_EQ(ordZu()->Pole[3]->tresc, "Nowak Jan");
  EXPECT_EQ(ordZu()->Pole[4]->tresc, "Maria");
  EXPECT_EQ(ordZu()->Pole[6]->tresc, "70020112345");
  EXPECT_EQ(slot(110 + 2), "1234563218");
  EXPECT_EQ(slot(110 + 10), "80010112345");

  // The user's reason survives later edits of page 1 and is stored at once.
  ordZu()->Pole[12]->tresc = "powód";
  host::runAction(ordZu()->Zmiana, {Value(), Value(12.0), Value()});
  EXPECT_EQ(slot(122), "powód");
  edit(1, 33, "Lisowska");
  EXPECT_EQ(ordZu()->Pole[7]->tresc, "Lisowska");
  EXPECT_EQ(ordZu()->Pole[12]->tresc, "powód");
  EXPECT_EQ(slot(117), "Lisowska");
}

TEST_F(V24Pages, ReadingSetsTheZeroFlagsAndTheAttachmentOfACorrection) {
  std::vector<std::pair<int, const char*>> texts = {{10, "2"}, {11, "1"}};
  for (auto [f, t] : texts) text(1, f) = t;
  text(2, 8) = "0";
  text(2, 9) = "100";
  text(2, 29) = "0";
  text(2, 33) = "5";
  h().FormData.at(110 + 12) = Value(std::string("stored reason"));
  v24::afterPagesRead(v24::edition());
  EXPECT_TRUE(page(2).Pole[8]->zerowpis);
  EXPECT_FALSE(page(2).Pole[9]->zerowpis);
  EXPECT_TRUE(page(2).Pole[30]->zerowpis);
  EXPECT_TRUE(page(2).Pole[31]->zerowpis);
  EXPECT_FALSE(page(2).Pole[39]->zerowpis);
  EXPECT_EQ(page(1).Pole[12]->typ, host::kTypEntry);
  ASSERT_NE(ordZu(), nullptr);
  EXPECT_FALSE(ordZu()->Zmiana.isNothing());
  EXPECT_EQ(ordZu()->Pole[12]->tresc, "stored reason");
  EXPECT_EQ(slot(10), "");  // reading recomputes and stores nothing

  text(1, 10) = "1";
  v24::afterPagesRead(v24::edition());
  EXPECT_EQ(ordZu(), nullptr);
}

}  // namespace
