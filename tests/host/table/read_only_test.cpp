// File: tests/host/table/read_only_test.cpp
//
// Tables this process may not write (a read-only office): how they are
// opened, and that they are read while every write and lock is refused.
#include <unistd.h>

#include <fstream>

#include "host/table/file_access.h"
#include "tests/host/table/table_fixture.h"

namespace host::testing {
namespace {

// Checks how a table that may not be written is opened, and what its work area then allows. The
// first test asks fileAccess and sqliteName directly, with companion files laid beside a real
// table. The second goes through OTWORZZBIOR with the unwritableOffice fault set, so the refusal
// does not depend on the permissions the tests run with.
class ReadOnlyTest : public TableTest {
 protected:
  // Runs before the fixture's own destructor, so the tables are closed with default faults even
  // when an assertion ended the test early.
  ~ReadOnlyTest() override { tables().faults = TableFaults(); }
};

TEST_F(ReadOnlyTest, AFileThatCannotBeWrittenIsReadWithoutSharedMemoryOnlyWhenNoWriterIsAtWork) {
  makeTable("PRACOW", {{{"ID", 1}}});
  const std::string file = dataDir() + "pracow.sqlite";
  struct Row {
    const char* what;
    bool unwritable;
    std::string log;  // the bytes of the table's -wal beside it; none when empty
    bool sharedMemory;  // a -shm beside it
    FileAccess expected;
  };
  const std::string noSharedMemory = "its log " + file + "-wal has content and its shared-memory file " + file +
                                     "-shm is missing (a writer at work keeps it; this process may not make it)";
  // The last braces hold readOnly, immutable and the reason for being unreadable. Immutable is
  // expected only without log content, because SQLite ignores the -wal of a file opened that way
  // and would miss the rows in it.
  const Row rows[] = {
      {"written by this process", false, "", false, {false, false, ""}},
      {"read-only, no log", true, "", false, {true, true, ""}},
      {"read-only, an empty log", true, "-", false, {true, true, ""}},
      {"read-only, a writer's log with content", true, "frames", true, {true, false, ""}},
      {"read-only, a log with content and no shared memory", true, "frames", false, {true, false, noSharedMemory}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Clears what making the table or the row before may have left, since the answer depends on
    // which companions exist.
    for (const char* companion : {"-wal", "-shm"}) std::filesystem::remove(file + companion);
    // "-" makes a log of zero bytes, because the empty string already means that there is no log.
    if (!row.log.empty()) std::ofstream(file + "-wal") << (row.log == "-" ? "" : row.log);
    if (row.sharedMemory) std::ofstream(file + "-shm") << "";
    const FileAccess got = fileAccess(file, row.unwritable);
    EXPECT_EQ(got.readOnly, row.expected.readOnly);
    EXPECT_EQ(got.immutable, row.expected.immutable);
    EXPECT_EQ(got.unreadable, row.expected.unreadable);
  }
  std::filesystem::remove(file + "-shm");
  std::filesystem::remove(file + "-wal");
  EXPECT_EQ(sqliteName(file, {true, true}), "file:" + file + "?immutable=1");
  EXPECT_EQ(sqliteName(file, {true, false}), "file:" + file + "?mode=ro");
  EXPECT_EQ(sqliteName(file, {}), file);
}

TEST_F(ReadOnlyTest, ATableThatCannotBeWrittenIsReadAndRefusesWritesNamingTheCause) {
  makeTable("PRACOW", {{{"ID", 7}, {"TAXSLIP", Value("stored")}}});
  // Set after the table is written and before it is opened, as the opening decides whether the
  // area is read-only.
  tables().faults.unwritableOffice = true;
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& t = selected();
  EXPECT_TRUE(t.readOnly());
  EXPECT_EQ(t.number("ID"), 7);
  EXPECT_EQ(t.memo("TAXSLIP"), "stored");
  EXPECT_FALSE(RECLOCK());
  const Status written = t.writeMemo("TAXSLIP", "other");
  EXPECT_EQ(written.code(), StatusCode::Refused);
  EXPECT_EQ(written.message(), "table PRACOW can only be read: this process may not write " + t.file());
  EXPECT_EQ(t.memo("TAXSLIP"), "stored");
  ZAMKNIJZBIOR();
  // Nothing was made beside the table: no log, no shared memory, no lock file.
  for (const char* companion : {"-wal", "-shm", "-reclock"})
    EXPECT_FALSE(std::filesystem::exists(dataDir() + "pracow.sqlite" + companion)) << companion;
  // The same file opens for writing again, so the refusal came from the fault and left no mark on
  // the table.
  tables().faults = TableFaults();
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  EXPECT_FALSE(selected().readOnly());
  ZAMKNIJZBIOR();
}

}  // namespace
}  // namespace host::testing
