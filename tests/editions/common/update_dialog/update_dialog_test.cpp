// File: tests/editions/common/update_dialog/update_dialog_test.cpp
//
// The update dialog, the many-employee chooser and the printing of editions
// V25, V26 and V27, each opened on the sample office in its year through the
// host's entry and played by the scripted user: the dialog opens on the open
// employee with the defaults of the host variables; "OK" saves the open form,
// writes the edition's own trace line (V25 alone) and hands the eight values
// to the fill by its exported name; the chooser hands its marks over; a
// print for one employee and a run over two make one PDF each.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "data/sample/sample_office.h"
#include "editions/common/exported_call.h"
#include "editions/library.h"
#include "host/exports/exports.h"
#include "host/form/codec/form_data_codec.h"
#include "host/log/diagnostics.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/event_loop.h"
#include "host/ui/form_button.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"
#include "tests/host/print/pdf_reader.h"

namespace update_dialog_test {
namespace {

namespace fs = std::filesystem;
using host::Value;

struct EditionRow {
  const char* label;      // the exported names end in it
  int year;               // the accounting year that opens this edition
  const char* codecKey;   // the key the stored form is kept under
  const char* okTrace;    // the dialog's own trace line at "OK" with "<wielu>" chosen, or ""
};

const EditionRow kRows[] = {
    {"V25", 2019, "25", "Aktualizuj 1"},
    {"V26", 2020, "26", ""},
    {"V27", 2021, "27", ""},
};

void PrintTo(const EditionRow& row, std::ostream* os) { *os << row.label; }
std::string rowName(const ::testing::TestParamInfo<EditionRow>& info) { return info.param.label; }

class UpdateDialogTest : public ::testing::TestWithParam<EditionRow> {
 protected:
  void SetUp() override {
    const EditionRow& e = GetParam();
    office = fs::temp_directory_path() / ("taxslip-dialog-" + std::string(e.label) + "-" + std::to_string(::getpid()));
    fs::remove_all(office);
    ASSERT_TRUE(taxslip::sample::createSampleOffice(office.string()).isOk());
    host::Host& h = scope.host();
    h.KatalogBiura = office.string();
    h.KatalogKorzenia = (office / "ALFA").string() + "/";
    h.KatalogDanych = (office / "ALFA" / std::to_string(e.year)).string() + "/";
    h.RokKsiegowy = e.year;
    h.MiesiacKsiegowy = 12;
    h.GOkno = Value(std::make_shared<host::MainWindow>());
    h.FormPrzyciskAkt = Value(std::make_shared<host::FormButton>("Aktualizuj"));
    h.FormPrzyciskDruk = Value(std::make_shared<host::FormButton>("Drukuj"));
    taxslip::registerExports(host::exports());
    pdf = (office / "druk.pdf").string();
  }
  void TearDown() override {
    host::tables().closeAll();
    fs::remove_all(office);
  }
  std::string name(const std::string& head, const std::string& tail = "") const {
    return head + GetParam().label + tail;
  }
  std::string play(const std::string& script) {
    host::ScriptedUiDriver user(script);
    struct Installed {
      host::Host& h;
      ~Installed() { h.setUi(nullptr); }
    } installed{scope.host()};
    scope->setUi(&user);
    host::HostLoop::run();
    user.finish();
    return user.transcriptText();
  }
  // The first employee still employed at the end of the year, and their
  // surname; the form is opened on them through the host's entry.
  void openStillEmployed() {
    host::WorkArea& t = host::tables().open(scope->KatalogDanych, "PRACOW");
    for (t.goTop(); !t.eof(); t.skip()) {
      if (!t.date("DATA_ZW").empty()) continue;
      record = static_cast<double>(t.recNo());
      surname = host::trim(t.text("NAZWISKO"));
      break;
    }
    host::tables().close(t);
    ASSERT_GT(record, 0);
    ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), record}).isTrue());
    ASSERT_EQ(scope->TaxslipPracownik, record);
  }
  // Whether the stored form of `r` holds `text` in some slot.
  bool storedHolds(double r, const std::string& text) {
    host::WorkArea& t = host::tables().open(scope->KatalogDanych, "PRACOW");
    t.goTo(r);
    auto decoded = host::decodeFormData(t.memo("TAXSLIP"), "PIT11", GetParam().codecKey);
    host::tables().close(t);
    if (!decoded.isOk() || !decoded->has_value()) return false;
    const host::Array& slots = **decoded;
    return std::any_of(slots.begin(), slots.end(), [&](const Value& v) { return v.textOr("") == text; });
  }
  static std::string shownLine(const std::string& transcript, const std::string& title) {
    const size_t at = transcript.find("shown \"" + title + "\"");
    if (at == std::string::npos) return "";
    return transcript.substr(at, transcript.find('\n', at) - at);
  }

  fs::path office;
  std::string pdf;
  double record = 0;
  std::string surname;
  host::HostScope scope;
};

TEST_P(UpdateDialogTest, OpensOnTheOpenEmployeeWithTheDefaults) {
  openStillEmployed();
  scope->FormPit11WyplataZaGrudzien = true;
  scope->PitPlaceWyplataWNastepnymMiesiacu = 2;
  scope->FormPit11AktualizujWszystkieDzialalnosci = true;
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Anuluj"
  )S");
  const std::string shown = shownLine(t, "Aktualizacja");
  EXPECT_NE(shown.find("combo \"Pracownik\"=\"" + surname + " "), std::string::npos) << shown;
  EXPECT_NE(shown.find("check \"uwzględnij wypłaty za miesiąc grudzień\"=\"yes\""), std::string::npos) << shown;
  EXPECT_NE(shown.find("combo \"Wypłata\"=\"Rozliczana w miesiącu wprowadzenia\""), std::string::npos) << shown;
  // All businesses ticked: the merge option is ticked and closed.
  EXPECT_NE(shown.find("check \"uwzględnij wszystkich o tym samym NIP/PESEL/imieniu, nazwisku\"=\"yes\" (disabled)"),
            std::string::npos)
      << shown;
}

// The editions whose dialog calls the fill by its exported name (V27's
// calls its own fill, tested with that edition), so that a stand-in fill
// can take the dialog's values.
using ByNameFill = UpdateDialogTest;

// "Wybierz wielu" hands two employees over; "OK" saves the open form's edit
// first, then gives the fill the chosen list and the dialog's values.
TEST_P(ByNameFill, ChooserHandsOverAndOkSavesThenFills) {
  std::vector<Value> filled;
  bool savedFirst = false;
  host::exports().add(name("PIT11", "AKTUALIZACJA"), [&](host::Args& a) {
    for (size_t i = 1; i <= a.size(); ++i) filled.push_back(a[i]);
    savedFirst = storedHolds(record, "Zmiana przed OK");
    return Value();
  });
  openStillEmployed();
  const size_t tracedBefore = host::Diagnostyka()->traced().size();
  const std::string t = play(R"S(
    in form: edit box 16 = "Zmiana przed OK"
    in form: press "Akt"
    in "Aktualizacja": press "Wybierz wielu"
    in "Wybór pracowników do aktualizacji": set list row 1 column 1 = no
    in "Wybór pracowników do aktualizacji": press "Z/O zmień"
    in "Wybór pracowników do aktualizacji": press "Z/O zmień"
    in "Wybór pracowników do aktualizacji": set list row 1 column 1 = yes
    in "Wybór pracowników do aktualizacji": set list row 2 column 1 = yes
    in "Wybór pracowników do aktualizacji": press "OK"
    in "Aktualizacja": set combo "Wypłata" = item 2
    in "Aktualizacja": press "OK"
  )S");
  const std::string chooser = shownLine(t, "Wybór pracowników do aktualizacji");
  EXPECT_NE(chooser.find("check \"tylko nadal zatrudnieni\"=\"yes\""), std::string::npos) << chooser;
  const Value chosen = scope->aPit11WieluPracownikow;
  ASSERT_EQ(chosen.size(), 2u) << t;
  EXPECT_TRUE(savedFirst) << "the open form is saved before the fill";
  ASSERT_EQ(filled.size(), 8u);
  EXPECT_EQ(filled[0], chosen) << "\"<wielu>\" after the chooser's OK";
  EXPECT_EQ(filled[5], Value(2)) << "the pay rule";
  EXPECT_EQ(filled[2], Value(scope->Pit11Firma.isTrue()));
  const std::vector<std::string> all = host::Diagnostyka()->traced();
  const std::vector<std::string> traced(all.begin() + static_cast<long>(tracedBefore), all.end());
  const std::string expected = GetParam().okTrace;
  if (expected.empty())
    EXPECT_TRUE(traced.empty()) << traced.front();
  else
    EXPECT_EQ(traced, std::vector<std::string>{expected});
}

TEST_P(ByNameFill, AFillNotRegisteredIsToldAndTheDialogCloses) {
  host::exports().remove(name("PIT11", "AKTUALIZACJA"));
  openStillEmployed();
  const std::string t = play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "OK"
  )S");
  EXPECT_NE(t.find(taxslip::editions::notAvailableText(name("PIT11", "AKTUALIZACJA"))), std::string::npos) << t;
  EXPECT_NE(t.find("closed \"Aktualizacja\""), std::string::npos) << t;
}

TEST_P(UpdateDialogTest, ThisEmployeePrintsTheOpenForm) {
  openStillEmployed();
  play(R"S(
    in form: edit box 16 = "Drukowany"
    in form: press "Druk"
    in menu: choose "Dla tego pracownika"
    choose printer ")S" + pdf + R"S("
  )S");
  ASSERT_EQ(print_test::pageCount(pdf), 4);
  EXPECT_NE(print_test::pageText(pdf, 1).find("Drukowany"), std::string::npos) << "the form as the window shows it";
}

// A run over two employees: one PDF of two forms, the open form's edit saved
// first, the window left on the second.
TEST_P(UpdateDialogTest, ManyEmployeesPrintIntoOnePdf) {
  openStillEmployed();
  const std::string t = play(R"S(
    in form: edit box 16 = "Zmiana przed drukiem"
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": set list row 1 column 1 = no
    in "Wybór pracowników do wydruku deklaracji": press "Z/O zmień"
    in "Wybór pracowników do wydruku deklaracji": press "Z/O zmień"
    in "Wybór pracowników do wydruku deklaracji": set list row 1 column 1 = yes
    in "Wybór pracowników do wydruku deklaracji": set list row 2 column 1 = yes
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + R"S("
  )S");
  ASSERT_EQ(scope->aPit11WieluPracownikow.size(), 2u) << t;
  EXPECT_NE(t.find("progress closed \"\" 2/2"), std::string::npos) << t;
  EXPECT_EQ(print_test::pageCount(pdf), 2 * 4);
  EXPECT_EQ(Value(scope->TaxslipPracownik), scope->aPit11WieluPracownikow.get(2));
  EXPECT_TRUE(storedHolds(record, "Zmiana przed drukiem")) << "the open form is saved before the run";
}

INSTANTIATE_TEST_SUITE_P(Editions, UpdateDialogTest, ::testing::ValuesIn(kRows), rowName);
INSTANTIATE_TEST_SUITE_P(Editions, ByNameFill, ::testing::Values(kRows[0], kRows[1]), rowName);

}  // namespace
}  // namespace update_dialog_test
