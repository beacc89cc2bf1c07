// File: tests/data/sample/sample_office_test.cpp
//
// The sample office is deterministic and holds the cases it claims.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "data/sample/sample_office.h"
#include "host/edecl/identifier_check.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/vars/host.h"

namespace taxslip::sample {
namespace {

namespace fs = std::filesystem;
using host::Date;
using host::selected;
using host::trimRight;

std::string valueText(const host::Value& v) {
  switch (v.kind()) {
    case host::Kind::Number: return host::numberToText(v.number());
    case host::Kind::Logical: return v.logical() ? "T" : "F";
    case host::Kind::Date: return v.date().textIso();
    default: return v.textOr("?");
  }
}

// Every record of every table of the office, field by field, in a text.
std::string dump(const fs::path& office) {
  host::current().KatalogBiura = office.string();
  std::ostringstream out;
  for (std::string_view b : kBusinesses)
    for (int y = kFirstYear; y <= kLastYear; ++y)
      for (const host::TableDeclaration& table : host::declaredTables()) {
        if (table.name == "ODLOZONE") continue;  // made by the library when it first sets a stored form aside
        host::WorkArea& t = host::tables().open((office / std::string(b) / std::to_string(y)).string(), table.name);
        out << b << '/' << y << '/' << table.name << (t.isOpen() ? "" : " MISSING") << '\n';
        for (t.goTop(); !t.eof(); t.skip()) {
          for (const host::FieldDeclaration& f : table.fields) out << valueText(t.field(f.name)) << '|';
          out << '\n';
        }
        host::tables().closeLast();
      }
  return out.str();
}

class SampleOfficeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = fs::temp_directory_path() / ("taxslip-sample-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    first_ = createSampleOffice((root_ / "one").string());
    second_ = createSampleOffice((root_ / "two").string());
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  void SetUp() override {
    scope_ = std::make_unique<host::HostScope>();
    (*scope_)->KatalogBiura = (root_ / "one").string();
  }
  void TearDown() override {
    host::tables().closeAll();
    scope_.reset();
  }

  // Opens a table of the first office and selects it.
  host::WorkArea& open(std::string_view business, int year, std::string_view table) {
    host::WorkArea& t = host::tables().open((root_ / "one" / std::string(business) / std::to_string(year)).string(), table);
    EXPECT_TRUE(t.isOpen()) << t.openStatus().message();
    return t;
  }

  static inline fs::path root_;
  static inline host::Status first_, second_;
  std::unique_ptr<host::HostScope> scope_;
};

TEST_F(SampleOfficeTest, IsDeterministic) {
  ASSERT_TRUE(first_.isOk()) << first_.message();
  ASSERT_TRUE(second_.isOk()) << second_.message();
  const std::string one = dump(root_ / "one");
  EXPECT_EQ(one.find("MISSING"), std::string::npos);
  EXPECT_EQ(one, dump(root_ / "two"));
  EXPECT_EQ(createSampleOffice((root_ / "one").string()).code(), host::StatusCode::Invalid);  // never overwrites
}

TEST_F(SampleOfficeTest, TwoBusinessesShareTheFirmNipAndOneDoesNot) {
  std::vector<std::string> nips;
  for (std::string_view b : kBusinesses) {
    nips.push_back(trimRight(open(b, 2020, "FIRMA").text("NIP")));
    host::tables().closeLast();
  }
  EXPECT_EQ(nips[0], nips[1]);
  EXPECT_NE(nips[0], nips[2]);
}

TEST_F(SampleOfficeTest, EmployeesCoverEveryContractAndIncomeKind) {
  std::set<std::string> contracts, incomes;
  bool noNumbers = false, foreign = false, leaver = false, joiner = false;
  host::WorkArea& t = open("ALFA", 2022, "PRACOW");
  for (t.goTop(); !t.eof(); t.skip()) {
    contracts.insert(t.text("TYP_UMOWY"));
    incomes.insert(t.text("RODZ_PRZ"));
    noNumbers = noNumbers || (trimRight(t.text("NIP")).empty() && trimRight(t.text("PESEL")).empty());
    foreign = foreign || (t.logical("OGROBPOD") && !trimRight(t.text("ZAGRNUMID")).empty());
    leaver = leaver || t.date("DATA_ZW") == Date::of(2019, 6, 30);
    joiner = joiner || t.date("DATA_ZA") == Date::of(2020, 9, 15);
  }
  for (const char* c : {"P", "Z", "D", "I", " "}) EXPECT_TRUE(contracts.count(c)) << c;
  for (const char* k : {" ", "E", "L", "O", "S", "K", "B", "D", "W", "Z", "A", "P", "Ż", "I"})
    EXPECT_TRUE(incomes.count(k)) << k;
  EXPECT_TRUE(noNumbers);
  EXPECT_TRUE(foreign);
  EXPECT_TRUE(leaver);
  EXPECT_TRUE(joiner);
}

TEST_F(SampleOfficeTest, OnePersonInTwoBusinessesAndTwoRecordsOfOne) {
  int inAlfa = 0, inBeta = 0;
  for (std::string_view b : {"ALFA", "BETA"}) {
    host::WorkArea& t = open(b, 2021, "PRACOW");
    for (t.goTop(); !t.eof(); t.skip())
      if (trimRight(t.text("PESEL")) == "75031204312") ++(b == std::string_view("ALFA") ? inAlfa : inBeta);
    host::tables().closeLast();
  }
  EXPECT_EQ(inAlfa, 2);
  EXPECT_EQ(inBeta, 1);
}

// The first six digits of a PESEL: the birth date, the month raised by 80, 0,
// 20, 40 or 60 for the 1800s to the 2100s.
std::string peselBirthDigits(const Date& born) {
  const int month = born.month() + std::array{80, 0, 20, 40, 60}.at(static_cast<size_t>(born.year() / 100 - 18));
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02d%02d", born.year() % 100, month, born.day());
  return text;
}

// Every NIP and PESEL of the employees and partners passes its check digit and
// every PESEL holds its holder's birth date, but for the one wrong PESEL kept
// to show the remark it brings.
TEST_F(SampleOfficeTest, IdentifiersPassTheirChecksButTheOneMeantToFail) {
  const std::string meantToFail = "82110509862";  // Lis Katarzyna, ALFA 2
  int failing = 0;
  for (std::string_view b : kBusinesses)
    for (auto [table, born] : {std::pair{"PRACOW", "DATA_UR"}, std::pair{"WSPOLNIK", "DATAURODZE"}}) {
      host::WorkArea& t = open(b, kLastYear, table);
      for (t.goTop(); !t.eof(); t.skip()) {
        const std::string who = std::string(b) + " " + trimRight(t.text("NAZWISKO"));
        std::string nip = trimRight(t.text("NIP"));
        std::erase(nip, '-');
        const std::string pesel = trimRight(t.text("PESEL"));
        if (!nip.empty()) {
          EXPECT_TRUE(host::isValidNip(nip)) << who << " " << nip;
        }
        if (pesel.empty()) continue;
        EXPECT_EQ(pesel.substr(0, 6), peselBirthDigits(t.date(born))) << who;
        if (pesel == meantToFail)
          ++failing;
        else
          EXPECT_TRUE(host::isValidPesel(pesel)) << who << " " << pesel;
      }
      host::tables().closeLast();
    }
  EXPECT_FALSE(host::isValidPesel(meantToFail));
  EXPECT_EQ(failing, 1);
}

TEST_F(SampleOfficeTest, PayrollCases) {
  host::WorkArea& pay = open("ALFA", 2019, "PLACE");
  // Flat-rate pay at the limit and just over it (mandate, ID 6).
  std::set<double> flatBasic;
  for (long r : pay.recordsWhere({{"ID", 6}})) {
    pay.goTo(static_cast<double>(r));
    flatBasic.insert(pay.number("PLACA_POD"));
    EXPECT_EQ(pay.logical("RYCZALT"), pay.number("PLACA_POD") == 200.00);
  }
  EXPECT_EQ(flatBasic, (std::set<double>{200.00, 200.01}));
  // Two exempt pays of 20000.00 in 2019 (ID 4).
  int exemptBig = 0;
  for (long r : pay.recordsWhere({{"ID", 4}, {"ZWOLNIONY", true}})) {
    pay.goTo(static_cast<double>(r));
    if (pay.number("PRZYCHOD") == 20000.00) ++exemptBig;
  }
  EXPECT_EQ(exemptBig, 2);
  // December pay paid out in January (ID 22).
  const auto december = pay.recordsWhere({{"ID", 22}, {"MIESIAC", 12}});
  ASSERT_EQ(december.size(), 1u);
  pay.goTo(static_cast<double>(december[0]));
  EXPECT_EQ(pay.date("DATA_WYP"), Date::of(2020, 1, 10));
  // Refunds, 50% costs and the skipped 20% pay.
  EXPECT_EQ(pay.recordsWhere({{"ID", 21}, {"ZWROT_ZUS", 120.50}}).size(), 1u);
  EXPECT_FALSE(pay.recordsWhere({{"KOSZTY50", true}}).empty());
  EXPECT_EQ(pay.recordsWhere({{"ID", 15}, {"STAWKA", 20}}).size(), 1u);
}

}  // namespace
}  // namespace taxslip::sample
