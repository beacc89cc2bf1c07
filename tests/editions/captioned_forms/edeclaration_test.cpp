// File: tests/editions/captioned_forms/edeclaration_test.cpp
//
// The e-declarations of editions 2009 and 2011 built from the open pages:
// the whole document of a filled form compared with the recorded one
// (golden/LABEL.xml; TAXSLIP_RECORD_GOLDEN=1 writes what is built now), the
// root's two attributes, the header's period or year, the payer by kind, the
// display name, the rows, the positions of an empty form and a negative
// amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "editions/2009/edeclaration.h"
#include "editions/2009/form_tables.h"
#include "editions/2011/edeclaration.h"
#include "editions/2011/form_tables.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace {

using namespace taxslip::editions;
using namespace taxslip::editions::captioned;
using host::Value;
namespace fs = std::filesystem;

// The declaration is held as a function, not as its result, so no class object is asked for while
// the static array below is being initialised. The label names both the recorded file and the
// test's suffix.
struct CaptionedCase {
  const char* label;
  const CaptionedForm& form;
  const host::ClassObject& (*declaration)();
};
const CaptionedCase kCaptionedCases[] = {{"2009", taxslip::e2009::kForm, taxslip::e2009::EDEKLARACJAPIT112009},
                                          {"2011", taxslip::e2011::kForm, taxslip::e2011::EDEKLARACJAPIT112011}};

// Puts two pages made from the edition's field tables into the host's F. The tests change the
// fields through p1 and p2, which share the very objects the declaration finds there.
class CaptionedDeclarationTest : public ::testing::TestWithParam<CaptionedCase> {
 protected:
  CaptionedDeclarationTest() {
    const CaptionedForm& f = GetParam().form;
    p1 = std::make_shared<host::FORMULARZ>(f.page1Fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
    p2 = std::make_shared<host::FORMULARZ>(f.page2Fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
    host::current().F = Value::array({Value(std::static_pointer_cast<host::Object>(p1)),
                                      Value(std::static_pointer_cast<host::Object>(p2))});
  }
  const DeclarationPlaces& at() const { return *GetParam().form.places; }
  // Writes the text straight into the field, so no edit handling or formula runs and the
  // declaration meets exactly the given characters, blanks included.
  void set1(const Place& p, const char* text) { p1->Pole[p.field]->tresc = text; }
  // A filled form: a firm payer, the taxpayer, a period or year, pay in row 1.
  void fillForm() {
    set1(at().payerNip, "123-456-32-18");
    // The place called year holds the start of the period in an edition with a from-to period.
    // Dates are typed as day, month and year without separators: "31122009" comes out as
    // 2009-12-31.
    if (GetParam().form.period == PeriodField::FromTo) {
      set1(at().year, "01012009");
      set1(at().periodTo, "31122009");
    } else {
      // The blanks around the year are deliberate: the header must give "2011".
      set1(at().year, " 2011 ");
    }
    set1(at().office, "1471");
    set1(at().purpose, "1");
    set1(at().payerKind, "1");
    set1(at().payerFullName, " Piekarnia Alfa ");
    set1(at().payerRegon, " 123456785 ");
    const char* address[] = {"PL", "MAZOWIECKIE", "Warszawa", "Warszawa", "Polna", "1", "2", "Warszawa", "00-001",
                             "Warszawa"};
    // Payer and taxpayer get the same ten address parts in the same order, so the order of this
    // array has to follow the order of the places.
    for (int i = 0; i < 10; ++i) {
      set1(payerAddressOf(at())[static_cast<size_t>(i)], address[i]);
      set1(taxpayerAddressOf(at())[static_cast<size_t>(i)], address[i]);
    }
    set1(at().taxpayerNip, "1112223344");
    set1(at().surname, " Kowalski ");
    set1(at().firstName, "Jan");
    set1(at().birthDate, "01021970");
    set1(at().taxpayerPesel, "70020112345");
    set1(nthCell(at().costChoice, 2), "1");
    // Nothing is calculated on these pages, so the amounts have to agree by themselves: 12000.00 -
    // 1335.00 = 10665.00.
    p2->Pole[1]->tresc = "12000.00";
    p2->Pole[2]->tresc = "1335.00";
    p2->Pole[3]->tresc = "10665.00";
    p2->Pole[5]->tresc = "1200";
    p2->Pole[41]->tresc = "1500.00";
    p2->Pole[43]->tresc = "900.00";
  }
  // New gives an empty declaration and Stworz fills it from the pages as they are now; after
  // changing a field a test has to build again. The check is an EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  std::shared_ptr<CaptionedDeclaration> build() {
    auto d = std::dynamic_pointer_cast<CaptionedDeclaration>(GetParam().declaration().New());
    EXPECT_NE(d, nullptr);
    d->Stworz();
    return d;
  }
  // A failed build is reported with its status message and gives an empty text, so the caller's
  // comparison fails too.
  std::string document(CaptionedDeclaration& d) {
    auto xml = d.ZbudujXML();
    EXPECT_TRUE(xml.isOk()) << xml.status().message();
    return xml.isOk() ? *xml : "";
  }
  std::vector<std::string> positionNames(const CaptionedDeclaration& d) {
    std::vector<std::string> out;
    for (const auto& p : d.aPozycjeSzczegolowe.all()) out.push_back(p.name);
    return out;
  }
  // The editions number the same page-2 field differently, so expected names are counted from the
  // edition's base: with a base of 50, name(8) would be P_58.
  std::string name(int n) const { return "P_" + std::to_string(GetParam().form.declaration.positionBase + n); }

  // The scope is declared before the pages, so it exists when the constructor body sets F and is
  // destroyed only after p1 and p2 have let go of their pages.
  host::HostScope scope;
  std::shared_ptr<host::FORMULARZ> p1, p2;
};

// Compares byte for byte; both streams are binary so that line ends are not translated on the way.
TEST_P(CaptionedDeclarationTest, TheWholeDocumentAsRecorded) {
  fillForm();
  auto d = build();
  const std::string built = document(*d);
  const fs::path file =
      fs::path(TAXSLIP_SOURCE_DIR) / "tests/editions/captioned_forms/golden" / (std::string(GetParam().label) + ".xml");
  // A recording run overwrites the expected file and ends as skipped, so it cannot be mistaken for
  // a passed comparison. Any value of the variable turns it on, even an empty one.
  if (std::getenv("TAXSLIP_RECORD_GOLDEN")) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << built;
    GTEST_SKIP() << "recorded " << file;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file;
  std::stringstream recorded;
  recorded << in.rdbuf();
  EXPECT_EQ(built, recorded.str());
}

TEST_P(CaptionedDeclarationTest, RootHeaderAndSubjects) {
  fillForm();
  auto d = build();
  const std::string xml = document(*d);
  const std::string schema = GetParam().form.declaration.schemaPath.data();
  // The opening tag is searched as one exact text, so the order of the two attributes and the
  // spacing between them count as well.
  EXPECT_NE(xml.find("<Deklaracja xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:noNamespaceSchemaLocation=\"http://e-deklaracje.mf.gov.pl" +
                     schema + "\">"),
            std::string::npos)
      << xml;
  const auto& h = *d->oNaglowek;
  EXPECT_EQ(h.oKodFormularza->cKodSystemowy, GetParam().form.declaration.systemCode);
  EXPECT_EQ(h.oKodFormularza->cWersjaSchemy, GetParam().form.declaration.schemaVersion);
  EXPECT_EQ(h.cCelZlozeniaPoz, GetParam().form.declaration.purposePosition);
  // An edition fills either the pair of dates or the year. The other kind must stay empty, its
  // position name included, or the header would carry both.
  if (GetParam().form.period == PeriodField::FromTo) {
    EXPECT_EQ(h.cOkresOd, "2009-01-01");
    EXPECT_EQ(h.cOkresDo, "2009-12-31");
    EXPECT_EQ(h.cOkresOdPoz, "P_4");
    EXPECT_EQ(h.cRok, "");
  } else {
    EXPECT_EQ(h.cRok, "2011");
    EXPECT_EQ(h.cOkresOd, "");
    EXPECT_EQ(h.cOkresOdPoz, "");
  }
  auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(d->oPodmiot->oOsoba);
  ASSERT_NE(firm, nullptr);
  // The full name keeps its outer blanks while the REGON is trimmed.
  EXPECT_EQ(firm->cPelnaNazwa, " Piekarnia Alfa ");
  EXPECT_EQ(firm->cREGON, "123456785");
  EXPECT_NE(xml.find("<Podmiot2"), std::string::npos);
  // The header is kept by a second build, the subjects are new.
  const auto header = d->oNaglowek;
  // Keeping the first payer alive matters: were it freed, the second build could place a new one
  // at the same address and the comparison of pointers would prove nothing.
  const auto payer = d->oPodmiot;
  d->Stworz();
  EXPECT_EQ(d->oNaglowek, header);
  EXPECT_NE(d->oPodmiot, payer);
}

TEST_P(CaptionedDeclarationTest, PayerKindAndTheNameSplit) {
  struct Case {
    const char* kind;
    const char* name;
    bool person;
    const char* surname;
    const char* firstName;
  };
  // The kind is read as a number, so " 02" means a person, while "x2" and an empty field mean a
  // firm. The name is cut at its last blank without trimming: "Nowak Kowalska Anna" gives "Nowak
  // Kowalska" and "Anna", "Nowak " an empty first name, and "Nowak" without a blank leaves both
  // parts empty.
  const Case cases[] = {
      {"2", "Nowak Kowalska Anna", true, "Nowak Kowalska", "Anna"},
      {" 02", "Nowak Anna", true, "Nowak", "Anna"},
      {"2", "Nowak", true, "", ""},
      {"2", " Anna", true, "", "Anna"},
      {"2", "Nowak ", true, "Nowak", ""},
      {"1", "Nowak Anna", false, "", ""},
      {"", "Nowak Anna", false, "", ""},
      {"x2", "Nowak Anna", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind '") + c.kind + "', name '" + c.name + "'");
    set1(at().payerKind, c.kind);
    set1(at().payerName, c.name);
    auto d = build();
    auto person = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodmiot->oOsoba);
    EXPECT_EQ(person != nullptr, c.person);
    if (person) {
      EXPECT_EQ(person->cNazwisko, c.surname);
      EXPECT_EQ(person->cImiePierwsze, c.firstName);
    }
  }
}

TEST_P(CaptionedDeclarationTest, DisplayName) {
  // Before Stworz has run there is no form data to name, so the declaration gives its text for an
  // undetermined form.
  auto fresh = std::dynamic_pointer_cast<CaptionedDeclaration>(GetParam().declaration().New());
  EXPECT_EQ(fresh->PobierzKodNazwe(), "Nieokreślony");
  const bool period = GetParam().form.period == PeriodField::FromTo;
  struct Case {
    const char* nip;
    const char* purpose;
    bool dates;
    std::string expected;
  };
  // A NIP of blanks drops the "dla" part, and purpose " 2" adds "korekta". Empty dates do not drop
  // their words: the period edition still gives "od" and "do" with nothing after them.
  const Case cases[] = {
      {"1112223344", " 2", true,
       period ? "PIT-11 dla 1112223344 od 2009-01-01 do 2009-12-31 korekta" : "PIT-11 dla 1112223344 korekta"},
      {"   ", "1", false, period ? "PIT-11 od  do " : "PIT-11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The cases share one pair of pages, so each starts from the complete form and then changes or
    // clears its own fields.
    fillForm();
    set1(at().taxpayerNip, c.nip);
    set1(at().purpose, c.purpose);
    if (!c.dates) {
      set1(at().year, "");
      if (period) set1(at().periodTo, "");
    }
    EXPECT_EQ(build()->PobierzKodNazwe(), c.expected);
  }
}

TEST_P(CaptionedDeclarationTest, WindowRows) {
  fillForm();
  auto d = build();
  host::EDeklaracjaWiersze rows;
  d->WypelnijWierszeIntefejsu(rows);
  std::vector<std::string> captions;
  for (const auto& r : rows.rows())
    for (const auto& e : r.elements)
      if (r.kind == host::EDeklaracjaWiersz::Kind::Caption) captions.push_back(e.text);
  const std::vector<std::string> head = GetParam().form.period == PeriodField::FromTo
                                            ? std::vector<std::string>{"Okres od", "Okres do", "Urząd Skarbowy"}
                                            : std::vector<std::string>{"Rok", "Urząd Skarbowy"};
  std::vector<std::string> expected = head;
  for (const char* c : {"Cel złożenia", "Płatnik", "Podatnik"}) expected.push_back(c);
  std::vector<std::string> own;
  // Captions of other rows are left out, but the order and any repetition of the expected ones
  // remain, so a row moved or shown twice fails the comparison.
  for (const std::string& c : captions)
    if (std::find(expected.begin(), expected.end(), c) != expected.end()) own.push_back(c);
  EXPECT_EQ(own, expected);
}

TEST_P(CaptionedDeclarationTest, AnEmptyFormGivesTheLastThreeAndANegativeAmountARemark) {
  auto d = build();
  // Positions 45 to 47 are given even when nothing is filled in.
  EXPECT_EQ(positionNames(*d), (std::vector<std::string>{name(45), name(46), name(47)}));
  // One amount in field 8 brings in its whole row, 8 to 10, although the other two are empty. The
  // negative amount is not dropped: it stays in the document and adds a remark.
  p2->Pole[8]->tresc = "-100.00";
  d = build();
  EXPECT_EQ(positionNames(*d),
            (std::vector<std::string>{name(8), name(9), name(10), name(45), name(46), name(47)}));
  EXPECT_FALSE(d->aUwagi.empty());
}

TEST_P(CaptionedDeclarationTest, TheAttachmentOnlyWhenTheOpenOneHoldsSomething) {
  fillForm();
  // This call makes the attachment page. Being open is not enough for it to be declared; a text in
  // one of its fields is.
  EXPECT_TRUE(host::OBSLUZDOLACZANIEORDZUV2(Value(true)));
  EXPECT_TRUE(build()->aZalaczniki.empty());
  host::current().FOrdZu.as<host::FORMULARZ>()->Pole[11]->tresc = "Błędna kwota";
  EXPECT_EQ(build()->aZalaczniki.size(), 1u);
}

// The generated suffix gives readable test names, E2009 and E2011, in place of an index.
INSTANTIATE_TEST_SUITE_P(Editions, CaptionedDeclarationTest, ::testing::ValuesIn(kCaptionedCases),
                         [](const ::testing::TestParamInfo<CaptionedCase>& info) {
                           return std::string("E") + info.param.label;
                         });

}  // namespace
