// File: tests/host/payroll/enumerator_test.cpp
//
// ENUMERATORPRACOWNIKA and ENUMERATORREKORDOW: which records of a person they
// yield across years and businesses, how a person is told, and that a walk
// is closed on every path.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <tuple>

#include "host/payroll/enumerator_pracownika.h"
#include "host/payroll/enumerator_rekordow.h"
#include "host/payroll/office.h"
#include "host/payroll/person.h"
#include "host/payroll/placa.h"
#include "host/runtime/error.h"
#include "host/table/tables.h"
#include "tests/host/payroll/payroll_fixture.h"

namespace host::testing {
namespace {

namespace fs = std::filesystem;

// (year, business, ID, January pay read while the record is current)
using Seen = std::tuple<int, std::string, double, double>;

// Jan Kowalski (NIP 123-456-32-18, PESEL 80010112345) works in ALFA in 2021
// (ID 5) and 2022 (ID 7, and a second record, ID 8, found by PESEL), in BETA
// in 2022 (ID 3, a firm of the same NIP) and in GAMMA in 2022 (ID 4, another
// NIP). A link in the office lists BETA a second time; another leads out of
// the office to a business that must never be read.
class PersonTest : public PayrollTest {
 protected:
  PersonTest() {
    writeFirm("ALFA", 2021, "111-111-11-11");
    writeFirm("ALFA", 2022, "1111111111");
    writeFirm("BETA", 2022, "111-111-11-11");
    writeFirm("GAMMA", 2022, "2222222222");
    writeEmployees("ALFA", 2021, {{5, "Kowalski", "Jan", "1234563218", "80010112345"}, {6, "Lis", "Ola", "", ""}});
    writeEmployees("ALFA", 2022, {{9, "Lis", "Ola", "", ""},
                                  {7, "Kowalski", "Jan", "123-456-32-18", "80010112345"},
                                  {8, "Kowalski", "Jan", "", "80010112345", "Z"},
                                  {10, "Wrona", "Ewa", "", ""}});
    writeEmployees("BETA", 2022, {{3, "Kowalski", "Jan", "", "80010112345"}});
    writeEmployees("GAMMA", 2022, {{4, "Kowalski", "Jan", "1234563218", ""}});
    writePays("ALFA", 2022, {{7, 2022, 1, Date(), 70}});
    writePays("BETA", 2022, {{3, 2022, 1, Date(), 30}});
    fs::create_directory_symlink(office_ / "BETA", office_ / "beta-again");
    outside_ = fs::temp_directory_path() / ("taxslip-payroll-outside-" + std::to_string(::getpid()));
    fs::remove_all(outside_);
    const std::string keep = office_.string();
    office_ = outside_;  // the helpers write under office_
    writeFirm("ZEWN", 2022, "1111111111");
    writeEmployees("ZEWN", 2022, {{1, "Kowalski", "Jan", "1234563218", "80010112345"}});
    office_ = keep;
    fs::create_directory_symlink(outside_ / "ZEWN", office_ / "zewn");
  }
  ~PersonTest() override { fs::remove_all(outside_); }

  std::shared_ptr<ENUMERATORPRACOWNIKA> enumerator(double rule, bool all, bool sameNip, bool anyNip) {
    auto e = std::make_shared<ENUMERATORPRACOWNIKA>();
    e->nPracownikID = 7;
    e->cNIP = "123-456-32-18";
    e->cPESEL = "80010112345";
    e->cImie = "Jan";
    e->cNazwisko = "Kowalski";
    e->lWszyscy = all;
    e->nWyplataWNastepnymMiesiacu = rule;
    e->lWszystkieDzialalnosci = sameNip || anyNip;
    e->lWszystkieDzialalnosciTenSamNIP = sameNip;
    e->lWszystkieDzialalnosciRoznyNIP = anyNip;
    e->lQuiet = true;
    return e;
  }

  static std::string businessNow() {
    const fs::path data = fs::path(current().KatalogDanych).parent_path();  // drops the trailing "/"
    return data.parent_path().filename().string();
  }

  std::vector<Seen> walk(ENUMERATORPRACOWNIKA& e) {
    std::vector<Seen> seen;
    e.Otworz();
    while (e.Nastepny()) {
      const double id = selected().number("ID");
      double january = 0;
      for (const auto& p : PLACA::dlaPracownika(id, 1, e.Rok, "PIT11")) january += p->przychodPIT11();
      seen.emplace_back(static_cast<int>(e.Rok), businessNow(), id, january);
    }
    e.zamknij();
    return seen;
  }

  fs::path outside_;
};

TEST_F(PersonTest, YieldsThePersonsRecordsAcrossYearsAndBusinesses) {
  const struct {
    const char* what;
    double rule;
    bool all, sameNip, anyNip;
    std::vector<Seen> expected;
  } cases[] = {
      {"this record only", 2, false, false, false, {{2022, "ALFA", 7, 70}}},
      {"every record of the person", 2, true, false, false, {{2022, "ALFA", 7, 70}, {2022, "ALFA", 8, 0}}},
      {"payroll rules add the year before", 1, false, false, false, {{2021, "ALFA", 5, 0}, {2022, "ALFA", 7, 70}}},
      {"businesses of the same NIP", 2, false, true, false, {{2022, "ALFA", 7, 70}, {2022, "BETA", 3, 30}}},
      {"businesses of any NIP", 2, false, false, true,
       {{2022, "ALFA", 7, 70}, {2022, "BETA", 3, 30}, {2022, "GAMMA", 4, 0}}},
      {"everything", 0, true, false, true,
       {{2021, "ALFA", 5, 0}, {2022, "ALFA", 7, 70}, {2022, "ALFA", 8, 0}, {2022, "BETA", 3, 30}, {2022, "GAMMA", 4, 0}}},
  };
  ASSERT_TRUE(OTWORZZBIOR("FIRMA"));  // the caller's own table
  WorkArea& mine = selected();
  const std::string data = current().KatalogDanych, root = current().KatalogKorzenia;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto e = enumerator(c.rule, c.all, c.sameNip, c.anyNip);
    EXPECT_EQ(walk(*e), c.expected);
    EXPECT_EQ(current().KatalogDanych, data);
    EXPECT_EQ(current().KatalogKorzenia, root);
    EXPECT_EQ(tables().openAreas(), std::vector<WorkArea*>{&mine});
    EXPECT_EQ(&selected(), &mine);
  }
}

// A firm's NIP is its ten digits however an office writes it: a branch of
// the NIP written with blanks or a "PL" prefix is a business of that NIP.
TEST_F(PersonTest, TheBusinessesOfTheSameNipAreToldByTheNipsDigits) {
  const struct {
    const char* nip;
    bool sameFirm;
  } cases[] = {
      {"111 111 11 11", true}, {"PL 111-111-11-11", true}, {"PL1111111111", true}, {" 111-111-11-11 ", true},
      {"111 111 11 12", false}, {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nip);
    writeFirm("BETA", 2022, c.nip);
    auto e = enumerator(2, false, true, false);
    std::vector<Seen> expected{{2022, "ALFA", 7, 70}};
    if (c.sameFirm) expected.emplace_back(2022, "BETA", 3, 30);
    EXPECT_EQ(walk(*e), expected);
    EXPECT_EQ(firmNip(yearDir("BETA", 2022)), c.sameFirm ? "1111111111" : nipDigits(c.nip));
  }
}

TEST_F(PersonTest, AnEmptyOrPlaceholderNumberMatchesNobody) {
  const struct {
    PersonKey person;
    const char *nip, *pesel, *first, *surname;
    bool expected;
  } cases[] = {
      {PersonKey::of("123-456-32-18", "", "", ""), "1234563218", "", "", "", true},
      {PersonKey::of("", "80010112345", "Jan", "Kowalski"), "", "", "Jan", "Kowalski", false},
      {PersonKey::of("", "80010112345", "", ""), "", "99999999999", "", "", false},
      {PersonKey::of("", "", "Jan", "Kowalski"), "", "", " Jan ", "Kowalski", true},
      {PersonKey::of("", "", "Jan", "Kowalski"), "", "", "Jana", "Kowalski", false},
      {PersonKey::of("999-999-99-99", "", "", ""), "9999999999", "", "", "", false},
      {PersonKey::of("9999999999", "99999999999", "Jan", "K"), "999-999-99-99", "99999999999", "Jan", "K", true},
      {PersonKey::of("9999999999", "99999999999", "", ""), "9999999999", "99999999999", "", "", false},
      {PersonKey::of("", "", "", ""), "", "", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.nip) + "/" + c.pesel + "/" + c.surname);
    EXPECT_EQ(c.person.matches(c.nip, c.pesel, c.first, c.surname), c.expected);
  }
  // Ola Lis has neither number: with every record of the person asked for,
  // Ewa Wrona, who has none either, is not taken for her.
  auto e = std::make_shared<ENUMERATORPRACOWNIKA>();
  e->nPracownikID = 9;
  e->cImie = "Ola";
  e->cNazwisko = "Lis";
  e->lWszyscy = true;
  e->nWyplataWNastepnymMiesiacu = 1;
  EXPECT_EQ(walk(*e), (std::vector<Seen>{{2021, "ALFA", 6, 0}, {2022, "ALFA", 9, 0}}));
}

// The person's records are looked up in an index kept for each table file;
// a change of the table, by this process's write of a number or by another
// connection, is seen by the next walk.
TEST_F(PersonTest, AWalkSeesTheTableAsItIsNow) {
  auto e = enumerator(1, true, false, false);
  const std::vector<Seen> before = {{2021, "ALFA", 5, 0}, {2022, "ALFA", 7, 70}, {2022, "ALFA", 8, 0}};
  EXPECT_EQ(walk(*e), before);
  EXPECT_EQ(walk(*e), before);
  {  // Ola Lis of 2021 takes Jan's PESEL, written through this process's table engine
    WorkArea& a = tables().open(yearDir("ALFA", 2021), "PRACOW");
    a.goTo(2);
    ASSERT_TRUE(a.put("PESEL", Value("80010112345")).isOk());
    tables().close(a);
  }
  EXPECT_EQ(walk(*e), (std::vector<Seen>{{2021, "ALFA", 5, 0}, {2021, "ALFA", 6, 0}, {2022, "ALFA", 7, 70},
                                         {2022, "ALFA", 8, 0}}));
  {  // another connection takes Jan's NIP and PESEL from record 5
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((yearDir("ALFA", 2021) + "/pracow.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE PRACOW SET NIP = '', PESEL = '' WHERE ID = 5", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  EXPECT_EQ(walk(*e), (std::vector<Seen>{{2021, "ALFA", 6, 0}, {2022, "ALFA", 7, 70}, {2022, "ALFA", 8, 0}}));
}

// Within a run the office's businesses are listed once, but each walk reads
// the firms' NIPs as their tables hold them now.
TEST_F(PersonTest, AWalkInARunSeesTheFirmsNipAsItIsNow) {
  const OfficeLayoutForRun run;
  auto e = enumerator(2, false, true, false);
  EXPECT_EQ(walk(*e), (std::vector<Seen>{{2022, "ALFA", 7, 70}, {2022, "BETA", 3, 30}}));
  {  // another connection gives BETA's firm another NIP
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((yearDir("BETA", 2022) + "/firma.sqlite").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE FIRMA SET NIP = '3333333333'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  EXPECT_EQ(walk(*e), (std::vector<Seen>{{2022, "ALFA", 7, 70}}));
}

TEST_F(PersonTest, AWalkIsClosedAfterAnErrorAndAnUnreadableTableStopsIt) {
  const std::string data = current().KatalogDanych;
  const auto before = tables().openAreas();
  try {
    auto e = enumerator(2, false, true, false);
    e->Otworz();
    ASSERT_TRUE(e->Nastepny());
    ASSERT_TRUE(e->Nastepny());  // BETA's record: the directories name BETA now
    EXPECT_NE(current().KatalogDanych, data);
    throw RuntimeError("the caller fails in the middle of the walk");
  } catch (const RuntimeError&) {
  }
  EXPECT_EQ(current().KatalogDanych, data);
  EXPECT_EQ(tables().openAreas(), before);

  {  // closing twice, and asking after the end, are harmless
    auto e = enumerator(2, false, false, false);
    e->Otworz();
    e->zamknij();
    e->zamknij();
    EXPECT_FALSE(e->Nastepny());
  }

  // A table that cannot be read stops the walk, quiet or not: a walk that
  // passed over it would sum too little. So does a year seen readable before
  // and gone since; a year the office never had (BETA's and GAMMA's 2021) is
  // passed over.
  auto e = enumerator(1, false, false, true);
  EXPECT_EQ(walk(*e), (std::vector<Seen>{{2021, "ALFA", 5, 0}, {2022, "ALFA", 7, 70}, {2022, "BETA", 3, 30},
                                         {2022, "GAMMA", 4, 0}}));
  fs::remove_all(yearDir("ALFA", 2021));
  std::ofstream(yearDir("GAMMA", 2022) + "/pracow.sqlite", std::ios::trunc) << "no table here";
  for (const auto& [what, quiet, damaged] : {std::tuple{"gone", true, false}, {"damaged, quiet", true, true},
                                             {"damaged", false, true}}) {
    SCOPED_TRACE(what);
    current().recordingUi().messages.clear();
    e->nWyplataWNastepnymMiesiacu = damaged ? 2 : 1;  // the month entered reads no year before
    e->lQuiet = quiet;
    try {
      walk(*e);
      ADD_FAILURE() << "the walk went on";
    } catch (const TableError& error) {
      EXPECT_NE(std::string(error.what()).find(damaged ? "GAMMA" : "2021"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(current().recordingUi().messages.empty());
    EXPECT_EQ(tables().openAreas(), before);
    EXPECT_EQ(current().KatalogDanych, data);
  }
}

TEST_F(PayrollTest, RecordEnumeratorWalksATableYearByYear) {
  writeEmployees("BETA", 2020, {{1, "A", "a", "", ""}, {2, "B", "b", "", ""}});
  writeEmployees("BETA", 2022, {{3, "C", "c", "", ""}});
  EXPECT_FALSE(OTWORZZBIOR("PRACOW"));  // ALFA has none: a work area that did not open, still the caller's
  WorkArea& mine = selected();
  auto e = ENUMERATORREKORDOW::New("pracow", Value(), Value(), (office_ / "BETA").string() + "\\");
  e->OdRoku = 2020;
  e->DoRoku = 2022;
  e->Otworz();
  std::vector<std::pair<int, double>> seen;
  while (e->Nastepny()) seen.emplace_back(static_cast<int>(e->Rok), selected().number("ID"));
  EXPECT_EQ(seen, (std::vector<std::pair<int, double>>{{2020, 1}, {2020, 2}, {2022, 3}}));
  EXPECT_EQ(&selected(), &mine);
  EXPECT_EQ(tables().openAreas().size(), 1u);

  // A chooser of records: only those it answers, year by year.
  e->wybor = [](WorkArea& table) { return table.recCount() == 2 ? std::vector<long>{2} : std::vector<long>{}; };
  e->Otworz();
  seen.clear();
  while (e->Nastepny()) seen.emplace_back(static_cast<int>(e->Rok), selected().number("ID"));
  EXPECT_EQ(seen, (std::vector<std::pair<int, double>>{{2020, 2}}));
  EXPECT_EQ(&selected(), &mine);

  auto undeclared = ENUMERATORREKORDOW::New("LISTA_PLAC; DROP", Value(), Value(), (office_ / "BETA").string());
  EXPECT_THROW(undeclared->Otworz(), RuntimeError);
  EXPECT_FALSE(undeclared->Nastepny());
  EXPECT_EQ(tables().openAreas().size(), 1u);
}

}  // namespace
}  // namespace host::testing
