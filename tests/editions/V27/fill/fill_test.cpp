// File: tests/editions/V27/fill/fill_test.cpp
//
// PIT11V27AKTUALIZACJA over the small office of fill_fixture.h: the months
// each pay rule asks for, the December rule, the payer from the firm and from
// a partner, the taxpayer's boxes, the ORD-ZU copy of a stored correction,
// the run over a list and over an empty list, and the 50%-costs question.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "editions/common/fill/fill_outcome.h"
#include "host/exports/exports.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/scripted_driver.h"
#include "tests/editions/V27/fill/fill_fixture.h"

namespace v27_fill_test {
namespace {

using host::Date;
using host::Value;

std::vector<std::string> since(const std::vector<std::string>& all, size_t from) {
  return {all.begin() + static_cast<long>(from), all.end()};
}

TEST_F(FillTest, EachPayRuleAsksItsMonths) {
  ASSERT_TRUE(open(1));
  const std::vector<std::string> both = {" + 2020 id:1 p:Anna Nowak", " + 2021 id:1 p:Anna Nowak"};
  const std::vector<std::string> thisYear = {" + 2021 id:1 p:Anna Nowak"};
  struct Case {
    const char* name;
    double rule, ahead;
    bool december;
    const char* box29;
    std::vector<std::string> traced;
    Date lastCutOff;
  };
  const Case cases[] = {
      // The month entered: January..December of 2021, 1001 + ... + 1012.
      {"month entered", 2, 0, true, "12078.00", thisYear, Date()},
      {"month entered, no December", 2, 0, false, "11066.00", thisYear, Date()},
      // By the payroll rules each pay counts in the month it is paid out:
      // December 2020 in January, January..November 2021 in the months after.
      {"payroll rules", 1, 0, true, "11566.00", both, Date::of(2021, 12, 31)},
      {"payroll rules, no December", 1, 0, false, "10555.00", both, Date::of(2021, 11, 30)},
      // Two months ahead: the November 2020 pay paid in January counts too.
      {"payroll rules, two months ahead", 1, 2, true, "11966.00", both, Date::of(2021, 12, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host().Opcje.nLiczbaMiesiecyZaliczaniaPlacWprzod = c.ahead;
    host().dData = Value();
    const size_t before = traces().size();
    fill({1, 0, true, c.december, false, c.rule});
    EXPECT_EQ(box(29), c.box29);
    EXPECT_EQ(since(traces(), before), c.traced);
    EXPECT_EQ(host().dData, c.lastCutOff.empty() ? Value() : Value(c.lastCutOff));
    EXPECT_EQ(host().PitPlaceWyplataWNastepnymMiesiacu, Value(c.rule));
    EXPECT_EQ(host().FormPit11WyplataZaGrudzien, Value(c.december));
  }
}

// The year before holds two records of Anna Nowak, one found by her NIP
// (written without dashes) and one by her PESEL (under another surname), and
// a stranger of her name with other numbers, who is never hers: by the
// payroll rules, with and without merging, both of hers give their December.
TEST_F(FillTest, YearBeforeRecordsOfThePersonByNipAndByPeselNotByName) {
  const Date none;
  auto anna = [&](double id, std::string_view surname, std::string_view nip, std::string_view pesel) {
    return Fields{{"ID", id},         {"NAZWISKO", surname}, {"IMIE_P", "Anna"}, {"NIP", nip}, {"PESEL", pesel},
                  {"TYP_UMOWY", "P"}, {"RODZ_PRZ", " "},     {"DATA_ZA", Date::of(2015, 1, 1)}, {"DATA_ZW", none},
                  {"KOSZT_UP", 1.0},  {"DATA_UR", Date::of(1990, 1, 1)}};
  };
  write(2020, "PRACOW", {anna(13, "Nowak", "", "85050512345"), anna(11, "Nowak", "1234567890", ""),
                         anna(12, "Nowak-Kos", "", "90010112341")});
  auto december = [](double id, double income) {
    return Fields{{"ID", id}, {"ROK", 2020}, {"MIESIAC", 12}, {"DATA_WYP", Date::of(2021, 1, 10)}, {"STAWKA", 17},
                  {"PRZYCHOD", income}, {"PLACA_POD", income}, {"ZALICZKA", 10}, {"UB_SPOL", 100}, {"CRYCZALT", "N"}};
  };
  write(2020, "PLACE", {december(11, 500), december(12, 300), december(13, 7000)});
  {
    host::OTWORZZBIOR("PRACOW");
    host::selected().goTo(1);
    ASSERT_TRUE(host::selected().put("NIP", Value("123-456-78-90")).isOk());
    host::ZAMKNIJZBIOR();
  }
  ASSERT_TRUE(open(1));
  for (bool merge : {false, true}) {
    SCOPED_TRACE(merge ? "merged" : "not merged");
    const size_t before = traces().size();
    fill({1, 0, true, true, merge, 1});
    // January..November of 2021 (1001 + ... + 1011) and both Decembers of 2020.
    EXPECT_EQ(box(29), "11866.00");
    EXPECT_EQ(since(traces(), before), (std::vector<std::string>{" + 2020 id:11 p:Anna Nowak",
                                                                 " + 2020 id:12 p:Anna Nowak-Kos",
                                                                 " + 2021 id:1 p:Anna Nowak"}));
  }
}

TEST_F(FillTest, LeaverHasDecemberAskedAndRaisedCostsMarkBox28) {
  ASSERT_TRUE(open(2));
  fill({2, 0, true, false, false, 2});
  EXPECT_EQ(box(29), "16300.00");  // eight months of 2000.00 and the December bonus
  EXPECT_EQ(box(30), "2400.00");
  EXPECT_EQ(box(31), "13900.00");  // the page-2 handler ran
  EXPECT_EQ(box(4), "2021");
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(box(28, c), c == 3 ? "1" : "0") << "cell " << c;
  // What the window shows is what was saved.
  const host::Array stored = storedSlots(2);
  ASSERT_GE(stored.size(), 151u);
  EXPECT_EQ(stored[29 + 10 - 1].text(), "16300.00");
  EXPECT_EQ(stored[23 - 1].text(), "Wiśniewski");
}

TEST_F(FillTest, PayerFromTheFirmOrAPartner) {
  ASSERT_TRUE(open(1));
  struct Case {
    const char* name;
    std::vector<Value> args;
    Value signerSurname;
    std::vector<std::string> box1;
    const char *box8, *box9, *box10name, *box10born, *signer;
  };
  const Case cases[] = {
      {"the firm", {1, 0, true, true, false, 2}, Value(), {"0", "123-456-32-18", ""}, "1",
       "Piekarnia Alfa Spółka jawna", "", "", ""},
      {"the firm by default", {1, 0, Value(), true, false, 2}, Value(), {"0", "123-456-32-18", ""}, "1",
       "Piekarnia Alfa Spółka jawna", "", "", ""},
      {"a partner with a NIP", {1, 1, false, true, false, 2}, Value(), {"0", "725-000-12-46", "75031204315"}, "2",
       "", "Nowak Jan", "12-03-1975", "Jan Nowak"},
      {"a partner without a NIP", {1, 2, false, true, false, 2}, Value(), {"1", "", "80020212345"}, "2", "",
       "Żuławska Anna", "02-02-1980", "Anna Żuławska"},
      {"a signer set in the host", {1, 2, false, true, false, 2}, Value("  Kowal "), {"1", "", "80020212345"}, "2",
       "", "Żuławska Anna", "02-02-1980", "Kowal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host().Pit11NazwiskoPodatnika = c.signerSurname;
    fill(c.args);
    for (int cell = 1; cell <= 3; ++cell) EXPECT_EQ(box(1, cell), c.box1[static_cast<size_t>(cell - 1)]) << cell;
    EXPECT_EQ(box(8), c.box8);
    EXPECT_EQ(box(9), c.box9);
    EXPECT_EQ(box(10, 1), c.box10name);
    EXPECT_EQ(box(10, 2), c.box10born);
    EXPECT_EQ(box(97, 1), c.signer);
    const bool firm = std::string(c.box8) == "1";
    EXPECT_EQ(host().TaxslipFirma, Value(firm));
    EXPECT_EQ(host().Pit11Firma, Value(firm));
  }
}

TEST_F(FillTest, TaxpayerBoxesAndAStoredCorrectionWithItsAttachment) {
  ASSERT_TRUE(open(1));
  fill({1, 0, true, true, false, 2});
  EXPECT_EQ(box(7), "1");  // an empty purpose becomes "1"
  EXPECT_EQ(box(4), "2021");
  EXPECT_EQ(box(5), "01");
  EXPECT_EQ(box(6), "1471");
  EXPECT_EQ(box(11), "1");
  EXPECT_EQ(box(12, 1), "1");
  EXPECT_EQ(box(12, 3), "90010112341");
  EXPECT_EQ(box(14), "0");
  EXPECT_EQ(box(16), "Nowak");
  EXPECT_EQ(box(17), "Anna");
  EXPECT_EQ(box(18), "01-01-1990");
  EXPECT_EQ(box(19), "PL");
  EXPECT_EQ(box(26), "Warszawa");
  EXPECT_EQ(box(96), "2");

  // A correction: box 7 "2" stays, and the attachment that reading it opens
  // gets the identification, saved with the form.
  host().FormData.at(11) = "2";
  host().FormData.at(114 + 11) = "uzasadnienie";
  host::exports().call("PIT11V27ZAPISZ");
  fill({1, 0, true, true, false, 2});
  EXPECT_EQ(box(7), "2");
  ASSERT_TRUE(host().FOrdZu.as<host::FORMULARZ>());
  const host::Array stored = storedSlots(1);
  ASSERT_GE(stored.size(), 151u);
  const std::pair<int, const char*> attachment[] = {
      {1, "123-456-32-18"}, {2, ""}, {3, "Piekarnia Alfa#Spółka jawna"}, {4, "Piekarnia Alfa#Spółka jawna"},
      {5, ""}, {6, "123456785"}, {7, "Nowak"}, {8, "Anna"}, {9, "01011990"}, {10, "90010112341"},
      {11, "uzasadnienie"}};
  for (const auto& [field, text] : attachment)
    EXPECT_EQ(stored[static_cast<size_t>(114 + field - 1)].text(), text) << "attachment field " << field;
  EXPECT_EQ(stored[11 - 1].text(), "2");
}

TEST_F(FillTest, LaterEmploymentForeignIdKindsAndAnOtherCostChoice) {
  // Record 1 begins in 2022 and has a foreign number of kind 5, cost choice
  // 3 and a stored box 28; record 2 has a kind but no number.
  const Date none;
  write(2021, "PRACOW",
        {{{"ID", 1}, {"NAZWISKO", "Nowak"}, {"IMIE_P", "Anna"}, {"TYP_UMOWY", "P"}, {"RODZ_PRZ", " "},
          {"DATA_ZA", Date::of(2022, 2, 1)}, {"DATA_ZW", none}, {"KOSZT_UP", 3}, {"ZAGRNUMID", " X1 "},
          {"RODZZNI", 5}},
         {{"ID", 2}, {"NAZWISKO", "Wiśniewski"}, {"IMIE_P", "Piotr"}, {"TYP_UMOWY", "P"}, {"RODZ_PRZ", " "},
          {"DATA_ZA", Date::of(2021, 3, 1)}, {"RODZZNI", 6}}});
  ASSERT_TRUE(open(1));
  for (int c = 1; c <= 4; ++c) host().FormData.at(static_cast<size_t>(34 + c)) = c == 2 ? "1" : "0";
  host::exports().call("PIT11V27ZAPISZ");
  fill({1, 0, true, true, false, 2});
  EXPECT_EQ(box(4), "2022");
  EXPECT_EQ(box(13), "X1");
  EXPECT_EQ(box(14), "8");
  EXPECT_EQ(box(29), "12078.00");
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(box(28, c), c == 2 ? "1" : "0") << "cell " << c << " as stored";
  fill({2, 0, true, true, false, 2});
  EXPECT_EQ(box(14), "0");
  EXPECT_EQ(box(13), "");
}

TEST_F(FillTest, RunOverAListFillsAndSavesEachInTurn) {
  ASSERT_TRUE(open(1));
  host::ScriptedUiDriver user("always answer no");
  host().setUi(&user);
  const size_t before = traces().size();
  fill({Value::array({1, 2, 3}), 0, true, true, false, 2});
  EXPECT_EQ(since(traces(), before),
            (std::vector<std::string>{"Pit11v27Aktualizacja wielu 3", " + 2021 id:1 p:Anna Nowak",
                                      " + 2021 id:2 p:Piotr Wiśniewski", " + 2021 id:3 p:Michał Żak"}));
  EXPECT_EQ(host().TaxslipPracownik, 3);
  EXPECT_EQ(box(16), "Żak");  // the window ends on the last of the list
  const char* surnames[] = {"Nowak", "Wiśniewski", "Żak"};
  for (int r = 1; r <= 3; ++r) {
    const host::Array stored = storedSlots(r);
    ASSERT_GE(stored.size(), 151u) << r;
    EXPECT_EQ(stored[23 - 1].text(), surnames[r - 1]) << r;
  }
  const std::string transcript = user.transcriptText();
  EXPECT_NE(transcript.find("progress shown"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("progress closed"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("3/3"), std::string::npos) << transcript;
  user.finish();
  host().setUi(nullptr);
}

// The year before goes away while a run over a list is under way, after
// its tables check (here while the first employee's fill asks its
// question): the employees whose walk then meets it are not filled and
// nothing is saved for them, each is told, and the run goes on.
TEST_F(FillTest, ATableGoneDuringARunStopsTheFillsThatReadIt) {
  struct User : host::RecordingUiDriver {
    std::function<void()> onQuestion;
    bool question(std::string_view text) override {
      if (onQuestion) std::exchange(onQuestion, nullptr)();
      return RecordingUiDriver::question(text);
    }
  } user;
  user.answer = false;
  user.onQuestion = [this] { std::filesystem::remove_all(yearDir(2020)); };
  ASSERT_TRUE(open(3));
  host().setUi(&user);
  const size_t before = traces().size();
  fill({Value::array({3, 1, 2}), 0, true, true, false, 1});
  host().setUi(nullptr);
  EXPECT_EQ(since(traces(), before),
            (std::vector<std::string>{"Pit11v27Aktualizacja wielu 3", " + 2021 id:3 p:Michał Żak"}));
  EXPECT_EQ(taxslip::editions::fill::unfilledEmployees(), (std::vector<double>{1, 2}));
  EXPECT_GE(storedSlots(3).size(), 151u);
  EXPECT_TRUE(storedSlots(1).empty());
  EXPECT_TRUE(storedSlots(2).empty());
  std::vector<std::string> failures;
  for (const auto& m : user.messages)
    if (m.kind == host::MessageKind::Failure) failures.push_back(m.text);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].rfind("Nie wypełniono formularza PIT-11 pracownika Nowak Anna (rekord 1): ", 0), 0u)
      << failures[0];
  EXPECT_NE(failures[0].find("2020"), std::string::npos) << failures[0];
  EXPECT_EQ(failures[1].rfind("Nie wypełniono formularza PIT-11 pracownika Wiśniewski Piotr (rekord 2): ", 0), 0u)
      << failures[1];
}

TEST_F(FillTest, RunOverAnEmptyListTouchesNoEmployee) {
  ASSERT_TRUE(open(1));
  host::ScriptedUiDriver user("");
  host().setUi(&user);
  const size_t before = traces().size();
  fill({Value::array(), 0, true, true, false, 2});
  EXPECT_EQ(since(traces(), before), std::vector<std::string>{"Pit11v27Aktualizacja wielu 0"});
  EXPECT_EQ(host().TaxslipPracownik, 1);
  EXPECT_TRUE(storedSlots(1).empty());  // nothing was saved
  const std::string transcript = user.transcriptText();
  EXPECT_NE(transcript.find("progress shown"), std::string::npos) << transcript;
  EXPECT_NE(transcript.find("progress closed"), std::string::npos) << transcript;
  host().setUi(nullptr);
}

TEST_F(FillTest, FiftyPercentCostsQuestionDecidesRowSeven) {
  ASSERT_TRUE(open(3));
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    host().recordingUi().answer = yes;
    host().recordingUi().questions.clear();
    fill({3, 0, true, true, false, 2});
    ASSERT_EQ(host().recordingUi().questions.size(), 1u);
    EXPECT_EQ(host().recordingUi().questions[0].rfind("Dla Żak Michał wszystkie", 0), 0u);
    EXPECT_EQ(box(59), yes ? "" : "12000.00");
    EXPECT_EQ(box(62), yes ? "18000.00" : "6000.00");
    EXPECT_EQ(box(63), yes ? "5400.00" : "3000.00");
    EXPECT_EQ(box(61), "240.00");
    EXPECT_EQ(box(60), yes ? "12600.00" : "15000.00");
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(box(28, c), "0") << "no amount in boxes 29 to 42";
  }
}

}  // namespace
}  // namespace v27_fill_test
