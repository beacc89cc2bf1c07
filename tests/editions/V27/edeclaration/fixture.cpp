// File: tests/editions/V27/edeclaration/fixture.cpp
#include "fixture.h"

#include <unistd.h>

#include "data/sample/sample_office.h"
#include "editions/V27/edeclaration_exports.h"
#include "editions/V27/exports.h"
#include "entry/entry_exports.h"
#include "host/exports/exports.h"
#include "host/table/tables.h"
#include "host/ui/toolkit.h"

namespace v27ed_test {

namespace fs = std::filesystem;

// Each entry is {box, cell, text}, with cell 0 for a box that has a single field. Boxes 1, 12 and
// 28 are addressed by cell, so {12, 3, pesel} puts the PESEL in the third cell of box 12. Tests
// type corrections over this base with a second fill().
std::vector<Box> filledForm(const std::string& surname, const std::string& firstName, const std::string& pesel) {
  return {
      {4, 0, "2021"},           {6, 0, "1471"},           {7, 0, "1"},         {8, 0, "1"},
      {9, 0, "ALFA Sp. z o.o."}, {1, 1, "0"},             {1, 2, "123-456-32-18"}, {11, 0, "1"},
      {12, 1, "1"},             {12, 3, pesel},           {16, 0, surname},    {17, 0, firstName},
      {18, 0, "15-03-1980"},    {19, 0, "PL"},            {20, 0, "MAZOWIECKIE"}, {21, 0, "Warszawa"},
      {22, 0, "Warszawa"},      {23, 0, "Długa"},         {24, 0, "1"},        {25, 0, "2"},
      {26, 0, "Warszawa"},      {27, 0, "00-001"},        {28, 1, "1"},        {29, 0, "50000.00"},
      {30, 0, "3000.00"},       {33, 0, "4500"},          {75, 0, "6855.00"},  {89, 0, "3881.25"},
  };
}

// The host comes from the scope member, which is built before this body runs. The checks here are
// EXPECT, so a failed sample office is reported while the rest of the setup still runs.
V27EDeclarationTest::V27EDeclarationTest() {
  // The process id and the test's name keep tests that run in parallel out of each other's
  // directory.
  office = fs::temp_directory_path() / ("taxslip-v27ed-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A directory left by an earlier run under the same name would mix old tables into the new
  // office.
  fs::remove_all(office);
  EXPECT_TRUE(taxslip::sample::createSampleOffice(office.string()).isOk());
  Host& h = host();
  h.KatalogBiura = office.string();
  // Both of these paths end with "/", unlike KatalogBiura, which is stored without one.
  h.KatalogKorzenia = (office / "ALFA").string() + "/";
  h.KatalogDanych = (office / "ALFA" / "2021").string() + "/";
  h.RokKsiegowy = 2021;
  h.MiesiacKsiegowy = 12;
  h.GOkno = Value(std::make_shared<MainWindow>());
  // The buttons are held both here and in the host's variables, so a test can set a button's owner
  // or position and the host sees the same object.
  akt = std::make_shared<FormButton>("Aktualizuj");
  edecl = std::make_shared<FormButton>("E-deklaracja");
  druk = std::make_shared<FormButton>("Drukuj");
  h.FormPrzyciskAkt = Value(akt);
  h.FormPrzyciskEDeklaracja = Value(edecl);
  h.FormPrzyciskDruk = Value(druk);
  // The exports are registered before any helper calls them by name: open() and save() work only
  // through this table.
  taxslip::registerEntryExports(exports());
  taxslip::registerV27Exports(exports());
  taxslip::registerV27EDeclarationExports(exports());
}

// Tables are closed first, so no open table still refers to files in the directory being removed.
V27EDeclarationTest::~V27EDeclarationTest() {
  tables().closeAll();
  fs::remove_all(office);
}

bool V27EDeclarationTest::open(double record) {
  return exports().call("URUCHOMPIT11V27", {Value(), Value(), record}).isTrue();
}

// Needs an open form. The first box that is refused ends the typing with its number and message,
// and the boxes after it stay as they were.
void V27EDeclarationTest::fill(const std::vector<Box>& boxes) {
  auto window = host().OknoFormularza.as<OKNOFORMULARZA>();
  ASSERT_TRUE(window);
  for (const Box& b : boxes) {
    Status s = window->editBox(b.box, b.cell, b.text);
    ASSERT_TRUE(s.isOk()) << "box " << b.box << ": " << s.message();
  }
}

void V27EDeclarationTest::put(const std::vector<Box>& boxes) {
  for (const Box& b : boxes) {
    if (b.cell)
      map().PSub(b.box, b.cell, b.text);
    else
      map().P(b.box, b.text);
  }
}

void V27EDeclarationTest::save() { exports().call("PIT11V27ZAPISZ"); }

// The collective flag is set before Stworz(), so that it is in place while the declaration is
// being built from the host's state.
std::shared_ptr<EDeklaracjaPit11v27> V27EDeclarationTest::build(bool collective) {
  auto d = std::dynamic_pointer_cast<EDeklaracjaPit11v27>(taxslip::v27::EDEKLARACJAPIT11V27().New());
  EXPECT_TRUE(d);
  d->lZbiorcza = collective;
  d->Stworz();
  return d;
}

// A failed build is recorded as a test failure and yields an empty string, so the caller's further
// checks still run.
std::string V27EDeclarationTest::xml(EDeklaracjaPit11v27& d) {
  auto r = d.ZbudujXML();
  EXPECT_TRUE(r.isOk()) << r.status().message();
  return r.isOk() ? r.value() : std::string();
}

std::vector<std::string> V27EDeclarationTest::failures() {
  std::vector<std::string> out;
  for (const auto& m : host().recordingUi().messages)
    if (m.kind == MessageKind::Failure) out.push_back(m.text);
  return out;
}

std::vector<std::string> positionNames(const EDeklaracjaCel& cel) {
  std::vector<std::string> out;
  for (const auto& p : cel.aPozycjeSzczegolowe.wszystkie()) out.push_back(p.nazwa);
  return out;
}

// An existing position with no text gives "", which keeps it distinct from a missing one.
std::string position(const EDeklaracjaCel& cel, const std::string& name) {
  const EDeklaracjaPozycja* p = cel.aPozycjeSzczegolowe.znajdz(name);
  return p ? p->tresc : "<none>";
}

}  // namespace v27ed_test
