// File: tests/host/form/nip_pesel_test.cpp
//
// The NIP/PESEL switches for every choice field the editions use, and the
// completion of an empty choice.
#include <gtest/gtest.h>

#include "form_fixture.h"

namespace form_test {
namespace {

using NipPeselTest = FormFixture;

// A page of 40 empty fields, as large as every identifier the editions place.
Value plainPage() { return Value(std::make_shared<FORMULARZ>(40, 2100, 2950, 800, 1123, Value(), Value(), "rys")); }

// The choice field is followed by the NIP and then the PESEL. For the V24 row the choice is field
// 27, the NIP 28 and the PESEL 29, so choice "1" opens 29 and greys 28, and field 30 must stay
// untouched.
TEST_F(NipPeselTest, ChoiceShowsOneNumberForEntryAndGreysTheOther) {
  // Sets a known grey, so the background of the greyed field can be compared exactly.
  scope.host().FormSzary = RGB(200, 200, 200);
  using Switch = bool (*)(const Value&, double, double);
  struct Row {
    const char* edition;
    Switch fn;
    int choice;
  } rows[] = {{"V25-V27 payer", ZMIANAFORMULARZNIPPESEL, 1}, {"V25-V27 taxpayer", ZMIANAFORMULARZNIPPESEL_SS, 17},
              {"V24 taxpayer", ZMIANAFORMULARZNIPPESEL_SS, 27},  {"2016, 2015B", ZMIANAFORMULARZNIPPESEL_SS, 21},
              {"2015A, 2013, 2012", ZMIANAFORMULARZNIPPESEL_SS, 20}};
  // The choice is judged by its value and not its spelling: a padded "1" and a "2" select the
  // PESEL as "1" does, and an empty text counts as "0".
  struct Choice {
    const char* text;
    bool pesel;
  } choices[] = {{"0", false}, {"", false}, {"1", true}, {"         1", true}, {"2", true}};
  for (const Row& row : rows) {
    for (const Choice& c : choices) {
      SCOPED_TRACE(std::string(row.edition) + " choice '" + c.text + "'");
      // A fresh page for each combination, so that no lock or colour left by the previous choice
      // can make a check pass.
      const Value page = plainPage();
      auto p = page.as<FORMULARZ>();
      p->Pole[row.choice + 1]->tresc = "5252525252";
      p->Pole[row.choice]->tresc = c.text;
      ASSERT_TRUE(row.fn(page, row.choice, row.choice));
      const auto& nip = p->Pole[row.choice + 1];
      const auto& pesel = p->Pole[row.choice + 2];
      const auto& shown = c.pesel ? pesel : nip;
      const auto& greyed = c.pesel ? nip : pesel;
      EXPECT_EQ(shown->typ, kTypEntry);
      EXPECT_TRUE(shown->kolorTla.isNothing());
      // Greying leaves the field type as it is. What closes the field to the user is `blokada`.
      EXPECT_EQ(greyed->typ, kTypEntry);
      EXPECT_TRUE(greyed->blokada);
      EXPECT_FALSE(shown->blokada);
      EXPECT_EQ(greyed->kolorTla, RGB(200, 200, 200));
      EXPECT_EQ(nip->tresc, "5252525252");  // a greyed number keeps its text
      EXPECT_EQ(p->Pole[row.choice + 3]->typ, kTypEntry);  // the next field is not the switch's
    }
  }
  // A value that is not a page is answered with false.
  EXPECT_FALSE(ZMIANAFORMULARZNIPPESEL(Value(5), 1, 0));
}

// The lock has to move with the choice: after "1" and then "0" the NIP is open again and the PESEL
// locked, with no lock left from the first call.
TEST_F(NipPeselTest, SwitchingBackOpensTheNumberAgain) {
  const Value page = plainPage();
  auto p = page.as<FORMULARZ>();
  p->Pole[17]->tresc = "1";
  ZMIANAFORMULARZNIPPESEL_SS(page, 17, 17);
  p->Pole[17]->tresc = "0";
  ZMIANAFORMULARZNIPPESEL_SS(page, 17, 17);
  EXPECT_EQ(p->Pole[18]->typ, kTypEntry);
  EXPECT_TRUE(p->Pole[19]->blokada);
  EXPECT_FALSE(p->Pole[18]->blokada);
}

// Uses the fixture's own page, because the edit must go through the window, which is where the
// lock is enforced.
TEST_F(NipPeselTest, UserCannotTypeIntoTheGreyedNumber) {
  page(1)->Pole[1]->tresc = "1";
  ZMIANAFORMULARZNIPPESEL(scope.host().F.get(1), 1, 1);
  EXPECT_EQ(window->editField(1, 2, "5252525252").code(), StatusCode::Refused);
  EXPECT_TRUE(window->editField(1, 3, "80010112345").isOk());
  // The refused text must not have reached the field.
  EXPECT_EQ(page(1)->Pole[2]->tresc, "");
}

// Only an empty or blank choice is filled in. A PESEL alone gives "1"; a NIP, both numbers or
// neither give "0". A choice already made stays, even when it points to the number that is
// missing.
TEST_F(NipPeselTest, CompletionSetsAnEmptyChoiceFromTheNumbers) {
  struct Row {
    const char *choice, *nip, *pesel, *expected;
  } rows[] = {{"", "", "80010112345", "1"}, {"  ", "5252525252", "", "0"}, {"", "5252525252", "80010112345", "0"},
              {"", "", "", "0"},            {"1", "5252525252", "", "1"}, {"0", "", "80010112345", "0"}};
  for (int choice : {17, 27, 21, 20}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::to_string(choice) + ": '" + row.choice + "' '" + row.nip + "' '" + row.pesel + "'");
      const Value page = plainPage();
      auto p = page.as<FORMULARZ>();
      p->Pole[choice]->tresc = row.choice;
      p->Pole[choice + 1]->tresc = row.nip;
      p->Pole[choice + 2]->tresc = row.pesel;
      ASSERT_TRUE(UZUPELNIJFORMULARZNIPPESEL_SS(page, choice));
      const std::string after = p->Pole[choice]->tresc;
      EXPECT_EQ(after, row.expected);
      // The field that belongs to the resulting choice must be of the entry type: for choice 17
      // that is field 19 after "1" and field 18 after "0".
      EXPECT_EQ(p->Pole[after == "1" ? choice + 2 : choice + 1]->typ, kTypEntry);
    }
  }
}

// The page holds two groups, fields 1-3 and 4-6. They get opposite choices, so a switch that used
// one choice for both subjects would fail here.
TEST_F(NipPeselTest, AttachmentPageSwitchesBothSubjects) {
  const Value page = plainPage();
  auto p = page.as<FORMULARZ>();
  p->Pole[1]->tresc = "0";
  p->Pole[4]->tresc = "1";
  ASSERT_TRUE(ZMIANAFORMULARZNIPPESEL_2PODMIOTY(page, 0));
  EXPECT_EQ(p->Pole[2]->typ, kTypEntry);
  EXPECT_TRUE(p->Pole[3]->blokada);
  EXPECT_TRUE(p->Pole[5]->blokada);
  EXPECT_EQ(p->Pole[6]->typ, kTypEntry);
}

}  // namespace
}  // namespace form_test
