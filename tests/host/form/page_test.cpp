// File: tests/host/form/page_test.cpp
//
// Form pages: the user's edit runs the page's change action; numbers in
// fields; the cap; the change test.
#include <gtest/gtest.h>

#include "form_fixture.h"
#include "host/runtime/error.h"
#include "host/util/rounding.h"

namespace form_test {
namespace {

using PageTest = FormFixture;

TEST_F(PageTest, UserEditSetsTextKeepsPreviousAndRunsTheChangeAction) {
  auto p1 = page(1);
  p1->Pole[12]->tresc = "1";
  ASSERT_TRUE(window->editField(1, 12, "2").isOk());

  EXPECT_EQ(p1->Pole[12]->tresc, "2");
  EXPECT_EQ(p1->Pole[12]->poptresc, "1");
  EXPECT_EQ(p1->aktPole, 12);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].page, 1);
  EXPECT_EQ(changes[0].b, 12);
  EXPECT_EQ(changes[0].a.as<FORMULARZ>(), p1);  // the value handed to FORMULARZZMIANA
  EXPECT_EQ(changes[0].z.as<GRUPAZAKLADEK>(), tabs);  // answers `wybrana`
}

TEST_F(PageTest, EditsThatCannotBeMadeChangeNothing) {
  auto p1 = page(1);
  p1->Pole[5]->typ = kTypHidden;
  p1->Pole[6]->typ = kTypCaption;
  struct Row {
    int page, field;
    StatusCode code;
  } rows[] = {{1, 5, StatusCode::Refused}, {1, 6, StatusCode::Refused}, {1, 39, StatusCode::NotFound},
              {1, 0, StatusCode::NotFound}, {3, 1, StatusCode::NotFound}, {0, 1, StatusCode::NotFound}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.page) + "/" + std::to_string(row.field));
    const Status status = window->editField(row.page, row.field, "x");
    EXPECT_EQ(status.code(), row.code) << status.message();
  }
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(p1->Pole[5]->tresc, "");
}

// What the user types is checked before a field holds it: an amount as an
// office types it becomes the form's spelling, so the handlers, the printout
// and the declaration read the same number; anything a box cannot carry is
// refused with the reason and the field and its handlers are left alone.
TEST_F(PageTest, TypedTextIsCheckedAndAnAmountTakesTheFormsSpelling) {
  struct Row {
    int box;
    std::string typed;
    std::string held;     // the field's text after the edit
    const char* refusal;  // nullptr: taken; else the start of the refusal
  };
  const std::string longest(240, 'a');
  const Row rows[] = {
      {29, "12,50", "12.50", nullptr},
      {29, "1 000,00", "1000.00", nullptr},
      {29, "1\xC2\xA0" "234\xC2\xA0" "567,5", "1234567.5", nullptr},  // no-break spaces
      {29, " 1000.5 ", "1000.5", nullptr},
      {29, "-3", "-3", nullptr},
      {29, "99 999 999 999,99", "99999999999.99", nullptr},
      {29, "0,00", "0.00", nullptr},
      {29, "  ", "", nullptr},
      {29, "abc", "", "box 29: \"abc\" is not an amount"},
      {29, "12.5.1", "", "box 29: \"12.5.1\" is not an amount"},
      {29, "12,505", "", "box 29: \"12,505\" is not an amount"},
      {29, "10 00", "", "box 29: \"10 00\" is not an amount"},
      {29, "1e5", "", "box 29: \"1e5\" is not an amount"},
      {29, "99999999999999999999", "", "box 29: \"99999999999999999999\" is not an amount"},
      {29, "100 000 000 000", "", "box 29: \"100 000 000 000\" is not an amount"},
      {6, "Żółć-Nowak", "Żółć-Nowak", nullptr},
      {6, longest, longest, nullptr},
      {6, longest + "a", "", "box 6 takes at most 240 characters; the text has 241"},
      {6, "ctl\x01", "", "box 6 cannot take the control character U+0001 at character 4"},
      {6, "two\nlines", "", "box 6 cannot take the line break at character 4: it takes one line of text"},
      {6, "bad\xFF", "", "box 6 cannot take bytes that are not UTF-8 at character 4"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed.substr(0, 40));
    auto field = map()->WezCPole(row.box);
    field->tresc = "";
    changes.clear();
    const Status status = window->editBox(row.box, 0, row.typed);
    if (row.refusal) {
      EXPECT_EQ(status.code(), StatusCode::Refused);
      EXPECT_EQ(status.message().rfind(row.refusal, 0), 0u) << status.message();
      EXPECT_TRUE(changes.empty());
    } else {
      EXPECT_TRUE(status.isOk()) << status.message();
      EXPECT_EQ(changes.size(), 1u);
    }
    EXPECT_EQ(field->tresc, row.held);
  }
}

// A date field takes a day of the calendar or nothing: a text the pages'
// change rule would drop is refused before the field holds it, so that
// nothing is shown as taken and then lost on the save.
TEST_F(PageTest, ADateFieldTakesOnlyADayOfTheCalendar) {
  auto p1 = page(1);
  p1->Pole[15]->typ = kTypDate;
  struct Row {
    std::string typed;
    bool taken;
  };
  const Row rows[] = {
      {"29-02-2020", true}, {"29022020", true},    {"2020-02-29", true},  {"", true},
      {"   ", true},        {"31022020", false},   {"29022019", false},   {"00000000", false},
      {"05111", false},     {"abcdefgh", false},   {"31-13-2020", false}, {"2020-2-29", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    p1->Pole[15]->tresc = "01-01-1990";
    changes.clear();
    const Status status = window->editField(1, 15, row.typed);
    if (row.taken) {
      EXPECT_TRUE(status.isOk()) << status.message();
      EXPECT_EQ(p1->Pole[15]->tresc, row.typed);
      EXPECT_TRUE(FORMULARZZMIANA(Value(std::static_pointer_cast<Object>(p1)), 15, Value()));
    } else {
      EXPECT_EQ(status.code(), StatusCode::Refused);
      EXPECT_EQ(status.message(), "box 10.2: \"" + row.typed + "\" is not a day of the calendar (type it as DD-MM-YYYY)");
      EXPECT_EQ(p1->Pole[15]->tresc, "01-01-1990");
      EXPECT_TRUE(changes.empty());
    }
  }
}

TEST_F(PageTest, AmountsWrittenReadBackExactly) {
  auto p2 = page(2);
  struct Row {
    Value value;
    std::string text;
  } rows[] = {
      {addAmounts(685.40, 274.16), "959.56"},
      {685.40 + 274.16, "959.56"},  // the sum's binary error is rounded away
      {1000, "1000.00"},
      {-12.5, "-12.50"},
      {1234567.891, "1234567.89"},
      {0.004, ""},  // a zero amount is an empty box; zerowpis decides the display
      {0, ""},
      {Value(Date::of(2021, 3, 5)), "05-03-2021"},
      {Value(Date()), ""},
      {"  abc ", "  abc "},
      {Value(), ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    p2->P(1, row.value);
    EXPECT_EQ(p2->Pole[1]->tresc, row.text);
    if (row.value.isNumber()) {
      EXPECT_EQ(p2->W(1), roundAmount(row.value.number()));
      map()->P(29, row.value);  // the box map writes the same text
      EXPECT_EQ(map()->T(29), row.text);
      EXPECT_EQ(map()->W(29), roundAmount(row.value.number()));
    }
  }
  EXPECT_THROW(p2->P(1, true), RuntimeError);
  EXPECT_THROW(p2->P(99, 1), RuntimeError);
}

TEST_F(PageTest, FieldsReadAsTextToNumberReadsThem) {
  auto p2 = page(2);
  struct Row {
    const char* text;
    double number;
  } rows[] = {{"", 0}, {"  7", 7}, {"12.50zł", 12.5}, {"1,5", 1}, {"abc", 0}, {"-3.25", -3.25}, {"2", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    p2->Pole[1]->tresc = row.text;
    EXPECT_EQ(p2->W(1), row.number);
    EXPECT_EQ(p2->w(1), row.number);
  }
}

TEST_F(PageTest, CapKeepsAnAmountAtMostTheLimit) {
  auto p2 = page(2);
  p2->Pole[2]->tresc = "5000";
  p2->ogr(2, 3800);
  EXPECT_EQ(p2->Pole[2]->tresc, "3800.00");
  p2->Pole[2]->tresc = "100";
  p2->ogr(2, 3800);
  EXPECT_EQ(p2->Pole[2]->tresc, "100");  // within the cap: left as typed
}

TEST_F(PageTest, ChangeTestIsPureAndPassesTheFillsOwnCalls) {
  auto p1 = page(1);
  const Value a(std::static_pointer_cast<Object>(p1));
  EXPECT_TRUE(FORMULARZZMIANA(1, 36, true));
  EXPECT_TRUE(FORMULARZZMIANA(1, 26, true));
  EXPECT_TRUE(FORMULARZZMIANA(a, 12, Value()));

  // A date field holding no date is refused, asked twice alike.
  p1->Pole[15]->typ = kTypDate;
  p1->Pole[15]->tresc = "31-02-2021";
  EXPECT_FALSE(FORMULARZZMIANA(a, 15, Value()));
  EXPECT_FALSE(FORMULARZZMIANA(a, 15, Value()));
  EXPECT_EQ(p1->Pole[15]->tresc, "31-02-2021");
  p1->Pole[15]->tresc = "28-02-2021";
  EXPECT_TRUE(FORMULARZZMIANA(a, 15, Value()));

  FormState::current().changeAnswer = false;  // the seam
  EXPECT_FALSE(FORMULARZZMIANA(1, 36, true));
}

TEST_F(PageTest, RedrawsOnlyWhileWantedAndShowAgain) {
  auto p1 = page(1);
  p1->PrzerysujPola(Value(), 3);
  p1->przerysuj = false;
  p1->PrzerysujPola(Value(), 3);
  EXPECT_EQ(p1->redraws(), 1);
  EXPECT_TRUE(POKAZ(scope.host().F.get(1), scope.host().ZFormularz, Value(tabs->wybrana()), true));
  EXPECT_EQ(p1->shows(), 1);
  EXPECT_FALSE(POKAZ(Value(3)));
}

}  // namespace
}  // namespace form_test
