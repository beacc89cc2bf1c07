// File: tests/editions/common/family_tests_ordzu.cpp
//
// The ORD-ZU attachment of every edition that runs on editions/common: the
// notice and attachment when box 7 becomes 2, the copy of the identification
// boxes into it (also after page-1 edits), its edits into its twelve FormData
// slots, and reading a stored correction, with the attachment filled from
// its slots.
#include <gtest/gtest.h>

#include "editions/common/page_handlers.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {
namespace {

TEST_P(FormSide, TheAttachmentLivesInItsTwelveSlots) {
  ASSERT_TRUE(openThird());
  editBox(16, 0, "Gamma");
  editBox(7, 0, "2");
  ASSERT_TRUE(ordZu());
  EXPECT_TRUE(ordZu()->Zmiana.isBlock());
  EXPECT_EQ(ordZu()->Pole[7]->tresc, "Gamma");
  EXPECT_EQ(slot(ordZuSlot(7)), "Gamma");
  ASSERT_TRUE(window()->editOrdZu(12, "Błędnie wykazany przychód").isOk());
  EXPECT_EQ(slot(ordZuSlot(12)), "Błędnie wykazany przychód");

  // Away and back: the correction is read with its attachment filled.
  runAction(host().PrzeczytajForm, {Value(4)});
  EXPECT_FALSE(ordZu());
  runAction(host().PrzeczytajForm, {Value(3)});
  ASSERT_TRUE(ordZu());
  EXPECT_EQ(ordZu()->Pole[12]->tresc, "Błędnie wykazany przychód");
  EXPECT_EQ(storedSlot(3, ordZuSlot(12)), Value("Błędnie wykazany przychód"));
  EXPECT_EQ(storedSlot(3, 11), Value("2"));
}

TEST_P(FormSide, ACorrectionShowsTheNoticeAndAttachesOrdZu) {
  ASSERT_TRUE(openThird());
  editBox(8, 0, "1");
  editBox(9, 0, "Firma Sp. z o.o.");
  editBox(7, 0, "2");
  EXPECT_EQ(notices(), std::vector<std::string>{taxslip::editions::kCorrectionNotice});
  auto attached = ordZu();
  ASSERT_TRUE(attached);
  EXPECT_TRUE(attached->Zmiana.isBlock());
  EXPECT_EQ(page(1)->aktPole, 11);
  EXPECT_EQ(attached->Pole[3]->tresc, "Firma Sp. z o.o.");
  EXPECT_EQ(slot(ordZuSlot(3)), "Firma Sp. z o.o.");
  editBox(7, 0, "2");
  EXPECT_EQ(notices().size(), 2u);  // again while it stays a correction
  EXPECT_EQ(ordZu(), attached);
  editBox(7, 0, "1");
  EXPECT_EQ(notices().size(), 2u);
  EXPECT_TRUE(host().FOrdZu.isNothing());
}

TEST_P(FormSide, TheCopySplitsAPersonsNameAtItsLastBlank) {
  ASSERT_TRUE(openThird());
  struct Row {
    const char* kind;
    const char* name;  // box 10 cell 1
    const char* f3;
    const char* f4;
    const char* f5;
  } rows[] = {
      {"2", "Kowalski Jan", "Kowalski", "Jan", "01-02-1970"},
      {"2", "Nowak Kowalska Anna", "Nowak Kowalska", "Anna", "01-02-1970"},
      {"2", "Kowalski", "Kowalski", "", "01-02-1970"},
      {"2", "Kowalski ", "Kowalski ", "", "01-02-1970"},
      {"2", " Kowalski", " Kowalski", "", "01-02-1970"},
      {"1", "Kowalski Jan", "Firma", "Firma", ""},
      {"", "Kowalski Jan", "Firma", "Firma", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.kind) + "/" + row.name);
    // Written straight into the page so that the name keeps its blanks.
    map()->PSub(10, 1, row.name);
    map()->PSub(10, 2, "01-02-1970");
    map()->P(9, "Firma");
    map()->P(8, row.kind);
    editBox(7, 0, "2");
    ASSERT_TRUE(ordZu());
    EXPECT_EQ(ordZuField(3), row.f3);
    EXPECT_EQ(ordZuField(4), row.f4);
    EXPECT_EQ(ordZuField(5), row.f5);
    EXPECT_EQ(ordZuField(6), "");
    EXPECT_EQ(slot(ordZuSlot(3)), row.f3);
    EXPECT_EQ(slot(ordZuSlot(4)), row.f4);
  }
}

TEST_P(FormSide, IdentifiersFollowTheirChoiceCells) {
  ASSERT_TRUE(openThird());
  map()->PSub(1, 2, "1234563218");
  map()->PSub(1, 3, "70010112345");
  map()->PSub(12, 2, "9876543210");
  map()->PSub(12, 3, "80010154321");
  map()->P(16, "Gamma");
  map()->P(17, "Gerard");
  map()->P(18, "03-04-1980");
  editBox(7, 0, "2");
  ASSERT_TRUE(ordZu());
  EXPECT_EQ(ordZuField(1), "1234563218");
  EXPECT_EQ(ordZuField(2), "9876543210");
  EXPECT_EQ(ordZuField(10), "");
  EXPECT_EQ(ordZuField(7) + "|" + ordZuField(8) + "|" + ordZuField(9), "Gamma|Gerard|03-04-1980");
  ordZu()->Pole[10]->tresc = "kept";
  editBox(1, 1, "1");
  editBox(12, 1, "1");
  EXPECT_EQ(ordZuField(1), "70010112345");
  EXPECT_EQ(ordZuField(2), "80010154321");
  EXPECT_EQ(ordZuField(10), "80010154321");
  EXPECT_EQ(slot(ordZuSlot(10)), "80010154321");
}

TEST_P(FormSide, AnEditOfTheAttachmentRewritesAllItsSlots) {
  ASSERT_TRUE(openThird());
  editBox(7, 0, "2");
  auto attached = ordZu();
  ASSERT_TRUE(attached);
  attached->Pole[11]->tresc = "eleven";
  ASSERT_TRUE(window()->editOrdZu(12, "Błędnie wykazany przychód").isOk());
  EXPECT_EQ(slot(ordZuSlot(11)), "eleven");
  EXPECT_EQ(slot(ordZuSlot(12)), "Błędnie wykazany przychód");
  EXPECT_GT(attached->redraws(), 0);
}

TEST_P(FormSide, ReadingAStoredCorrectionAttachesAndFillsThePage) {
  ASSERT_TRUE(openThird());
  Array slots(151, Value(""));
  slots[10] = Value("2");  // box 7
  slots[15] = Value("1");  // payer's identifier choice stays as stored
  for (int i = 1; i <= 12; ++i) slots[ordZuSlot(i) - 1] = Value("o" + std::to_string(i));
  store(4, slots);
  call(Exported::SwitchEmployee, {4, false});
  ASSERT_TRUE(ordZu());
  EXPECT_TRUE(ordZu()->Zmiana.isBlock());
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(ordZuField(i), "o" + std::to_string(i));  // not copied from the boxes

  call(Exported::SwitchEmployee, {3, false});
  EXPECT_TRUE(host().FOrdZu.isNothing());
  call(Exported::FillOrdZu);  // nothing attached: nothing to do
  EXPECT_TRUE(host().FOrdZu.isNothing());
}

}  // namespace
}  // namespace editions_test
