// File: tests/host/payroll/payroll_fixture.cpp
#include "tests/host/payroll/payroll_fixture.h"

#include <unistd.h>

#include "host/table/paths.h"
#include "host/table/tables.h"
#include "host/table/writer.h"

namespace host::testing {

// Builds a throwaway office on disk for each test and fills it with tables. The tree is office,
// business, year, and the constructor makes ALFA 2022 the current place in the host. The writers
// for pays, employees and firms turn plain structs into named fields and pass them to write(),
// which replaces the whole table file.
PayrollTest::PayrollTest() {
  office_ = std::filesystem::temp_directory_path() /
            ("taxslip-payroll-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::remove_all(office_);
  std::filesystem::create_directories(office_);
  scope_->KatalogBiura = office_.string();
  enter("ALFA", 2022);
}

PayrollTest::~PayrollTest() {
  // Tables are closed first, while the files behind them still exist.
  tables().closeAll();
  std::filesystem::remove_all(office_);
}

std::string PayrollTest::yearDir(const std::string& business, int year) const {
  return (office_ / business / std::to_string(year)).string();
}

// Only changes the host's fields; no directory is created. The slash is added here because
// yearDir() returns a path without one.
void PayrollTest::enter(const std::string& business, int year) {
  scope_->KatalogKorzenia = (office_ / business).string() + "/";
  scope_->KatalogDanych = yearDir(business, year) + "/";
  scope_->RokKsiegowy = year;
}

void PayrollTest::write(const std::string& business, int year, std::string_view table, const std::vector<Fields>& rows) {
  const std::string dir = yearDir(business, year);
  const std::string file = dir + "/" + tableFileName(table);
  // SQLite's side files must go with the table, or a leftover "-wal" could be taken as belonging
  // to the new file. Removing a file that does not exist is no error.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  auto w = TableWriter::create(dir, table);
  // A failed ASSERT leaves only this function, so the calling test records the failure but carries
  // on.
  ASSERT_TRUE(w.isOk()) << w.status().message();
  for (const Fields& r : rows) ASSERT_TRUE(w->append(r).isOk());
  ASSERT_TRUE(w->finish().isOk());
}

// The one income figure fills both PRZYCHOD and PLACA_POD, so an income of 70 gives 70 in each.
void PayrollTest::writePays(const std::string& business, int year, const std::vector<Pay>& pays) {
  std::vector<Fields> rows;
  for (const Pay& p : pays)
    rows.push_back({{"ID", p.id}, {"ROK", p.year}, {"MIESIAC", p.month}, {"DATA_WYP", p.paid},
                    {"PRZYCHOD", p.income}, {"CRYCZALT", "N"}, {"PLACA_POD", p.income}});
  write(business, year, "PLACE", rows);
}

void PayrollTest::writeEmployees(const std::string& business, int year, const std::vector<Employee>& employees) {
  std::vector<Fields> rows;
  for (const Employee& e : employees)
    rows.push_back({{"ID", e.id}, {"NAZWISKO", e.surname}, {"IMIE_P", e.firstName}, {"NIP", e.nip},
                    {"PESEL", e.pesel}, {"TYP_UMOWY", e.contract}});
  write(business, year, "PRACOW", rows);
}

// The number is stored exactly as given, punctuation included, which lets tests vary its spelling.
void PayrollTest::writeFirm(const std::string& business, int year, const std::string& nip) {
  write(business, year, "FIRMA", {{{"NAZWAPELNA", business}, {"NIP", nip}}});
}

}  // namespace host::testing
