// File: tests/editions/V27/fill/fill_fixture.cpp
#include "tests/editions/V27/fill/fill_fixture.h"

#include "editions/V27/edition_v27.h"
#include "editions/common/edition_registration.h"
#include "host/log/diagnostics.h"
#include "host/table/paths.h"
#include "host/table/writer.h"

namespace v27_fill_test {

using host::Date;
using host::Value;

namespace {

// The id becomes the last digit of the PESEL, so id 1 gives 90010112341. Employees thus never
// share a PESEL as long as ids have one digit, which matters to a merge by NIP or PESEL.
Fields employee(double id, std::string_view surname, std::string_view first, std::string_view contract,
                std::string_view kind, Date hired, Date left, double costChoice) {
  return {{"ID", id},           {"NAZWISKO", surname},      {"IMIE_P", first},   {"PESEL", "9001011234" + std::to_string(int(id))},
          {"TYP_UMOWY", contract}, {"RODZ_PRZ", kind},      {"DATA_ZA", hired},  {"DATA_ZW", left},
          {"KOSZT_UP", costChoice}, {"DATA_UR", Date::of(1990, 1, 1)}, {"US", "1471"}, {"KRAJ", "PL"},
          {"MIEJSCOWOS", "Warszawa"}};
}

// The income is written to both PRZYCHOD and PLACA_POD, while the advance (10) and the
// contributions (100) are the same in every row. Their totals therefore follow from the number of
// rows: nine rows give 90 and 900.
Fields pay(double id, int year, int month, Date paid, double income, double costs = 0, bool costs50 = false) {
  return {{"ID", id},         {"ROK", year},         {"MIESIAC", month},    {"DATA_WYP", paid},
          {"STAWKA", 17},     {"PRZYCHOD", income},  {"PLACA_POD", income}, {"KOSZTY", costs},
          {"KOSZTY50", costs50}, {"ZALICZKA", 10},   {"UB_SPOL", 100},      {"CRYCZALT", "N"}};
}

}  // namespace

FillTest::FillTest()
    : OfficeHost("v27fill", "ALFA", 2021, {taxslip::editions::registerEditionOf<taxslip::v27::edition>}) {
  // An empty date stands for an employee who has not left.
  const Date none;
  for (int year : {2020, 2021}) {
    write(year, "FIRMA", {{{"NAZWAPELNA", "Piekarnia Alfa#Spółka jawna"}, {"NIP", "123-456-32-18"},
                           {"REGON", "123456785"}}});
    write(year, "WSPOLNIK", {{{"NAZWISKO", "Nowak"}, {"IMIE", "Jan"}, {"NIP", "725-000-12-46"},
                              {"PESEL", "75031204315"}, {"DATAURODZE", Date::of(1975, 3, 12)}},
                             {{"NAZWISKO", "Żuławska"}, {"IMIE", "Anna"}, {"PESEL", "80020212345"},
                              {"DATAURODZE", Date::of(1980, 2, 2)}}});
  }
  write(2020, "PRACOW", {employee(1, "Nowak", "Anna", "P", " ", Date::of(2015, 1, 1), none, 1)});
  // Both rows belong to 2020 by month but were paid in January 2021, so the two ways of assigning
  // a payment to a year treat them differently.
  write(2020, "PLACE", {pay(1, 2020, 11, Date::of(2021, 1, 10), 400), pay(1, 2020, 12, Date::of(2021, 1, 10), 500)});
  write(2021, "PRACOW", {employee(1, "Nowak", "Anna", "P", " ", Date::of(2015, 1, 1), none, 1),
                         employee(2, "Wiśniewski", "Piotr", "P", " ", Date::of(2021, 3, 1), Date::of(2021, 10, 31), 2),
                         employee(3, "Żak", "Michał", "D", "A", Date::of(2019, 1, 1), none, 3)});
  std::vector<Fields> pays;
  for (int m = 1; m <= 12; ++m) {
    // Each month's income differs (1001 to 1012), so a total shows which months were counted. Pay
    // comes on the 10th of the next month; December needs its own case because month 13 does not
    // exist, and its payment falls in 2022.
    pays.push_back(pay(1, 2021, m, m == 12 ? Date::of(2022, 1, 10) : Date::of(2021, m + 1, 10), 1000 + m, 250));
    // Only the months of this employee's contract, which runs from 1 March to 31 October.
    if (m >= 3 && m <= 10) pays.push_back(pay(2, 2021, m, Date::of(2021, m, 28), 2000, 300));
    pays.push_back(pay(3, 2021, m, Date::of(2021, m, 28), 1000, 200));
    // A second row in the same month with the 50% costs flag: 250 is half of 500, while the plain
    // row has 200 on 1000.
    pays.push_back(pay(3, 2021, m, Date::of(2021, m, 28), 500, 250, true));
  }
  // Paid after the employee left in October. It brings the year's income to 8 * 2000 + 300 =
  // 16300.
  pays.push_back(pay(2, 2021, 12, Date::of(2021, 12, 28), 300));
  write(2021, "PLACE", pays);
}

FillTest::~FillTest() = default;

// Replaces the whole table, so a test may call it again after the constructor; no rows gives an
// empty table.
void FillTest::write(int year, std::string_view table, const std::vector<Fields>& rows) {
  const std::string dir = yearDir(year);
  std::filesystem::create_directories(dir);
  const std::string file = dir + "/" + host::tableFileName(table);
  // The side files go together with the table, since a write-ahead log left from the old file must
  // not be paired with the new one.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  auto w = host::TableWriter::create(dir, table);
  ASSERT_TRUE(w.isOk()) << w.status().message();
  for (const Fields& r : rows) ASSERT_TRUE(w->append(r).isOk());
  ASSERT_TRUE(w->finish().isOk());
}

bool FillTest::open(double record) {
  return host::exports().call("URUCHOMPIT11V27", {Value(), Value(), record}).isTrue();
}

void FillTest::fill(std::vector<Value> args) { host::exports().call("PIT11V27AKTUALIZACJA", std::move(args)); }

// Cell 0 reads a box with a single field. A form must be open, because the text comes from the
// host's current page map.
std::string FillTest::box(int b, int cell) {
  auto map = host().FMapa.as<host::FORMMAPA>();
  return cell ? map->TSub(b, cell) : map->T(b);
}

// The base class's version has to be named in full, as this function hides it; "27" selects this
// edition's stored form.
host::Array FillTest::storedSlots(double record) { return OfficeHost::storedSlots(record, "27"); }

std::vector<std::string> FillTest::traces() const { return host::Diagnostyka()->traced(); }

}  // namespace v27_fill_test
