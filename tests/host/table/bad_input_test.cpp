// File: tests/host/table/bad_input_test.cpp
//
// A missing table, a damaged file, an undeclared name or field: clear errors
// naming the table and the field, and nothing written. Also the structure
// update and the SQL-store answer.
#include <sqlite3.h>

#include <fstream>

#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "tests/host/table/table_fixture.h"

namespace host::testing {
namespace {

class BadInputTest : public TableTest {};

// Runs f and turns a RuntimeError into its message. The fallback text holds no table or field
// name, so a search for one fails when nothing was thrown. Other exceptions pass through and fail
// the test.
std::string runtimeError(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST_F(BadInputTest, TablesThatDoNotOpenNameTableAndReason) {
  std::ofstream(dataDir() + "firma.sqlite") << "this is not a table file, just some text long enough to be read";
  struct Case {
    std::string name;
    StatusCode code;
    std::string mentions;
  };
  // The third name is refused as a name, before any question of a file. The fourth is looked for
  // and not found, and its message need only hold the bare table name.
  const Case cases[] = {
      {"PRACOW", StatusCode::NotFound, "PRACOW"},
      {"FIRMA", StatusCode::Damaged, "FIRMA"},
      {"PRACOW; DROP TABLE x", StatusCode::Invalid, "PRACOW; DROP TABLE x"},
      {"..\\..\\PRACOW", StatusCode::NotFound, "PRACOW"},
  };
  const std::string damagedBefore = fileBytes(dataDir() + "firma.sqlite");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A failed open still selects a work area, which stays closed and keeps the reason. On it eof
    // is true, locks and memo writes are refused, and reading a field throws with the same reason,
    // so callers can go on without a crash. It must still be closed.
    EXPECT_FALSE(OTWORZZBIOR(c.name));
    WorkArea& t = selected();
    EXPECT_FALSE(t.isOpen());
    EXPECT_EQ(t.openStatus().code(), c.code);
    EXPECT_NE(t.openStatus().message().find(c.mentions), std::string::npos) << t.openStatus().message();
    EXPECT_TRUE(t.eof());
    EXPECT_FALSE(RECLOCK());
    EXPECT_NE(runtimeError([&] { t.field("NIP"); }).find(c.mentions), std::string::npos);
    EXPECT_FALSE(t.writeMemo("TAXSLIP", "x").isOk());
    ZAMKNIJZBIOR();
  }
  // SQLite creates a missing file on a plain open, so a failed open could otherwise leave an empty
  // table behind.
  EXPECT_FALSE(std::filesystem::exists(dataDir() + "pracow.sqlite"));  // nothing made
  EXPECT_EQ(fileBytes(dataDir() + "firma.sqlite"), damagedBefore);
}

// A check made again in one run takes a table found readable for readable
// while nobody else changed it; a file damaged since is read whole again.
TEST_F(BadInputTest, ACheckMadeAgainStillFindsADamagedFile) {
  std::vector<Row> rows;
  for (int i = 1; i <= 400; ++i) rows.push_back({{"ID", i}, {"NAZWISKO", "Nazwisko " + std::to_string(i)}});
  makeTable("PRACOW", rows);
  EXPECT_TRUE(checkTableReadableAgain(dataDir(), "PRACOW").isOk());
  {  // this process's own write
    // A write through the host changes the file after the first check, and the next check must
    // still find the table readable.
    WorkArea& a = tables().open(dataDir(), "PRACOW");
    a.goTo(3);
    ASSERT_TRUE(a.writeMemo("TAXSLIP", "form").isOk());
    tables().close(a);
  }
  EXPECT_TRUE(checkTableReadableAgain(dataDir(), "PRACOW").isOk());
  const std::string file = dataDir() + "pracow.sqlite";
  // SQLite keeps recent pages in the -wal file and reads them in place of those in the main file.
  // Left there, they could hide the damage done by the cut.
  for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(file + companion);
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  const Status again = checkTableReadableAgain(dataDir(), "PRACOW");
  EXPECT_EQ(again.code(), StatusCode::Damaged) << again.message();
}

TEST_F(BadInputTest, AFieldThatDoesNotExistIsARuntimeErrorNamingTableAndField) {
  makeTable("PRACOW", {{{"ID", 1}}});
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  const std::string message = runtimeError([] { selected().field("NAZWISKO2"); });
  EXPECT_NE(message.find("PRACOW"), std::string::npos) << message;
  EXPECT_NE(message.find("NAZWISKO2"), std::string::npos) << message;
  // The text would change the statement if it were pasted into SQL as a column name. It is refused
  // as an undeclared field, and ID keeps its 1.
  EXPECT_THROW(selected().put("\"ID\" = 5; --", 1), RuntimeError);
  EXPECT_EQ(selected().number("ID"), 1);
}

TEST_F(BadInputTest, StructureUpdateBringsAMissingFieldIntoThatTableOnly) {
  // An older PRACOW without the memo field, and a complete one in another business.
  sqlite3* db = nullptr;
  // The table is made directly with SQLite, because makeTable gives a complete one.
  ASSERT_EQ(sqlite3_open((dataDir() + "pracow.sqlite").c_str(), &db), SQLITE_OK);
  std::string create = "CREATE TABLE \"PRACOW\" (recno INTEGER PRIMARY KEY";
  // The columns come from the declaration itself, so TAXSLIP is the only field missing.
  for (const FieldDeclaration& f : findTable("PRACOW")->fields)
    if (f.name != "TAXSLIP") create += ", \"" + std::string(f.name) + "\" TEXT NOT NULL DEFAULT ''";
  ASSERT_EQ(sqlite3_exec(db, (create + "); INSERT INTO \"PRACOW\" (recno, \"NAZWISKO\") VALUES (1, 'Lis')").c_str(),
                         nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  makeTable("PRACOW", {{{"NAZWISKO", "Inny"}}}, "FIRMA2");
  // This table is already complete: its update must succeed and yet leave every byte alone.
  const std::string otherBefore = fileBytes(dataDir("FIRMA2") + "pracow.sqlite");

  EXPECT_FALSE(OTWORZZBIOR("PRACOW"));
  EXPECT_NE(selected().openStatus().message().find("TAXSLIP"), std::string::npos);
  ZAMKNIJZBIOR();
  // Office directory, business, year and table name, joined with backslashes as the programs pass
  // them.
  EXPECT_TRUE(XDLSTRUCTUREUPDATE(office_.string() + "\\FIRMA1\\2020\\PRACOW").isOk());
  EXPECT_TRUE(XDLSTRUCTUREUPDATE(office_.string() + "\\FIRMA2\\2020\\PRACOW").isOk());
  // An update changes existing tables only; a missing one is reported and not created.
  EXPECT_EQ(XDLSTRUCTUREUPDATE(office_.string() + "\\FIRMA2\\2020\\PLACE").code(), StatusCode::NotFound);
  EXPECT_FALSE(std::filesystem::exists(dataDir("FIRMA2") + "place.sqlite"));
  EXPECT_EQ(fileBytes(dataDir("FIRMA2") + "pracow.sqlite"), otherBefore);
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  // The row from before the update is still there, and its new memo field reads as empty. The name
  // is trimmed because character fields come back padded.
  EXPECT_EQ(trimRight(selected().text("NAZWISKO")), "Lis");
  EXPECT_EQ(selected().memo("TAXSLIP"), "");
}

TEST_F(BadInputTest, RecordTablesAreNotInTheSqlStoreUnlessSet) {
  EXPECT_FALSE(XDLISSQLTABLE("DZIENNIK"));
  current().settings.recordTablesAreSql = true;
  EXPECT_TRUE(XDLISSQLTABLE("DZIENNIK"));
}

}  // namespace
}  // namespace host::testing
