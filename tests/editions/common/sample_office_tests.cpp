// File: tests/editions/common/sample_office_tests.cpp
//
// The user's round trip on the sample office in the edition's year: the
// host's entry URUCHOMPIT11 chooses the edition and opens an employee's form,
// the user edits boxes on pages 1 to 3, switches to another employee and
// back; the edits come back from the stored form with the derived boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/sample/sample_office.h"
#include "entry/entry_exports.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {

namespace fs = std::filesystem;

void SampleOffice::SetUp() {
  const EditionCase& e = GetParam();
  office = fs::temp_directory_path() / ("taxslip-" + std::string(e.label) + "-office-" + std::to_string(::getpid()));
  fs::remove_all(office);
  ASSERT_TRUE(taxslip::sample::createSampleOffice(office.string()).isOk());
  Host& h = scope.host();
  h.KatalogBiura = office.string();
  h.KatalogKorzenia = (office / "ALFA").string() + "/";
  h.KatalogDanych = (office / "ALFA" / std::to_string(e.year)).string() + "/";
  h.RokKsiegowy = e.year;
  h.MiesiacKsiegowy = 12;
  h.GOkno = Value(std::make_shared<MainWindow>());
  taxslip::registerEntryExports(exports());
  e.registerExports(exports());
}

void SampleOffice::TearDown() {
  tables().closeAll();
  fs::remove_all(office);
}

namespace {

TEST_P(SampleOffice, EditsComeBackFromTheStoredFormAfterASwitch) {
  Host& h = scope.host();
  ScriptedUiDriver user(R"(
    in form: edit box 8 = "2"
    in form: edit box 10 cell 1 = "Kowalski Jan"
    in form: edit box 16 = "Łukaszewicz"
    in form: edit box 29 = "1000.00"
    in form: edit box 30 = "250.00"
    in form: edit box 64 = "100.00"
    in form: edit box 65 = "150.00"
    in form: edit box 75 = "10"
    in form: edit box 81 = "100"
    in form: edit box 83 = "5000"
    in form: edit box 87 = "10"
    in form: edit box 88 = "20"
    in form: edit box 90 cell 1 = "Jan Kowalski"
    in form: switch employee 4
    in form: switch employee 3
  )");
  h.setUi(&user);
  ASSERT_TRUE(exports().call("URUCHOMPIT11", {Value(), Value(), 3}).isTrue());
  HostLoop::run();
  user.finish();
  ASSERT_EQ(h.TaxslipPracownik, 3);
  for (int p = 1; p <= 4; ++p)
    EXPECT_EQ(h.F.get(static_cast<size_t>(p)).as<FORMULARZ>()->Pole.size(),
              static_cast<size_t>(GetParam().fieldCounts[static_cast<size_t>(p - 1)]));

  auto map = h.FMapa.as<FORMMAPA>();
  ASSERT_TRUE(map);
  struct Row {
    int box, cell;
    const char* text;
  } rows[] = {
      {8, 0, "2"},         {10, 1, "Kowalski Jan"}, {16, 0, "Łukaszewicz"}, {29, 0, "1000.00"},
      {31, 0, "750.00"},   {66, 0, ""},             {82, 0, "110.00"},      {83, 0, "3800.00"},
      {86, 0, "30.00"},    {90, 1, "Jan Kowalski"}, {28, 1, "1"},           {28, 2, "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.box);
    EXPECT_EQ(row.cell ? map->TSub(row.box, row.cell) : map->T(row.box), row.text);
  }
  EXPECT_TRUE(map->WezCPole(66)->zerowpis);
  EXPECT_EQ(map->WezCPole(9)->typ, kTypHidden);

  // The other employee's stored form holds none of it.
  WorkArea& t = tables().open(h.KatalogDanych, "PRACOW");
  t.goTo(4);
  auto other = decodeFormData(t.memo("TAXSLIP"), "PIT11", GetParam().edition().codecKey);
  tables().close(t);
  ASSERT_TRUE(other.isOk());
  ASSERT_TRUE(other->has_value());
  ASSERT_EQ((**other).size(), 151u);
  EXPECT_EQ((**other)[22], Value(""));  // box 16
}

}  // namespace
}  // namespace editions_test
