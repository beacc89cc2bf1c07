// File: tests/editions/V27/page_handlers_test.cpp
//
// The page change handlers of V27 as the user's edits run them: the payer's
// name box by box 8, box 28's cells, the derived boxes of pages 2 and 3 with
// their limits and zero-entry flags, refused changes and the preview.
#include <gtest/gtest.h>

#include "editions/common/page_handlers.h"
#include "tests/editions/V27/v27_fixture.h"

namespace v27_test {
namespace {

// Runs the change handlers by editing boxes, then compares the page, read with box(), with
// FormData, read with slot(). Boxes 29 to 83 are stored at slot b + 10, and page-3 field n at slot
// 94 + n. An accepted page-2 edit recomputes its own derived boxes, the marks of box 28 and the
// sums of page 3. A refused change or the preview stops parts of that path, and the later tests
// show which parts.
class PageHandlersTest : public V27Test {
 protected:
  void SetUp() override {
    makeEmployees(searchEmployees());
    ASSERT_TRUE(open(3));
  }
  std::string box(int b) { return map()->T(b); }
  // An empty cell shows as "_", so "____" means the marks were never computed, while "0000" means
  // they were computed and none is set.
  std::string cells28() {
    std::string s;
    for (int k = 1; k <= 4; ++k) s += map()->TSub(28, k).empty() ? "_" : map()->TSub(28, k);
    return s;
  }
};

TEST_F(PageHandlersTest, PayerKindShowsTheFullNameOrTheNameAndBirthDate) {
  struct Row {
    const char* kind;
    int box9, box10name, box10birth;
  } rows[] = {{"1", kTypEntry, kTypHidden, kTypHidden},
              {"2", kTypHidden, kTypEntry, kTypDate},
              {"0", kTypHidden, kTypEntry, kTypDate},
              {"", kTypHidden, kTypEntry, kTypDate}};
  // Only "1" shows box 9. Every other value here, the empty one included, shows the two cells of
  // box 10 instead.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    editBox(8, 0, row.kind);
    EXPECT_EQ(map()->WezCPole(9)->typ, row.box9);
    EXPECT_EQ(map()->WezCPole(10, 1)->typ, row.box10name);
    EXPECT_EQ(map()->WezCPole(10, 2)->typ, row.box10birth);
    EXPECT_EQ(slot(12), row.kind);
  }
  EXPECT_GT(page(1)->shows(), 0);
}

TEST_F(PageHandlersTest, Box28KeepsOneMarkWhileThereIsAnAmount) {
  editBox(28, 3, "1");
  EXPECT_EQ(cells28(), "0000");  // no amount: never a mark
  editBox(29, 0, "10");
  EXPECT_EQ(cells28(), "1000");  // an amount: cell 1 when none is marked
  editBox(28, 3, "1");
  EXPECT_EQ(cells28(), "0010");  // marking one unmarks the others
  // Field 35 is cell 1, which has just gone from "1" to "0"; poptresc still has the text before
  // that change.
  EXPECT_EQ(page(1)->Pole[35]->poptresc, "1");
  // Clearing the only mark while box 29 holds 10 falls back to cell 1, since an amount needs a
  // mark.
  editBox(28, 3, "0");
  EXPECT_EQ(cells28(), "1000");  // cleared while an amount stands
  EXPECT_EQ(slot(35), "1");
  EXPECT_EQ(slot(37), "0");
  editBox(29, 0, "");
  EXPECT_EQ(cells28(), "0000");
}

// A derived box is its income less its costs, and most differences below zero are shown as "". In
// "costs above income", 100 + 50 - 300 is -150, so box 31 is empty, yet its zerowpis is true
// because its sources hold amounts. In the second row 10 + 5 - 1 - 2 gives 12.00 in box 38. Box 44
// is a plain copy and keeps its minus sign.
TEST_F(PageHandlersTest, Page2DerivesItsBoxesAndZeroEntryFlags) {
  struct Row {
    const char* what;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::pair<int, const char*>> expected;
    std::vector<std::pair<int, bool>> zero;
  } rows[] = {
      {"income less costs", {{29, "1000.00"}, {30, "250.00"}}, {{31, "750.00"}},
       {{31, true}, {32, true}, {33, true}, {38, false}, {40, false}}},
      {"costs above income", {{29, "100"}, {30, "300"}, {34, "50"}}, {{31, ""}}, {{31, true}}},
      {"second row with its second part", {{36, "10"}, {37, "1"}, {41, "5"}, {42, "2"}}, {{38, "12.00"}},
       {{38, true}, {39, true}, {40, true}}},
      {"box 44 copies 43, also below zero", {{43, "-12.50"}}, {{44, "-12.50"}}, {{44, true}, {46, true}}},
      {"rows of one difference", {{47, "5"}, {48, "2"}, {51, "1"}, {52, "4"}, {55, "9"}}, {{49, "3.00"}, {53, ""}, {57, "9.00"}},
       {{49, true}, {50, true}, {53, true}, {57, true}, {58, true}}},
      {"box 60 adds 62", {{59, "1"}, {62, "2"}, {63, "0.5"}}, {{60, "2.50"}}, {{60, true}, {61, true}}},
      {"boxes 65 and 68 never below zero", {{64, "-3"}, {67, "4"}}, {{65, ""}, {68, "4.00"}},
       {{65, true}, {66, true}, {68, true}, {69, true}}},
      {"box 72", {{70, "1"}, {71, "3"}}, {{72, ""}}, {{72, true}, {73, true}, {74, true}}},
      {"sources all zero", {}, {{31, ""}, {44, ""}}, {{31, false}, {33, false}, {44, false}, {74, false}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Blanks the page without running handlers, so amounts typed for the previous row cannot enter
    // this row's sums.
    for (int b = 29; b <= 83; ++b) map()->P(b, "");
    for (const auto& [b, text] : row.typed) editBox(b, 0, text);
    // A row that types nothing still needs one edit, or the rules would not run and the derived
    // boxes would go unchecked.
    if (row.typed.empty()) editBox(80, 0, "");
    for (const auto& [b, text] : row.expected) {
      EXPECT_EQ(box(b), text) << "box " << b;
      EXPECT_EQ(slot(static_cast<size_t>(b + 10)), text) << "slot of box " << b;
    }
    for (const auto& [b, flag] : row.zero) EXPECT_EQ(map()->WezCPole(b)->zerowpis, flag) << "box " << b;
  }
}

TEST_F(PageHandlersTest, Page3SumsAndLimitFollowPages2And3) {
  editBox(81, 0, "100");
  editBox(83, 0, "20");
  EXPECT_EQ(box(88), "120.00");   // a page-2 change runs the page-3 rules
  EXPECT_EQ(slot(99), "120.00");  // box 88 is page-3 field 5, slot 94 + 5
  // Boxes 85 and 87 join the same sum: 100 + 20 + 1 + 2 gives 123.00.
  editBox(85, 0, "1");
  editBox(87, 0, "2");
  EXPECT_EQ(box(88), "123.00");
  // Box 89 is capped at 3800.00, and the capped text replaces the typed 5000 both on the page and
  // in slot 100.
  editBox(89, 0, "5000");
  EXPECT_EQ(box(89), "3800.00");
  EXPECT_EQ(slot(100), "3800.00");
  editBox(93, 0, "1");
  editBox(94, 0, "2");
  editBox(95, 0, "3");
  EXPECT_EQ(box(92), "6.00");
  editBox(84, 0, "first");
  EXPECT_EQ(slot(95), "first");  // page-3 field 1
  EXPECT_EQ(slot(94), "");

  // A refused page-3 change still recomputes on the page, not in FormData.
  FormState::current().changeAnswer = false;
  // Written without an event, so only the recomputation started by the next edit can pick it up: 9
  // + 1 + 3 gives 13.00 on the page, while slot 103 keeps the earlier 6.00.
  page(3)->Pole[10]->tresc = "9";                           // box 93
  ASSERT_TRUE(window()->editField(3, 11, "1").isOk());     // box 94
  EXPECT_EQ(box(92), "13.00");
  EXPECT_EQ(slot(103), "6.00");
}

// Unlike page 3, a refused change on these pages also skips the derived boxes: box 31 stays empty
// and the cells of box 28 are not even set to "0".
TEST_F(PageHandlersTest, RefusedPage1And2ChangesLeaveFormDataAlone) {
  FormState::current().changeAnswer = false;
  editBox(16, 0, "Nowak");
  editBox(29, 0, "100");
  EXPECT_EQ(slot(23), "");
  EXPECT_EQ(slot(39), "");
  EXPECT_EQ(box(31), "");
  EXPECT_EQ(cells28(), "____");
}

TEST_F(PageHandlersTest, PreviewGreysPage1AndChangesNothing) {
  host().FormTylkoPodglad = true;
  // Cleared first, so the grey found below must come from the edits that follow and not from
  // opening the form.
  page(1)->Pole[4]->kolorTla = Value();
  editBox(29, 0, "100");
  editBox(16, 0, "Nowak");
  editBox(89, 0, "9999");
  for (int f : {4, 5, 6, 7}) EXPECT_EQ(page(1)->Pole[f]->kolorTla, RGB(200, 200, 200));
  EXPECT_EQ(box(31), "");
  // The 3800.00 limit is not applied in the preview, so the typed text stands.
  EXPECT_EQ(box(89), "9999");
  EXPECT_EQ(cells28(), "____");
  for (size_t i = 1; i <= 151; ++i) ASSERT_EQ(slot(i), "") << i;
}

TEST_F(PageHandlersTest, ACorrectionShowsTheNoticeAndAttachesOrdZu) {
  // Boxes 8 and 9 are filled before box 7, because the copy into the attachment takes what they
  // hold at that moment.
  editBox(8, 0, "1");
  editBox(9, 0, "Firma Sp. z o.o.");
  editBox(7, 0, "2");
  EXPECT_EQ(notices(), std::vector<std::string>{taxslip::editions::kCorrectionNotice});
  auto ordzu = host().FOrdZu.as<FORMULARZ>();
  ASSERT_TRUE(ordzu);
  EXPECT_TRUE(ordzu->Zmiana.isBlock());
  // Field 11 is box 7 itself, so the current field stays where the user made the edit.
  EXPECT_EQ(page(1)->aktPole, 11);
  EXPECT_EQ(ordzu->Pole[3]->tresc, "Firma Sp. z o.o.");
  EXPECT_EQ(slot(117), "Firma Sp. z o.o.");
  editBox(7, 0, "2");
  EXPECT_EQ(notices().size(), 2u);  // again while it stays a correction
  // Repeating "2" shows the notice again but keeps the same attachment object; only leaving "2"
  // drops it, and that shows no notice.
  EXPECT_EQ(host().FOrdZu.as<FORMULARZ>(), ordzu);
  editBox(7, 0, "1");
  EXPECT_EQ(notices().size(), 2u);
  EXPECT_TRUE(host().FOrdZu.isNothing());
}

}  // namespace
}  // namespace v27_test
