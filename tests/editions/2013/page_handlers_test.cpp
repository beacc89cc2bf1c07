// File: tests/editions/2013/page_handlers_test.cpp
//
// The two-page forms' page handlers, ORD-ZU attachment and reading with the
// tables of editions 2012 and 2013, on pages as the window makes them from
// each edition's value: what a processed edit recomputes and stores (2013's
// page 1 in two slot ranges), the order of the change check and the
// taxpayer's NIP/PESEL switch (2012 switches first and checks once; 2013
// checks, switches and checks again), what a refused change or the preview
// leaves alone, the attachment of a correction, and the reading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editions/2012/edition_2012.h"
#include "editions/2012/form_tables.h"
#include "editions/2013/edition_2013.h"
#include "editions/2013/form_tables.h"
#include "editions/common/pages.h"
#include "editions/common/two_page_forms/handlers.h"
#include "host/form/form_state.h"
#include "host/form/page.h"
#include "host/ui/control.h"
#include "host/vars/host.h"
#include "tests/support/edition_pages.h"

namespace {

namespace e2012 = taxslip::e2012;
namespace e2013 = taxslip::e2013;
using taxslip::editions::Edition;
using taxslip::editions::TwoPageRules;
using host::Value;

// A host with one edition's two pages in F and 151 FormData slots holding
// "-" (so that a slot written shows).
class TwoPages : public ::testing::Test, protected taxslip_test::EditionPages {
 protected:
  void open(const Edition& e, const TwoPageRules& rules) {
    rules_ = &rules;
    openPages(e, "-");
  }

  // The user's edit: the text, then the two-page forms' handler of the page
  // with the rules given to open (no fourth value).
  void edit(int p, int field, const char* typed) {
    text(p, field) = typed;
    if (p == 1)
      taxslip::editions::twoPagePage1Change(pagesEdition(), *rules_, Value(), Value(double(field)), Value(), Value());
    else
      taxslip::editions::twoPagePage2Change(pagesEdition(), *rules_, Value(), Value(double(field)), Value());
  }

  const TwoPageRules* rules_ = nullptr;
};

TEST_F(TwoPages, Edition2012Page2DerivesItsRowsAndStoresThePage) {
  open(e2012::edition(), e2012::kTwoPageRules);
  edit(2, 1, "1000.00");
  edit(2, 2, "250.00");
  edit(2, 41, "500.00");
  edit(2, 42, "800.00");
  EXPECT_EQ(text(2, 3), "750.00");
  EXPECT_EQ(text(2, 42), "500.00");
  EXPECT_TRUE(page(2).Pole[4]->zerowpis);
  EXPECT_EQ(slot(50 + 3), "750.00");
  EXPECT_EQ(slot(50 + 49), "");  // every field is stored, the empty ones too
  EXPECT_EQ(slot(50), "-");
  EXPECT_EQ(slot(100), "-");
  EXPECT_EQ(slot(1), "-");  // page 2 stores page 2 alone
}

TEST_F(TwoPages, Edition2012Page1StoresItsThirtyNineFields) {
  open(e2012::edition(), e2012::kTwoPageRules);
  edit(1, 30, "Długa");
  EXPECT_EQ(slot(30), "Długa");
  EXPECT_EQ(slot(39), "");
  EXPECT_EQ(slot(40), "-");
  EXPECT_EQ(slot(51), "-");
}

TEST_F(TwoPages, TheChangeCheckAndTheNipPeselSwitchInEachEditionsOrder) {
  struct Case {
    const char* name;
    const Edition* edition;
    const TwoPageRules* rules;
    bool switchedOnRefusal;
    int redrawsOnRefusal;
  };
  const Case cases[] = {
      {"2012 switches first and returns without a redraw", &e2012::edition(), &e2012::kTwoPageRules, true, 0},
      {"2013 redraws after its first check and switches no more", &e2013::edition(), &e2013::kTwoPageRules, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(*c.edition, *c.rules);
    host::FormState::current().changeAnswer = false;
    edit(1, 20, "1");  // the taxpayer by PESEL: the NIP field 21 closes
    EXPECT_EQ(page(1).Pole[21]->blokada, c.switchedOnRefusal);
    EXPECT_EQ(page(1).redraws(), c.redrawsOnRefusal);
    EXPECT_EQ(slot(20), "-");
    host::FormState::current().changeAnswer.reset();
    edit(1, 20, "1");
    EXPECT_TRUE(page(1).Pole[21]->blokada);
    EXPECT_EQ(slot(20), "1");
  }
}

TEST_F(TwoPages, Edition2013Page1DerivesItsAmountsAndFlagsTheSecondRow) {
  open(e2013::edition(), e2013::kTwoPageRules);
  edit(1, 40, "1000");
  edit(1, 41, "250");
  edit(1, 49, "15");
  EXPECT_EQ(text(1, 42), "750.00");
  EXPECT_EQ(slot(42), "750.00");
  EXPECT_TRUE(page(1).Pole[47]->zerowpis);
  EXPECT_FALSE(page(1).Pole[48]->zerowpis);
  EXPECT_FALSE(page(1).Pole[42]->zerowpis);  // only the reading sets 42's flag
  edit(1, 50, "ref");
  EXPECT_EQ(slot(130), "ref");  // fields 50 to 53 lie in slots 130 to 133
  EXPECT_EQ(slot(50), "-");
  EXPECT_EQ(slot(51), "-");     // page 2's first field
}

TEST_F(TwoPages, ThePreviewStoresNothing) {
  open(e2012::edition(), e2012::kTwoPageRules);
  h().FormTylkoPodglad = true;
  edit(1, 4, "2");
  edit(2, 1, "10");
  EXPECT_EQ(slot(4), "-");
  EXPECT_EQ(slot(51), "-");
  EXPECT_EQ(ordZu(), nullptr);
  EXPECT_EQ(page(1).redraws() + page(2).redraws(), 0);
}

TEST_F(TwoPages, PayerKindShowsItsFields) {
  open(e2012::edition(), e2012::kTwoPageRules);
  edit(1, 5, "1");
  EXPECT_EQ(page(1).Pole[6]->typ, host::kTypEntry);
  EXPECT_EQ(page(1).Pole[8]->typ, host::kTypHidden);
  EXPECT_EQ(page(1).Pole[9]->typ, host::kTypHidden);
  EXPECT_EQ(page(1).shows(), 1);
  edit(1, 5, "");
  EXPECT_EQ(page(1).Pole[7]->typ, host::kTypHidden);
  EXPECT_EQ(page(1).Pole[8]->typ, host::kTypEntry);
  EXPECT_EQ(page(1).Pole[9]->typ, host::kTypDate);
}

TEST_F(TwoPages, ACorrectionCarriesTheAttachmentFilledFromPage1) {
  open(e2012::edition(), e2012::kTwoPageRules);
  text(1, 1) = "123-456-32-18";
  text(1, 5) = "2";
  text(1, 8) = "Nowak Jan";
  text(1, 22) = "80010112345";
  h().FormData.at(103 + 15) = Value(std::string("stored reason"));
  edit(1, 4, "2");
  ASSERT_NE(ordZu(), nullptr);
  EXPECT_FALSE(ordZu()->Zmiana.isNothing());
  EXPECT_EQ(page(1).aktPole, 4);
  EXPECT_EQ(page(1).aktPoleP, 4);
  EXPECT_EQ(ordZu()->Pole[1]->tresc, "0");
  EXPECT_EQ(ordZu()->Pole[2]->tresc, "123-456-32-18");
  EXPECT_EQ(ordZu()->Pole[4]->tresc, "1");
  EXPECT_EQ(ordZu()->Pole[7]->tresc, "Nowak");
  EXPECT_EQ(ordZu()->Pole[8]->tresc, "Jan");
  EXPECT_EQ(ordZu()->Pole[15]->tresc, "stored reason");
  EXPECT_EQ(slot(103 + 6), "80010112345");
  EXPECT_EQ(slot(103 + 15), "stored reason");  // the copy leaves the reason's slot alone

  // The payer's PESEL, which only the fill writes, stays through the next
  // copy (a payer-kind edit) and is stored with it.
  ordZu()->Pole[3]->tresc = "70050512376";
  edit(1, 5, "2");
  EXPECT_EQ(ordZu()->Pole[3]->tresc, "70050512376");
  EXPECT_EQ(slot(103 + 3), "70050512376");

  // The attachment's own edit stores all fifteen fields.
  ordZu()->Pole[15]->tresc = "korekta";
  host::runAction(ordZu()->Zmiana, {Value(), Value(15.0), Value()});
  EXPECT_EQ(slot(103 + 15), "korekta");
  h().FormTylkoPodglad = true;
  ordZu()->Pole[15]->tresc = "in the preview";
  host::runAction(ordZu()->Zmiana, {Value(), Value(15.0), Value()});
  EXPECT_EQ(slot(103 + 15), "korekta");
}

TEST_F(TwoPages, ReadingSetsTheFlagsOfEachEditionAndTheAttachmentOfACorrection) {
  open(e2013::edition(), e2013::kTwoPageRules);
  text(1, 4) = "2";
  text(1, 46) = "5";
  text(2, 12) = "3";
  h().FormData.at(103 + 15) = Value(std::string("stored reason"));
  taxslip::editions::twoPageAfterRead(e2013::edition(), e2013::kTwoPageRules);
  EXPECT_TRUE(page(1).Pole[42]->zerowpis);
  EXPECT_TRUE(page(1).Pole[43]->zerowpis);
  EXPECT_FALSE(page(1).Pole[48]->zerowpis);
  EXPECT_TRUE(page(2).Pole[13]->zerowpis);
  EXPECT_EQ(page(1).Pole[8]->typ, host::kTypEntry);  // an empty payer kind: a natural person
  EXPECT_FALSE(page(1).przerysuj);
  ASSERT_NE(ordZu(), nullptr);
  EXPECT_FALSE(ordZu()->Zmiana.isNothing());
  EXPECT_EQ(ordZu()->Pole[15]->tresc, "stored reason");
  EXPECT_EQ(text(1, 20), "0");  // the choice completed: no NIP and no PESEL
  EXPECT_EQ(slot(42), "-");     // the reading recomputes and stores nothing

  text(1, 4) = "1";
  taxslip::editions::twoPageAfterRead(e2013::edition(), e2013::kTwoPageRules);
  EXPECT_EQ(ordZu(), nullptr);
}

}  // namespace
