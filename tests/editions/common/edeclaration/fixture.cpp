// File: tests/editions/common/edeclaration/fixture.cpp
#include "fixture.h"

#include "editions/V24/edition_v24.h"
#include "editions/V25/edition_v25.h"
#include "editions/V26/edition_v26.h"
#include "editions/V27/edition_v27.h"
#include "editions/common/edition_registration.h"
#include "entry/entry_exports.h"
#include "host/table/tables.h"

#include <map>

namespace collective_edecl_test {

// The order is relied on: the test suites pick rows by position, the first two for V25 and V26 and
// index 2 for V27. Members left out at the end of a row keep their defaults, so these editions
// have no fieldOf and go through the box map.
const EdCase kCases[3] = {
    {"V25", 2019, "25", "PIT-11 (25)", "PIT-11Z (25)", "1-1E", "3-1E", "/wzor/2020/07/10/9720/",
     "/wzor/2020/07/10/9719/", false, taxslip::editions::registerEditionOf<taxslip::v25::edition>,
     {{89, 0, "2"}}, "e-deklaracja: FMapa holds no box map"},
    {"V26", 2020, "26", "PIT-11 (26)", "PIT-11Z (26)", "1-0E", "2-0E", "/wzor/2020/11/13/10091/",
     "/wzor/2020/11/13/10087/", true, taxslip::editions::registerEditionOf<taxslip::v26::edition>,
     {{89, 0, "2"}}, "e-deklaracja: FMapa holds no box map"},
    {"V27", 2021, "27", "PIT-11 (27)", "PIT-11Z (27)", "1-0E", "2-0E", "/wzor/2020/11/13/10091/",
     "/wzor/2020/11/13/10087/", true, taxslip::editions::registerEditionOf<taxslip::v27::edition>,
     {{75, 0, "6855.00"}, {89, 0, "3881.25"}}, "EDeklaracjaPit11v27: FMapa holds no box map"},
};

namespace {

// V24's page fields of the boxes V25 numbers so: page 1 by meaning, box n
// of the amounts P_n on page 2 (29 to 81) and page 3 (82 to 85).
PageField v24FieldOf(int box, int cell) {
  // Tested first because its number, 1000, would otherwise satisfy the check for boxes from 82 up
  // and give field 919 of page 3.
  if (box == kPostOfficeBox) return {1, 45};
  if (box == 1) return {1, cell};                 // the payer's choice, NIP, PESEL
  if (box == 10) return {1, cell == 2 ? 15 : 14};  // the payer's name, birth date
  // Cell 3, the PESEL, gives field 29.
  if (box == 12) return {1, 26 + cell};            // the taxpayer's choice, NIP, PESEL
  if (box == 28) return {1, 45 + cell};            // the cost marks
  // Must precede the next check, which also holds for these boxes. Box 85 gives page 3, field 4;
  // box 33 falls through to page 2, field 5.
  if (box >= 82) return {3, box - 81};
  if (box >= 29) return {2, box - 28};
  static const std::map<int, int> page1 = {{4, 8},   {6, 9},   {7, 10},  {8, 11},  {9, 12},  {11, 26}, {13, 30},
                                           {14, 31}, {15, 32}, {16, 33}, {17, 34}, {18, 35}, {19, 36}, {20, 37},
                                           {21, 38}, {22, 39}, {23, 40}, {24, 41}, {25, 42}, {26, 43}, {27, 44}};
  // A box without an entry, such as 5, makes at() throw std::out_of_range instead of yielding a
  // wrong field.
  return {1, page1.at(box)};
}

}  // namespace

// Amounts and extras are still given in V25's box numbers and pass through v24FieldOf: box 85 ends
// up in field 4 of page 3.
const EdCase kCaseV24 = {"V24", 2018, "24", "PIT-11 (24)", "PIT-11Z (24)", "1-0E", "2-0E", "/wzor/2018/12/06/6319/",
                         "/wzor/2018/12/10/6357/", false, taxslip::editions::registerEditionOf<taxslip::v24::edition>,
                         {{85, 0, "2"}}, "", v24FieldOf, {{11, 0, "2"}}, "10"};

// The label becomes the end of the test's name, so it must be unique within an instantiation and
// hold only letters, digits and underscores.
std::string caseName(const ::testing::TestParamInfo<EdCase>& info) { return info.param.label; }
// Googletest finds this by argument-dependent lookup; without it a failing test would print the
// row as raw bytes.
void PrintTo(const EdCase& c, std::ostream* os) { *os << c.label; }

std::vector<Box> filledForm(const EdCase& c, const std::string& surname, const std::string& firstName,
                            const std::string& pesel) {
  // The order matters when the boxes are typed: the NIP/PESEL choice in cell 1 comes before the
  // number it opens, as in 12.1 before 12.3.
  std::vector<Box> boxes = {
      {4, 0, std::to_string(c.year)}, {6, 0, "1471"},        {7, 0, "1"},            {8, 0, "1"},
      {9, 0, "ALFA Sp. z o.o."},    {1, 1, "0"},           {1, 2, "123-456-32-18"}, {11, 0, "1"},
      {12, 1, "1"},                 {12, 3, pesel},        {16, 0, surname},       {17, 0, firstName},
      {18, 0, "15-03-1980"},        {19, 0, "PL"},         {20, 0, "MAZOWIECKIE"}, {21, 0, "Warszawa"},
      {22, 0, "Warszawa"},          {23, 0, "Długa"},      {24, 0, "1"},           {25, 0, "2"},
      {26, 0, "Warszawa"},          {27, 0, "00-001"},     {28, 1, "1"},           {29, 0, "50000.00"},
      {30, 0, "3000.00"},           {33, 0, "4500"},
  };
  boxes.insert(boxes.end(), c.amounts.begin(), c.amounts.end());
  // Only an edition with page fields has this box; the box map of the others has no number 1000.
  if (c.fieldOf) boxes.push_back({kPostOfficeBox, 0, "Warszawa"});
  return boxes;
}

// GetParam() can be used here because googletest sets the parameter before it constructs the
// fixture. The year and the edition's exports are thus in place before any test body runs.
CollectiveEDeclarationTest::CollectiveEDeclarationTest()
    : SampleOfficeHost("collective-edecl", GetParam().year,
                       {taxslip::registerEntryExports, GetParam().registerEdition}) {}

CollectiveEDeclarationTest::~CollectiveEDeclarationTest() = default;

std::string CollectiveEDeclarationTest::name(taxslip::editions::Exported function) const {
  return taxslip::editions::exportedName(ed().label, function);
}

// The two empty Values fill the entry's leading arguments; the record number is the third.
bool CollectiveEDeclarationTest::open(double record) {
  return exports().call(name(Exported::WindowEntry), {Value(), Value(), record}).isTrue();
}

// Stops at the first box the window refuses. The assertion leaves only this function, so the
// calling test goes on with a partly filled form.
void CollectiveEDeclarationTest::fill(const std::vector<Box>& boxes) {
  auto window = host().OknoFormularza.as<OKNOFORMULARZA>();
  ASSERT_TRUE(window);
  for (const Box& b : boxes) {
    // The zero field is a placeholder for editions with a box map, where editBox is used and `at`
    // is never read.
    const PageField at = ed().fieldOf ? ed().fieldOf(b.box, b.cell) : PageField{};
    Status s = ed().fieldOf ? window->editField(at.page, at.field, b.text) : window->editBox(b.box, b.cell, b.text);
    ASSERT_TRUE(s.isOk()) << "box " << b.box << ": " << s.message();
  }
}

void CollectiveEDeclarationTest::put(const std::vector<Box>& boxes) {
  for (const Box& b : boxes) {
    if (ed().fieldOf) {
      const PageField at = ed().fieldOf(b.box, b.cell);
      // Sets the field's text directly, past the window, so nothing that editing would trigger
      // happens.
      host().F.get(static_cast<size_t>(at.page)).as<FORMULARZ>()->Pole[at.field]->tresc = b.text;
    } else if (b.cell)
      map().PSub(b.box, b.cell, b.text);
    else
      map().P(b.box, b.text);
  }
}

void CollectiveEDeclarationTest::save() { exports().call(name(Exported::WriteForm)); }

// Returns null after recording a failure, since fatal assertions cannot be used in a function that
// returns a value.
std::shared_ptr<CollectiveFormDeclaration> CollectiveEDeclarationTest::make() {
  auto cls = exports().call(name(Exported::DeclarationClass)).as<ClassObject>();
  EXPECT_TRUE(cls);
  auto d = cls ? std::dynamic_pointer_cast<CollectiveFormDeclaration>(cls->New()) : nullptr;
  EXPECT_TRUE(d);
  return d;
}

std::shared_ptr<CollectiveFormDeclaration> CollectiveEDeclarationTest::build(bool collective) {
  auto d = make();
  if (!d) return d;
  // The kind must be set before Stworz, which takes no argument to tell it.
  d->lZbiorcza = collective;
  d->Stworz();
  return d;
}

// Expects a declaration on which Stworz has run, as build() leaves it. A failed build of the
// document is reported and gives an empty string.
std::string CollectiveEDeclarationTest::xml(CollectiveFormDeclaration& d) {
  auto r = d.ZbudujXML();
  EXPECT_TRUE(r.isOk()) << r.status().message();
  return r.isOk() ? r.value() : std::string();
}

std::vector<std::string> CollectiveEDeclarationTest::failures() {
  std::vector<std::string> out;
  // Reads the fixture's recording UI, from which nothing is removed here, so failures add up over
  // a test. A test that sets its own driver reads that driver's transcript instead.
  for (const auto& m : host().recordingUi().messages)
    if (m.kind == MessageKind::Failure) out.push_back(m.text);
  return out;
}

std::vector<std::string> positionNames(const EDeklaracjaCel& cel) {
  std::vector<std::string> out;
  for (const auto& p : cel.aPozycjeSzczegolowe.all()) out.push_back(p.name);
  return out;
}

std::string position(const EDeklaracjaCel& cel, const std::string& name) {
  const EDeklaracjaPozycja* p = cel.aPozycjeSzczegolowe.find(name);
  // The marker keeps an absent position apart from one whose text is empty.
  return p ? p->text : "<none>";
}

}  // namespace collective_edecl_test
