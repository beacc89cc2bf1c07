// File: tests/editions/V27/fill/sample_fill_test.cpp
//
// The user's whole run on the sample office for 2021 (business ALFA): the
// form opened through URUCHOMPIT11, the update dialog with "<wielu>" and
// every employee chosen fills and saves every form; then the print run over
// all of them makes one PDF of one form per employee.
//
// The boxes of the sample's distinct cases, by hand from the sample's pay
// rules (data/sample/sample_office.cpp; amounts of 2021: basic pay * 49/50,
// social insurance 13.71%, health 9% hypothetical and 7.75% deductible on
// the pay less social insurance, tax 17%, each rounded to the grosz):
//
//   Śliwa Tomasz (record 4), exempt young person, 7500.00 a month:
//     social 1028.25, hypothetical health 582.46 a month.
//     January..November wholly exempt: 82500.00, 3028.00 of the limit left.
//     December split, share 3028/7500: social 415.14 exempt, 613.11 taxed;
//     health 235.16 exempt, 347.30 taxed; taxed income 4472.00, costs 250.00.
//     Box 93 = 92 = 85528.00; 77 = 11 * 1028.25 + 415.14 = 11725.89;
//     76 = 613.11; 80 = 11 * 582.46 + 235.16 = 6642.22; 79 = 347.30;
//     36 = 4472.00, 37 = 250.00, 38 = 4222.00.
//   Zielińska Marta (record 21), 5194.00 a month, refund 120.50 in March:
//     29 = 12 * 5194.00 - 120.50 = 62207.50, 30 = 12 * 250.00 = 3000.00,
//     31 = 59207.50, 70 = 72 = 120.50; advance 372.00 a month: 33 = 4464.00;
//     social 712.10: 75 = 8545.20; deductible health 347.35: 78 = 4168.20.
//   Lis Katarzyna (record 2), 9604.00 a month with 50% costs 4143.65:
//     34 = 115248.00, 35 = 49723.80, 31 = 65524.20; advance 62.00: 33 =
//     744.00; social 1316.71: 75 = 15800.52; health 642.26: 78 = 7707.12.
//   Ivanenko Oleksandr (record 15), foreigner, 4410.00 a month and a June
//     pay at rate 20 that is left out: 29 = 52920.00; boxes 11 "2", 13
//     "FP1234567", 14 "2", 15 "UA".
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "editions/library.h"
#include "host/exports/exports.h"
#include "host/form/form.h"
#include "host/vars/host.h"
#include "tests/host/print/pdf_reader.h"
#include "tests/support/sample_office_host.h"

namespace v27_fill_test {
namespace {

namespace fs = std::filesystem;
using host::Value;

class SampleFill : public ::testing::Test, protected taxslip_test::SampleOfficeHost {
 protected:
  SampleFill() : SampleOfficeHost("v27fill-sample", 2021, {taxslip::registerExports}) {}
  void SetUp() override { ASSERT_TRUE(made()); }
  // Stored slot of a record: the text FormData slot `slot` was saved with.
  std::string stored(double record, size_t slot) {
    const host::Array slots = storedSlots(record, "27");
    if (slots.size() < slot) return "<none>";
    return slots[slot - 1].textOr("<not text>");
  }
  // The stored slot of box b (cell c) of the V27 layout.
  std::string storedBox(double record, int b, int cell = 0) {
    if (b <= 28) {
      // Page 1: the box's field, cells from its first field.
      static const std::map<int, int> first = {{1, 1}, {10, 14}, {12, 17}, {28, 35}};
      const auto multi = first.find(b);
      if (multi != first.end()) return stored(record, static_cast<size_t>(multi->second + (cell ? cell - 1 : 0)));
      return stored(record, static_cast<size_t>(b <= 9 ? b + 4 : b == 11 ? 16 : b + 7));
    }
    if (b <= 83) return stored(record, static_cast<size_t>(b + 10));
    return stored(record, static_cast<size_t>(b + 11));
  }
};

TEST_F(SampleFill, ManyEmployeesFilledSavedAndPrinted) {
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 1}).isTrue());
  play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Wybierz wielu"
    in "Wybór pracowników do aktualizacji": press "Z/O zmień"
    in "Wybór pracowników do aktualizacji": press "OK"
    in "Aktualizacja": tick check "uwzględnij wypłaty za miesiąc grudzień"
    in "Aktualizacja": set combo "Wypłata" = item 1
    always answer no
    in "Aktualizacja": press "OK"
  )S");
  const Value chosen = scope->aPit11WieluPracownikow;
  ASSERT_EQ(chosen.size(), 24u) << "every employee of ALFA 2021";
  EXPECT_EQ(scope->TaxslipPracownik, chosen.get(24).number()) << "the window ends on the last of the list";
  for (double r = 1; r <= 24; ++r) {
    EXPECT_NE(storedBox(r, 16), "<none>") << "record " << r << " was saved";
    EXPECT_EQ(storedBox(r, 9), "Piekarnia Alfa Spółka jawna") << r;
    EXPECT_EQ(storedBox(r, 96), "2") << r;
  }

  struct Row {
    double record;
    int box, cell;
    const char* text;
  };
  const Row rows[] = {
      {4, 16, 0, "Śliwa"},       {4, 93, 0, "85528.00"},   {4, 92, 0, "85528.00"},  {4, 77, 0, "11725.89"},
      {4, 76, 0, "613.11"},      {4, 80, 0, "6642.22"},    {4, 79, 0, "347.30"},    {4, 36, 0, "4472.00"},
      {4, 37, 0, "250.00"},      {4, 38, 0, "4222.00"},    {4, 29, 0, ""},          {4, 75, 0, ""},
      {4, 28, 1, "1"},           {4, 28, 2, "0"},
      {21, 29, 0, "62207.50"},   {21, 30, 0, "3000.00"},   {21, 31, 0, "59207.50"}, {21, 33, 0, "4464.00"},
      {21, 70, 0, "120.50"},     {21, 72, 0, "120.50"},    {21, 75, 0, "8545.20"},  {21, 78, 0, "4168.20"},
      {2, 34, 0, "115248.00"},   {2, 35, 0, "49723.80"},   {2, 31, 0, "65524.20"},  {2, 33, 0, "744.00"},
      {2, 75, 0, "15800.52"},    {2, 78, 0, "7707.12"},    {2, 29, 0, ""},
      {15, 29, 0, "52920.00"},   {15, 11, 0, "2"},         {15, 13, 0, "FP1234567"}, {15, 14, 0, "2"},
      {15, 15, 0, "UA"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("record " + std::to_string(int(row.record)) + " box " + std::to_string(row.box));
    EXPECT_EQ(storedBox(row.record, row.box, row.cell), row.text);
  }

  // One PDF of one form (four pages) per chosen employee, in the list's order.
  const std::string pdf = (office / "wszyscy.pdf").string();
  play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + R"S("
  )S");
  ASSERT_EQ(print_test::pageCount(pdf), 24 * 4);
  for (size_t k = 1; k <= 24; ++k) {
    const std::string surname = storedBox(chosen.get(k).number(), 16);
    EXPECT_NE(print_test::pageText(pdf, static_cast<int>(4 * (k - 1) + 1)).find(surname), std::string::npos)
        << "form " << k << " should name " << surname;
  }
}

}  // namespace
}  // namespace v27_fill_test
