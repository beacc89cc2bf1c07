// File: tests/host/form/printing_test.cpp
//
// Printing the open form into the chosen PDF, one form after another in a
// run over many employees, and the picture of a page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pdf_text.h"
#include "form_fixture.h"
#include "host/print/printer.h"
#include "host/runtime/error.h"
#include "host/templates/template_store.h"
#include "host/util/rounding.h"

namespace form_test {
namespace {

namespace fs = std::filesystem;

// Adds a scratch folder to the open form. Its name holds the process id and the test name, so
// tests running side by side do not share files; it is emptied before each test and removed after
// it.
class PrintingTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    dir = fs::temp_directory_path() / ("taxslip_form_print_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The surname goes to page 1, and box 29 is bound to page 2, so each printed page carries
  // something to search for.
  void fillEmployee(const std::string& surname, double amount) {
    page(1)->Pole[23]->tresc = surname;
    map()->P(29, amount);
  }

  fs::path dir;
};

TEST_F(PrintingTest, ManyEmployeeRunPutsTheFormsOneAfterAnotherInTheChosenFile) {
  const std::string pdf = (dir / "run.pdf").string();
  scope.host().recordingUi().printerFile = pdf;
  // The order matters: an earlier choice is dropped, the name is proposed, and then the printer is
  // chosen once for the whole run. Both prints below go to that one file.
  ZRESETUJDOWYBORUDRUKARKI();
  PROPONOWANANAZWAWYDRUKU(USTALPROPONOWANANAZWEWYDRUKU());
  ASSERT_TRUE(WYBORDRUKARKI(false, true, Value(), Value(), true));

  fillEmployee("Kowalski", addAmounts(685.40, 274.16));
  EXPECT_TRUE(DRUKUJFORMULARZ_SAMWYDRUK(Value(), Value(), Value(), " Kowalski Jan"));
  fillEmployee("Nowakowska", 1000);
  EXPECT_TRUE(DRUKUJFORMULARZ_SAMWYDRUK(Value(), Value(), Value(), " Nowakowska Anna"));
  ZRESETUJDOWYBORUDRUKARKI();

  ASSERT_EQ(pdfPageCount(pdf), 4);  // two pages per form
  // The texts of both pages are joined, so the checks do not depend on which page holds the
  // surname and which the amount.
  const std::string first = pdfPageText(pdf, 2) + pdfPageText(pdf, 1);
  const std::string second = pdfPageText(pdf, 3) + pdfPageText(pdf, 4);
  EXPECT_NE(first.find("Kowalski"), std::string::npos);
  EXPECT_NE(first.find("959.56"), std::string::npos);
  EXPECT_NE(second.find("Nowakowska"), std::string::npos);
  EXPECT_NE(second.find("1000.00"), std::string::npos);
  // The same pages are filled again for the second employee, so nothing of the first may be left
  // on them.
  EXPECT_EQ(second.find("Kowalski"), std::string::npos);
  EXPECT_EQ(scope.host().recordingUi().messages.size(), 0u);
}

// With the choice reset there is no file to print to, and the silent print answers false.
TEST_F(PrintingTest, SilentPrintWithoutAChosenPrinterPrintsNothing) {
  ZRESETUJDOWYBORUDRUKARKI();
  EXPECT_FALSE(DRUKUJFORMULARZ_SAMWYDRUK(Value(), Value(), Value(), " Kowalski Jan"));
}

TEST_F(PrintingTest, PrintingWithItsOwnStepsAsksForThePrinterAndPrintsTheAttachment) {
  Host& host = scope.host();
  const std::string pdf = (dir / "one.pdf").string();
  host.recordingUi().printerFile = pdf;
  ASSERT_TRUE(OBSLUZDOLACZANIEORDZUV3(true));
  host.FOrdZu.as<FORMULARZ>()->Pole[12]->tresc = "Zmiana kwoty";
  fillEmployee("Kowalski", 12.5);
  EXPECT_TRUE(DRUKUJFORMULARZ(false));
  // Two form pages and the attachment, which comes last as page 3.
  ASSERT_EQ(pdfPageCount(pdf), 3);
  EXPECT_NE(pdfPageText(pdf, 1).find("Kowalski"), std::string::npos);
  EXPECT_NE(pdfPageText(pdf, 3).find("Zmiana kwoty"), std::string::npos);

  host.recordingUi().printerFile.reset();  // the user cancels
  EXPECT_FALSE(DRUKUJFORMULARZ(false));
}

// A page template that cannot be read stops the print where it starts,
// naming the file, before the printer is chosen: no file is made.
TEST_F(PrintingTest, ATemplateThatCannotBeReadStopsThePrintBeforeThePrinter) {
  Host& host = scope.host();
  const std::string pdf = (dir / "none.pdf").string();
  host.recordingUi().printerFile = pdf;
  // This folder is never created, so reading a template from it has to fail.
  host.settings.dataFolder = (dir / "no-data").string();
  // SetUp has already read the templates. Without emptying the store the print could use those and
  // never touch the missing folder.
  host.service<TemplateStore>().clear();
  // Caught by hand and not with EXPECT_THROW, because the message must be checked for the file's
  // name.
  try {
    DRUKUJFORMULARZ(false);
    FAIL() << "printed without its templates";
  } catch (const DataFolderError& e) {
    EXPECT_NE(std::string(e.what()).find(host.settings.templateFolder() + "/fields/PIT11-27-1.tsv"), std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(PrintingTest, ProposedNameAndPagePicture) {
  scope.host().RokKsiegowy = 2021;
  EXPECT_EQ(USTALPROPONOWANANAZWEWYDRUKU(), "PIT-11 2021");
  // With no accounting year set, the proposed name is the form's name alone.
  scope.host().RokKsiegowy = Value();
  EXPECT_EQ(USTALPROPONOWANANAZWEWYDRUKU(), "PIT-11");

  const std::string png = (dir / "page1.png").string();
  ASSERT_TRUE(zapiszObrazStronyFormularza(1, png).isOk());
  std::ifstream in(png, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // A PNG file starts with one byte that is not text, followed by the letters PNG, so the
  // comparison skips the first byte. The buffer starts as zeros, so a missing or short file fails
  // the check.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
  // The form has two pages, so page 7 is reported as not found.
  EXPECT_EQ(zapiszObrazStronyFormularza(7, png).code(), StatusCode::NotFound);
}

}  // namespace
}  // namespace form_test
