// File: tests/editions/V27/acceptance_test.cpp
//
// The user's round trip on the sample office for 2021: the host opens an
// employee's form through URUCHOMPIT11, the user edits boxes on pages 1 to 3,
// switches to another employee and back; the edits come back from the stored
// form with the derived boxes, and a picture of page 2 shows them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/sample/sample_office.h"
#include "editions/V27/exports.h"
#include "entry/entry_exports.h"
#include "host/exports/exports.h"
#include "host/form/form.h"
#include "host/form/codec/form_data_codec.h"
#include "host/table/tables.h"
#include "host/templates/page_drawing.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"
#include "host/ui/toolkit.h"
#include "host/vars/host.h"

namespace v27_test {
namespace {

namespace fs = std::filesystem;
using namespace host;

class SampleOfficeRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    office = fs::temp_directory_path() / ("taxslip-v27-office-" + std::to_string(::getpid()));
    fs::remove_all(office);
    ASSERT_TRUE(taxslip::sample::createSampleOffice(office.string()).isOk());
    Host& h = scope.host();
    h.KatalogBiura = office.string();
    h.KatalogKorzenia = (office / "ALFA").string() + "/";
    h.KatalogDanych = (office / "ALFA" / "2021").string() + "/";
    h.RokKsiegowy = 2021;
    h.MiesiacKsiegowy = 12;
    h.GOkno = Value(std::make_shared<MainWindow>());
    taxslip::registerEntryExports(exports());
    taxslip::registerV27Exports(exports());
  }
  void TearDown() override {
    tables().closeAll();
    fs::remove_all(office);
  }

  fs::path office;
  HostScope scope;
};

TEST_F(SampleOfficeRoundTrip, EditsComeBackFromTheStoredFormAfterASwitch) {
  Host& h = scope.host();
  ScriptedUiDriver user(R"(
    in form: edit box 8 = "2"
    in form: edit box 10 cell 1 = "Kowalski Jan"
    in form: edit box 16 = "Łukaszewicz"
    in form: edit box 29 = "1000.00"
    in form: edit box 30 = "250.00"
    in form: edit box 43 = "-12.50"
    in form: edit box 81 = "100"
    in form: edit box 83 = "20"
    in form: edit box 89 = "5000"
    in form: switch employee 4
    in form: switch employee 3
  )");
  h.setUi(&user);
  ASSERT_TRUE(exports().call("URUCHOMPIT11", {Value(), Value(), 3}).isTrue());
  EXPECT_EQ(h.TaxslipPracownik, 3);
  HostLoop::run();
  user.finish();
  ASSERT_EQ(h.TaxslipPracownik, 3);

  auto map = h.FMapa.as<FORMMAPA>();
  ASSERT_TRUE(map);
  struct Row {
    int box, cell;
    const char* text;
  } rows[] = {
      {8, 0, "2"},          {10, 1, "Kowalski Jan"}, {16, 0, "Łukaszewicz"}, {29, 0, "1000.00"},
      {31, 0, "750.00"},    {44, 0, "-12.50"},       {88, 0, "120.00"},      {89, 0, "3800.00"},
      {28, 1, "1"},         {28, 2, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.box);
    EXPECT_EQ(row.cell ? map->TSub(row.box, row.cell) : map->T(row.box), row.text);
  }
  EXPECT_EQ(map->WezCPole(9)->typ, kTypHidden);
  EXPECT_TRUE(map->WezCPole(31)->zerowpis);

  // The stored form of the other employee holds none of it.
  WorkArea& t = tables().open(h.KatalogDanych, "PRACOW");
  t.goTo(4);
  auto other = decodeFormData(t.memo("TAXSLIP"), "PIT11", "27");
  tables().close(t);
  ASSERT_TRUE(other.isOk());
  ASSERT_TRUE(other->has_value());
  EXPECT_EQ((**other)[40], Value(""));  // box 31

  // The derived boxes still follow the user after reading.
  ASSERT_TRUE(h.OknoFormularza.as<OKNOFORMULARZA>()->editBox(30, 0, "300").isOk());
  EXPECT_EQ(map->T(31), "700.00");

  const fs::path picture = office / "page2.png";
  ASSERT_TRUE(zapiszObrazStronyFormularza(2, picture.string()).isOk());
  EXPECT_GT(fs::file_size(picture), 10000u);
  const auto views = h.F.get(2).as<FORMULARZ>()->views();
  EXPECT_EQ(views[0].text, "1000.00");
  EXPECT_EQ(views[2].text, "700.00");
  if (const char* keep = std::getenv("TAXSLIP_KEEP_PICTURE")) fs::copy_file(picture, keep, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace v27_test
