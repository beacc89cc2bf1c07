// File: tests/editions/2015A/pages_test.cpp
//
// Edition 2015A's page handlers on its two pages as the window makes them:
// what a processed edit recomputes and stores, what a refused change or the
// read-only preview leaves alone, the payer's fields by kind, the ORD-ZU
// attachment of a correction, and what the reading of a stored form brings
// up to date.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editions/2015A/edition_2015a.h"
#include "editions/common/pages.h"
#include "host/form/form_state.h"
#include "host/form/page.h"
#include "host/ui/control.h"
#include "host/vars/host.h"
#include "tests/support/edition_pages.h"

namespace {

namespace v = taxslip::e2015a;
using host::Value;

// A host with 2015A's two pages in F and 151 empty FormData slots.
class Edition2015APages : public ::testing::Test, protected taxslip_test::EditionPages {
 protected:
  Edition2015APages() { openPages(v::edition()); }

  bool flag(int p, int field) { return page(p).Pole[field]->zerowpis; }
};

TEST_F(Edition2015APages, Page1EditDerivesItsAmountsAndStoresThePage) {
  text(1, 51) = "late 51";
  edit(1, 40, "1000");
  edit(1, 41, "250");
  edit(1, 45, "200");
  edit(1, 46, "50");
  edit(1, 47, "300");
  edit(1, 36, "1");
  edit(1, 37, "1");  // the cost cells are not kept exclusive
  EXPECT_EQ(page(1).W(42), 900);
  EXPECT_EQ(page(1).W(48), 300);
  EXPECT_TRUE(flag(1, 47) && flag(1, 48) && flag(1, 49));
  EXPECT_FALSE(flag(1, 42));  // the income's flags are the reading's
  EXPECT_EQ(slot(36) + slot(37), "11");
  EXPECT_EQ(slot(42), text(1, 42));
  EXPECT_EQ(slot(48), text(1, 48));
  EXPECT_EQ(slot(131), "late 51");  // fields 50 to 53 lie in slots 130 to 133
  EXPECT_EQ(slot(51), "");            // page 2 untouched
}

TEST_F(Edition2015APages, Page2EditDerivesCapsFlagsAndStoresPage2Alone) {
  text(1, 2) = "2014";
  edit(2, 22, "1000");
  edit(2, 23, "200");
  edit(2, 32, "300");
  edit(2, 33, "450");
  edit(2, 39, "Jan");
  EXPECT_EQ(page(2).W(20), 800);
  EXPECT_EQ(page(2).W(33), 300);
  EXPECT_TRUE(flag(2, 20) && flag(2, 21));
  EXPECT_EQ(slot(50 + 20), text(2, 20));
  EXPECT_EQ(slot(50 + 39), "Jan");
  EXPECT_EQ(slot(2), "");
}

TEST_F(Edition2015APages, ARefusedChangeAndThePreviewStoreNothing) {
  host::FormState::current().changeAnswer = false;
  edit(1, 40, "10");
  edit(2, 1, "10");
  EXPECT_EQ(slot(40), "");
  EXPECT_EQ(slot(51), "");
  EXPECT_EQ(page(1).redraws(), 1);  // page 1 redraws after its first check, page 2 does not
  EXPECT_EQ(page(2).redraws(), 0);

  host::FormState::current().changeAnswer.reset();
  h().FormTylkoPodglad = true;
  edit(1, 4, "2");
  edit(2, 1, "10");
  EXPECT_EQ(slot(4), "");
  EXPECT_EQ(slot(51), "");
  EXPECT_EQ(ordZu(), nullptr);
}

TEST_F(Edition2015APages, PayerKindShowsItsFieldsAndShowsThePageAgain) {
  struct Case {
    const char* kind;
    int firm, name, birth;
  };
  for (const Case& c : {Case{"1", host::kTypEntry, host::kTypHidden, host::kTypHidden},
                        Case{"2", host::kTypHidden, host::kTypEntry, host::kTypDate},
                        Case{"3", host::kTypHidden, host::kTypEntry, host::kTypDate},
                        Case{"", host::kTypHidden, host::kTypEntry, host::kTypDate}}) {
    SCOPED_TRACE(c.kind);
    edit(1, 5, c.kind);
    EXPECT_EQ(page(1).Pole[6]->typ, c.firm);
    EXPECT_EQ(page(1).Pole[7]->typ, c.firm);
    EXPECT_EQ(page(1).Pole[8]->typ, c.name);
    EXPECT_EQ(page(1).Pole[9]->typ, c.birth);
  }
  EXPECT_EQ(page(1).shows(), 4);
}

TEST_F(Edition2015APages, ACorrectionCarriesTheAttachmentFilledFromPage1) {
  text(1, 1) = "1234563218";
  text(1, 5) = "2";
  text(1, 8) = "Nowak Jan";
  text(1, 22) = "80010112345";
  text(1, 23) = "Lis";
  h().FormData.at(118) = Value(std::string("stored reason"));
  edit(1, 4, "2");
  ASSERT_NE(ordZu(), nullptr);
  EXPECT_EQ(page(1).aktPole, 4);
  EXPECT_FALSE(ordZu()->Zmiana.isNothing());
  EXPECT_EQ(ordZu()->Pole[7]->tresc, "Nowak");
  EXPECT_EQ(ordZu()->Pole[8]->tresc, "Jan");
  EXPECT_EQ(slot(103 + 1), "0");
  EXPECT_EQ(slot(103 + 2), "1234563218");
  EXPECT_EQ(slot(103 + 6), "80010112345");
  EXPECT_EQ(slot(103 + 11), "Lis");
  // The copy stores fields 1 to 14 and brings all 15 back: the stored
  // reason reaches field 15 and stays in its slot.
  EXPECT_EQ(ordZu()->Pole[15]->tresc, "stored reason");
  EXPECT_EQ(slot(118), "stored reason");

  // An edit of the attachment stores all its fields at once.
  ordZu()->Pole[15]->tresc = "powód";
  host::runAction(ordZu()->Zmiana, {Value(), Value(15.0), Value()});
  EXPECT_EQ(slot(118), "powód");
  // A change of payer kind copies the firm and keeps the reason.
  text(1, 6) = "Firma";
  text(1, 7) = "123456785";
  edit(1, 5, "1");
  EXPECT_EQ(ordZu()->Pole[7]->tresc, "Firma");
  EXPECT_EQ(slot(103 + 10), "123456785");
  EXPECT_EQ(ordZu()->Pole[15]->tresc, "powód");
}

TEST_F(Edition2015APages, ReadingSetsTheZeroFlagsAndTheAttachmentOfACorrection) {
  text(1, 4) = "2";
  text(1, 5) = "1";
  text(1, 46) = "5";
  text(1, 43) = "9";
  text(2, 28) = "0";
  text(2, 31) = "50";
  text(2, 24) = "1";
  h().FormData.at(118) = Value(std::string("stored reason"));
  v::edition().afterRead(v::edition());
  EXPECT_TRUE(flag(1, 42) && flag(1, 43));  // 46 alone decides them
  EXPECT_FALSE(flag(1, 48) || flag(1, 49));
  EXPECT_FALSE(flag(2, 29) || flag(2, 30) || flag(2, 31));
  EXPECT_TRUE(flag(2, 26) && flag(2, 27));
  EXPECT_EQ(page(1).Pole[6]->typ, host::kTypEntry);
  ASSERT_NE(ordZu(), nullptr);
  EXPECT_FALSE(ordZu()->Zmiana.isNothing());
  EXPECT_EQ(ordZu()->Pole[15]->tresc, "stored reason");
  EXPECT_EQ(slot(4), "");  // the reading stores nothing

  text(1, 4) = "1";
  v::edition().afterRead(v::edition());
  EXPECT_EQ(ordZu(), nullptr);
}

}  // namespace
