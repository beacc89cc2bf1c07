// File: tests/editions/common/fill/one_employee_fill_test.cpp
//
// The update dialog and the fill of the editions before V24 over a small
// office, with the tables of editions 2016 (the business directories) and
// 2015B (the employee table) and two pages (47 and 50 fields: page-1 field n
// in slot n, page-2 field n in slot 44 + n) whose reader, handlers and
// visibility are stubs that log their calls: the walks, the same person,
// December, the payer and the taxpayer, the signer, the cost cells, the
// closing order and the save; the employee record that cannot be read; the
// directory variables restored; the dialogs' fields, rule and lock-out.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "editions/2015B/edition_tables.h"
#include "editions/2016/edition_tables.h"
#include "editions/common/edition.h"
#include "editions/common/fill/fill_identity.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/open_form.h"
#include "editions/common/stored_form/storage_policy.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/exports/exports.h"
#include "host/form/codec/value_serialisation.h"
#include "host/form/form.h"
#include "host/runtime/error.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "host/templates/replikator.h"
#include "host/ui/scripted_driver.h"
#include "tests/support/sample_office_host.h"

namespace {

using namespace host;
using taxslip::editions::Edition;
using taxslip::editions::FillChoice;
namespace one_employee = taxslip::editions::one_employee;
namespace fill = taxslip::editions::fill;

struct Employee {
  double id;
  std::string surname, firstName, nip, pesel, kind;
  double costs;
  Date left = {};
};

struct Pay {
  double id, month;
  std::string contract;  // for the employee record's TYP_UMOWY
  double income, advance, social;
  int year = 2016;
  Date paid = {};  // empty: the 10th of its month
};

class OneEmployeeFill : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  OneEmployeeFill() : OfficeHost("oneemployeefill", "ALFA", 2016) {
    edition_.codecKey = "00";
    edition_.entrySlots = 150;
    edition_.formDataSlots = 151;
    edition_.storage = &taxslip::editions::kSerialisedVerifiedStorage;
    host().Pit11ImiePodatnika = "";
    host().Pit11NazwiskoPodatnika = "";
  }

  // The tables of edition 2016 (the business directories) or 2015B (the
  // employee table), under their labels.
  void useTables(one_employee::PayrollWalk walk) {
    const bool directories = walk == one_employee::PayrollWalk::BusinessDirectories;
    edition_.label = directories ? taxslip::e2016::kLabel : taxslip::e2015b::kLabel;
    edition_.oneEmployeeUpdate = directories ? &taxslip::e2016::kUpdate : &taxslip::e2015b::kUpdate;
    edition_.fillReach = one_employee::reachOf(*edition_.oneEmployeeUpdate);
    edition_.places = &taxslip::editions::three_page::kPlaces;
    edition_.dialog = directories ? taxslip::e2016::kDialogTexts : taxslip::e2015b::kDialogTexts;
    registerStubs(std::string(edition_.label));
  }

  // The business `business` of the office in the accounting year: its firm,
  // partner, employees and pays.
  void makeBusiness(const std::string& business, const std::string& nip, const std::vector<Employee>& employees,
                    const std::vector<Pay>& pays, int year = 2016) {
    const std::string dir = (office / business / std::to_string(year)).string();
    auto firma = TableWriter::create(dir, "FIRMA");
    ASSERT_TRUE(firma.isOk()) << firma.status().message();
    ASSERT_TRUE(firma->append({{"NAZWAPELNA", "Alfa#Sp. z o.o."}, {"NIP", nip}, {"REGON", "123456785"},
                               {"URZADSKARB", "1471"}}).isOk());
    ASSERT_TRUE(firma->finish().isOk());
    auto partner = TableWriter::create(dir, "WSPOLNIK");
    ASSERT_TRUE(partner->append({{"NAZWISKO", "Wspólnik"}, {"IMIE", "Adam"}, {"NIP", "5260000000"},
                                 {"DATAURODZE", Date::of(1970, 5, 4)}}).isOk());
    ASSERT_TRUE(partner->finish().isOk());
    auto pracow = TableWriter::create(dir, "PRACOW");
    for (const Employee& e : employees)
      ASSERT_TRUE(pracow->append({{"ID", e.id}, {"NAZWISKO", e.surname}, {"IMIE_P", e.firstName}, {"NIP", e.nip},
                                  {"PESEL", e.pesel}, {"RODZ_PRZ", e.kind}, {"KOSZT_UP", e.costs},
                                  {"DATA_ZA", Date::of(2010, 1, 1)}, {"TYP_UMOWY", e.kind == " " ? "P" : "Z"},
                                  {"US", "1435"}, {"DATA_UR", Date::of(1980, 1, 2)}, {"MIEJSCOWOS", "Łódź"},
                                  {"DATA_ZW", e.left}})
                      .isOk());
    ASSERT_TRUE(pracow->finish().isOk());
    auto place = TableWriter::create(dir, "PLACE");
    for (const Pay& p : pays)
      ASSERT_TRUE(place->append({{"ID", p.id}, {"ROK", double(p.year)}, {"MIESIAC", p.month},
                                 {"DATA_WYP", p.paid.empty() ? Date::of(p.year, static_cast<int>(p.month), 10) : p.paid},
                                 {"STAWKA", 18.0},
                                 {"CRYCZALT", "N"}, {"PRZYCHOD", p.income}, {"PLACA_POD", p.income},
                                 {"ZALICZKA", p.advance}, {"UB_SPOL", p.social}})
                      .isOk());
    ASSERT_TRUE(place->finish().isOk());
  }

  void makeAlfa(const std::string& nip = "123-456-32-18") {
    makeBusiness("ALFA", nip,
                 {{1, "Kowalski", "Jan", "111-111-11-11", "", " ", 1},
                  {2, "Kowalski", "Jan", "", "80010112345", "Z", 0},
                  {3, "Nowak", "Ewa", "222-222-22-22", "", " ", 0},
                  {4, "Kowalski", "Jan", "111-111-11-11", "80010112345", " ", 0}},
                 {{1, 3, "P", 1000, 100, 10}, {1, 12, "P", 500, 50, 5}, {2, 5, "Z", 300, 30, 3},
                  {3, 4, "P", 7000, 700, 70}, {4, 6, "P", 40, 4, 0.4}});
  }

  void fill(FillChoice c) {
    log_.clear();
    host().recordingUi().messages.clear();
    one_employee::fillFromPayroll(edition_, c);
  }
  std::string field(int p, int n) { return page(p)->Pole[n]->tresc; }
  double amount(int n) { return page(2)->W(n); }
  Value stored(size_t n) {
    WorkArea& t = tables().open(host().KatalogDanych, "PRACOW");
    t.goTo(host().TaxslipPracownik);
    Value v = deserializeValue(t.memo("TAXSLIP"));
    tables().close(t);
    return v.isArray() ? v.get(n) : Value();
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : host().recordingUi().messages) out.push_back(m.text);
    return out;
  }
  std::shared_ptr<FORMULARZ> page(int n) { return host().F.get(static_cast<size_t>(n)).as<FORMULARZ>(); }
  // The dialog played by the scripted user; answers the line of what it showed.
  std::string playDialog(const std::string& script) {
    ScriptedUiDriver user(script);
    struct Installed {
      Host& h;
      ~Installed() { h.setUi(nullptr); }
    } installed{host()};
    host().setUi(&user);
    one_employee::updateDialog(edition_);
    user.finish();
    return taxslip_test::shownLine(user.transcriptText(), "Aktualizacja");
  }

  Edition edition_{};
  std::vector<std::string> log_;

 private:
  // The edition's own functions, as stubs: the reader makes the two pages
  // from their templates and shows the stored form on them.
  void registerStubs(const std::string& label) {
    ExportTable& t = exports();
    t.add("PIT11" + label + "CZYTAJ", [this](Args& a) {
      log_.push_back("CZYTAJ " + std::to_string(static_cast<int>(a[1].numberOr(0))));
      host().TaxslipPracownik = a[1].numberOr(0);
      taxslip::editions::readRecord(edition_);
      Array pages;
      const char* templates[] = {"PIT11-22-1", "PIT11-22-2"};
      for (int p = 0; p < 2; ++p) {
        auto pg = std::make_shared<FORMULARZ>(p == 0 ? 47 : 50, 2100, 2950, 800, 1123, Value(), Value(), "rys");
        pg->Pole = REPLIKATOR::WczytajZmienna(templates[p]);
        pages.push_back(Value(std::static_pointer_cast<Object>(pg)));
      }
      host().F = Value::array(pages);
      for (int n = 1; n <= 43; ++n) page(1)->Pole[n]->tresc = taxslip::editions::slotText(static_cast<size_t>(n));
      for (int n = 1; n <= 50; ++n) page(2)->Pole[n]->tresc = taxslip::editions::slotText(44 + static_cast<size_t>(n));
      return Value();
    });
    for (const std::string page : {"1", "2"})
      t.add("ZMIANAPIT11" + page + label, [this, page](Args& a) {
        log_.push_back("ZMIANA" + page + " " + std::to_string(static_cast<int>(a[2].numberOr(0))) + " 40=" +
                       this->page(1)->Pole[40]->tresc + " 42=" + this->page(1)->Pole[42]->tresc);
        if (page == "2")  // as the page's handler does: the page into FormData
          for (int n = 1; n <= 50; ++n)
            taxslip::editions::setSlot(44 + static_cast<size_t>(n), this->page(2)->Pole[n]->tresc);
        return Value();
      });
    t.add("PIT111" + label + "USTAWWIDOCZNOSCWGPOLA", [this](Args&) {
      log_.push_back("USTAW");
      return Value();
    });
  }
};

TEST_F(OneEmployeeFill, TheEmployeeTableWalkTakesTheRecordsOfThePersonAndDecemberByItsMonth) {
  useTables(one_employee::PayrollWalk::EmployeeTable);
  makeAlfa();
  struct Row {
    const char* what;
    double employee;
    bool samePerson, december;
    double employment, employmentAdvance, contracts, social;
  };
  const Row rows[] = {
      {"own record only, December left out", 1, false, false, 1000, 100, 0, 10},
      {"own record only, December taken", 1, false, true, 1500, 150, 0, 15},
      // record 1 (NIP) completes its PESEL from record 4, so record 2 (the
      // PESEL alone) is the same person too
      {"same NIP or PESEL", 1, true, false, 1040, 104, 300, 13.4},
      {"someone else", 3, true, true, 7000, 700, 0, 70},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FillChoice c;
    c.employees = row.employee;
    c.samePerson = row.samePerson;
    c.december = row.december;
    fill(c);
    EXPECT_EQ(amount(1), row.employment);
    EXPECT_EQ(amount(5), row.employmentAdvance);
    EXPECT_EQ(amount(21), row.contracts);
    EXPECT_EQ(amount(42), row.social);
    EXPECT_EQ(stored(45).textOr(""), field(2, 1));  // saved as shown
  }
}

TEST_F(OneEmployeeFill, TheEmployeesOwnRecordMatchesWithoutANumber) {
  useTables(one_employee::PayrollWalk::EmployeeTable);
  makeBusiness("ALFA", "1234563218", {{1, "Bez", "Numeru", "", "", " ", 0}}, {{1, 2, "P", 900, 90, 9}});
  FillChoice c;
  c.employees = 1;
  c.samePerson = true;
  fill(c);
  EXPECT_EQ(amount(1), 900);
}

TEST_F(OneEmployeeFill, PayerTaxpayerSignerCostCellsAndTheClosingOrder) {
  useTables(one_employee::PayrollWalk::EmployeeTable);
  makeAlfa();
  FillChoice c;
  c.employees = 1;
  fill(c);
  EXPECT_EQ(field(1, 1), "123-456-32-18");
  EXPECT_EQ(field(1, 3), "1435");  // the payer's office, replaced by the taxpayer's
  EXPECT_EQ(field(1, 5), "1");
  EXPECT_EQ(field(1, 6), "Alfa Sp. z o.o.");
  EXPECT_EQ(field(1, 2), "2016");
  EXPECT_EQ(field(1, 21), "0");
  EXPECT_EQ(field(1, 22), "111-111-11-11");
  EXPECT_EQ(field(1, 29), "02011980");
  EXPECT_EQ(field(1, 37), "Łódź");
  EXPECT_EQ(field(2, 48), "2");
  EXPECT_EQ(field(2, 49), "");  // the firm pays and the host names no signer
  // The page-1 handler runs before the cost kind 1 marks 40, the page-2 one after.
  EXPECT_EQ(log_, (std::vector<std::string>{"CZYTAJ 1", "USTAW", "ZMIANA1 40 40= 42=", "ZMIANA2 36 40=1 42=0"}));
  EXPECT_EQ(stored(40), Value("1"));

  c.payerIsFirm = false;
  c.payerRecord = 1;
  host().Pit11ImiePodatnika = "Zofia";  // half a signer: the partner signs
  fill(c);
  EXPECT_EQ(field(1, 5), "2");
  EXPECT_EQ(field(1, 8), "Wspólnik Adam");
  EXPECT_EQ(field(1, 9), "04051970");
  EXPECT_EQ(field(2, 49), "Adam");
  EXPECT_EQ(field(2, 50), "Wspólnik");
}

TEST_F(OneEmployeeFill, AnEmployeeRecordThatCannotBeReadFillsAndSavesNothing) {
  useTables(one_employee::PayrollWalk::EmployeeTable);
  makeAlfa();
  for (double record : {0.0, 9.0}) {
    SCOPED_TRACE(record);
    FillChoice c;
    c.employees = record;
    fill(c);
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{fill::unreadEmployeeText(record)});
  }
}

// The office's businesses: ALFA (open) and BETA share the firm's NIP, GAMMA
// has another; the program's own "Dane" is ALFA once more.
class OneEmployeeFillBusinesses : public OneEmployeeFill {
 protected:
  void makeOffice(const std::string& alfaNip = "123-456-32-18") {
    useTables(one_employee::PayrollWalk::BusinessDirectories);
    makeAlfa(alfaNip);
    makeBusiness("BETA", "1234563218", {{1, "Kowalski", "Jan", "111-111-11-11", "", " ", 0}},
                 {{1, 2, "P", 200, 20, 2}});
    makeBusiness("GAMMA", "9876543210", {{1, "Kowalski", "Jan", "111-111-11-11", "", " ", 0}},
                 {{1, 2, "P", 30000, 3000, 300}});
    std::filesystem::create_directories(office / "PROGRAM");
    std::filesystem::create_directory_symlink(office / "ALFA", office / "PROGRAM" / "Dane");
    host().KatalogProgramu = (office / "PROGRAM").string();
  }
};

TEST_F(OneEmployeeFillBusinesses, AllBusinessesOfTheNipAreReadOnceAndTheDirectoriesRestored) {
  makeOffice();
  const std::string root = host().KatalogKorzenia, data = host().KatalogDanych;
  struct Row {
    const char* what;
    bool all;
    double payRule;
    double employment;
  };
  const Row rows[] = {
      // by ID alone in ALFA: record 1's pays (March; December skipped)
      {"current business, month entered", false, 2, 1000},
      // all businesses imply the same person: ALFA's records 1 and 4 (NIP)
      // and BETA's record 1, once each although ALFA is reached twice
      {"all businesses", true, 2, 1240},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FillChoice c;
    c.employees = 1;
    c.allSameNip = row.all;
    c.payRule = row.payRule;
    fill(c);
    EXPECT_EQ(amount(1), row.employment);
    EXPECT_EQ(host().KatalogKorzenia, root);
    EXPECT_EQ(host().KatalogDanych, data);
    EXPECT_TRUE(tables().openAreas().empty());
    EXPECT_EQ(host().FormPit11AktualizujWszystkieDzialalnosci, Value(row.all));
  }
}

// The firm's NIP and a branch's are compared by their digits: written with
// blanks or a "PL" prefix, BETA (1234563218) is still the firm's branch.
TEST_F(OneEmployeeFillBusinesses, TheFirmsNipIsComparedByItsDigits) {
  makeOffice();
  for (const char* nip : {"123 456 32 18", "PL 123-456-32-18", "PL1234563218"}) {
    SCOPED_TRACE(nip);
    tables().closeAll();
    const std::filesystem::path firm = office / "ALFA" / "2016" / "firma.sqlite";
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(firm.string() + suffix);
    auto firma = TableWriter::create(firm.parent_path().string(), "FIRMA");
    ASSERT_TRUE(firma.isOk()) << firma.status().message();
    ASSERT_TRUE(firma->append({{"NAZWAPELNA", "Alfa#Sp. z o.o."}, {"NIP", nip}}).isOk());
    ASSERT_TRUE(firma->finish().isOk());
    FillChoice c;
    c.employees = 1;
    c.allSameNip = true;
    c.payRule = 2;
    fill(c);
    EXPECT_EQ(amount(1), 1240);  // ALFA's records 1 and 4, and BETA's record 1; not GAMMA's
  }
}

TEST_F(OneEmployeeFillBusinesses, ByThePayrollRulesJanuaryTakesTheDecemberOfTheYearBefore) {
  makeOffice();
  makeBusiness("ALFA", "123-456-32-18", {{1, "Kowalski", "Jan", "111-111-11-11", "", " ", 0}},
               {{1, 12, "P", 800, 80, 8, 2015, Date::of(2016, 1, 5)}}, 2015);
  struct Row {
    double payRule;
    double employment;
  };
  // The same person either way: ALFA's records 1 and 4 of 2016 (March and
  // June), and by the payroll rules also 2015's record 1 with its December
  // paid out in January.
  for (const Row& row : {Row{2, 1040}, Row{1, 1840}}) {
    SCOPED_TRACE(row.payRule);
    FillChoice c;
    c.employees = 1;
    c.samePerson = true;
    c.payRule = row.payRule;
    fill(c);
    EXPECT_EQ(amount(1), row.employment);
  }
}

TEST_F(OneEmployeeFillBusinesses, AFirmWithoutANipReadsTheCurrentBusinessAloneAndSaysSo) {
  makeOffice("");
  FillChoice c;
  c.employees = 1;
  c.allSameNip = true;
  fill(c);
  EXPECT_EQ(amount(1), 1040);  // ALFA's records 1 and 4, not BETA's nor GAMMA's
  EXPECT_EQ(messages(), std::vector<std::string>{std::string(one_employee::kFirmWithoutNip)});
}

}  // namespace

namespace {

bool shows(const std::string& shown, const std::string& what) { return shown.find(what) != std::string::npos; }

TEST_F(OneEmployeeFill, TheSevenFieldDialogAppliesItsRuleAtOpeningAndLocksOutOtherBusinesses) {
  useTables(one_employee::PayrollWalk::BusinessDirectories);
  makeAlfa();
  host().TaxslipPracownik = 3;
  host().Pit11Firma = true;
  host().PitPlaceWyplataWNastepnymMiesiacu = 2;
  host().FormPit11AktualizujWszystkieDzialalnosci = true;
  const std::string samePerson = "check \"uwzględnianie wszystkich o tym samym NIP-ie/PESEL/imieniu, nazwisku\"";
  const std::string all = "check \"Aktualizacja na podstawie wszystkich działalności (ten sam NIP)\"";
  std::string shown = playDialog("in \"Aktualizacja\": press \"Anuluj\"\n");
  EXPECT_TRUE(shows(shown, "combo \"Pracownik\"=\"Nowak Ewa\"")) << shown;
  EXPECT_TRUE(shows(shown, all + "=\"yes\"")) << shown;
  EXPECT_TRUE(shows(shown, samePerson + "=\"yes\" (disabled)")) << "all businesses imply the same person: " << shown;
  EXPECT_TRUE(shows(shown, "partner \"Płatnik podatku\"=\"\" (disabled)")) << shown;

  host().BiuroNaLokalnejKopiiDanych = true;
  shown = playDialog(
      "in \"Aktualizacja\": untick \"uwzględnianie wszystkich o tym samym NIP-ie/PESEL/imieniu, nazwisku\"\n"
      "in \"Aktualizacja\": press \"OK\"\n");
  EXPECT_TRUE(shows(shown, all + "=\"no\" (disabled)")) << shown;
  // The fill got the dialog's choices: Nowak Ewa by her ID, no other business.
  EXPECT_EQ(host().TaxslipPracownik, 3);
  EXPECT_EQ(amount(1), 7000);
  EXPECT_EQ(host().FormPit11AktualizujWszystkieDzialalnosci, Value(false));
  EXPECT_EQ(log_.front(), "CZYTAJ 3");
}

TEST_F(OneEmployeeFill, TheFiveFieldDialogHasAFirmBoxAndOffersNobodyWhenNobodyIsEmployed) {
  useTables(one_employee::PayrollWalk::EmployeeTable);
  makeBusiness("ALFA", "1234563218", {{1, "Dawny", "Jan", "", "", " ", 0, Date::of(2014, 12, 31)}}, {});
  host().Pit11Firma = false;
  const std::string shown = playDialog("in \"Aktualizacja\": press \"Anuluj\"\n");
  EXPECT_TRUE(shows(shown, "combo \"Pracownik\"=\"Nie ma wprowadzonych pracowników\"")) << shown;
  EXPECT_TRUE(shows(shown, "check \"w polu B będą umieszczone dane firmy\"=\"no\"")) << shown;
  EXPECT_TRUE(shows(shown, "check \"uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL\"=\"no\"")) << shown;
  EXPECT_TRUE(shows(shown, "button \"OK\"=\"\" (disabled)")) << shown;
  EXPECT_FALSE(shows(shown, "Wypłata")) << shown;
}

}  // namespace

namespace {

// A damaged table of another business of the NIP is found before the walk
// starts: the fill stops and says so, the directories and tables as they were.
TEST_F(OneEmployeeFillBusinesses, ADamagedTableOfAnotherBusinessStopsTheFillBeforeTheWalk) {
  makeOffice();
  {
    std::ofstream damaged(office / "BETA" / "2016" / "place.sqlite", std::ios::binary | std::ios::trunc);
    damaged << "not a table";
  }
  const std::string root = host().KatalogKorzenia, data = host().KatalogDanych;
  FillChoice c;
  c.employees = 1;
  c.allSameNip = true;
  fill(c);
  EXPECT_EQ(host().KatalogKorzenia, root);
  EXPECT_EQ(host().KatalogDanych, data);
  EXPECT_TRUE(tables().openAreas().empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_NE(messages()[0].find("tabeli PLACE w katalogu "), std::string::npos) << messages()[0];
  EXPECT_NE(messages()[0].find("(działalność BETA, rok 2016)"), std::string::npos) << messages()[0];
  EXPECT_TRUE(log_.empty()) << "nothing was read, filled or saved: " << log_.front();
}

// A fill of one employee at a time checks its tables for every employee,
// reading again only what changed since: a year directory that appears, a
// pay stored as text by another connection, and the same mended are each
// seen by the next employee's fill.
TEST_F(OneEmployeeFill, EachEmployeesCheckSeesWhatChangedSinceTheLast) {
  useTables(one_employee::PayrollWalk::BusinessDirectories);
  makeAlfa();
  FillChoice c;
  c.payRule = 1;  // the payroll rules: the year before is read too
  const auto fillSound = [&](double employee) {
    c.employees = employee;
    fill(c);
    return messages().empty() && !log_.empty();
  };
  const auto refused = [&](double employee, const std::string& table) {
    c.employees = employee;
    fill(c);
    return messages().size() == 1 && messages()[0].find("z danych płacowych") != std::string::npos &&
           messages()[0].find(table) != std::string::npos && log_.empty();
  };
  const auto setPay = [&](int year, const char* income) {
    const std::string file = (office / "ALFA" / std::to_string(year) / "place.sqlite").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string sql = std::string("UPDATE PLACE SET PRZYCHOD = ") + income + " WHERE recno = 1";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
  EXPECT_TRUE(fillSound(1));

  makeBusiness("ALFA", "123-456-32-18", {{1, "Kowalski", "Jan", "111-111-11-11", "", " ", 1}},
               {{1, 11, "P", 900, 90, 9, 2015}}, 2015);
  setPay(2015, "'6 252,00'");
  EXPECT_TRUE(refused(3, "PLACE")) << "the year before made since: " << testing::PrintToString(messages());
  setPay(2015, "900");
  EXPECT_TRUE(fillSound(3)) << testing::PrintToString(messages());
  EXPECT_TRUE(fillSound(1)) << "nothing changed since";

  setPay(2016, "'1 000,00'");
  EXPECT_TRUE(refused(3, "PLACE")) << "changed by another connection: " << testing::PrintToString(messages());
}

}  // namespace
