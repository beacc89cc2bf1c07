// File: tests/editions/common/update_dialog/update_dialog_test.cpp
//
// The update dialog and the many-employee chooser of editions V25, V26 and
// V27, each opened on the sample office in its year through the host's entry
// and played by the scripted user: the dialog opens on the open employee
// with the defaults of the host variables; the enable rules of the payer,
// partner and all-businesses fields; "OK" saves the open form, writes the
// edition's own trace line (V25 alone) and runs the fill with the dialog's
// values; the chooser hands its marks over, and a cancelled one leaves the
// dialog as it was; an empty employee table opens no dialog.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editions/common/exported_call.h"
#include "host/table/paths.h"
#include "host/table/writer.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/ui_error.h"
#include "host/ui/window.h"
#include "tests/editions/common/update_dialog/dialog_fixture.h"

namespace update_dialog_test {
namespace {

using UpdateDialogTest = DialogTest;

// The update dialog's "Wybierz wielu" with the first two rows marked, then
// "OK" with pay rule 2.
std::string chooseTwoThenOk() {
  return "in form: press \"Akt\"\nin \"Aktualizacja\": press \"Wybierz wielu\"\n" +
         markFirstTwo("Wybór pracowników do aktualizacji") +
         "in \"Aktualizacja\": set combo \"Wypłata\" = item 2\nin \"Aktualizacja\": press \"OK\"\n";
}

TEST_P(UpdateDialogTest, OpensOnTheOpenEmployeeWithTheDefaults) {
  openStillEmployed();
  scope->FormPit11WyplataZaGrudzien = true;
  scope->PitPlaceWyplataWNastepnymMiesiacu = 2;
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Anuluj"
  )S");
  const std::string shown = shownLine(t, "Aktualizacja");
  // The employee's item: name, hiring date and contract kind.
  host::WorkArea& w = host::tables().open(scope->KatalogDanych, "PRACOW");
  w.goTo(record);
  const std::string item = surname + " " + host::trim(w.text("IMIE_P")) + " (" + w.date("DATA_ZA").textDashed() + ", " +
                           w.text("TYP_UMOWY") + ")";
  host::tables().close(w);
  EXPECT_NE(shown.find("combo \"Pracownik\"=\"" + item + "\""), std::string::npos) << item << "\n" << shown;
  EXPECT_NE(shown.find("check \"uwzględnij wypłaty za miesiąc grudzień\"=\"yes\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("combo \"Wypłata\"=\"Rozliczana w miesiącu wprowadzenia\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("partner \"Płatnik podatku\"=\"\" (disabled)"), std::string::npos)
      << "the partner field while the firm pays: " << shown;
  EXPECT_TRUE(storedSlots(record).empty()) << "Anuluj fills and saves nothing";
}

// A fresh office's pay rule is the host's first value, the list's first
// item: the dialog shows it chosen, and "OK" hands the fill that rule, which
// it keeps for the next dialog.
TEST_P(UpdateDialogTest, AFreshOfficesPayRuleListShowsItsFirstItemChosen) {
  open(GetParam().zielinska);
  ASSERT_EQ(scope->PitPlaceWyplataWNastepnymMiesiacu, Value(1.0));
  const std::string t = play(R"S(
    in form: press "Akt"
    always answer no
    in "Aktualizacja": tick check "uwzględnij wypłaty za miesiąc grudzień"
    in "Aktualizacja": press "OK"
    in form: press "Akt"
    in "Aktualizacja": press "Anuluj"
  )S");
  const std::string first = shownLine(t, "Aktualizacja");
  EXPECT_NE(first.find("combo \"Wypłata\"=\"Zgodnie z zasadami płac\""), std::string::npos) << first;
  EXPECT_EQ(scope->PitPlaceWyplataWNastepnymMiesiacu, Value(1.0));
  ASSERT_TRUE(map());
  EXPECT_EQ(map()->T(29), GetParam().zielinskaBox29) << "filled by the payroll rules";
  const std::string second = t.substr(t.find(first) + first.size());
  EXPECT_NE(shownLine(second, "Aktualizacja").find("combo \"Wypłata\"=\"Zgodnie z zasadami płac\""), std::string::npos)
      << second;
}

TEST_P(UpdateDialogTest, AllBusinessesTickAndCloseTheMergeOption) {
  openStillEmployed();
  scope->FormPit11AktualizujWszystkieDzialalnosci = true;
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Anuluj"
  )S");
  const char* merge = "check \"uwzględnij wszystkich o tym samym NIP/PESEL/imieniu, nazwisku\"";
  EXPECT_NE(shownLine(t, "Aktualizacja").find(std::string(merge) + "=\"yes\" (disabled)"), std::string::npos) << t;
  // Ticked by the user, the other one closes it too.
  scope->FormPit11AktualizujWszystkieDzialalnosci = false;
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
    always answer no
    in "Aktualizacja": press "OK"
  )S");
  EXPECT_EQ(scope->FormPit11ScalajPoNIPPESEL, Value(true));
  EXPECT_EQ(scope->FormPit11AktualizujWszystkieDzialalnosci, Value(false));
}

TEST_P(UpdateDialogTest, OtherBusinessesAreClosedOnALocalCopyOfTheData) {
  openStillEmployed();
  scope->BiuroNaLokalnejKopiiDanych = true;
  scope->FormPit11AktualizujWszystkieDzialalnosci = true;
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Anuluj"
  )S");
  const std::string shown = shownLine(t, "Aktualizacja");
  EXPECT_NE(shown.find("(ten sam NIP)\"=\"no\" (disabled)"), std::string::npos) << shown;
  EXPECT_NE(shown.find("(dowolny NIP)\"=\"no\" (disabled)"), std::string::npos) << shown;
}

// The correction typed but not saved survives the fill, which reads the
// stored form: "OK" saved it first. The dialog's choices become the host's.
TEST_P(UpdateDialogTest, OkSavesTheOpenFormFirstThenFillsFromTheDialog) {
  open(GetParam().zielinska);
  play(R"S(
    in form: edit box 7 = "2"
    in form: press "Akt"
    in "Aktualizacja": tick check "uwzględnij wypłaty za miesiąc grudzień"
    in "Aktualizacja": set combo "Wypłata" = item 2
    always answer no
    in "Aktualizacja": press "OK"
  )S");
  ASSERT_TRUE(map());
  EXPECT_EQ(map()->T(7), "2");
  EXPECT_EQ(map()->T(29), GetParam().zielinskaBox29);
  EXPECT_EQ(scope->PitPlaceWyplataWNastepnymMiesiacu, Value(2.0));
  EXPECT_EQ(scope->FormPit11WyplataZaGrudzien, Value(true));
  EXPECT_EQ(storedSlot(record, kBox7Slot), "2");
}

TEST_P(UpdateDialogTest, PartnerFieldFollowsThePayerField) {
  host::UiState::of(scope.host()).partners = {{1, "Nowak Jan"}, {2, "Żuławska Anna"}};
  openStillEmployed();
  // While the firm pays the partner field is closed to the user.
  EXPECT_THROW(play(R"S(
    in form: press "Akt"
    in "Aktualizacja": set partner "Płatnik podatku" = record 1
  )S"),
               host::ScriptError);
  play(R"S(
    in form: press "Akt"
    in "Aktualizacja": untick payer 1
    in "Aktualizacja": set partner "Płatnik podatku" = record 1
    always answer no
    in "Aktualizacja": press "OK"
  )S");
  ASSERT_TRUE(map());
  EXPECT_EQ(map()->T(8), "2");
  EXPECT_EQ(map()->TSub(10, 1), "Nowak Jan");
  EXPECT_EQ(scope->Pit11Firma, Value(false));
  // Pit11Firma false now: the dialog opens with the partner field open and
  // ticking the payer field closes it again.
  EXPECT_THROW(play(R"S(
    in form: press "Akt"
    in "Aktualizacja": tick payer 1
    in "Aktualizacja": set partner "Płatnik podatku" = record 2
  )S"),
               host::ScriptError);
}

// "Wybierz wielu" marks two employees; "OK" fills each of them with the
// edition's fill, the window left on the last.
TEST_P(UpdateDialogTest, ChooseManyThenOkFillsTheChosen) {
  openStillEmployed();
  const size_t before = host::Diagnostyka()->traced().size();
  const std::string t = play("always answer yes\n" + chooseTwoThenOk());
  // The chooser opened from the dialog lists only those still employed.
  const std::string chooser = shownLine(t, "Wybór pracowników do aktualizacji");
  EXPECT_NE(chooser.find("check \"tylko nadal zatrudnieni\"=\"yes\""), std::string::npos) << chooser;
  const Value chosen = scope->aPit11WieluPracownikow;
  ASSERT_EQ(chosen.size(), 2u) << t;
  const std::vector<std::string> traced = tracedSince(before);
  // The dialog's own line (V25), then the fill's run over the two.
  const size_t own = *GetParam().okTrace ? 1 : 0;
  ASSERT_GT(traced.size(), own);
  if (own) {
    EXPECT_EQ(traced.front(), GetParam().okTrace);
  }
  EXPECT_EQ(traced[own], GetParam().manyTrace + std::string("2"));
  EXPECT_EQ(Value(scope->TaxslipPracownik), chosen.get(2));
  for (size_t k = 1; k <= 2; ++k) {
    const double r = chosen.get(k).number();
    EXPECT_EQ(storedSlot(r, kSurnameSlot), text(r, "NAZWISKO")) << "record " << r;
  }
}

// The editions whose dialog calls the fill by its exported name (V27's
// calls its own fill directly), so that a stand-in fill can take the
// dialog's values.
using ByNameFill = DialogTest;

// "OK" saves the open form's edit first, then gives the fill the chosen list
// and the dialog's values.
TEST_P(ByNameFill, ChooserHandsOverAndOkSavesThenFills) {
  std::vector<Value> filled;
  bool savedFirst = false;
  host::exports().add(name(Exported::Fill), [&](host::Args& a) {
    for (size_t i = 1; i <= a.size(); ++i) filled.push_back(a[i]);
    savedFirst = storedHolds(record, "Zmiana przed OK");
    return Value();
  });
  openStillEmployed();
  const size_t tracedBefore = host::Diagnostyka()->traced().size();
  const std::string t = play("in form: edit box 16 = \"Zmiana przed OK\"\n" + chooseTwoThenOk());
  const std::string chooser = shownLine(t, "Wybór pracowników do aktualizacji");
  EXPECT_NE(chooser.find("check \"tylko nadal zatrudnieni\"=\"yes\""), std::string::npos) << chooser;
  const Value chosen = scope->aPit11WieluPracownikow;
  ASSERT_EQ(chosen.size(), 2u) << t;
  EXPECT_TRUE(savedFirst) << "the open form is saved before the fill";
  ASSERT_EQ(filled.size(), 8u);
  EXPECT_EQ(filled[0], chosen) << "\"<wielu>\" after the chooser's OK";
  EXPECT_EQ(filled[5], Value(2)) << "the pay rule";
  EXPECT_EQ(filled[2], Value(scope->Pit11Firma.isTrue()));
  const std::vector<std::string> traced = tracedSince(tracedBefore);
  const std::string expected = GetParam().okTrace;
  if (expected.empty())
    EXPECT_TRUE(traced.empty()) << traced.front();
  else
    EXPECT_EQ(traced, std::vector<std::string>{expected});
}

TEST_P(ByNameFill, AFillNotRegisteredIsToldAndTheDialogCloses) {
  host::exports().remove(name(Exported::Fill));
  openStillEmployed();
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "OK"
  )S");
  EXPECT_NE(t.find(taxslip::editions::notAvailableText(name(Exported::Fill))), std::string::npos) << t;
  EXPECT_NE(t.find("closed \"Aktualizacja\""), std::string::npos) << t;
}

TEST_P(UpdateDialogTest, ChooserCancelLeavesTheEmployeeField) {
  openStillEmployed();
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Wybierz wielu"
    in "Wybór pracowników do aktualizacji": press "Anuluj"
    in "Aktualizacja": press "Anuluj"
  )S");
  EXPECT_TRUE(scope->aPit11WieluPracownikow.isNothing());
  const size_t closed = t.find("closed \"Aktualizacja\"");
  ASSERT_NE(closed, std::string::npos) << t;
  EXPECT_EQ(t.find("combo \"Pracownik\"=\"" + surname + " ", closed), t.find("combo \"Pracownik\"", closed)) << t;
}

// "<wielu>" with nobody chosen: the fill runs over an empty list.
TEST_P(UpdateDialogTest, ManyWithoutAnyHandOverFillsNobody) {
  openStillEmployed();
  ASSERT_TRUE(scope->aPit11WieluPracownikow.isNothing());
  const size_t before = host::Diagnostyka()->traced().size();
  play(R"S(
    in form: press "Akt"
    in "Aktualizacja": set combo "Pracownik" = item 1
    in "Aktualizacja": press "OK"
  )S");
  std::vector<std::string> expected;
  if (*GetParam().okTrace) expected.push_back(GetParam().okTrace);
  expected.push_back(GetParam().manyTrace + std::string("0"));
  EXPECT_EQ(tracedSince(before), expected);
  EXPECT_EQ(scope->TaxslipPracownik, record);
}

TEST_P(UpdateDialogTest, NoEmployeesNoDialog) {
  openStillEmployed();
  host::tables().closeAll();
  const std::string file = scope->KatalogDanych + host::tableFileName("PRACOW");
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix);
  auto w = host::TableWriter::create(scope->KatalogDanych, "PRACOW");
  ASSERT_TRUE(w.isOk()) << w.status().message();
  ASSERT_TRUE(w->finish().isOk());
  const std::string t = play(R"S(
    in form: press "Akt"
    see failure "Nie ma wprowadzonych żadnych pracowników."
  )S");
  EXPECT_EQ(t.find("shown \"Aktualizacja\""), std::string::npos) << t;
}

// The dialog lists the employees as the table holds them when it opens:
// after this process renames the open employee, after another connection
// renames them, and after their leaving date moves before the year, which
// takes them off the list. Saving a form between two openings changes no
// listed field.
TEST_P(UpdateDialogTest, TheEmployeeListFollowsTheTable) {
  openStillEmployed();
  const std::string cancel = "in form: press \"Akt\"\nin \"Aktualizacja\": press \"Anuluj\"\n";
  const auto shownName = [&] {
    const std::string shown = shownLine(play(cancel), "Aktualizacja");
    const std::string at = "combo \"Pracownik\"=\"";
    const size_t from = shown.find(at);
    return from == std::string::npos ? std::string("<none>") : shown.substr(from + at.size(), shown.find(' ', from + at.size()) - from - at.size());
  };
  EXPECT_EQ(shownName(), surname);

  host::WorkArea& w = host::tables().open(scope->KatalogDanych, "PRACOW");
  w.goTo(record);
  ASSERT_TRUE(w.put("NAZWISKO", Value("Nowakowska")).isOk());
  host::tables().close(w);
  EXPECT_EQ(shownName(), "Nowakowska") << "renamed by this process";

  const std::string file = scope->KatalogDanych + host::tableFileName("PRACOW");
  const auto otherConnection = [&](const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
  otherConnection("UPDATE PRACOW SET NAZWISKO = 'Obca' WHERE recno = " + std::to_string(static_cast<long>(record)));
  EXPECT_EQ(shownName(), "Obca") << "renamed by another connection";

  otherConnection("UPDATE PRACOW SET DATA_ZW = '" + std::to_string(GetParam().year - 1) + "-06-30' WHERE recno = " +
                  std::to_string(static_cast<long>(record)));
  const std::string shown = shownLine(play(cancel), "Aktualizacja");
  EXPECT_EQ(shown.find("Obca"), std::string::npos) << "gone before the year, still listed: " << shown;
}

INSTANTIATE_TEST_SUITE_P(Editions, UpdateDialogTest, ::testing::ValuesIn(kRows), rowName);
INSTANTIATE_TEST_SUITE_P(Editions, ByNameFill, ::testing::Values(kRows[0], kRows[1]), rowName);

}  // namespace
}  // namespace update_dialog_test
