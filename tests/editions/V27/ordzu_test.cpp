// File: tests/editions/V27/ordzu_test.cpp
//
// The ORD-ZU attachment of V27: the copy of the identification boxes when box
// 7 becomes 2 and after page-1 edits, its edits into FormData, and reading a
// stored correction.
#include <gtest/gtest.h>

#include "tests/editions/V27/v27_fixture.h"

namespace v27_test {
namespace {

// Checks how the attachment in FOrdZu gets its text and passes it on. Setting box 7 to "2"
// attaches it and copies page-1 boxes into its fields, and field i goes on to FormData slot 114 +
// i, so field 3 lands in slot 117. The tests start on record 3 and prepare source boxes through
// map(), which writes the page alone, before an editBox runs the handlers. Reading a stored
// correction takes the other way round, from slots to fields without the copy.
class OrdZuTest : public V27Test {
 protected:
  void SetUp() override {
    makeEmployees(searchEmployees());
    ASSERT_TRUE(open(3));
  }
  std::string field(int i) { return host().FOrdZu.as<FORMULARZ>()->Pole[i]->tresc; }
};

// Only a blank with text on both sides splits the name, so "Kowalski " and " Kowalski" stay whole
// in field 3 and leave field 4 empty. Any kind other than "2" puts box 9 into both fields and
// leaves the birth date out.
TEST_F(OrdZuTest, TheCopySplitsAPersonsNameAtItsLastBlank) {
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
    // From the second row on box 7 already holds "2", so this also shows that repeating the value
    // copies again. Field 5 has to go back to "" after the person rows.
    editBox(7, 0, "2");
    ASSERT_TRUE(host().FOrdZu.as<FORMULARZ>());
    EXPECT_EQ(field(3), row.f3);
    EXPECT_EQ(field(4), row.f4);
    EXPECT_EQ(field(5), row.f5);
    EXPECT_EQ(field(6), "");
    EXPECT_EQ(slot(117), row.f3);
    EXPECT_EQ(slot(118), row.f4);
  }
}

// Cell 1 of boxes 1 and 12 picks the number: unset takes cell 2, "1" takes cell 3. Field 10 stays
// empty until box 12's choice is "1", then repeats that cell 3.
TEST_F(OrdZuTest, IdentifiersFollowTheirChoiceCells) {
  map()->PSub(1, 2, "1234563218");
  map()->PSub(1, 3, "70010112345");
  map()->PSub(12, 2, "9876543210");
  map()->PSub(12, 3, "80010154321");
  map()->P(16, "Gamma");
  map()->P(17, "Gerard");
  map()->P(18, "03-04-1980");
  editBox(7, 0, "2");
  EXPECT_EQ(field(1), "1234563218");
  EXPECT_EQ(field(2), "9876543210");
  EXPECT_EQ(field(10), "");
  EXPECT_EQ(field(7) + "|" + field(8) + "|" + field(9), "Gamma|Gerard|03-04-1980");
  host().FOrdZu.as<FORMULARZ>()->Pole[10]->tresc = "kept";
  editBox(1, 1, "1");
  editBox(12, 1, "1");
  EXPECT_EQ(field(1), "70010112345");
  EXPECT_EQ(field(2), "80010154321");
  EXPECT_EQ(field(10), "80010154321");
  EXPECT_EQ(slot(124), "80010154321");
}

TEST_F(OrdZuTest, AnEditOfTheAttachmentRewritesAllItsSlots) {
  editBox(7, 0, "2");
  auto ordzu = host().FOrdZu.as<FORMULARZ>();
  ASSERT_TRUE(ordzu);
  // Set on the page without an event, so slot 125 can get "eleven" only if the edit of field 12
  // writes the other fields too.
  ordzu->Pole[11]->tresc = "eleven";
  ASSERT_TRUE(window()->editOrdZu(12, "Błędnie wykazany przychód").isOk());
  EXPECT_EQ(slot(125), "eleven");
  EXPECT_EQ(slot(126), "Błędnie wykazany przychód");
  EXPECT_GT(ordzu->redraws(), 0);
}

TEST_F(OrdZuTest, ReadingAStoredCorrectionAttachesAndFillsThePage) {
  Array slots(151, Value(""));
  slots[10] = Value("2");  // box 7
  slots[15] = Value("1");  // payer's identifier choice stays as stored
  // The array counts from 0, so index 113 + i is slot 114 + i: "o1" goes to slot 115 and "o12" to
  // slot 126.
  for (int i = 1; i <= 12; ++i) slots[static_cast<size_t>(113 + i)] = Value("o" + std::to_string(i));
  store(4, slots);
  exports().call("PIT11V27PRZECZYTAJ", {4, false});
  auto ordzu = host().FOrdZu.as<FORMULARZ>();
  ASSERT_TRUE(ordzu);
  EXPECT_TRUE(ordzu->Zmiana.isBlock());
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(field(i), "o" + std::to_string(i));  // not copied from the boxes

  // Record 3 has an empty memo, so it is no correction and the attachment goes. The false keeps
  // record 4 from being saved on the way.
  exports().call("PIT11V27PRZECZYTAJ", {3, false});
  EXPECT_TRUE(host().FOrdZu.isNothing());
  exports().call("WYPELNIJPIT11V27ORDZU");  // nothing attached: nothing to do
  EXPECT_TRUE(host().FOrdZu.isNothing());
}

}  // namespace
}  // namespace v27_test
