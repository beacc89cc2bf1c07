// File: tests/host/table/table_fixture.cpp
#include "tests/host/table/table_fixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host/table/writer.h"

namespace host::testing {

// Builds a fresh office on disk for each test, points the host's folder settings at it and removes
// it afterwards. The folder's name joins the process id and the test's name, so test processes
// running side by side do not share one.
TableTest::TableTest() {
  office_ = std::filesystem::temp_directory_path() /
            ("taxslip-table-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(office_);
  std::filesystem::create_directories(office_ / "FIRMA1" / "2020");
  std::filesystem::create_directories(office_ / "FIRMA2" / "2020");
  scope_->KatalogBiura = office_.string();
  scope_->KatalogKorzenia = (office_ / "FIRMA1").string() + "/";
  scope_->KatalogDanych = dataDir();
}

TableTest::~TableTest() {
  // Open tables are closed before their files are removed; scope_ is a member and so still exists
  // here.
  tables().closeAll();
  std::filesystem::remove_all(office_);
}

std::string TableTest::dataDir(const std::string& business) const {
  return (office_ / business / "2020").string() + "/";
}

void TableTest::makeTable(std::string_view name, const std::vector<Row>& rows, const std::string& business) {
  auto w = TableWriter::create(dataDir(business), name);
  ASSERT_TRUE(w.isOk()) << w.status().message();
  // A failed assertion leaves only makeTable, so the calling test goes on without a finished
  // table.
  for (const Row& r : rows) ASSERT_TRUE(w->append(r).isOk());
  ASSERT_TRUE(w->finish().isOk());
}

std::string TableTest::fileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace host::testing
