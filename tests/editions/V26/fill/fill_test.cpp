// File: tests/editions/V26/fill/fill_test.cpp
//
// PIT11V26AKTUALIZACJA on the sample office for 2020 (business ALFA): the
// form opened through URUCHOMPIT11, one employee filled by the exported
// call (the month entered, December taken in), the boxes read back from the
// stored form with PIT11V26CZYTAJ after the pages were emptied.
//
// The boxes by hand from the sample's pay rules (data/sample/sample_office.cpp;
// amounts of 2020: basic pay * 48/50, social insurance 13.71%, deductible
// health 7.75% of the pay less social insurance, hypothetical health 9%,
// costs 250.00, tax 17% of the base in whole zloty less the deductible
// health, in whole zloty; every share rounded to the grosz):
//
//   Wróbel Ireneusz (record 14), P with income kind "Ż": 3900.00 * 48/50 =
//     3744.00 a month; social 513.30; health base 3230.70, deductible 250.38;
//     base 3744.00 - 513.30 - 250.00 = 2980.70 -> 2981; tax 506.77, less
//     250.38 = 256.39 -> advance 256.00. This edition has no rows for kinds
//     "P" and "Ż", so the record reaches the catch-all row 8:
//     64 = 12 * 3744.00 = 44928.00, 65 = 12 * 250.00 = 3000.00,
//     68 = 12 * 256.00 = 3072.00; 69 = 12 * 513.30 = 6159.60,
//     72 = 12 * 250.38 = 3004.56; rows 1 and 2 stay 0 (29, 30, 33).
//   Zielińska Marta (record 20, ID 21), P " ", refund 120.50 in March: 5300.00 *
//     48/50 = 5088.00 a month; social 697.56; health base 4390.44,
//     deductible 340.26; base 5088.00 - 697.56 - 250.00 = 4140.44 -> 4140;
//     tax 703.80 less 340.26 = 363.54 -> advance 364.00.
//     29 = 12 * 5088.00 - 120.50 = 60935.50, 30 = 3000.00, 33 = 4368.00;
//     the refund goes to the catch-all row: 64 = 120.50, 65 = 0, 68 = 0;
//     69 = 12 * 697.56 = 8370.72 (the refund month counts too),
//     72 = 12 * 340.26 = 4083.12.
//   Śliwa Tomasz (record 4), exempt young person, 7500.00 a month: social
//     1028.25, hypothetical health 582.46. January..November wholly exempt
//     (82500.00, 3028.00 of the limit left); December split at 3028/7500:
//     social 415.14 exempt and 613.11 taxed, health 235.16 exempt and 347.30
//     taxed; taxed income 4472.00 with costs 250.00 in row 2.
//     87 = 86 = 85528.00, 88 = 0; 71 = 11 * 1028.25 + 415.14 = 11725.89,
//     70 = 613.11; 74 = 11 * 582.46 + 235.16 = 6642.22, 73 = 347.30;
//     36 = 4472.00, 37 = 250.00, 40 = 0 (no advance).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/sample/sample_office.h"
#include "editions/V26/exports.h"
#include "editions/V26/fill_exports.h"
#include "editions/V26/v26.h"
#include "entry/entry_exports.h"
#include "host/exports/exports.h"
#include "host/form/box_map.h"
#include "host/form/form.h"
#include "host/log/diagnostics.h"
#include "host/table/tables.h"
#include "host/ui/form_button.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace v26_fill_test {
namespace {

namespace fs = std::filesystem;
using host::Value;

class SampleFill : public ::testing::Test {
 protected:
  void SetUp() override {
    office = fs::temp_directory_path() / ("taxslip-v26fill-sample-" + std::to_string(::getpid()));
    fs::remove_all(office);
    ASSERT_TRUE(taxslip::sample::createSampleOffice(office.string()).isOk());
    host::Host& h = scope.host();
    h.KatalogBiura = office.string();
    h.KatalogKorzenia = (office / "ALFA").string() + "/";
    h.KatalogDanych = (office / "ALFA" / "2020").string() + "/";
    h.RokKsiegowy = 2020;
    h.MiesiacKsiegowy = 12;
    h.GOkno = Value(std::make_shared<host::MainWindow>());
    h.FormPrzyciskAkt = Value(std::make_shared<host::FormButton>("Aktualizuj"));
    h.FormPrzyciskDruk = Value(std::make_shared<host::FormButton>("Drukuj"));
    taxslip::registerEntryExports(host::exports());
    taxslip::registerV26Exports(host::exports());
    taxslip::registerV26FillExports(host::exports());
  }
  void TearDown() override {
    host::tables().closeAll();
    fs::remove_all(office);
  }
  std::shared_ptr<host::FORMMAPA> map() { return scope->FMapa.as<host::FORMMAPA>(); }

  // Opens the form of `record`, fills it by the month entered with December
  // taken in, empties every box and reads the stored form back.
  void fillAndReadBack(double record) {
    ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), record}).isTrue());
    host::exports().call("PIT11V26AKTUALIZACJA", {record, 0, true, true, false, 2});
    ASSERT_TRUE(map());
    for (int b = 29; b <= 89; ++b) map()->P(b, "");
    taxslip::v26::PIT11V26CZYTAJ(Value(record));
  }

  fs::path office;
  host::HostScope scope;
};

struct Box {
  int box;
  double amount;
};

TEST_F(SampleFill, AmountBoxesOfOneEmployeeComeBackFromTheStoredForm) {
  struct Case {
    double record;
    const char* who;
    std::vector<Box> boxes;
  };
  const Case cases[] = {
      {14, "Wróbel: income kind Ż to the catch-all row",
       {{29, 0}, {30, 0}, {33, 0}, {64, 44928.00}, {65, 3000.00}, {68, 3072.00}, {69, 6159.60}, {72, 3004.56},
        {70, 0}, {71, 0}, {86, 0}, {87, 0}}},
      {20, "Zielińska: refund to the catch-all row",
       {{29, 60935.50}, {30, 3000.00}, {33, 4368.00}, {64, 120.50}, {65, 0}, {68, 0}, {69, 8370.72},
        {72, 4083.12}}},
      {4, "Śliwa: exempt young person over the limit",
       {{29, 0}, {36, 4472.00}, {37, 250.00}, {40, 0}, {69, 0}, {70, 613.11}, {71, 11725.89}, {72, 0},
        {73, 347.30}, {74, 6642.22}, {86, 85528.00}, {87, 85528.00}, {88, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    fillAndReadBack(c.record);
    ASSERT_EQ(scope->TaxslipPracownik, c.record);
    for (const Box& b : c.boxes) EXPECT_NEAR(map()->W(b.box), b.amount, 0.001) << "box " << b.box;
    EXPECT_EQ(map()->T(89), "2");
  }
}

TEST_F(SampleFill, ListRunTracesTheEditionAndFillsEachListed) {
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 14}).isTrue());
  host::ScriptedUiDriver user("always answer no");
  scope->setUi(&user);
  const size_t before = host::Diagnostyka()->traced().size();
  host::exports().call("PIT11V26AKTUALIZACJA", {Value::array({14, 20}), 0, true, true, false, 2});
  scope->setUi(nullptr);
  const auto& traced = host::Diagnostyka()->traced();
  EXPECT_EQ(std::vector<std::string>(traced.begin() + static_cast<std::ptrdiff_t>(before), traced.end()),
            (std::vector<std::string>{"Pit11v26Aktualizacja wielu 2", " + 2020 id:14 p:Ireneusz Wróbel",
                                      " + 2020 id:21 p:Marta Zielińska"}));
  EXPECT_EQ(scope->TaxslipPracownik, 20);
  taxslip::v26::PIT11V26CZYTAJ(Value(14));
  EXPECT_NEAR(map()->W(64), 44928.00, 0.001);
  taxslip::v26::PIT11V26CZYTAJ(Value(20));
  EXPECT_NEAR(map()->W(29), 60935.50, 0.001);
}

}  // namespace
}  // namespace v26_fill_test
