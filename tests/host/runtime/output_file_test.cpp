// Tests of writing a file whole or not at all: what a target may be, and that
// a failed write (a full disk, a read-only file system, a missing directory)
// leaves the previous file as it was, names the cause and leaves no
// temporary file behind.
#include "host/runtime/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/small_disk.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as "", so comparing
// with expected text fails for a missing file too.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The iterator gives entries in no fixed order, so they are sorted before comparison. Comparing
// the whole list also catches a temporary file under whatever name.
std::vector<std::string> namesIn(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class OutputFileTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run at the same time in separate
  // directories. The directory is emptied first because a run that was killed may have left one
  // under the same name.
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("taxslip-output-file-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string at(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(OutputFileTest, WritesANewFileOrReplacesAnOldOneWhole) {
  ASSERT_TRUE(writeOutputFile(at("new.xml"), "<a/>").isOk());
  EXPECT_EQ(contentOf(at("new.xml")), "<a/>");
  ::chmod(at("new.xml").c_str(), 0640);
  // The mode was changed after the first write, so 0640 can only be there if replacing the file
  // carries the old mode over to the new one.
  ASSERT_TRUE(writeOutputFile(at("new.xml"), "<b/>").isOk());
  EXPECT_EQ(contentOf(at("new.xml")), "<b/>");
  EXPECT_EQ(fs::status(at("new.xml")).permissions() & fs::perms::all, fs::perms(0640));  // kept
  // A file abandoned before its commit never appears.
  {
    // The inner block ends the life of the OutputFile without a commit. The listing after it must
    // show neither abandoned.xml nor a temporary file with "half" in it.
    auto file = OutputFile::create(at("abandoned.xml"));
    ASSERT_TRUE(file.isOk());
    ASSERT_TRUE(file.value()->write("half").isOk());
  }
  EXPECT_EQ(namesIn(dir_), std::vector<std::string>{"new.xml"});
}

TEST_F(OutputFileTest, RefusesWhatIsNotARegularFileOrANewName) {
  // The stream is a temporary object, closed at the end of the statement, so "table" is on disk
  // before anything is written through the link.
  std::ofstream(at("target.sqlite")) << "table";
  fs::create_symlink(at("target.sqlite"), at("link.xml"));
  // Opening a FIFO for writing normally waits for a reader, and there is none here: the refusal
  // has to come before such an open, or the test would hang.
  ASSERT_EQ(::mkfifo(at("fifo.xml").c_str(), 0600), 0);
  fs::create_directory(at("folder"));
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {at("link.xml"), "cannot write " + at("link.xml") + ": it is a symbolic link"},
      {at("fifo.xml"), "cannot write " + at("fifo.xml") + ": it is a FIFO, not a regular file"},
      {at("folder"), "cannot write " + at("folder") + ": it is a directory"},
      {"/dev/null", "cannot write /dev/null: it is not a regular file"},
      {at("no-dir/x.xml"), "cannot write " + at("no-dir/x.xml") + ": no directory " + at("no-dir")},
      {"", "cannot write a file without a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Status written = writeOutputFile(c.path, "<a/>");
    EXPECT_FALSE(written.isOk());
    EXPECT_EQ(written.message(), c.message);
  }
  EXPECT_EQ(contentOf(at("target.sqlite")), "table");  // not written through the link
  // The list has just what the test made: no temporary file, and no-dir was not created to make
  // room for x.xml.
  EXPECT_EQ(namesIn(dir_), (std::vector<std::string>{"fifo.xml", "folder", "link.xml", "target.sqlite"}));
}

TEST(OutputFileOnASmallDisk, AFullOrReadOnlyDiskKeepsThePreviousFile) {
  // The disk holds 16 KiB: the 8 bytes of "previous" fit, while the later 64 KiB cannot, whatever
  // the file system itself takes up.
  taxslip_test::SmallDisk disk(16 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "a small disk needs root to mount";
  const std::string file = disk.path() + "/out.pdf";
  ASSERT_TRUE(writeOutputFile(file, "previous").isOk());

  const Status full = writeOutputFile(file, std::string(64 * 1024, 'x'));
  EXPECT_EQ(full.message(), "cannot write " + file + ": no space left on the device");
  EXPECT_EQ(contentOf(file), "previous");
  EXPECT_EQ(namesIn(disk.path()), std::vector<std::string>{"out.pdf"});

  // Asserted, since on a writable disk the three bytes of "new" would fit and replace the file.
  ASSERT_TRUE(disk.makeReadOnly());
  const Status readOnly = writeOutputFile(file, "new");
  EXPECT_EQ(readOnly.message(), "cannot write " + file + ": the file system is read-only");
  EXPECT_EQ(contentOf(file), "previous");
}

}  // namespace
}  // namespace host
