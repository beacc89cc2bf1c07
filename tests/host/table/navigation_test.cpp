// File: tests/host/table/navigation_test.cpp
//
// Records 1..count, the end of the table, index orders and work areas.
#include <sqlite3.h>

#include <cmath>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "tests/host/table/table_fixture.h"

namespace host::testing {
namespace {

// Opens work areas over small tables written to disk and checks what they answer about record
// numbers, both ends of the table, index orders and lookups. A test makes its table, opens it with
// OTWORZZBIOR, which selects the new area, and reaches it through selected(). ZAMKNIJZBIOR closes
// the selected area, and the one opened before it is selected again. Two tests also change the
// stored rows through a separate SQLite connection, which shows that record numbers count the rows
// present and are not the stored recno keys.
class NavigationTest : public TableTest {};

TEST_F(NavigationTest, AnyOtherNumberLeavesTheTableAtItsEnd) {
  makeTable("PRACOW", {{{"ID", 1}, {"NAZWISKO", "Lis"}, {"DATA_ZA", Date::of(2020, 1, 1)}, {"OGROBPOD", true}},
                       {{"ID", 2}, {"NAZWISKO", "Nowak"}}});
  // Read before the table is opened, so the comparison at the end of the test covers opening, the
  // refused writes and closing together.
  const std::string before = fileBytes(dataDir() + "pracow.sqlite");
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& t = selected();
  // With two records only 1 and 2 name a record. Zero, a negative, a fraction, a number past the
  // count and NaN all lead to position 3, which is the count plus one.
  const double numbers[] = {0, -1, 1.5, 3, 1e12, std::nan("")};
  for (double n : numbers) {
    SCOPED_TRACE(n);
    t.goTo(n);
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 3);
    // At the end a text field reads as blanks over its full width, 40 here, while numbers read as
    // 0, dates as empty and logicals as false.
    EXPECT_EQ(t.text("NAZWISKO"), std::string(40, ' '));
    EXPECT_EQ(t.number("ID"), 0);
    EXPECT_TRUE(t.date("DATA_ZA").empty());
    EXPECT_FALSE(t.logical("OGROBPOD"));
    EXPECT_EQ(t.memo("TAXSLIP"), "");
    // With no record under the area there is nothing to lock, and writes are refused by status
    // rather than by an exception.
    EXPECT_FALSE(RECLOCK());
    EXPECT_EQ(t.writeMemo("TAXSLIP", "x").code(), StatusCode::Refused);
    EXPECT_EQ(t.put("ID", 9).code(), StatusCode::Refused);
    EXPECT_EQ(t.recCount(), 2);
  }
  t.goTo(2);
  t.skip();
  EXPECT_TRUE(t.eof());
  // Going back from the end, position 3, lands on the last record, 2. A longer step back stops on
  // record 1 and sets bof instead of going below 1.
  t.skip(-1);
  EXPECT_EQ(t.recNo(), 2);
  t.skip(-5);
  EXPECT_EQ(t.recNo(), 1);
  EXPECT_TRUE(t.bof());
  ZAMKNIJZBIOR();
  EXPECT_EQ(fileBytes(dataDir() + "pracow.sqlite"), before);  // nothing made or changed
}

TEST_F(NavigationTest, AnEmptyTableOpensAtItsEnd) {
  makeTable("PRACOW", {});
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  EXPECT_TRUE(selected().eof());
  EXPECT_EQ(selected().recCount(), 0);
  // The end is again the count plus one, here 0 + 1, so recNo() alone cannot tell an empty table
  // from one standing on record 1; eof() does.
  EXPECT_EQ(selected().recNo(), 1);
}

TEST_F(NavigationTest, OrderThreeWalksSurnamesInPolishCollation) {
  // Polish puts Ć after C, Ł after L, Ś after S and Ż after Z, where a
  // letter-by-accent or byte order would not.
  const char* surnames[] = {"Żak", "Śliwa", "Lis", "Ćwik", "Zając", "Łukasz", "Szymański", "Cybulski", "Lis"};
  std::vector<Row> rows;
  // rows.size() is read before the new row is added, so 2 picks the third surname: that "Lis"
  // becomes Piotr and the later one Adam. The walk must then give record 9 before record 3, which
  // shows that equal surnames are ordered by IMIE_P.
  for (const char* s : surnames) rows.push_back({{"NAZWISKO", s}, {"IMIE_P", rows.size() == 2 ? "Piotr" : "Adam"}});
  makeTable("PRACOW", rows);
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& t = selected();
  EXPECT_EQ(t.recNo(), 1);  // opened on record 1
  t.setOrder(3);
  EXPECT_EQ(t.recNo(), 1);  // choosing an order keeps the record
  std::vector<std::string> walked;
  std::vector<long> numbers;
  for (t.goTop(); !t.eof(); t.skip()) {
    walked.push_back(trimRight(t.text("NAZWISKO")) + " " + trimRight(t.text("IMIE_P")));
    numbers.push_back(t.recNo());
  }
  const std::vector<std::string> expected = {"Cybulski Adam", "Ćwik Adam",  "Lis Adam",  "Lis Piotr", "Łukasz Adam",
                                             "Szymański Adam", "Śliwa Adam", "Zając Adam", "Żak Adam"};
  EXPECT_EQ(walked, expected);
  // An order changes the sequence of the walk but not the numbering: "Cybulski" was made eighth,
  // so the walk begins at record 8.
  EXPECT_EQ(numbers, (std::vector<long>{8, 4, 9, 3, 6, 7, 2, 5, 1}));
  t.goTo(6);
  t.skip();
  EXPECT_EQ(t.recNo(), 7);  // skip follows the order from any record
  EXPECT_THROW(t.setOrder(2), RuntimeError);
}

// Stored keys 1, 3 and 1000 after a deleted row and a row keyed far past the
// others: records are the three rows, in key order, in every walk.
TEST_F(NavigationTest, GapsInTheStoredKeysLeaveRecordsOneToCount) {
  makeTable("PRACOW", {{{"ID", 1}, {"NAZWISKO", "Żak"}},
                       {{"ID", 2}, {"NAZWISKO", "Usunięty"}},
                       {{"ID", 3}, {"NAZWISKO", "Cybulski"}},
                       {{"ID", 4}, {"NAZWISKO", "Lis"}}});
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dataDir() + "pracow.sqlite").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "DELETE FROM PRACOW WHERE recno = 2; UPDATE PRACOW SET recno = 1000 WHERE recno = 4",
                         nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& t = selected();
  EXPECT_EQ(t.recCount(), 3);
  for (int order : {0, 3}) {
    SCOPED_TRACE(order);
    t.setOrder(order);
    std::vector<std::string> walked;
    // The limit of 10 ends the loop even if skip() never reached the end, so such a failure shows
    // as a wrong list and not as a hang.
    for (t.goTop(); !t.eof() && walked.size() < 10; t.skip()) walked.push_back(std::to_string(t.recNo()) + " " + trimRight(t.text("NAZWISKO")));
    const std::vector<std::string> byKey = {"1 Żak", "2 Cybulski", "3 Lis"};
    const std::vector<std::string> bySurname = {"2 Cybulski", "3 Lis", "1 Żak"};
    EXPECT_EQ(walked, order == 0 ? byKey : bySurname);
    // Either walk ends at 4, the count plus one. Stepping back from there gives the last record of
    // the current order: 3 by key, but 1 ("Żak") by surname.
    EXPECT_EQ(t.recNo(), 4);
    t.skip(-1);
    EXPECT_EQ(t.recNo(), order == 0 ? 3 : 1);
  }
  t.setOrder(0);
  t.goTo(4);
  EXPECT_TRUE(t.eof());
  // The row with ID 4 has the stored key 1000, yet the lookup answers 3, a number that goTo()
  // accepts.
  EXPECT_EQ(t.recordsWhere({{"ID", 4}}), (std::vector<long>{3}));
  t.goTo(3);
  ASSERT_TRUE(t.lock());
  // The memo goes to record 3, whose stored key is 1000. Reading record 2 and then record 3 again
  // shows that it reached that row and no neighbour.
  ASSERT_TRUE(t.writeMemo("TAXSLIP", "form of Lis").isOk());
  t.unlock();
  t.goTo(2);
  EXPECT_EQ(t.memo("TAXSLIP"), "");
  t.goTo(3);
  EXPECT_EQ(t.memo("TAXSLIP"), "form of Lis");
  EXPECT_EQ(t.number("ID"), 4);
}

// The rows counted once are kept with the file's connection for the next
// work area: rows another connection adds or removes show in an area opened
// after the change, whether the file stayed open in another area or not.
TEST_F(NavigationTest, RowsChangedByAnotherConnectionShowInTheNextWorkArea) {
  makeTable("PRACOW", {{{"NAZWISKO", "Adamczyk"}}, {{"NAZWISKO", "Bąk"}}, {{"NAZWISKO", "Cybulski"}}});
  // Opens and closes its own connection for each statement. A failed ASSERT inside leaves only the
  // lambda, and the test goes on.
  const auto change = [&](const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dataDir() + "pracow.sqlite").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  const auto walk = [](WorkArea& t) {
    std::vector<std::string> names;
    for (t.goTop(); !t.eof() && names.size() < 10; t.skip()) names.push_back(trimRight(t.text("NAZWISKO")));
    return names;
  };
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& kept = selected();
  EXPECT_EQ(kept.recCount(), 3);
  change("DELETE FROM PRACOW WHERE recno = 2");
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  EXPECT_EQ(walk(selected()), (std::vector<std::string>{"Adamczyk", "Cybulski"}));
  ZAMKNIJZBIOR();
  // This area was opened on three rows and stayed open across the delete; after the second opening
  // of the same file it walks two rows as well.
  EXPECT_EQ(walk(kept), (std::vector<std::string>{"Adamczyk", "Cybulski"}));
  ZAMKNIJZBIOR();
  // The key 10 leaves a gap after 1 and 3, so "Dudek" is record 3, the number used for the memo
  // and expected from the lookup below.
  change("INSERT INTO PRACOW (recno, NAZWISKO) VALUES (10, 'Dudek')");
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& t = selected();
  EXPECT_EQ(walk(t), (std::vector<std::string>{"Adamczyk", "Cybulski", "Dudek"}));
  t.goTo(3);
  ASSERT_TRUE(t.lock());
  ASSERT_TRUE(t.writeMemo("TAXSLIP", "form of Dudek").isOk());
  t.unlock();
  EXPECT_EQ(t.recordsWhere({{"NAZWISKO", "Dudek"}}), (std::vector<long>{3}));
  ZAMKNIJZBIOR();
  // With key 1 gone the keys 3 and 10 are records 1 and 2. "Dudek" moves from record 3 to record
  // 2, and its memo must move with it.
  change("DELETE FROM PRACOW WHERE recno = 1");
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  EXPECT_EQ(selected().recCount(), 2);
  selected().goTo(2);
  EXPECT_EQ(selected().memo("TAXSLIP"), "form of Dudek");
  ZAMKNIJZBIOR();
}

TEST_F(NavigationTest, PartnersOrderOne) {
  makeTable("WSPOLNIK", {{{"NAZWISKO", "Żuławska"}}, {{"NAZWISKO", "Nowak"}}});
  ASSERT_TRUE(OTWORZZBIOR("wspolnik"));
  selected().setOrder(1);
  selected().goTop();
  // Order 1 of this table goes by surname, so "Nowak", made second, comes first.
  EXPECT_EQ(selected().recNo(), 2);
}

TEST_F(NavigationTest, OneNameInTwoDirectoriesIsTwoWorkAreas) {
  makeTable("PRACOW", {{{"NAZWISKO", "Pierwsza"}}}, "FIRMA1");
  makeTable("PRACOW", {{{"NAZWISKO", "Druga"}}, {{"NAZWISKO", "Trzecia"}}}, "FIRMA2");
  ASSERT_TRUE(OTWORZZBIOR("Pracow"));
  WorkArea& first = selected();
  // As the host spells it: backslashes, another case.
  current().KatalogDanych = office_.string() + "\\firma2\\2020\\";
  // The data directory is taken as it stands at the opening, so the same table name now leads to
  // FIRMA2 while the first area keeps its own file.
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& second = selected();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(second.recCount(), 2);
  second.goTo(2);
  EXPECT_EQ(trimRight(selected().text("NAZWISKO")), "Trzecia");
  EXPECT_EQ(trimRight(first.text("NAZWISKO")), "Pierwsza");
  ZAMKNIJZBIOR();
  EXPECT_EQ(&selected(), &first);
  EXPECT_EQ(trimRight(selected().text("NAZWISKO")), "Pierwsza");
  ZAMKNIJZBIOR();
  EXPECT_THROW(selected(), RuntimeError);
  // A table named by its path, as a fill names another business's firm table.
  makeTable("FIRMA", {{{"NIP", "987"}}}, "FIRMA2");
  ASSERT_TRUE(OTWORZZBIOR(office_.string() + "\\Firma2\\2020\\Firma"));
  EXPECT_EQ(trimRight(selected().text("NIP")), "987");
  ZAMKNIJZBIOR();
  // The ".." climbs to the parent of the office, so the opening answers false.
  EXPECT_FALSE(OTWORZZBIOR(office_.string() + "\\..\\Firma2\\2020\\Firma"));
  ZAMKNIJZBIOR();
}

TEST_F(NavigationTest, LookupsBindTheirValues) {
  makeTable("PLACE", {{{"ID", 1}, {"MIESIAC", 1}, {"ROK", 2020}},
                      {{"ID", 2}, {"MIESIAC", 1}, {"ROK", 2020}},
                      {{"ID", 1}, {"MIESIAC", 2}, {"ROK", 2020}}});
  ASSERT_TRUE(OTWORZZBIOR("PLACE"));
  // All the given fields must match: records 1 and 3 have ID 1 in 2020, record 2 has ID 2. No
  // match gives an empty list.
  EXPECT_EQ(selected().recordsWhere({{"ID", 1}, {"ROK", 2020}}), (std::vector<long>{1, 3}));
  EXPECT_TRUE(selected().recordsWhere({{"ID", 1}, {"ROK", 2019}}).empty());
  // A name that is no field of the table throws, so text posing as a field name never selects
  // records.
  EXPECT_THROW(selected().recordsWhere({{"ID' OR 1=1 --", 1}}), RuntimeError);
}

}  // namespace
}  // namespace host::testing
