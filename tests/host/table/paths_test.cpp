// File: tests/host/table/paths_test.cpp
//
// The path layer: host-spelled paths onto the office layout, and never out of it.
#include <filesystem>
#include <fstream>
#include <optional>

#include "host/table/paths.h"
#include "tests/host/table/table_fixture.h"

namespace host::testing {
namespace {

// Checks how paths with backslashes, a drive letter, doubled separators or another letter case are
// matched to what lies under office_. Whatever leads out of the office is answered as missing,
// even when it exists on disk, while a missing tail inside the office still resolves to a path.
// The tests build on the fixture's two business directories and add links and sibling directories
// of their own. A sibling lies outside office_, which is all the fixture clears, so the test that
// makes one also removes it.
class PathTest : public TableTest {};

TEST_F(PathTest, HostSpelledPathsReachTheOfficeLayout) {
  makeTable("FIRMA", {{{"NIP", "123"}}});
  const std::string office = office_.string();
  struct Case {
    std::string path;
    bool directory, file;
  };
  // A ".." is allowed while the result stays inside: FIRMA1\..\FIRMA2 is found, but FIRMA1\..\..
  // ends one level above the office and is refused although that directory exists.
  const Case cases[] = {
      {office + "\\firma1\\2020\\Firma." + DBCOMPONENTDATAEXT(), false, true},
      {office + "\\FIRMA1\\2020\\FIRMA.SQLITE", false, true},
      {office + "/Firma1//2020/", true, false},
      {office + "\\firma1\\2020\\\\", true, false},
      {"C:" + office + "\\FIRMA2\\2020", true, false},
      {office + "\\FIRMA1\\2021", false, false},
      {office + "\\FIRMA1\\..\\FIRMA2\\2020", true, false},
      {office + "\\FIRMA1\\..\\..", false, false},                // the office's parent
      {office + "\\FIRMA1\\2020\\..\\..\\..\\etc\\passwd", false, false},
      {"/etc/passwd", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(isDirectory(c.path), c.directory);
    EXPECT_EQ(isFile(c.path), c.file);
  }
}

TEST_F(PathTest, ASymbolicLinkOutOfTheOfficeCountsAsMissing) {
  // The link itself lies inside the office and its target exists, so the two false answers come
  // from where it leads.
  std::filesystem::create_directory_symlink("/etc", office_ / "FIRMA3");
  EXPECT_FALSE(isDirectory(office_.string() + "\\FIRMA3"));
  EXPECT_FALSE(isFile(office_.string() + "\\FIRMA3\\passwd"));
}

// Paths are resolved anew once what they lead to changes: a link inside the
// office turned to a directory out of it, after a path through it was
// resolved, leads nowhere; turned back, it leads in again.
TEST_F(PathTest, ALinkTurnedOutOfTheOfficeAfterAResolutionCountsAsMissing) {
  makeTable("FIRMA", {{{"NIP", "123"}}});
  const std::filesystem::path beside = office_.string() + "-beside";
  std::filesystem::create_directories(beside / "2020");
  // The file exists under the link's later target too, so a false answer for it cannot come from a
  // missing file.
  std::ofstream(beside / "2020" / "firma.sqlite") << "x";
  const std::filesystem::path link = office_ / "LINK";
  const std::string through = office_.string() + "\\LINK\\2020\\firma.sqlite";
  const auto turn = [&](const std::filesystem::path& to) {
    // A link cannot be created over an existing name, so the old one goes first. This removes the
    // link and not the directory it leads to; on the first call there is nothing to remove, which
    // is no error.
    std::filesystem::remove(link);
    std::filesystem::create_directory_symlink(to, link);
  };
  turn(office_ / "FIRMA1");
  EXPECT_TRUE(isFile(through));
  turn(beside);
  // The path is the same string that was just found, so an answer kept from the first call would
  // wrongly be true.
  EXPECT_FALSE(isFile(through)) << "a link turned out of the office";
  EXPECT_EQ(resolveHostPath(through), std::nullopt);
  turn(office_ / "FIRMA1");
  EXPECT_TRUE(isFile(through));
  std::filesystem::remove_all(beside);
}

TEST_F(PathTest, AResolvedPathIsSpelledAsOnDiskWithTheMissingTailAsGiven) {
  makeTable("FIRMA", {{{"NIP", "123"}}});
  std::filesystem::create_directory_symlink(office_ / "FIRMA1", office_ / "LINK");
  std::filesystem::create_directory_symlink("/etc", office_ / "OUT");
  const std::string office = office_.string();
  // A directory beside the office whose name begins with the office's.
  const std::filesystem::path beside = office + "-beside";
  std::filesystem::create_directory(beside);
  std::ofstream(beside / "firma.sqlite") << "x";
  struct Case {
    std::string path;
    std::optional<std::string> resolved;
  };
  // Parts that exist take their spelling from the disk and the rest stays as given: in
  // firma1\2021\Pracow.sqlite only FIRMA1 exists, so it alone changes case. A missing tail behind
  // a link that leads out still resolves to nothing.
  const Case cases[] = {
      {office + "/FIRMA1/2020/firma.sqlite", office + "/FIRMA1/2020/firma.sqlite"},
      {office + "\\firma1\\2020\\FIRMA.SQLITE", office + "/FIRMA1/2020/firma.sqlite"},
      {office + "\\Firma1\\2021\\Pracow.sqlite", office + "/FIRMA1/2021/Pracow.sqlite"},
      {office + "/FIRMA1//2020/", office + "/FIRMA1/2020"},
      {office + "/FIRMA1/2020//firma.sqlite", office + "/FIRMA1/2020/firma.sqlite"},
      {office + "\\FIRMA1\\..\\firma2\\.\\2020", office + "/FIRMA2/2020"},
      {office + "\\LINK\\2020\\firma.sqlite", office + "/LINK/2020/firma.sqlite"},  // the link, not its target
      {office + "\\link\\2021", office + "/LINK/2021"},
      {office + "\\OUT\\passwd", std::nullopt},
      {office + "\\out\\missing\\x", std::nullopt},
      {beside.string() + "/firma.sqlite", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(resolveHostPath(c.path), c.resolved);
  }
  std::filesystem::remove_all(beside);
}

TEST_F(PathTest, MaskListsTheBusinessesWithDirectories) {
  std::ofstream(office_ / "notes.txt") << "x";
  const auto all = listDirectory(office_.string() + "\\*.*");
  // The entries are checked by position: the two businesses come before notes.txt. The mask below
  // matches without regard to case, and "?" stands for the one digit, so "firma?" finds both
  // businesses.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].name, "FIRMA1");
  EXPECT_TRUE(all[0].directory);
  EXPECT_EQ(all[2].name, "notes.txt");
  EXPECT_FALSE(all[2].directory);
  EXPECT_EQ(listDirectory(office_.string() + "\\firma?").size(), 2u);
  EXPECT_TRUE(listDirectory(office_.string() + "\\..\\*.*").empty());
}

TEST_F(PathTest, TableFilesAreNamedInLowerCase) {
  EXPECT_EQ(tableFileName("PRACOW"), "pracow.sqlite");
  EXPECT_EQ(DBCOMPONENTDATAEXT(defaultDatabaseEngine()), "sqlite");
}

}  // namespace
}  // namespace host::testing
