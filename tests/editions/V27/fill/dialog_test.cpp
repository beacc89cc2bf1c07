// File: tests/editions/V27/fill/dialog_test.cpp
//
// The update dialog and the many-employee chooser, played by the scripted
// user over the small office of fill_fixture.h: the fields and their
// defaults, the enable rules, "Wybierz wielu", and OK saving the open form
// before it fills.
#include <gtest/gtest.h>

#include "host/exports/exports.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/ui_error.h"
#include "host/ui/window.h"
#include "tests/editions/V27/fill/fill_fixture.h"

namespace v27_fill_test {
namespace {

using host::Value;

// Runs the form's update dialog over the small office of FillTest. Each test opens a form, sets
// the host variables the dialog starts from, plays a script and then checks the transcript, the
// boxes or the stored form. Scripts that try to use a closed field are expected to throw
// ScriptError.
class DialogTest : public FillTest {
 protected:
  // Scripts choose partners by these record numbers, so "record 1" is Nowak Jan. The names match
  // the order of the rows FillTest writes to WSPOLNIK.
  DialogTest() {
    host::UiState::of(host()).partners = {{1, "Nowak Jan"}, {2, "Żuławska Anna"}};
  }
  // Plays `script` from the host's loop over the open form.
  std::string play(const std::string& script) {
    host::ScriptedUiDriver user(script);
    // Resets the host's UI even when run() throws, as it does in the tests that expect
    // ScriptError. It is declared after the driver and so destroyed before it, which means the
    // host never keeps a pointer to a dead driver.
    struct Installed {
      host::Host& h;
      ~Installed() { h.setUi(nullptr); }
    } installed{host()};
    host().setUi(&user);
    host::HostLoop::run();
    user.finish();
    return user.transcriptText();
  }
  // The dialog's "shown" line.
  static std::string shownLine(const std::string& transcript, const std::string& title) {
    // Takes the first showing of the window only. A window that was never shown gives "", and a
    // line without a final newline runs to the end of the transcript.
    const size_t at = transcript.find("shown \"" + title + "\"");
    if (at == std::string::npos) return "";
    return transcript.substr(at, transcript.find('\n', at) - at);
  }
};

// The host variables are set before the dialog opens, because the test checks that its fields
// start from them: 2 selects "Rozliczana w miesiącu wprowadzenia" in the "Wypłata" combo. The
// employee entry carries the hiring date and the contract type from the PRACOW row.
TEST_F(DialogTest, OpensOnTheOpenEmployeeWithTheDefaults) {
  ASSERT_TRUE(open(2));
  host().FormPit11WyplataZaGrudzien = true;
  host().PitPlaceWyplataWNastepnymMiesiacu = 2;
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Anuluj"
  )S");
  const std::string shown = shownLine(t, "Aktualizacja");
  EXPECT_NE(shown.find("combo \"Pracownik\"=\"Wiśniewski Piotr (01-03-2021, P)\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("check \"uwzględnij wypłaty za miesiąc grudzień\"=\"yes\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("combo \"Wypłata\"=\"Rozliczana w miesiącu wprowadzenia\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("(disabled)"), std::string::npos) << "the partner field while the firm pays: " << shown;
  EXPECT_TRUE(storedSlots(2).empty()) << "Anuluj fills and saves nothing";
}

TEST_F(DialogTest, OkSavesTheOpenFormFirstThenFillsFromTheDialog) {
  ASSERT_TRUE(open(2));
  // The correction typed but not saved survives the fill, which reads the
  // stored form: the dialog saved it first.
  play(R"S(
    in form: edit box 7 = "2"
    in form: press "Akt"
    in "Aktualizacja": set combo "Wypłata" = item 2
    in "Aktualizacja": press "OK"
  )S");
  EXPECT_EQ(box(7), "2");
  // Eight payments of 2000 for March to October and one of 300 in December: 8 * 2000 + 300 =
  // 16300.
  EXPECT_EQ(box(29), "16300.00");
  EXPECT_EQ(host().PitPlaceWyplataWNastepnymMiesiacu, Value(2.0));
  EXPECT_EQ(host().FormPit11WyplataZaGrudzien, Value(false));
  // Slots are numbered from 1 and the array from 0, hence the subtraction. Slot 11 holds the "2"
  // that was typed into box 7.
  EXPECT_EQ(storedSlots(2).at(11 - 1).text(), "2");
}

TEST_F(DialogTest, PartnerFieldFollowsThePayerField) {
  ASSERT_TRUE(open(1));
  // While the firm pays the partner field is closed to the user.
  EXPECT_THROW(play(R"S(
    in form: press "Akt"
    in "Aktualizacja": set partner "Płatnik podatku" = record 1
  )S"),
               host::ScriptError);
  // Unticking the firm as payer opens the partner field, so the step that threw above now
  // succeeds. OK also leaves Pit11Firma false, which the last script relies on: it finds the payer
  // field unticked and has to tick it.
  play(R"S(
    in form: press "Akt"
    in "Aktualizacja": untick payer 1
    in "Aktualizacja": set partner "Płatnik podatku" = record 1
    in "Aktualizacja": press "OK"
  )S");
  EXPECT_EQ(box(8), "2");
  EXPECT_EQ(box(10, 1), "Nowak Jan");
  EXPECT_EQ(host().Pit11Firma, Value(false));
  // Pit11Firma false now: the dialog opens with the partner field open and
  // ticking the payer field closes it again.
  EXPECT_THROW(play(R"S(
    in form: press "Akt"
    in "Aktualizacja": tick payer 1
    in "Aktualizacja": set partner "Płatnik podatku" = record 2
  )S"),
               host::ScriptError);
}

TEST_F(DialogTest, AllBusinessesTickAndCloseTheMergeOption) {
  ASSERT_TRUE(open(1));
  const char* merge = "check \"uwzględnij wszystkich o tym samym NIP/PESEL/imieniu, nazwisku\"";
  // The raw string ends in "untick " with no line break, so that the label appended to it
  // completes the last step. That step throws because ticking the any-NIP option has closed the
  // merge check.
  EXPECT_THROW(play(std::string(R"S(
    in form: press "Akt"
    in "Aktualizacja": tick check "aktualizacja na podstawie wszystkich działalności (dowolny NIP)"
    in "Aktualizacja": untick )S") + merge),
               host::ScriptError);
  // Clearing both opens the merge option again with its tick kept.
  play(R"S(
    in form: press "Akt"
    in "Aktualizacja": tick check "aktualizacja na podstawie wszystkich działalności (ten sam NIP)"
    in "Aktualizacja": untick check "aktualizacja na podstawie wszystkich działalności (ten sam NIP)"
    in "Aktualizacja": set combo "Wypłata" = item 2
    in "Aktualizacja": press "OK"
  )S");
  // The script never touches the merge check, so true here shows that closing and reopening it did
  // not clear its tick.
  EXPECT_EQ(host().FormPit11ScalajPoNIPPESEL, Value(true));
  EXPECT_EQ(host().FormPit11AktualizujWszystkieDzialalnosci, Value(false));
}

// The variable asks for all businesses, yet both checks must show "no" and be disabled: the local
// copy setting wins over the remembered choice.
TEST_F(DialogTest, OtherBusinessesAreClosedOnALocalCopyOfTheData) {
  ASSERT_TRUE(open(1));
  host().BiuroNaLokalnejKopiiDanych = true;
  host().FormPit11AktualizujWszystkieDzialalnosci = true;
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Anuluj"
  )S");
  const std::string shown = shownLine(t, "Aktualizacja");
  EXPECT_NE(shown.find("(ten sam NIP)\"=\"no\" (disabled)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("(dowolny NIP)\"=\"no\" (disabled)"), std::string::npos) << shown;
}

// Row 1 is cleared and row 2 ticked, which leaves two employees, records 2 and 3. The standing
// "yes" is given before OK because the questions it answers come while the many forms are being
// filled.
TEST_F(DialogTest, ChooseManyThenOkFillsTheChosen) {
  ASSERT_TRUE(open(1));
  const size_t before = traces().size();
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Wybierz wielu"
    in "Wybór pracowników do aktualizacji": set list row 1 column 1 = no
    in "Wybór pracowników do aktualizacji": set list row 2 column 1 = yes
    in "Wybór pracowników do aktualizacji": press "OK"
    in "Aktualizacja": set combo "Wypłata" = item 2
    always answer yes
    in "Aktualizacja": press "OK"
  )S");
  // The chooser opened from the dialog lists only those still employed.
  const std::string chooser = shownLine(t, "Wybór pracowników do aktualizacji");
  EXPECT_NE(chooser.find("check \"tylko nadal zatrudnieni\"=\"yes\""), std::string::npos) << chooser;
  EXPECT_EQ(host().aPit11WieluPracownikow.size(), 2u);
  const std::vector<std::string> all = traces();
  // Traces pile up over the whole test, so only those added since the script began are compared.
  const std::vector<std::string> traced(all.begin() + static_cast<long>(before), all.end());
  ASSERT_FALSE(traced.empty());
  EXPECT_EQ(traced.front(), "Pit11v27Aktualizacja wielu 2");
  // The last of the chosen employees remains the current one after the run.
  EXPECT_EQ(host().TaxslipPracownik, 3);
  // Slot 23 holds the surname, so each chosen employee has a stored form of their own.
  EXPECT_EQ(storedSlots(2).at(23 - 1).text(), "Wiśniewski");
  EXPECT_EQ(storedSlots(3).at(23 - 1).text(), "Żak");
}

// Cancelling the chooser must neither set the list of employees nor change the employee combo.
TEST_F(DialogTest, ChooserCancelLeavesTheEmployeeField) {
  ASSERT_TRUE(open(2));
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Wybierz wielu"
    in "Wybór pracowników do aktualizacji": press "Anuluj"
    in "Aktualizacja": press "Anuluj"
  )S");
  EXPECT_TRUE(host().aPit11WieluPracownikow.isNothing());
  const size_t closed = t.find("closed \"Aktualizacja\"");
  ASSERT_NE(closed, std::string::npos) << t;
  // The search starts at the closing line because the combo also appears when the dialog is shown.
  // Equal positions mean that the first employee combo from there on still names Wiśniewski.
  EXPECT_EQ(t.find("combo \"Pracownik\"=\"Wiśniewski", closed), t.find("combo \"Pracownik\"", closed)) << t;
}

// Item 1 of the employee combo stands for many employees. With no list chosen the run covers 0
// employees, leaves that single trace and keeps employee 1 current.
TEST_F(DialogTest, ManyWithoutAnyHandOverFillsNobody) {
  ASSERT_TRUE(open(1));
  ASSERT_TRUE(host().aPit11WieluPracownikow.isNothing());
  const size_t before = traces().size();
  play(R"S(
    in form: press "Akt"
    in "Aktualizacja": set combo "Pracownik" = item 1
    in "Aktualizacja": press "OK"
  )S");
  const std::vector<std::string> all = traces();
  EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
            std::vector<std::string>{"Pit11v27Aktualizacja wielu 0"});
  EXPECT_EQ(host().TaxslipPracownik, 1);
}

TEST_F(DialogTest, NoEmployeesNoDialog) {
  // Replaces the PRACOW table of 2021 with an empty one before the form opens. The form still
  // opens, and pressing "Akt" gives the failure message instead of the dialog.
  write(2021, "PRACOW", {});
  ASSERT_TRUE(open(1));
  const std::string t = play(R"S(
    in form: press "Akt"
    see failure "Nie ma wprowadzonych żadnych pracowników."
  )S");
  EXPECT_EQ(t.find("shown \"Aktualizacja\""), std::string::npos) << t;
}

}  // namespace
}  // namespace v27_fill_test
