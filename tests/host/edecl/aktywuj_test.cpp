// File: tests/host/edecl/aktywuj_test.cpp
//
// `Aktywuj` headless: the document goes to the file the user chooses, the
// window's rows are recorded in order, a cancelled choice writes nothing and
// a failing build reaches the user as a message.
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "host/edecl/official_codes.h"
#include "host/edecl/preview.h"
#include "host/runtime/error.h"
#include "host/vars/host.h"
#include "test_edition.h"
#include "tests/support/scratch_folder.h"

namespace edecl_test {
namespace {

struct ChoosingDriver : RecordingUiDriver {
  std::vector<std::string> proposed;
  std::optional<std::string> chooseOutputFile(std::string_view name) override {
    proposed.emplace_back(name);
    return outputFile;
  }
};

TEST(EDeclarationAktywuj, WritesTheChosenFileAndRecordsTheRows) {
  HostScope scope;
  ChoosingDriver ui;
  scope->setUi(&ui);
  const taxslip_test::ScratchFolder folder("edecl-aktywuj");
  const auto path = folder / "declaration.xml";
  ui.outputFile = path.string();
  auto d = std::make_shared<TestDeklaracja>();
  d->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) { t.DodajPozycjeKwote2Nieujemna("P_29", -1, true, cel); };
  d->Aktywuj();
  ASSERT_EQ(ui.proposed, (std::vector<std::string>{"PIT-11 dla 02070803628 Kowalski Jan.xml"}));
  auto& windows = scope->service<DeclarationWindows>().windows;
  ASSERT_EQ(windows.size(), 1u);
  const DeclarationWindow& window = windows[0];
  ASSERT_TRUE(window.file);
  std::ifstream in(path, std::ios::binary);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str(), window.xml);
  EXPECT_EQ(window.systemCode, "PIT-11 (25)");
  EXPECT_EQ(window.text, (std::vector<std::string>{
                            "opis: Rok | Urząd Skarbowy",
                            "pole: 2019 | 1471 PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE",
                            "opis: Płatnik/Składający",
                            "opis: NIP | Pełna nazwa",
                            "pole: 5260001246 | Firma \"Zakład\" & <Syn> Łódź",
                            "opis: Uwagi",
                            "pole: Kwota w pozycji P_29 nie może być ujemna: -1.00",
                        }));
  EXPECT_TRUE(ui.messages.empty());
}

// A text from the tables that lost what XML cannot carry is named in the
// window's remarks, and the document is offered as usual.
TEST(EDeclarationAktywuj, TheWindowTellsWhatWasLeftOutOfATableText) {
  HostScope scope;
  auto d = std::make_shared<TestDeklaracja>();
  d->osoby[0].ulica = "Dł\x01uga\xC3";
  d->Aktywuj();
  auto& windows = scope->service<DeclarationWindows>().windows;
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_NE(windows[0].xml.find(">Długa</"), std::string::npos) << windows[0].xml;
  EXPECT_THAT(windows[0].text, ::testing::Contains("pole: Z pozycji Ulica usunięto znaki, których nie można zapisać w "
                                                 "e-deklaracji (znaki sterujące lub bajty spoza UTF-8); zapisano: "
                                                 "\"Długa\""));
  EXPECT_TRUE(scope->recordingUi().messages.empty());
}

TEST(EDeclarationAktywuj, CancelledChoiceWritesNothing) {
  HostScope scope;
  auto d = std::make_shared<TestDeklaracja>();
  d->Aktywuj();  // the recording driver cancels the file choice
  auto& windows = scope->service<DeclarationWindows>().windows;
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_FALSE(windows[0].file);
  EXPECT_FALSE(windows[0].xml.empty());
}

TEST(EDeclarationAktywuj, FailuresReachTheUserAsAMessage) {
  HostScope scope;
  auto d = std::make_shared<TestDeklaracja>();
  d->pozycje = [](TestDeklaracja&, EDeklaracjaCel*) { throw RuntimeError("box 29 is not bound"); };
  d->Aktywuj();
  ASSERT_EQ(scope->recordingUi().messages.size(), 1u);
  EXPECT_EQ(scope->recordingUi().messages[0].kind, MessageKind::Failure);
  EXPECT_NE(scope->recordingUi().messages[0].text.find("box 29 is not bound"), std::string::npos);
  EXPECT_TRUE(scope->service<DeclarationWindows>().windows.empty());

  // A document that would not read back as XML is not offered for writing.
  scope->recordingUi().messages.clear();
  auto unreadable = std::make_shared<TestDeklaracja>();
  unreadable->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) { t.DodajPozycje("P 29", "x", {}, cel); };
  unreadable->Aktywuj();
  ASSERT_EQ(scope->recordingUi().messages.size(), 1u);
  EXPECT_THAT(scope->recordingUi().messages[0].text,
              ::testing::StartsWith("Nie udało się utworzyć dokumentu e-deklaracji: e-deklaracja: the document written "
                                    "does not read back as XML (error on line "));
  EXPECT_TRUE(scope->service<DeclarationWindows>().windows.empty());

  scope->recordingUi().messages.clear();
  scope->recordingUi().outputFile = "/nonexistent-dir/x.xml";
  auto ok = std::make_shared<TestDeklaracja>();
  ok->Aktywuj();
  ASSERT_EQ(scope->recordingUi().messages.size(), 1u);
  EXPECT_NE(scope->recordingUi().messages[0].text.find("/nonexistent-dir/x.xml"), std::string::npos);
}

// An official code list that cannot be read stops the declaration and the
// preview where they start in the host, naming the file, before anything is
// built or written; the lists' own answers stay soft (what could be read).
TEST(EDeclarationAktywuj, ACodeListThatCannotBeReadStopsTheDeclarationAndThePreview) {
  HostScope scope;
  const taxslip_test::ScratchFolder folder("edecl-lists");
  const std::filesystem::path& data = folder.path();
  std::filesystem::copy(scope->settings.schemaFolder(), data / "schemas", std::filesystem::copy_options::recursive);
  const std::string missing = (data / "schemas/mf-2020-03-11/KodyKrajow_v6-0E.xsd").string();
  std::filesystem::remove(missing);
  scope->settings.dataFolder = data.string();
  const std::string output = (data / "declaration.xml").string();
  scope->recordingUi().outputFile = output;

  bool built = false;
  auto d = std::make_shared<TestDeklaracja>();
  d->pozycje = [&built](TestDeklaracja&, EDeklaracjaCel*) { built = true; };
  const auto stopsNamingTheList = [&missing](const std::function<void()>& step) {
    try {
      step();
      ADD_FAILURE() << "went on without the list";
    } catch (const DataFolderError& e) {
      EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
  };
  stopsNamingTheList([&] { d->Aktywuj(); });
  EXPECT_FALSE(built);
  EXPECT_FALSE(std::filesystem::exists(output));
  EXPECT_TRUE(scope->service<DeclarationWindows>().windows.empty());
  stopsNamingTheList([] { (void)previewSignedDeclarationText("<Deklaracja/>", "d.xml", ""); });
  EXPECT_TRUE(scope->recordingUi().messages.empty());

  EXPECT_EQ(EDeklaracja::ZdekodujKodKraju("PL"), "POLSKA") << "the older lists still answer";
}

}  // namespace
}  // namespace edecl_test
