// File: tests/editions/V27/fill/printing_test.cpp
//
// The V27 print menu and the print run over chosen employees, played by the
// scripted user: one PDF of one form per chosen employee with the right
// names, the window left on the last one, the open form saved first; the
// empty choice, the cancelled printer, and printing the open form alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/exports/exports.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"
#include "tests/editions/V27/fill/fill_fixture.h"
#include "tests/host/print/pdf_reader.h"

namespace v27_fill_test {
namespace {

using host::Value;

class PrintingTest : public FillTest {
 protected:
  // The office folder belongs to the base fixture, which is built first, so the path can be made
  // from it here.
  PrintingTest() : pdf((office / "druk.pdf").string()) {}
  // Plays one script against the open form with a user of its own and returns the transcript. A
  // test may call it several times; the form and the stored data carry over between calls.
  std::string play(const std::string& script) {
    host::ScriptedUiDriver user(script);
    // Takes the user out of the host on every way out, an exception included. Declared after the
    // user, it is destroyed first, so the host never keeps a pointer to a dead driver.
    struct Installed {
      host::Host& h;
      ~Installed() { h.setUi(nullptr); }
    } installed{host()};
    host().setUi(&user);
    host::HostLoop::run();
    user.finish();
    return user.transcriptText();
  }
  // Fills the three employees so that their stored forms carry their names;
  // the window then shows the third.
  void fillAll() {
    // The form has to be open before the fill, which writes into it.
    ASSERT_TRUE(open(1));
    fill({Value::array({1, 2, 3}), 0, true, true, false, 2});
  }
  const std::string pdf;
};

// Form n, counted from 0, begins on page n * 4 + 1: pages 1, 5 and 9 for three employees.
constexpr int kPagesPerForm = 4;

TEST_F(PrintingTest, ManyEmployeesMakeOnePdfOfOneFormEach) {
  fillAll();
  // The edit of box 13 is made on the third employee's form and left unsaved, so the run must
  // store it before it loads the first employee into the same window.
  const std::string t = play(R"S(
    in form: edit box 13 = "FP999"
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": set list row 1 column 1 = yes
    in "Wybór pracowników do wydruku deklaracji": set list row 2 column 1 = yes
    in "Wybór pracowników do wydruku deklaracji": set list row 3 column 1 = yes
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + R"S("
  )S");
  EXPECT_NE(t.find("menu \"Dla tego pracownika\" | \"Dla większej liczby pracowników\""), std::string::npos) << t;
  EXPECT_NE(t.find("printer \"PIT-11 2021\""), std::string::npos) << t;
  EXPECT_NE(t.find("progress closed \"\" 3/3"), std::string::npos) << t;
  ASSERT_EQ(print_test::pageCount(pdf), 3 * kPagesPerForm) << t;
  const char* surnames[] = {"Nowak", "Wiśniewski", "Żak"};
  for (int form = 0; form < 3; ++form) {
    const std::string first = print_test::pageText(pdf, form * kPagesPerForm + 1);
    EXPECT_NE(first.find(surnames[form]), std::string::npos) << "form " << form + 1 << ": " << first;
  }
  EXPECT_EQ(host().TaxslipPracownik, 3);
  // The unsaved edit of the employee open before the run was saved first.
  EXPECT_EQ(storedSlots(3).at(20 - 1).text(), "FP999");
  // The run has loaded other employees since, so the edit is back in the window because it was
  // stored.
  EXPECT_EQ(box(13), "FP999");
}

TEST_F(PrintingTest, NothingIsPrintedWithoutAChoiceOrAPrinter) {
  fillAll();
  // Each row is cleared explicitly, so the test does not depend on what the chooser has ticked
  // when it opens.
  std::string t = play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": set list row 1 column 1 = no
    in "Wybór pracowników do wydruku deklaracji": set list row 2 column 1 = no
    in "Wybór pracowników do wydruku deklaracji": set list row 3 column 1 = no
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    see failure "Poproszę wybrać przynajmniej jednego pracownika"
  )S");
  // Three more ways to stop: at the printer, in the chooser and in the menu. The transcripts are
  // joined so that the check for the run's progress window covers all four attempts.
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
  EXPECT_EQ(host().TaxslipPracownik, 3);
}

// The menu entry is chosen by its text here, not by number. No chooser appears, and the single
// form is that of the third employee, on whom fillAll left the window.
TEST_F(PrintingTest, ThisEmployeePrintsTheOpenForm) {
  fillAll();
  play(R"S(
    in form: press "Druk"
    in menu: choose "Dla tego pracownika"
    choose printer ")S" + pdf + R"S("
  )S");
  ASSERT_EQ(print_test::pageCount(pdf), kPagesPerForm);
  EXPECT_NE(print_test::pageText(pdf, 1).find("Żak"), std::string::npos);
}

TEST_F(PrintingTest, CollectivePreviewPrintsTheChosenPositions) {
  host().FormPodgladZbiorczy = true;
  // Each position is a pair whose first item is the name the refill shows. They are set before the
  // form is opened, since it opens as a preview of them.
  host().FormPodgladZbiorczyPozycje =
      Value::array({Value::array({"Nowak Anna", "111"}), Value::array({"Żak Michał ", ""})});
  int refills = 0;
  // The previewed declaration's refill: box 16 from the position shown.
  host().FormWypelnijPodglad = Value::block([&refills](host::Args&) {
    host::Host& h = host::current();
    // Positions count from 1, and the first is used while no number is set.
    const Value position = h.FormPodgladZbiorczyPozycje.get(static_cast<size_t>(h.FormPodgladZbiorczyNr.numberOr(1)));
    h.FMapa.as<host::FORMMAPA>()->P(16, position.get(1));
    ++refills;
    return Value();
  });
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11V27", {Value(), Value(), 1, true}).isTrue());
  ASSERT_TRUE(host().FormTylkoPodglad.isTrue());
  // Refills made while opening the preview do not count; from here on only those of the print run
  // do.
  refills = 0;
  // The script ticks no row, yet both positions are printed, so the chooser of a preview opens
  // with them already chosen.
  const std::string t = play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + R"S("
  )S");
  const size_t shown = t.find("shown \"Wybór pracowników do wydruku deklaracji\"");
  ASSERT_NE(shown, std::string::npos) << t;
  // Cuts out the one transcript line that describes the chooser, so the absence of the two
  // employee controls is checked there and not in the whole transcript.
  const std::string chooser = t.substr(shown, t.find('\n', shown) - shown);
  EXPECT_EQ(chooser.find("Druk wyb."), std::string::npos) << chooser;
  EXPECT_EQ(chooser.find("tylko nadal zatrudnieni"), std::string::npos) << chooser;
  // One refill for each printed position, and the number stays on the last of them.
  EXPECT_EQ(refills, 2);
  EXPECT_EQ(host().FormPodgladZbiorczyNr, Value(2));
  ASSERT_EQ(print_test::pageCount(pdf), 2 * kPagesPerForm) << t;
  EXPECT_NE(print_test::pageText(pdf, 1).find("Nowak Anna"), std::string::npos);
  EXPECT_NE(print_test::pageText(pdf, kPagesPerForm + 1).find("Żak Michał"), std::string::npos);
  EXPECT_TRUE(host().aPit11WieluPracownikow.isNothing()) << "a preview leaves the employees' hand-over alone";
}

}  // namespace
}  // namespace v27_fill_test
