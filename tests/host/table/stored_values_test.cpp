// File: tests/host/table/stored_values_test.cpp
//
// The stored-value questions: records sharing a field's value, numeric
// fields holding text or bytes, numbered as the work areas number records
// (also after a row was removed), and the plain number texts that pass.
#include <sqlite3.h>

#include "host/table/stored_values.h"
#include "tests/host/table/table_fixture.h"

namespace host::testing {
namespace {

// Puts repeated or non-numeric values into table files and asks which records hold them. The
// fixture makes a table, then sql() edits its file through a connection of its own, closed before
// the question is asked. Answers count the remaining rows from 1, so once a row is deleted they
// differ from the stored recno keys used in the statements.
class StoredValuesTest : public TableTest {
 protected:
  // Takes the file's name as its first argument; the table is named in the statement. A failed
  // statement is only recorded, so the connection is still closed.
  void sql(const std::string& table, const char* statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir() + table).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
};

TEST_F(StoredValuesTest, TheFirstTwoRecordsSharingAValueAreNamedByRecordNumber) {
  makeTable("PRACOW", {{{"ID", 1}}, {{"ID", 2}}, {{"ID", 3}}, {{"ID", 4}}, {{"ID", 2}}, {{"ID", 1}}});
  sql("pracow.sqlite", "DELETE FROM PRACOW WHERE recno = 1");  // record 1 is now ID 2
  auto shared = firstSharedValue(dataDir(), "PRACOW", "ID");
  ASSERT_TRUE(shared.isOk()) << shared.status().message();
  ASSERT_TRUE(shared.value().has_value());
  // Without key 1 the IDs are 2, 3, 4, 2, 1 for records 1 to 5. ID 2 is held by records 1 and 4,
  // and ID 1 only once. The value comes back as text with its decimal, "2.0".
  EXPECT_EQ(shared.value()->first, 1);
  EXPECT_EQ(shared.value()->second, 4);
  EXPECT_EQ(shared.value()->value, "2.0");

  // Key 5 was the second ID 2. With nothing shared the answer is ok but empty, while an unknown
  // field is an error.
  sql("pracow.sqlite", "DELETE FROM PRACOW WHERE recno = 5");
  shared = firstSharedValue(dataDir(), "PRACOW", "ID");
  ASSERT_TRUE(shared.isOk()) << shared.status().message();
  EXPECT_FALSE(shared.value().has_value());
  EXPECT_FALSE(firstSharedValue(dataDir(), "PRACOW", "NOFIELD").isOk());
}

TEST_F(StoredValuesTest, ANumericFieldHoldingTextOrBytesIsNamedWithItsRecord) {
  struct Case {
    const char* what;
    const char* update;  // on record 3 (stored key 4) of PLACE
    const char* field;   // "" when nothing is named
    bool bytes;
    const char* text;
  };
  const Case cases[] = {
      {"numbers only", "UPDATE PLACE SET PRZYCHOD = 6252 WHERE recno = 4", "", false, ""},
      {"a text with blanks and a comma", "UPDATE PLACE SET PRZYCHOD = '6 252,00' WHERE recno = 4", "PRZYCHOD", false,
       "6 252,00"},
      {"letters", "UPDATE PLACE SET ZALICZKA = 'abc' WHERE recno = 4", "ZALICZKA", false, "abc"},
      {"bytes", "UPDATE PLACE SET ID = X'0031' WHERE recno = 4", "ID", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is deleted and made anew for each case, so no area may still hold it open and no
    // earlier update remains.
    tables().closeAll();
    std::filesystem::remove(dataDir() + "place.sqlite");
    makeTable("PLACE", {{{"ID", 1}}, {{"ID", 2}}, {{"ID", 3}}, {{"ID", 4}}});
    sql("place.sqlite", "DELETE FROM PLACE WHERE recno = 2");
    sql("place.sqlite", c.update);
    const auto found = firstStoredNonNumber(dataDir(), "PLACE");
    ASSERT_TRUE(found.isOk()) << found.status().message();
    if (!*c.field) {
      EXPECT_FALSE(found.value().has_value());
      continue;
    }
    ASSERT_TRUE(found.value().has_value());
    // The stored keys left are 1, 3 and 4, so the row updated by key 4 is record 3.
    EXPECT_EQ(found.value()->record, 3);
    EXPECT_EQ(found.value()->field, c.field);
    EXPECT_EQ(found.value()->bytes, c.bytes);
    // The length is given because the value begins with a zero byte, which would end a plain C
    // string. The literal is split so that "\01" is not read as a single character.
    EXPECT_EQ(found.value()->text, c.bytes ? std::string("\0" "1", 2) : std::string(c.text));
  }
}

TEST_F(StoredValuesTest, APlainNumberTextIsANumber) {
  // Blanks around the number, a leading minus and leading zeros pass. A point needs digits on both
  // sides, so "1." and ".5" fail below, as do a plus sign, an exponent and a comma.
  for (const char* text : {"6252.00", " -3", "1000.5 ", "0", "007"}) EXPECT_TRUE(isPlainNumberText(text)) << text;
  for (const char* text : {"6 252,00", "6252,00", "1e3", "abc", "", " ", "-", "1.", ".5", "1.2.3", "+4", "0x10"})
    EXPECT_FALSE(isPlainNumberText(text)) << text;
}

}  // namespace
}  // namespace host::testing
