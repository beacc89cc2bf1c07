// File: tests/editions/common/sample_office_tests.cpp
//
// The user's round trip on the sample office in the edition's year: the
// host's entry URUCHOMPIT11 chooses the edition and opens an employee's form,
// the user edits boxes on pages 1 to 3, switches to another employee and
// back; the edits come back from the stored form with the derived boxes, and
// a picture of page 2 shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "entry/entry_exports.h"
#include "host/templates/page_drawing.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"
#include "tests/editions/common/edition_fixture.h"

namespace editions_test {

namespace fs = std::filesystem;

SampleOffice::SampleOffice()
    : SampleOfficeHost(std::string("office-") + GetParam().label, GetParam().year,
                       {taxslip::registerEntryExports, GetParam().registerExports}) {}

namespace {

// The script line by which the user edits box `box` (cell `cell`).
std::string editLine(const BoxText& e) {
  std::string line = "in form: edit box " + std::to_string(e.box);
  if (e.cell) line += " cell " + std::to_string(e.cell);
  return line + " = \"" + e.text + "\"\n";
}

TEST_P(SampleOffice, EditsComeBackFromTheStoredFormAfterASwitch) {
  Host& h = scope.host();
  const SampleRoundTrip& own = GetParam().amounts.sample;
  // Boxes of pages 1 and 2 that every edition numbers alike, then the
  // edition's own amount boxes.
  std::vector<BoxText> edits = {
      {8, 0, "2"}, {10, 1, "Kowalski Jan"}, {16, 0, "Łukaszewicz"}, {29, 0, "1000.00"}, {30, 0, "250.00"}};
  edits.insert(edits.end(), own.edits.begin(), own.edits.end());
  std::string script;
  for (const BoxText& e : edits) script += editLine(e);
  script += "in form: switch employee 4\nin form: switch employee 3\n";
  ScriptedUiDriver user(script);
  h.setUi(&user);
  ASSERT_TRUE(exports().call("URUCHOMPIT11", {Value(), Value(), 3}).isTrue());
  EXPECT_EQ(h.TaxslipPracownik, 3);
  HostLoop::run();
  user.finish();
  ASSERT_EQ(h.TaxslipPracownik, 3);
  for (int p = 1; p <= 4; ++p)
    EXPECT_EQ(h.F.get(static_cast<size_t>(p)).as<FORMULARZ>()->Pole.size(),
              static_cast<size_t>(GetParam().fieldCounts[static_cast<size_t>(p - 1)]));

  auto map = h.FMapa.as<FORMMAPA>();
  ASSERT_TRUE(map);
  std::vector<BoxText> shown = {{8, 0, "2"},          {10, 1, "Kowalski Jan"}, {16, 0, "Łukaszewicz"},
                                {29, 0, "1000.00"},   {31, 0, "750.00"},       {28, 1, "1"},
                                {28, 2, "0"}};
  shown.insert(shown.end(), own.shown.begin(), own.shown.end());
  for (const BoxText& row : shown) {
    SCOPED_TRACE("box " + std::to_string(row.box) + " cell " + std::to_string(row.cell));
    EXPECT_EQ(row.cell ? map->TSub(row.box, row.cell) : map->T(row.box), row.text);
  }
  EXPECT_TRUE(map->WezCPole(31)->zerowpis);
  for (int box : own.zeroFlagged) EXPECT_TRUE(map->WezCPole(box)->zerowpis) << "box " << box;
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
  EXPECT_EQ((**other)[40], Value(""));  // box 31

  // The derived boxes still follow the user after reading.
  ASSERT_TRUE(h.OknoFormularza.as<OKNOFORMULARZA>()->editBox(30, 0, "300").isOk());
  EXPECT_EQ(map->T(31), "700.00");

  // A picture of page 2 shows them.
  const fs::path picture = office / "page2.png";
  ASSERT_TRUE(zapiszObrazStronyFormularza(2, picture.string()).isOk());
  EXPECT_GT(fs::file_size(picture), 10000u);
  const auto views = h.F.get(2).as<FORMULARZ>()->views();
  EXPECT_EQ(views[0].text, "1000.00");
  EXPECT_EQ(views[2].text, "700.00");
  if (const char* keep = std::getenv("TAXSLIP_KEEP_PICTURE")) fs::copy_file(picture, keep, fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace editions_test
