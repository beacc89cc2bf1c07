// File: tests/host/payroll/placa_test.cpp
//
// PLACA: which pays the class operations answer under the two pay rules,
// what a payroll record answers, and that a call leaves the caller's tables
// alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "host/payroll/placa.h"
#include "host/runtime/error.h"
#include "host/table/tables.h"
#include "host/util/dates.h"
#include "tests/host/payroll/payroll_fixture.h"
#include "tests/support/scratch_folder.h"

namespace host::testing {
namespace {

std::vector<double> incomes(const PLACA::Records& records) {
  std::vector<double> out;
  for (const auto& r : records) out.push_back(r->przychodPIT11());
  return out;
}

std::vector<double> sorted(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Employee 1 of ALFA: November and December 2021 (December paid out in
// January 2022), January, February and December 2022 (December paid out in
// January 2023). Employee 2 has a January pay that must never show up.
class PayRulesTest : public PayrollTest {
 protected:
  PayRulesTest() {
    writePays("ALFA", 2021, {{1, 2021, 11, Date::of(2021, 12, 10), 1100},
                             {1, 2021, 12, Date::of(2022, 1, 10), 1200}});
    writePays("ALFA", 2022, {{2, 2022, 1, Date::of(2022, 1, 31), 999},
                             {1, 2022, 1, Date::of(2022, 2, 10), 100},
                             {1, 2022, 2, Date::of(2022, 2, 28), 200},
                             {1, 2022, 12, Date::of(2023, 1, 10), 2200}});
  }

  // What a fill for `year` gathers month by month under rule 1 (cut-off date)
  // or rule 2, asking the months as the fills do.
  std::vector<double> fill(int year, bool byPayrollRules) {
    std::vector<double> got;
    const int n = static_cast<int>(current().Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod);
    for (int m = 1; m <= 12; ++m) {
      if (!byPayrollRules) {
        for (double v : incomes(PLACA::dlaPracownika(1, m, year, "PIT11"))) got.push_back(v);
        continue;
      }
      const Date cutOff = OSTATNIDZIENMIESIACA(year, m);
      for (int j = std::min(-1, -n); j <= 0; ++j) {
        double y = year, mm = m;
        PLACA::MiesiacWstecz(y, mm, -j);
        for (double v : incomes(PLACA::dlaPracownika(1, mm, y, "PIT11", cutOff))) got.push_back(v);
      }
    }
    return sorted(got);
  }
};

TEST_F(PayRulesTest, OneMonthUnderEachRule) {
  struct Case {
    int month, year;
    Value cutOff;
    std::vector<double> expected;
  } cases[] = {
      {12, 2021, Value(), {1200}},                        // the month entered
      {1, 2022, Value(), {100}},
      {12, 2021, Date::of(2022, 1, 31), {1200}},          // paid out in January: January's
      {12, 2021, Date::of(2021, 12, 31), {}},             // so not December's
      {11, 2021, Date::of(2021, 12, 31), {1100}},
      {1, 2022, Date::of(2022, 1, 31), {}},               // paid out in February
      {1, 2022, Date::of(2022, 2, 28), {100}},
      {2, 2022, Date::of(2022, 2, 28), {200}},
      {12, 2022, Date::of(2022, 12, 31), {}},             // belongs to January 2023
      {1, 2022, Date(), {100}},                           // the empty date is no cut-off date
      {13, 2022, Value(), {}},
      {0, 2022, Value(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
    EXPECT_EQ(incomes(PLACA::dlaPracownika(1, c.month, c.year, "PIT11", c.cutOff)), c.expected);
  }
}

TEST_F(PayRulesTest, FillMonthLoopsTakeEveryPayOnceAndAgreeWithTheYearQuery) {
  for (double ahead : {0.0, 2.0}) {
    SCOPED_TRACE(ahead);
    current().Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod = ahead;
    // By the payroll rules the December 2021 pay paid out in January moves to
    // 2022 and the December 2022 one to 2023; each is taken exactly once.
    EXPECT_EQ(fill(2021, true), (std::vector<double>{1100}));
    EXPECT_EQ(fill(2022, true), (std::vector<double>{100, 200, 1200}));
    EXPECT_EQ(fill(2021, false), (std::vector<double>{1100, 1200}));
    EXPECT_EQ(fill(2022, false), (std::vector<double>{100, 200, 2200}));
    // The selection list's year query counts as the fill does.
    for (int year : {2021, 2022})
      for (bool rules : {true, false})
        EXPECT_EQ(sorted(incomes(PLACA::dlaPracownika(1, Value(), year, "PIT11", rules))), fill(year, rules));
  }
  EXPECT_TRUE(PLACA::dlaPracownikaPrzynajmniejJedna(1, Value(), 2021, "PIT11", true));
  EXPECT_FALSE(PLACA::dlaPracownikaPrzynajmniejJedna(1, Value(), 2020, "PIT11", true));
  EXPECT_FALSE(PLACA::dlaPracownikaPrzynajmniejJedna(3, Value(), 2022, "PIT11", false));
}

TEST_F(PayRulesTest, AMonthPaidOutLaterThanTheOptionAllowsStaysInTheLastMonthThatMayTakeIt) {
  writePays("ALFA", 2022, {{1, 2022, 3, Date::of(2022, 8, 10), 300}});
  for (auto [ahead, month] : {std::pair{0.0, 4}, {2.0, 5}}) {
    current().Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod = ahead;
    EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 3, 2022, "PIT11", OSTATNIDZIENMIESIACA(2022, month))),
              std::vector<double>{300});
    EXPECT_EQ(fill(2022, true), (std::vector<double>{300, 1200}));
  }
}

TEST_F(PayrollTest, OlderCallAnswersTheDataYearInMonthOrderLatestLast) {
  writePays("ALFA", 2021, {{4, 2021, 5, Date(), 21}});
  writePays("ALFA", 2022, {{4, 2022, 3, Date::of(2022, 3, 31), 3},
                           {4, 2022, 1, Date::of(2022, 1, 31), 12},
                           {4, 2022, 2, Date::of(2022, 2, 28), 2},
                           {4, 2022, 1, Date::of(2022, 1, 15), 11}});
  EXPECT_EQ(incomes(PLACA::dlaPracownika(4, Value(), Value(), "PIT11")), (std::vector<double>{11, 12, 2, 3}));
  Args args{4, Value(), Value(), "PIT11"};
  const Value answer = PLACA::dlaPracownika(args);
  ASSERT_EQ(answer.size(), 4u);
  EXPECT_EQ(answer.get(4).as<PLACA>()->miesiac(), 3);
  enter("ALFA", 2021);
  EXPECT_EQ(incomes(PLACA::dlaPracownika(4, Value(), Value(), "PIT11")), std::vector<double>{21});
  // Arguments that ask for no pay answer an empty array, never an error.
  for (const Value& id : {Value(), Value("4"), Value(true)}) EXPECT_TRUE(PLACA::dlaPracownika(id, 1, 2022, "PIT11").empty());
}

TEST_F(PayrollTest, ARecordAnswersItsStoredValuesAndItsEmployee) {
  write("ALFA", 2022, "PRACOW",
        {{{"ID", 7}, {"NAZWISKO", "Nowak"}, {"TYP_UMOWY", "Z"}, {"WSPOLPRAC", true}}});
  write("ALFA", 2022, "PLACE",
        {{{"ID", 7}, {"ROK", 2022}, {"MIESIAC", 6}, {"STAWKA", 12}, {"RYCZALT", true}, {"CRYCZALT", "A"},
          {"PRZYCHOD", 1000.5}, {"PLACA_POD", 900}, {"PLACA_POZ", 100.5}, {"KOSZTY", 250}, {"KOSZTY50", true},
          {"ZALICZKA", 51}, {"UB_SPOL", 137.1}, {"UB_ZDR_OD", 77.7}, {"UB_ZDR_HIP", 78.8}, {"ZWOLNIONY", true},
          {"PRZYSL_ZW", true}, {"ZWROT_ZUS", 5}, {"ZWROT_ZP", 6}, {"ZWROT_FGSP", 7}},
         {{"ID", 8}, {"ROK", 2022}, {"MIESIAC", 6}}});
  const auto records = PLACA::dlaPracownika(7, 6, 2022, "PIT11");
  ASSERT_EQ(records.size(), 1u);
  const PLACA& p = *records[0];
  const struct {
    const char* name;
    Value expected;
  } cases[] = {
      {"stawkaPodatku", 12.0},         {"ryczalt", true},           {"cRyczalt", "A"},
      {"przychodPIT11", 1000.5},       {"placaPodstawowa", 900.0},  {"placaPozostala", 100.5},
      {"kosztyUzyskaniaPrzychodu", 250.0}, {"KosztyUzyskaniaPrzychodu", 250.0},
      {"kosztyUzyskaniaPrzychoduArt22Ust9Pkt3", true}, {"nZaliczkaNaPodatek", 51.0},
      {"ubezpieczenieSpoleczne", 137.1}, {"nUbezpieczenieZdrowotneDoOdliczenia", 77.7},
      {"ubezpieczenieZdrowotneHipotetyczne", 78.8}, {"lZwolnienieZPodatku", true},
      {"przyslugujeZwolnienieZPodatku", true}, {"zwrotZZUS", 5.0}, {"nZwrotZZakladuPracy", 6.0},
      {"nZwrotZFunduszuGwarancyjnego", 7.0}, {"miesiac", 6.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(p.member(c.name), c.expected);
  }
  EXPECT_EQ(p.KosztyUzyskaniaPrzychodu(), 250.0);
  ASSERT_TRUE(p.pracownik);
  EXPECT_EQ(p.pracownik->cTypUmowy, "Z");
  EXPECT_TRUE(p.pracownik->osobaWspolpracujaca());
  EXPECT_THROW(p.member("nieMaTakiego"), RuntimeError);
  // A pay whose ID has no employee record: a blank contract kind; blank marks read padded.
  const auto orphan = PLACA::dlaPracownika(8, 6, 2022, "PIT11");
  ASSERT_EQ(orphan.size(), 1u);
  EXPECT_EQ(orphan[0]->pracownik->cTypUmowy, " ");
  EXPECT_EQ(orphan[0]->cRyczalt, " ");
  EXPECT_FALSE(orphan[0]->pracownik->osobaWspolpracujaca());
}

// The employee object follows the employee table through changes made after
// a first query: an edit through the table engine, a replaced file, a
// removed one; of two records of an ID the first answers.
TEST_F(PayrollTest, APaysEmployeeFollowsTheEmployeeTable) {
  write("ALFA", 2022, "PRACOW",
        {{{"ID", 7}, {"TYP_UMOWY", "Z"}, {"WSPOLPRAC", true}}, {{"ID", 7}, {"TYP_UMOWY", "P"}}, {{"ID", 9}}});
  writePays("ALFA", 2022, {{7, 2022, 6, Date(), 10}});
  const auto employee = [] {
    const auto records = PLACA::dlaPracownika(7, 6, 2022, "PIT11");
    return records.size() == 1 ? records[0]->pracownik : nullptr;
  };
  ASSERT_TRUE(employee());
  EXPECT_EQ(employee()->cTypUmowy, "Z");
  EXPECT_TRUE(employee()->osobaWspolpracujaca());
  {
    WorkArea& staff = tables().open(yearDir("ALFA", 2022), "PRACOW");
    staff.goTo(1);
    ASSERT_TRUE(staff.put("TYP_UMOWY", "D").isOk());
    ASSERT_TRUE(staff.put("WSPOLPRAC", false).isOk());
    tables().close(staff);
  }
  EXPECT_EQ(employee()->cTypUmowy, "D");
  EXPECT_FALSE(employee()->osobaWspolpracujaca());
  write("ALFA", 2022, "PRACOW", {{{"ID", 9}}, {{"ID", 7}, {"TYP_UMOWY", "P"}}});
  EXPECT_EQ(employee()->cTypUmowy, "P");
  std::filesystem::remove(yearDir("ALFA", 2022) + "/pracow.sqlite");
  EXPECT_EQ(employee()->cTypUmowy, " ");
}

// A walk over many employees' pays reads the employee table in one pass
// after the first lookups: each pay still gets the first record of its ID,
// an ID without a record gets blank values, and a change is still seen.
TEST_F(PayrollTest, AWalkOverManyEmployeesAnswersAsLookupsOneByOne) {
  constexpr int kStaff = 150;
  std::vector<Fields> staff;
  std::vector<Pay> pays;
  for (int id = 1; id <= kStaff; ++id) {
    staff.push_back({{"ID", id}, {"TYP_UMOWY", id % 3 ? "P" : "Z"}});
    pays.push_back({static_cast<double>(id), 2022, 3, Date(), 1});
  }
  staff.push_back({{"ID", 140}, {"TYP_UMOWY", "D"}});  // a second record of 140 is never answered
  pays.push_back({kStaff + 1, 2022, 3, Date(), 1});     // no employee record
  write("ALFA", 2022, "PRACOW", staff);
  writePays("ALFA", 2022, pays);
  const auto kinds = [] {
    std::string out;
    for (int id = 1; id <= kStaff + 1; ++id) {
      const auto records = PLACA::dlaPracownika(id, 3, 2022, "PIT11");
      out += records.size() == 1 ? records[0]->pracownik->cTypUmowy : "?";
    }
    return out;
  };
  std::string expected;
  for (int id = 1; id <= kStaff; ++id) expected += id % 3 ? "P" : "Z";
  EXPECT_EQ(kinds(), expected + " ");
  {
    WorkArea& table = tables().open(yearDir("ALFA", 2022), "PRACOW");
    table.goTo(kStaff);
    ASSERT_TRUE(table.put("TYP_UMOWY", "D").isOk());
    tables().close(table);
  }
  expected.back() = 'D';
  EXPECT_EQ(kinds(), expected + " ");
}

// Two hosts of one process watching one office each see every change, also
// after the other has ended.
TEST_F(PayrollTest, HostsOfOneProcessEachSeeChanges) {
  writePays("ALFA", 2022, {{1, 2022, 1, Date(), 10}});
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{10});
  {
    HostScope other;
    other->KatalogBiura = scope_->KatalogBiura;
    other->KatalogKorzenia = scope_->KatalogKorzenia;
    other->KatalogDanych = scope_->KatalogDanych;
    other->RokKsiegowy = 2022;
    EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{10});
    writePays("ALFA", 2022, {{1, 2022, 1, Date(), 20}});
    EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{20});
  }
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{20});
  writePays("ALFA", 2022, {{1, 2022, 1, Date(), 30}});
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{30});
}

TEST_F(PayrollTest, ACallLeavesTheCallersWorkAreaAsItWas) {
  writeEmployees("ALFA", 2022, {{1, "Zyta", "A", "", ""}, {2, "Adam", "B", "", ""}, {3, "Maj", "C", "", ""}});
  writePays("ALFA", 2022, {{2, 2022, 1, Date(), 10}});
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  WorkArea& mine = selected();
  mine.setOrder(3);
  mine.goTo(3);
  const auto before = tables().openAreas();
  EXPECT_EQ(PLACA::dlaPracownika(2, 1, 2022, "PIT11").size(), 1u);
  EXPECT_TRUE(PLACA::dlaPracownikaPrzynajmniejJedna(2, Value(), 2022, "PIT11", true));
  EXPECT_EQ(&selected(), &mine);
  EXPECT_EQ(mine.recNo(), 3);
  EXPECT_EQ(mine.order(), 3);
  EXPECT_EQ(tables().openAreas(), before);
  ZAMKNIJZBIOR();
}

TEST_F(PayrollTest, ReadsTheBusinessOfTheDataDirectoryAtTheCallAndSeesChanges) {
  writePays("ALFA", 2022, {{1, 2022, 1, Date(), 10}});
  writePays("BETA", 2022, {{1, 2022, 1, Date(), 20}});
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{10});
  enter("BETA", 2022);
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{20});
  // A change written through the table engine after the first read is seen.
  {
    WorkArea& pay = tables().open(yearDir("BETA", 2022), "PLACE");
    pay.goTo(1);
    ASSERT_TRUE(pay.put("PRZYCHOD", 25.0).isOk());
    tables().close(pay);
  }
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), std::vector<double>{25});
  writePays("BETA", 2022, {{1, 2022, 1, Date(), 30}, {1, 2022, 1, Date(), 31}});
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2022, "PIT11")), (std::vector<double>{30, 31}));
  // A year directory made after a first query found none.
  EXPECT_TRUE(PLACA::dlaPracownika(1, 1, 2023, "PIT11").empty());
  writePays("BETA", 2023, {{1, 2023, 1, Date(), 40}});
  EXPECT_EQ(incomes(PLACA::dlaPracownika(1, 1, 2023, "PIT11")), std::vector<double>{40});
  // A data directory outside the office has no payroll.
  const taxslip_test::ScratchFolder outside("payroll-outside");
  std::filesystem::create_directories(outside / "2022");
  std::filesystem::copy_file(yearDir("BETA", 2022) + "/place.sqlite", outside / "2022" / "place.sqlite");
  current().KatalogDanych = (outside / "2022").string();
  EXPECT_TRUE(PLACA::dlaPracownika(1, 1, 2022, "PIT11").empty());
}

TEST(MiesiacWsteczTest, MovesBackAcrossTheTurnOfTheYear) {
  const struct {
    double year, month, n, year2, month2;
  } cases[] = {{2022, 1, 1, 2021, 12}, {2022, 3, 0, 2022, 3}, {2022, 2, 14, 2020, 12},
               {2022, 12, 12, 2021, 12}, {2021, 12, -1, 2022, 1}};
  for (const auto& c : cases) {
    double y = c.year, m = c.month;
    PLACA::MiesiacWstecz(y, m, c.n);
    EXPECT_EQ(y, c.year2);
    EXPECT_EQ(m, c.month2);
  }
  Args byReference{2022, 1, 2};
  PLACA::MiesiacWstecz(byReference);
  EXPECT_EQ(byReference[1], Value(2021));
  EXPECT_EQ(byReference[2], Value(11));
  Args wrong{"2022", 1, 1};
  EXPECT_THROW(PLACA::MiesiacWstecz(wrong), RuntimeError);
}

}  // namespace
}  // namespace host::testing
