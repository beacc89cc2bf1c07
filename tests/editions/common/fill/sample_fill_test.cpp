// File: tests/editions/common/fill/sample_fill_test.cpp
//
// The fill from payroll of editions V25 (2019) and V26 (2020) on the sample
// office (business ALFA): the form opened through URUCHOMPIT11, employees
// filled by the exported call (the month entered, December taken in), the
// boxes read back from the stored form after the amount boxes were emptied.
//
// The boxes by hand from the sample's pay rules (data/sample/sample_office.cpp:
// basic pay * (50 - (2022 - year)) / 50, social insurance 13.71%, deductible
// health 7.75% and hypothetical health 9% of the pay less social insurance,
// costs 250.00, tax 18% (17% from October 2019) of the base in whole zloty
// less the deductible health, in whole zloty; every share rounded to the
// grosz):
//
// 2019 (edition V25)
//   Śliwa Tomasz (record 4), young person, 4000.00 a month, exempt from
//     August; 20000.00 in November and December. January..July taxed: 29 =
//     7 * 4000.00 = 28000.00, 30 = 1750.00; social 548.40, deductible health
//     267.50 (of 3451.60), base 3202, tax 576.36 - 267.50 -> advance 309.00:
//     33 = 2163.00, 69 = 3838.80, 72 = 1872.50. The limit of 2019 is
//     35636.67: August..October (12000.00) and November (20000.00) wholly
//     exempt, 3636.67 left for December, share 3636.67 / 20000: social
//     2742.00 * share = 498.59 exempt, 2243.41 taxed; hypothetical health
//     1553.22 * share = 282.43 exempt, 1270.79 taxed; taxed rest 16363.33
//     with costs 250.00 in row 2. 86 = 87 = 35636.67; 71 = 3 * 548.40 +
//     2742.00 + 498.59 = 4885.79, 70 = 2243.41; 74 = 3 * 310.64 + 1553.22 +
//     282.43 = 2767.57, 73 = 1270.79; 36 = 16363.33, 37 = 250.00, 40 = 0.
//   Zielińska Marta (record 19), 4982.00 a month, a refund of 120.50 in
//     March, which this edition does not take off: 29 = 12 * 4982.00 =
//     59784.00, 30 = 3000.00, 64 = 0.
//   Wróbel Ireneusz (record 14), P with income kind "Ż", 3666.00 a month:
//     the catch-all row 8 with its costs, 64 = 43992.00, 65 = 3000.00.
//
// 2020 (edition V26)
//   Wróbel Ireneusz (record 14): 3900.00 * 48/50 = 3744.00 a month; social
//     513.30; health base 3230.70, deductible 250.38; base 3744.00 - 513.30 -
//     250.00 = 2980.70 -> 2981; tax 506.77, less 250.38 = 256.39 -> advance
//     256.00. This edition has no rows for kinds "P" and "Ż", so the record
//     reaches the catch-all row 8: 64 = 12 * 3744.00 = 44928.00, 65 = 12 *
//     250.00 = 3000.00, 68 = 12 * 256.00 = 3072.00; 69 = 12 * 513.30 =
//     6159.60, 72 = 12 * 250.38 = 3004.56; rows 1 and 2 stay 0 (29, 30, 33).
//   Zielińska Marta (record 20, ID 21), refund 120.50 in March: 5300.00 *
//     48/50 = 5088.00 a month; social 697.56; health base 4390.44, deductible
//     340.26; base 5088.00 - 697.56 - 250.00 = 4140.44 -> 4140; tax 703.80
//     less 340.26 = 363.54 -> advance 364.00. 29 = 12 * 5088.00 - 120.50 =
//     60935.50, 30 = 3000.00, 33 = 4368.00; the refund goes to the catch-all
//     row: 64 = 120.50, 65 = 0, 68 = 0; 69 = 12 * 697.56 = 8370.72 (the
//     refund month counts too), 72 = 12 * 340.26 = 4083.12.
//   Śliwa Tomasz (record 4), exempt young person, 7500.00 a month: social
//     1028.25, hypothetical health 582.46. January..November wholly exempt
//     (82500.00, 3028.00 of the limit left); December split at 3028/7500:
//     social 415.14 exempt and 613.11 taxed, health 235.16 exempt and 347.30
//     taxed; taxed income 4472.00 with costs 250.00 in row 2. 87 = 86 =
//     85528.00, 88 = 0; 71 = 11 * 1028.25 + 415.14 = 11725.89, 70 = 613.11;
//     74 = 11 * 582.46 + 235.16 = 6642.22, 73 = 347.30; 36 = 4472.00, 37 =
//     250.00, 40 = 0 (no advance).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/common/fill/fill_identity.h"
#include "editions/library.h"
#include "host/exports/exports.h"
#include "host/form/box_map.h"
#include "host/form/form.h"
#include "host/log/diagnostics.h"
#include "host/ui/scripted_driver.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"

namespace fill_test {
namespace {

using host::Value;

struct Box {
  int box;
  double amount;
};

struct EmployeeCase {
  double record;
  const char* who;
  std::vector<Box> boxes;
};

struct FillCase {
  const char* label;
  int year;
  const char* codecKey;
  const char* fill;  // the exported fill
  const char* save;  // the exported save
  const char* read;  // the exported read of a stored form
  const char* traceMany;
  int ordZuSlotBase;
  std::vector<EmployeeCase> employees;
  // Box 90 with the paying partner Nowak Jan and only the signer's first name
  // "Kowal" set in the host: V25 takes the partner when either name is empty.
  const char* signerWithOneName;
};

const FillCase kCases[] = {
    {"V25", 2019, "25", "PIT11V25AKTUALIZACJA", "PIT11V25ZAPISZ", "PIT11V25CZYTAJ", "Pit11v25Aktualizacja wielu ",
     110,
     {{4, "Śliwa: two exempt pays of 20000.00 over the limit of 2019",
       {{29, 28000.00}, {30, 1750.00}, {33, 2163.00}, {36, 16363.33}, {37, 250.00}, {40, 0}, {69, 3838.80},
        {70, 2243.41}, {71, 4885.79}, {72, 1872.50}, {73, 1270.79}, {74, 2767.57}, {86, 35636.67},
        {87, 35636.67}, {88, 0}}},
      {19, "Zielińska: no refund in this edition", {{29, 59784.00}, {30, 3000.00}, {64, 0}, {65, 0}}},
      {14, "Wróbel: income kind Ż to the catch-all row with its costs", {{29, 0}, {64, 43992.00}, {65, 3000.00}}}},
     "Jan Nowak"},
    {"V26", 2020, "26", "PIT11V26AKTUALIZACJA", "PIT11V26ZAPISZ", "PIT11V26CZYTAJ", "Pit11v26Aktualizacja wielu ",
     110,
     {{14, "Wróbel: income kind Ż to the catch-all row",
       {{29, 0}, {30, 0}, {33, 0}, {64, 44928.00}, {65, 3000.00}, {68, 3072.00}, {69, 6159.60}, {72, 3004.56},
        {70, 0}, {71, 0}, {86, 0}, {87, 0}}},
      {20, "Zielińska: refund to the catch-all row",
       {{29, 60935.50}, {30, 3000.00}, {33, 4368.00}, {64, 120.50}, {65, 0}, {68, 0}, {69, 8370.72},
        {72, 4083.12}}},
      {4, "Śliwa: exempt young person over the limit",
       {{29, 0}, {36, 4472.00}, {37, 250.00}, {40, 0}, {69, 0}, {70, 613.11}, {71, 11725.89}, {72, 0},
        {73, 347.30}, {74, 6642.22}, {86, 85528.00}, {87, 85528.00}, {88, 0}}}},
     "Kowal"},
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.label; }

class SampleFill : public ::testing::TestWithParam<FillCase>, protected taxslip_test::SampleOfficeHost {
 protected:
  SampleFill() : SampleOfficeHost("fill", GetParam().year, {taxslip::registerExports}) {}
  void SetUp() override { ASSERT_TRUE(made()); }
  std::shared_ptr<host::FORMMAPA> map() { return scope->FMapa.as<host::FORMMAPA>(); }

  void fill(const Value& employees) {
    host::exports().call(GetParam().fill, {employees, 0, true, true, false, 2});
  }
  void read(double record) { host::exports().call(GetParam().read, {record}); }

  // Opens the form of `record`, fills it, empties every amount box and reads
  // the stored form back.
  void fillAndReadBack(double record) {
    ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), record}).isTrue());
    fill(record);
    ASSERT_TRUE(map());
    for (int b = 29; b <= 89; ++b) map()->P(b, "");
    read(record);
  }

  host::Array storedSlots(double record) { return OfficeHost::storedSlots(record, GetParam().codecKey); }
};

TEST_P(SampleFill, ThePartnerSignsWhenTheHostLacksTheSignersName) {
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 4}).isTrue());
  struct Row {
    Value first, last;
    const char* signer;
  };
  const Row rows[] = {
      {Value(), Value(), "Jan Nowak"},
      {Value("Kowal"), Value(), GetParam().signerWithOneName},
      {Value("Anna"), Value(" Kowal "), "Anna Kowal"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first.textOr("-") + "/" + row.last.textOr("-"));
    scope->Pit11ImiePodatnika = row.first;
    scope->Pit11NazwiskoPodatnika = row.last;
    host::exports().call(GetParam().fill, {4, 1, false, true, false, 2});
    ASSERT_TRUE(map());
    EXPECT_EQ(map()->TSub(90, 1), row.signer);
  }
}

TEST_P(SampleFill, AmountBoxesOfOneEmployeeComeBackFromTheStoredForm) {
  for (const EmployeeCase& c : GetParam().employees) {
    SCOPED_TRACE(c.who);
    fillAndReadBack(c.record);
    ASSERT_EQ(scope->TaxslipPracownik, c.record);
    for (const Box& b : c.boxes) EXPECT_NEAR(map()->W(b.box), b.amount, 0.001) << "box " << b.box;
    EXPECT_EQ(map()->T(89), "2");
    for (int b = 75; b <= 81; ++b) EXPECT_EQ(map()->T(b), "") << "box " << b;
  }
}

TEST_P(SampleFill, ListRunTracesTheEditionAndFillsEachListed) {
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 14}).isTrue());
  host::ScriptedUiDriver user("always answer no");
  scope->setUi(&user);
  const size_t before = host::Diagnostyka()->traced().size();
  fill(Value::array({14, 4}));
  scope->setUi(nullptr);
  const auto& traced = host::Diagnostyka()->traced();
  const std::string year = std::to_string(GetParam().year);
  EXPECT_EQ(std::vector<std::string>(traced.begin() + static_cast<std::ptrdiff_t>(before), traced.end()),
            (std::vector<std::string>{GetParam().traceMany + std::string("2"), " + " + year + " id:14 p:Ireneusz Wróbel",
                                      " + " + year + " id:4 p:Tomasz Śliwa"}));
  EXPECT_EQ(scope->TaxslipPracownik, 4);
  // Each listed employee's stored form holds its own amounts, as filled alone.
  for (const EmployeeCase& c : GetParam().employees) {
    if (c.record != 14 && c.record != 4) continue;
    SCOPED_TRACE(c.who);
    read(c.record);
    for (const Box& b : c.boxes) EXPECT_NEAR(map()->W(b.box), b.amount, 0.001) << "box " << b.box;
  }
}

// A listed employee whose record cannot be read is told and neither filled
// nor saved (filling on would sum nobody's pay into a form); the run goes on.
TEST_P(SampleFill, AnEmployeeWhoseRecordCannotBeReadIsToldAndSkipped) {
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 14}).isTrue());
  fill(Value::array({99, 14}));
  std::vector<std::string> failures;
  for (const auto& m : host().recordingUi().messages)
    if (m.kind == host::MessageKind::Failure) failures.push_back(m.text);
  EXPECT_EQ(failures, std::vector<std::string>{taxslip::editions::fill::unreadEmployeeText(99)});
  EXPECT_EQ(scope->TaxslipPracownik, 14);
  for (const EmployeeCase& c : GetParam().employees) {
    if (c.record != 14) continue;
    read(14);
    for (const Box& b : c.boxes) EXPECT_NEAR(map()->W(b.box), b.amount, 0.001) << "box " << b.box;
  }
}

// A stored correction (box 7 "2") opens the ORD-ZU attachment when read; the
// fill writes the identification into it and the save keeps it with the form
// (the attachment's values are copied into FormData before the save).
TEST_P(SampleFill, ACorrectionsAttachmentIsFilledAndSaved) {
  const int base = GetParam().ordZuSlotBase;
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 4}).isTrue());
  fill(4);
  scope->FormData.at(11) = "2";
  scope->FormData.at(static_cast<size_t>(base + 11)) = "uzasadnienie";
  host::exports().call(GetParam().save);
  fill(4);
  EXPECT_EQ(map()->T(7), "2");
  ASSERT_TRUE(scope->FOrdZu.as<host::FORMULARZ>());
  const host::Array stored = storedSlots(4);
  ASSERT_GE(stored.size(), static_cast<size_t>(base + 11));
  const std::pair<int, const char*> attachment[] = {
      {1, "123-456-32-18"}, {2, ""}, {3, "Piekarnia Alfa#Spółka jawna"}, {4, "Piekarnia Alfa#Spółka jawna"},
      {5, ""}, {6, "123456785"}, {7, "Śliwa"}, {8, "Tomasz"}, {9, "10052000"}, {10, "00251004516"},
      {11, "uzasadnienie"}};
  for (const auto& [field, text] : attachment)
    EXPECT_EQ(stored[static_cast<size_t>(base + field - 1)].text(), text) << "attachment field " << field;
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleFill, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace fill_test
