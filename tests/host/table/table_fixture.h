// File: tests/host/table/table_fixture.h
//
// A small office in a temporary directory: businesses FIRMA1 and FIRMA2 with
// a year directory 2020 each, a fresh host whose data directory is
// FIRMA1/2020, and helpers that make tables there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/runtime/value.h"
#include "host/table/tables.h"
#include "host/vars/host.h"

namespace host::testing {

using Row = std::vector<std::pair<std::string_view, Value>>;

class TableTest : public ::testing::Test {
 protected:
  TableTest();
  ~TableTest() override;

  // The data directory of a business's year 2020, with a trailing "/".
  std::string dataDir(const std::string& business = "FIRMA1") const;
  // Makes a table in a business's 2020 directory with these records.
  void makeTable(std::string_view name, const std::vector<Row>& rows, const std::string& business = "FIRMA1");
  // The bytes of a file.
  static std::string fileBytes(const std::filesystem::path& p);

  std::filesystem::path office_;
  HostScope scope_;
};

}  // namespace host::testing
