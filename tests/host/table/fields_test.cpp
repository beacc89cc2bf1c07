// File: tests/host/table/fields_test.cpp
//
// Field reads and writes: padding in characters, types, empty values, memos.
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "tests/host/table/table_fixture.h"

namespace host::testing {
namespace {

class FieldTest : public TableTest {};

TEST_F(FieldTest, CharacterFieldsArePaddedToTheirWidthInCharacters) {
  // The fields used here are one character wide, except NAZWISKO with 40. The second row leaves
  // one blank and overfills the other.
  makeTable("PRACOW", {{{"RODZ_PRZ", "Ż"}, {"NAZWISKO", "Żółć"}, {"TYP_UMOWY", "PZ"}},
                       {{"RODZ_PRZ", ""}, {"NAZWISKO", std::string(45, 'x')}}});
  ASSERT_TRUE(OTWORZZBIOR("pracow"));
  WorkArea& t = selected();
  EXPECT_EQ(t.text("RODZ_PRZ"), "Ż");
  // Four letters and 36 blanks make 40 characters but 44 bytes, since each of these letters takes
  // two. Padding by bytes would stop at 32 blanks.
  EXPECT_EQ(t.text("nazwisko"), "Żółć" + std::string(36, ' '));
  EXPECT_EQ(characterCount(t.text("Nazwisko")), 40u);
  EXPECT_EQ(t.text("TYP_UMOWY"), "P");  // cut to C(1)
  t.goTo(2);
  EXPECT_EQ(t.field("RODZ_PRZ"), Value(" "));  // a blank one-letter field is " ", never ""
  EXPECT_EQ(t.text("NAZWISKO"), std::string(40, 'x'));
}

TEST_F(FieldTest, TypedReadsAndTheEmptyDate) {
  // The second row sets only ID, so its other fields show what an unset field reads as.
  makeTable("PRACOW", {{{"ID", 7}, {"DATA_ZA", Date::of(2020, 3, 1)}, {"OGROBPOD", true}, {"KOSZT_UP", 2}},
                       {{"ID", 8}}});
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& t = selected();
  EXPECT_EQ(t.number("ID"), 7);
  EXPECT_EQ(t.date("DATA_ZA"), Date::of(2020, 3, 1));
  EXPECT_TRUE(t.logical("OGROBPOD"));
  // An unset date is still of kind Date, not Nothing.
  EXPECT_TRUE(t.field("DATA_ZW").isDate());
  EXPECT_TRUE(t.date("DATA_ZW").empty());
  t.goTo(2);
  // The empty date sorts before real ones, so a comparison needs no separate test for it.
  EXPECT_LT(t.date("DATA_ZA"), Date::of(1900, 1, 1));
  EXPECT_FALSE(t.logical("OGROBPOD"));
  // Reads and writes are strict about type: neither a number read as text nor the text "7" put
  // into a number field is converted.
  EXPECT_THROW(t.number("NAZWISKO"), RuntimeError);
  EXPECT_THROW(t.text("ID"), RuntimeError);
  EXPECT_THROW(t.put("ID", Value("7")), RuntimeError);
}

TEST_F(FieldTest, MemoIsBinarySafe) {
  makeTable("PRACOW", {{{"ID", 1}}, {{"ID", 2}}});
  // The explicit length keeps the leading zero byte, at which a plain literal would end. The empty
  // text comes last, so it has to replace the 70001 bytes stored just before.
  const std::string values[] = {std::string("\0abc", 4), "ends in blanks   ", std::string(70000, 'z') + '\0', ""};
  for (const std::string& v : values) {
    SCOPED_TRACE(v.size());
    ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
    selected().goTo(2);
    ASSERT_TRUE(RECLOCK());
    ASSERT_TRUE(selected().writeMemo("TAXSLIP", v).isOk());
    RECUNLOCK();
    ZAMKNIJZBIOR();
    // Closed and opened again, so the value is read from the table and not from what the first
    // work area may still hold.
    ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
    selected().goTo(2);
    EXPECT_EQ(selected().memo("TAXSLIP"), v);
    EXPECT_EQ(selected().field("taxslip"), Value(v));
    // The neighbouring record shows that the write reached the current record alone.
    selected().goTo(1);
    EXPECT_EQ(selected().memo("TAXSLIP"), "");
    ZAMKNIJZBIOR();
  }
}

TEST_F(FieldTest, MemoReadBackSeamAltersOnlyTheRead) {
  makeTable("PRACOW", {{{"ID", 1}}});
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  ASSERT_TRUE(selected().writeMemo("TAXSLIP", "abcdef").isOk());
  // The hook gets the stored text and its answer is what memo() returns, here the first three of
  // six letters. The full text after its removal proves the table was not touched.
  tables().faults.alterMemoRead = [](std::string_view, std::string s) { return s.substr(0, 3); };
  EXPECT_EQ(selected().memo("TAXSLIP"), "abc");
  tables().faults.alterMemoRead = nullptr;
  EXPECT_EQ(selected().memo("TAXSLIP"), "abcdef");
}

}  // namespace
}  // namespace host::testing
