// File: tests/editions/common/update_dialog/printing_test.cpp
//
// The print menu and the print runs of editions V25, V26 and V27 on the
// sample office, played by the scripted user: the open form alone as the
// window shows it; a run over chosen employees into one PDF of one form per
// employee, in the chooser's order, the open form's edit saved first and the
// window left on the last; the empty choice, the cancelled chooser, printer
// and menu print nothing; a collective preview prints its positions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/form/form.h"
#include "host/ui/scripted_driver.h"
#include "tests/editions/common/update_dialog/dialog_fixture.h"
#include "tests/host/print/pdf_reader.h"

namespace update_dialog_test {
namespace {

using PrintingTest = DialogTest;

TEST_P(PrintingTest, ThisEmployeePrintsTheOpenForm) {
  openStillEmployed();
  host::exports().call(name(Exported::Fill), {record, 0, true, true, false, 2});
  play(R"S(
    in form: edit box 16 = "Drukowany"
    in form: press "Druk"
    in menu: choose "Dla tego pracownika"
    choose printer ")S" + pdf + R"S("
  )S");
  ASSERT_EQ(print_test::pageCount(pdf), kPagesPerForm);
  const std::string first = print_test::pageText(pdf, 1);
  EXPECT_NE(first.find("Drukowany"), std::string::npos) << "the form as the window shows it";
  EXPECT_NE(first.find(text(record, "IMIE_P")), std::string::npos) << "the open employee's form: " << first;
}

// A run over two employees marked in the chooser: one PDF of two forms, each
// naming its employee, in the chooser's order; the open form's edit saved
// first, the window left on the second. The marks are handed over at the
// chooser's "OK" (a cancelled printer prints nothing), the two are filled,
// and the next run's chooser opens with them.
TEST_P(PrintingTest, ManyEmployeesPrintIntoOnePdf) {
  openStillEmployed();
  std::string t = play("in form: press \"Druk\"\nin menu: choose 2\n" +
                       markFirstTwo("Wybór pracowników do wydruku deklaracji") + "cancel printer\n");
  EXPECT_NE(t.find("menu \"Dla tego pracownika\" | \"Dla większej liczby pracowników\""), std::string::npos) << t;
  EXPECT_NE(t.find("printer \"PIT-11 " + std::to_string(GetParam().year) + "\""), std::string::npos) << t;
  const Value chosen = scope->aPit11WieluPracownikow;
  ASSERT_EQ(chosen.size(), 2u) << t;
  {
    host::ScriptedUiDriver user("always answer no");
    scope->setUi(&user);
    host::exports().call(name(Exported::Fill), {chosen, 0, true, true, false, 2});
    scope->setUi(nullptr);
  }
  ASSERT_EQ(Value(scope->TaxslipPracownik), chosen.get(2)) << "the window is left on the last filled";
  t = play(R"S(
    in form: edit box 13 = "FP999"
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + R"S("
  )S");
  ASSERT_EQ(scope->aPit11WieluPracownikow.size(), 2u) << t;
  EXPECT_EQ(scope->aPit11WieluPracownikow.get(1), chosen.get(1));
  EXPECT_EQ(scope->aPit11WieluPracownikow.get(2), chosen.get(2));
  EXPECT_NE(t.find("progress closed \"\" 2/2"), std::string::npos) << t;
  ASSERT_EQ(print_test::pageCount(pdf), 2 * kPagesPerForm);
  for (size_t k = 1; k <= 2; ++k) {
    const std::string page = print_test::pageText(pdf, static_cast<int>((k - 1) * kPagesPerForm + 1));
    const std::string who = text(chosen.get(k).number(), "NAZWISKO");
    EXPECT_NE(page.find(who), std::string::npos) << "form " << k << " should name " << who << ": " << page;
  }
  EXPECT_EQ(Value(scope->TaxslipPracownik), chosen.get(2));
  EXPECT_TRUE(storedHolds(chosen.get(2).number(), "FP999")) << "the open form is saved before the run";
  EXPECT_EQ(map()->T(13), "FP999");
}

TEST_P(PrintingTest, NothingIsPrintedWithoutAChoiceOrAPrinter) {
  openStillEmployed();
  std::string t = play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": set list row 1 column 1 = no
    in "Wybór pracowników do wydruku deklaracji": press "Z/O zmień"
    in "Wybór pracowników do wydruku deklaracji": press "Z/O zmień"
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    see failure "Poproszę wybrać przynajmniej jednego pracownika"
  )S");
  t += play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": set list row 1 column 1 = yes
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    cancel printer
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": press "Anuluj"
    in form: press "Druk"
    in menu: dismiss
  )S");
  EXPECT_EQ(t.find("progress shown \"\""), std::string::npos) << t;
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(scope->TaxslipPracownik, record);
}

// A collective preview prints the positions it shows, each refilled by the
// preview, with a chooser that offers neither printing the chosen nor those
// still employed.
TEST_P(PrintingTest, CollectivePreviewPrintsTheChosenPositions) {
  scope->FormPodgladZbiorczy = true;
  scope->FormPodgladZbiorczyPozycje =
      Value::array({Value::array({"Nowak Anna", "111"}), Value::array({"Żak Michał ", ""})});
  int refills = 0;
  // The previewed declaration's refill: box 16 from the position shown.
  scope->FormWypelnijPodglad = Value::block([&refills](host::Args&) {
    host::Host& h = host::current();
    const Value position = h.FormPodgladZbiorczyPozycje.get(static_cast<size_t>(h.FormPodgladZbiorczyNr.numberOr(1)));
    h.FMapa.as<host::FORMMAPA>()->P(16, position.get(1));
    ++refills;
    return Value();
  });
  ASSERT_TRUE(host::exports().call(name(Exported::WindowEntry), {Value(), Value(), 1, true}).isTrue());
  ASSERT_TRUE(scope->FormTylkoPodglad.isTrue());
  refills = 0;
  const std::string t = play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + R"S("
  )S");
  const std::string chooser = shownLine(t, "Wybór pracowników do wydruku deklaracji");
  ASSERT_NE(chooser, "") << t;
  EXPECT_EQ(chooser.find("Druk wyb."), std::string::npos) << chooser;
  EXPECT_EQ(chooser.find("tylko nadal zatrudnieni"), std::string::npos) << chooser;
  EXPECT_EQ(refills, 2);
  EXPECT_EQ(scope->FormPodgladZbiorczyNr, Value(2));
  ASSERT_EQ(print_test::pageCount(pdf), 2 * kPagesPerForm) << t;
  EXPECT_NE(print_test::pageText(pdf, 1).find("Nowak Anna"), std::string::npos);
  EXPECT_NE(print_test::pageText(pdf, kPagesPerForm + 1).find("Żak Michał"), std::string::npos);
  EXPECT_TRUE(scope->aPit11WieluPracownikow.isNothing()) << "a preview leaves the employees' hand-over alone";
}

// The preview of a single declaration reads no stored form: a run over
// employees would print the previewed texts on every form, so it is refused
// before the chooser opens; the open form itself still prints.
TEST_P(PrintingTest, SingleDeclarationPreviewRefusesTheManyEmployeePrint) {
  ASSERT_TRUE(host::exports().call(name(Exported::WindowEntry), {Value(), Value(), 1, true}).isTrue());
  ASSERT_TRUE(scope->FormTylkoPodglad.isTrue());
  const std::string t = play(R"S(
    in form: press "Druk"
    in menu: choose 2
    see failure "Ta funkcja nie jest dostępna w podglądzie e-deklaracji."
    in form: press "Druk"
    in menu: choose "Dla tego pracownika"
    choose printer ")S" + pdf + R"S("
  )S");
  EXPECT_EQ(shownLine(t, "Wybór pracowników do wydruku deklaracji"), "") << t;
  EXPECT_EQ(print_test::pageCount(pdf), kPagesPerForm) << t;
}

INSTANTIATE_TEST_SUITE_P(Editions, PrintingTest, ::testing::ValuesIn(kRows), rowName);

}  // namespace
}  // namespace update_dialog_test
