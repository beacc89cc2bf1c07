// File: tests/editions/2013/edeclaration_test.cpp
//
// The e-declarations of editions 2013 (PIT-11 (20)) and 2012 (PIT-11 (19))
// built from pages filled by hand: the document's root, header, payer (2012
// with an address), taxpayer as Podmiot2, positions and texts; the display
// name; the payer's name split; the header made once; the ORD-ZU
// attachment only when it holds data.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "editions/2012/edeclaration.h"
#include "editions/2013/edeclaration.h"
#include "editions/common/edeclaration_shared.h"
#include "editions/common/field_number_forms/single_declaration.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace {

using host::Value;
using taxslip::editions::FieldEDeclaration;
using Fields = std::map<int, std::string>;

// One edition under test. The declaration is kept as a function, not as the class object it
// returns, so building these constants at start-up makes no class; that happens when a test calls
// built() or the function itself. fields1 and fields2 size the two pages.
struct Edition {
  const char* name;
  int fields1, fields2;
  const host::ClassObject& (*declaration)();
};
const Edition k2013{"2013", 53, 40, taxslip::e2013::EDEKLARACJAPIT112013};
const Edition k2012{"2012", 39, 49, taxslip::e2012::EDEKLARACJAPIT112012};

// Page 1 as both editions name it: a firm paying a taxpayer by PESEL who
// lives in Poland.
const Fields kPage1 = {{1, "123-456-32-18"}, {2, " 2013 "}, {3, "1433"}, {4, "1"}, {5, "1"},
                       {6, "Piekarnia Alfa Sp. j. "}, {7, " 123456785 "}, {20, "1"}, {21, "725-000-12-46"},
                       {22, " 80010112345 "}, {23, "Kowalska"}, {24, "Anna"}, {25, "01011980"},
                       {26, "POLSKA"}, {27, "MAZOWIECKIE"}, {28, "Warszawa"}, {29, "Warszawa"},
                       {30, "Puławska"}, {31, "12"}, {32, "3"}, {33, "Warszawa"}, {34, "02-515"},
                       {35, "Warszawa"}};

class TwoPageDeclarations : public ::testing::Test {
 protected:
  // Puts two pages into the host's F in page order, replacing what was there, so F.get(1) is page
  // 1. The map keys are field numbers counted from 1 and must fit the edition's count for that
  // page. Fields not listed keep what the page's constructor gave them.
  void open(const Edition& e, const Fields& page1, const Fields& page2) {
    host::Array pages;
    for (auto [fields, texts] : {std::pair{e.fields1, &page1}, std::pair{e.fields2, &page2}}) {
      auto p = std::make_shared<host::FORMULARZ>(fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
      for (const auto& [f, t] : *texts) p->Pole[f]->tresc = t;
      pages.push_back(Value(std::static_pointer_cast<host::Object>(p)));
    }
    scope.host().F = Value::array(std::move(pages));
  }
  // Stworz reads the open pages when it runs, so open() must come first. A failed cast is reported
  // with EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a value;
  // callers therefore check the pointer before using it.
  std::shared_ptr<FieldEDeclaration> built(const Edition& e) {
    auto d = std::dynamic_pointer_cast<FieldEDeclaration>(e.declaration().New());
    EXPECT_TRUE(d);
    if (d) d->Stworz();
    return d;
  }
  // A failed build is recorded here and yields an empty text, so value() is not asked of a failed
  // result and the caller's searches simply find nothing.
  std::string xml(FieldEDeclaration& d) {
    auto r = d.ZbudujXML();
    EXPECT_TRUE(r.isOk()) << r.status().message();
    return r.isOk() ? r.value() : std::string();
  }

  // gtest makes a new fixture for each test, so the pages and the attachment one test leaves in
  // this host do not reach the next.
  host::HostScope scope;
};

// Looks for each part after the end of the one before it; other text may stand between them, but a
// part found only earlier in the document counts as missing. After a miss the position stays where
// it was, so the later parts are still checked and one run can report several failures.
void expectInOrder(const std::string& doc, std::initializer_list<std::string> parts) {
  size_t at = 0;
  for (const std::string& part : parts) {
    const size_t found = doc.find(part, at);
    EXPECT_NE(found, std::string::npos) << "missing or out of order: " << part << "\n" << doc;
    if (found != std::string::npos) at = found + part.size();
  }
}

// The payer is a firm (field 5 is "1") and the taxpayer goes by PESEL (field 20 is "1"), though a
// NIP is filled in too.
TEST_F(TwoPageDeclarations, Edition2013WritesItsRootHeaderPayerTaxpayerAndPositions) {
  Fields page1 = kPage1;
  // Fields 36 to 39 are the row's cost cells. Two are marked on purpose: P_24 must give the first
  // marked one, 2, and not 4 or both.
  page1[37] = "1";
  page1[39] = "1";
  page1[40] = "1000";
  // On page 2 a field's position is its number plus 34: field 12 comes out as P_46 with two
  // decimals, field 38 as P_72 unchanged.
  open(k2013, page1, {{12, "4"}, {38, "2"}});
  auto d = built(k2013);
  ASSERT_TRUE(d);
  const std::string doc = xml(*d);
  expectInOrder(doc, {
      "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2013/10/11/1327/\"",
      " xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\"",
      " xmlns:zr=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/09/18/eD/PITR/\"",
      " xmlns:zzu=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/\">",
      "kodSystemowy=\"PIT-11 (20)\"", "wersjaSchemy=\"1-0E\"", "<WariantFormularza>20</WariantFormularza>",
      "<CelZlozenia poz=\"P_6\">1</CelZlozenia>", "<Rok>2013</Rok>", "<KodUrzedu>1433</KodUrzedu>",
      "<Podmiot1 rola=\"Płatnik\">", "<etd:NIP>1234563218</etd:NIP>",
      "<etd:PelnaNazwa>Piekarnia Alfa Sp. j.</etd:PelnaNazwa>", "<etd:REGON>123456785</etd:REGON>", "</Podmiot1>",
      "<Podmiot2", "<etd:PESEL>80010112345</etd:PESEL>", "<etd:Nazwisko>Kowalska</etd:Nazwisko>", "Puławska",
      "</Podmiot2>",
      // Row 1 with the second and fourth cost cells marked: P_24 is 2; the
      // flagged zeros are written, P_26 without its flag is not.
      "<P_24>2</P_24>", "<P_25>1000.00</P_25>", "<P_27>0.00</P_27>", "<P_29>0</P_29>",
      "<P_45>0.00</P_45>", "<P_46>4.00</P_46>", "<P_47>0.00</P_47>", "<P_48>0</P_48>", "<P_72>2</P_72>",
      "<Pouczenie>Za uchybienie obowiązkom płatnika grozi odpowiedzialność przewidziana w Kodeksie karnym "
      "skarbowym.</Pouczenie>"});
  // The full name is handed over as it stands, the REGON trimmed.
  auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(d->oPodmiot->oOsoba);
  // The cast succeeds only if the payer was made as a firm. Its name still ends in a blank here
  // while the document shows it without one, so that blank goes when the XML is written, not when
  // the page is read.
  ASSERT_TRUE(firm);
  EXPECT_EQ(firm->cPelnaNazwa, "Piekarnia Alfa Sp. j. ");
  EXPECT_EQ(firm->cREGON, "123456785");
  EXPECT_EQ(doc.find("<P_26>"), std::string::npos);
  EXPECT_EQ(doc.find("<P_32>"), std::string::npos);  // page 1's second row is empty
  // The statement and the payer's address belong to the 2012 document, and no attachment page is
  // open, so none of the three may appear.
  EXPECT_EQ(doc.find("Oswiadczenie"), std::string::npos);
  EXPECT_EQ(doc.find("AdresSiedziby"), std::string::npos);
  EXPECT_EQ(doc.find("Zalaczniki"), std::string::npos);
}

// The opposite choices to the 2013 test: a person pays instead of a firm, and the taxpayer goes by
// NIP instead of PESEL.
TEST_F(TwoPageDeclarations, Edition2012WritesThePayersAddressAndItsOwnPositions) {
  Fields page1 = kPage1;
  // "2" makes the payer a person, whose single name field 8 is split into Nowak and Jan for the
  // document.
  page1[5] = "2";
  page1[8] = "Nowak Jan";
  page1[9] = "05051970";
  // Only the choice changes; field 22 still holds the PESEL, so its absence from the document
  // proves that the choice decides and not which fields are filled.
  page1[20] = "0";
  // The country is given by name and must come out as the code DE. The voivodeship "x" is there
  // only to be dropped, and the empty field 16 leaves the address without a flat number.
  const Fields address = {{10, "NIEMCY"}, {11, "x"}, {14, "Hauptstraße"}, {15, "5"}, {16, ""},
                          {17, "Berlin"}, {18, "10115"}, {19, "Berlin"}};
  for (const auto& [f, t] : address) page1[f] = t;
  // The step of 34 holds here too: fields 29, 30 and 47 become P_63, P_64 and P_81.
  open(k2012, page1, {{29, "10"}, {30, "4"}, {47, "2"}});
  auto d = built(k2012);
  ASSERT_TRUE(d);
  const std::string doc = xml(*d);
  expectInOrder(doc, {"<Deklaracja xmlns=\"http://crd.gov.pl/wzor/2011/12/12/725/\"",
                      " xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\"",
                      " xmlns:zzu=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/\">",
                      "kodSystemowy=\"PIT-11 (19)\"", "<WariantFormularza>19</WariantFormularza>",
                      "<Podmiot1 rola=\"Płatnik\">", "<etd:NIP>1234563218</etd:NIP>",
                      "<etd:ImiePierwsze>Jan</etd:ImiePierwsze>", "<etd:Nazwisko>Nowak</etd:Nazwisko>",
                      "<etd:KodKraju>DE</etd:KodKraju>", "10115", "Berlin", "Hauptstraße", "</Podmiot1>", "<Podmiot2", "<etd:NIP>7250001246</etd:NIP>",
                      "</Podmiot2>", "<P_63>10.00</P_63>", "<P_64>4.00</P_64>", "<P_65>0.00</P_65>", "<P_66>0</P_66>",
                      "<P_81>2</P_81>", "<Oswiadczenie>Oświadczam, że są mi znane"});
  EXPECT_EQ(doc.find("xmlns:zr"), std::string::npos);
  EXPECT_EQ(doc.find("<P_79>"), std::string::npos);  // added always, but an unflagged zero is not written
  EXPECT_EQ(doc.find("Pouczenie"), std::string::npos);
  EXPECT_EQ(doc.find(">x<"), std::string::npos);      // a foreign address has no voivodeship
  EXPECT_EQ(doc.find("80010112345"), std::string::npos);  // the taxpayer chosen by NIP
}

// The number shown is the one field 20 chooses, "0" for NIP and "1" for PESEL, with dashes and
// outer blanks removed. A number of blanks alone counts as none, and purpose 2 adds "korekta".
TEST_F(TwoPageDeclarations, DisplayNameFromTheTaxpayersNumberAndThePurpose) {
  struct Case {
    const char* name;
    const char* choice;
    const char* nip;
    const char* pesel;
    const char* purpose;
    const char* shown;
  };
  const Case cases[] = {
      {"by NIP", "0", " 725-000-12-46 ", "80010112345", "1", "PIT-11 dla 7250001246"},
      {"by PESEL", "1", "725-000-12-46", " 80010112345 ", "1", "PIT-11 dla 80010112345"},
      {"neither", "1", "", "   ", "1", "PIT-11"},
      {"a correction with leading blanks", "1", "", "80010112345", " 2", "PIT-11 dla 80010112345 korekta"},
      {"an empty purpose", "1", "", "", "", "PIT-11"},
  };
  for (const Edition* e : {&k2013, &k2012}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(e->name) + ": " + c.name);
      // Both pages are made anew for each case, so no number or purpose carries over from the case
      // before.
      open(*e, {{4, c.purpose}, {20, c.choice}, {21, c.nip}, {22, c.pesel}}, {});
      auto d = built(*e);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->PobierzKodNazwe(), c.shown);
    }
  }
  // Without Stworz no page has been read, and the name must say so instead of passing for a
  // declaration without a number.
  auto bare = std::dynamic_pointer_cast<FieldEDeclaration>(k2013.declaration().New());
  EXPECT_EQ(bare->PobierzKodNazwe(), "Nieokreślony");
}

// The last blank decides, even a leading or trailing one: "Nowak Jan " gives the surname "Nowak
// Jan" and no first name. With no blank at all neither part is set, so a lone "Nowak" is not taken
// for a surname. The flags are true exactly where a part has text.
TEST(TwoPageDeclaredName, SplitAtTheLastBlank) {
  struct Case {
    const char* text;
    const char* surname;
    const char* firstName;
    bool hasSurname, hasFirstName;
  };
  const Case cases[] = {
      {"Nowak Jan", "Nowak", "Jan", true, true},
      {"Nowak Kowalska Anna", "Nowak Kowalska", "Anna", true, true},
      {"Nowak  Jan", "Nowak", "Jan", true, true},
      {"Nowak", "", "", false, false},
      {" Nowak", "", "Nowak", false, true},
      {"Nowak Jan ", "Nowak Jan", "", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto s = taxslip::editions::splitDeclaredName(c.text);
    EXPECT_EQ(s.surname, c.surname);
    EXPECT_EQ(s.firstName, c.firstName);
    EXPECT_EQ(s.hasSurname, c.hasSurname);
    EXPECT_EQ(s.hasFirstName, c.hasFirstName);
  }
}

TEST_F(TwoPageDeclarations, TheHeaderIsMadeOnceAndTheAttachmentOnlyWithData) {
  open(k2013, kPage1, {});
  auto d = built(k2013);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->oNaglowek->isDerivedFrom(taxslip::e2013::EDEKLARACJANAGLOWEKPIT112013().name()));
  EXPECT_EQ(d->oNaglowek->cRok, "2013");
  EXPECT_TRUE(d->aZalaczniki.empty());  // no attachment page open
  // Kept to compare the object itself after the second Stworz, not just its contents.
  const auto header = d->oNaglowek;
  // The page now says 2014 and a correction. A header made again would take the new year, so
  // finding 2013 below shows that the first one was kept.
  scope.host().F.get(1).as<host::FORMULARZ>()->Pole[2]->tresc = "2014";
  scope.host().F.get(1).as<host::FORMULARZ>()->Pole[4]->tresc = "2";
  // Opens the attachment page in FOrdZu. It is still blank, so the second Stworz must add nothing
  // although the page is there.
  ASSERT_TRUE(host::OBSLUZDOLACZANIEORDZUV2V2012(Value(true)));
  d->Stworz();
  EXPECT_EQ(d->oNaglowek, header);
  EXPECT_EQ(d->oNaglowek->cRok, "2013");
  EXPECT_TRUE(d->aZalaczniki.empty());  // the attachment holds nothing
  // One filled field is enough: the next declaration built carries exactly one attachment.
  scope.host().FOrdZu.as<host::FORMULARZ>()->Pole[15]->tresc = "powód";
  auto again = built(k2013);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->aZalaczniki.size(), 1u);
}

}  // namespace
