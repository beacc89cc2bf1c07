// File: tests/editions/2016/edeclaration_test.cpp
//
// The e-declarations of editions 2016 (PIT-11 (23)) and 2015B (PIT-11 (22)),
// one body for both three-page forms, built from their pages typed by hand: the whole
// document of each kind compared with the recorded one
// (golden/LABEL/KIND.xml; TAXSLIP_RECORD_GOLDEN=1 writes what is built now),
// its office code checked against the official list, the namespaces and the
// subjects' elements as filed documents of each variant place them; the
// obligation kind and the foreign number; the positions of the row groups;
// the display name and the window rows; and a written document read back
// by the signed-declaration reader and refilled into fresh pages.
#include <gtest/gtest.h>

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editions/2015B/edeclaration.h"
#include "editions/2015B/edition_2015b.h"
#include "editions/2016/edeclaration.h"
#include "editions/2016/edition_2016.h"
#include "editions/common/pages.h"
#include "editions/common/field_number_forms/single_declaration.h"
#include "host/edecl/interface_rows.h"
#include "host/edecl/registry.h"
#include "host/edecl/signed_reader.h"
#include "host/exports/exports.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/runtime/text.h"
#include "host/vars/host.h"
#include "tests/support/golden.h"
#include "tests/support/official_schemas.h"
#include "tests/support/signing.h"

namespace {

using host::Value;
using taxslip::editions::ForeignIdentityIdentifier;
using taxslip::editions::FieldEDeclaration;
namespace fs = std::filesystem;
using Fields = std::map<int, std::string>;

// What differs between the two editions. The functions are held as pointers, so one test body can
// build either edition's pages, declaration, header and identifier.
struct ThreePageForm {
  const char* label;
  const taxslip::editions::Edition& (*edition)();
  const host::ClassObject& (*declaration)();
  const host::ClassObject& (*header)();
  const host::ClassObject& (*identifier)();
  void (*registerTemplates)();
  const char* systemCode;
  const char* year;
  const char* formNamespace;
  bool namesInDisplayName;
};
// The label does more than name a row: it is part of the exported names the fixture adds, of the
// golden folder's path and of the generated test names. Changing it means changing all of these
// together.
const ThreePageForm kThreePageForms[] = {
    {"2016", taxslip::e2016::edition, taxslip::e2016::EDEKLARACJAPIT112016, taxslip::e2016::EDEKLARACJANAGLOWEKPIT112016,
     taxslip::e2016::EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112016, taxslip::e2016::registerTemplates, "PIT-11 (23)",
     "2016", "/wzor/2016/01/11/3066/", true},
    {"2015B", taxslip::e2015b::edition, taxslip::e2015b::EDEKLARACJAPIT112015B,
     taxslip::e2015b::EDEKLARACJANAGLOWEKPIT112015B, taxslip::e2015b::EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112015B,
     taxslip::e2015b::registerTemplates, "PIT-11 (22)", "2015",
     "/wzor/2015/02/23/2094/", false},
};

// A firm pays a taxpayer identified by PESEL who lives in Poland, with pay in
// the first row and the contract row, the contributions and the closing
// box (the year is the edition's).
const Fields kPage1 = {{1, "123-456-32-18"}, {3, "1471"}, {4, "1"}, {5, "1"},
                       {6, "Piekarnia Alfa Sp. j."}, {7, " 123456785 "}, {20, "1"}, {21, "1"},
                       {22, ""}, {23, "80010154321"}, {27, "Kowalska"}, {28, "Anna"}, {29, "01011980"},
                       {30, "PL"}, {31, "MAZOWIECKIE"}, {32, "Warszawa"}, {33, "Warszawa"}, {34, "Puławska"},
                       {35, "12"}, {36, "3"}, {37, "Warszawa"}, {38, "02-515"}, {39, "Warszawa"}, {40, "1"}};
// The amounts agree with each other: 42000.00 - 3000.00 = 39000.00 in fields 1 to 3, and 1200.00 -
// 240.00 = 960.00 in fields 21 to 23. Whole-zloty fields such as 5 and 24 are typed without
// decimals.
const Fields kPage2 = {{1, "42000.00"}, {2, "3000.00"}, {3, "39000.00"}, {5, "3900"}, {21, "1200.00"},
                       {22, "240.00"}, {23, "960.00"}, {24, "173"}, {42, "5800.50"}, {44, "3200.10"}, {48, "2"}};

// Each test gets its own host with three blank pages. The usual path is to type texts into the
// pages, have built() make a declaration from them, then look at its positions or at the XML from
// document(). The refill tests go the other way, from a declaration back into the pages.
class ThreePageDeclarations : public ::testing::TestWithParam<ThreePageForm> {
 protected:
  // The pages must be in F before anything is typed or built, since page() and the helpers on top
  // of it reach them only there.
  ThreePageDeclarations() {
    host::Array pages;
    for (int n = 1; n <= 3; ++n)
      pages.push_back(Value(std::static_pointer_cast<host::Object>(
          taxslip::editions::makePage(GetParam().edition(), n, Value(), Value()))));
    h().F = Value::array(std::move(pages));
    // All entries start blank, so a later test can show that an edit in the attachment stored
    // nothing.
    h().FormData = Value::array(host::Array(151, Value(std::string())));
    // 10 is the window kind in which the preview is refilled; with 11 the same call leaves the
    // pages as they are.
    h().FormWersja = 10;
    // The names are put together from the label, for example PIT1112016USTAWWIDOCZNOSCWGPOLA. Both
    // functions only count their calls, which lets the refill test check that each was called
    // once.
    const std::string label = GetParam().label;
    host::exports().add("PIT111" + label + "USTAWWIDOCZNOSCWGPOLA", [this](host::Args&) {
      ++shownPayer;
      return Value();
    });
    host::exports().add("PRZEPISZPIT11" + label + "ORDZU", [this](host::Args&) {
      ++copiedIntoOrdZu;
      return Value();
    });
  }

  host::Host& h() { return scope.host(); }
  // Numbers start at 1. The reference stays good only while F holds the page, so F must not be
  // replaced while one is in use.
  host::FORMULARZ& page(int n) { return *h().F.get(static_cast<size_t>(n)).as<host::FORMULARZ>(); }
  std::string& text(int p, int f) { return page(p).Pole[f]->tresc; }
  // Writes just the listed fields and leaves the others alone, so a second call lays changes over
  // a filled form.
  void type(int p, const Fields& fields) {
    for (const auto& [f, t] : fields) text(p, f) = t;
  }
  // The year is typed with spaces around it, and the refill test expects it back without them.
  // Fields that neither map lists keep what an earlier case typed, such as page-1 fields 8 and 9.
  void typeForm() {
    type(1, kPage1);
    type(1, {{2, std::string(" ") + GetParam().year + " "}});
    type(2, kPage2);
  }
  // Makes an instance from the edition's class object and fills it with Stworz() from the pages as
  // they stand now. Later typing does not reach it, so tests call this again after a change. The
  // result is null if the class is not a FieldEDeclaration.
  std::shared_ptr<FieldEDeclaration> built() {
    auto d = std::dynamic_pointer_cast<FieldEDeclaration>(GetParam().declaration().New());
    EXPECT_TRUE(d);
    if (d) d->Stworz();
    return d;
  }
  // A failed build is reported here and gives an empty text. A fatal assertion is not possible in
  // a function that returns a value.
  std::string document(FieldEDeclaration& d) {
    auto xml = d.ZbudujXML();
    EXPECT_TRUE(xml.isOk()) << xml.status().message();
    return xml.isOk() ? *xml : "";
  }
  // Keeps the order of the declaration's list, so comparing the result checks the order of the
  // positions as well as their names.
  std::vector<std::string> positionNames(const FieldEDeclaration& d) {
    std::vector<std::string> out;
    for (const auto& p : d.aPozycjeSzczegolowe.all()) out.push_back(p.name);
    return out;
  }
  // "(none)" keeps a position that was not added apart from one that was added with an empty text.
  std::string position(const FieldEDeclaration& d, const std::string& name) {
    const auto* p = d.aPozycjeSzczegolowe.find(name);
    return p ? p->text : "(none)";
  }
  // Null both when there is no taxpayer and when the person's identifier is of another class, so
  // callers assert on it before reading its fields.
  std::shared_ptr<ForeignIdentityIdentifier> taxpayer(const FieldEDeclaration& d) {
    return d.oPodatnik ? std::dynamic_pointer_cast<ForeignIdentityIdentifier>(d.oPodatnik->oOsoba) : nullptr;
  }
  // The correction's attachment, with its reason in field 15.
  void attachOrdZu() {
    // Opens the attachment, which leaves its form in FOrdZu for the lines below to fill. A failed
    // assertion here ends only this helper, not the test that called it.
    ASSERT_TRUE(host::OBSLUZDOLACZANIEORDZUV2V2012(Value(true)));
    auto z = h().FOrdZu.as<host::FORMULARZ>();
    ASSERT_TRUE(z);
    z->Pole[1]->tresc = "0";
    z->Pole[2]->tresc = "1234563218";
    z->Pole[4]->tresc = "1";
    z->Pole[6]->tresc = "80010154321";
    z->Pole[7]->tresc = "Piekarnia Alfa Sp. j.";
    z->Pole[8]->tresc = "Piekarnia Alfa Sp. j.";
    z->Pole[10]->tresc = "123456785";
    z->Pole[11]->tresc = "Kowalska";
    z->Pole[12]->tresc = "Anna";
    z->Pole[13]->tresc = "01011980";
    z->Pole[15]->tresc = "Błędna kwota zaliczki";
  }

  host::HostScope scope;
  int shownPayer = 0, copiedIntoOrdZu = 0;
};

// Whether `code` is a tax office code of the common types of 2011/06/21, the
// one part of them at hand: an empty answer, else libxml2's complaint.
std::string officeCodeComplaint(const std::string& code) {
  // Has to come before the schema is parsed, because the import written below is resolved during
  // xmlSchemaParse.
  taxslip_test::useOfficialSchemas();
  const std::string etd = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/";
  // A simple type cannot validate a document by itself, so a small schema declares one element of
  // type etd:TKodUS in a namespace of its own and imports the type.
  const std::string xsd = "<xsd:schema xmlns:xsd='http://www.w3.org/2001/XMLSchema' xmlns:etd='" + etd +
                          "' targetNamespace='urn:office' elementFormDefault='qualified'><xsd:import namespace='" + etd +
                          "' schemaLocation='" + etd +
                          "KodyUrzedowSkarbowych_v3-0E.xsd'/><xsd:element name='KodUrzedu' type='etd:TKodUS'/>"
                          "</xsd:schema>";
  xmlDocPtr schemaDoc = xmlReadMemory(xsd.data(), static_cast<int>(xsd.size()), "office.xsd", nullptr, XML_PARSE_NONET);
  xmlSchemaParserCtxtPtr pc = xmlSchemaNewDocParserCtxt(schemaDoc);
  xmlSchemaPtr schema = xmlSchemaParse(pc);
  // The parser context is no longer needed once the schema exists. The schema's document still
  // belongs to this function and is freed after the schema built from it.
  xmlSchemaFreeParserCtxt(pc);
  // An unread schema returns a text of its own, so the caller's comparison with "" fails instead
  // of passing without a check.
  if (!schema) {
    xmlFreeDoc(schemaDoc);
    return "the office codes' schema was not read";
  }
  const std::string doc = "<KodUrzedu xmlns='urn:office'>" + code + "</KodUrzedu>";
  xmlDocPtr d = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "code.xml", nullptr, XML_PARSE_NONET);
  xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
  // With no handlers set, libxml2 reports nothing itself and the return value alone decides.
  xmlSchemaSetValidErrors(vc, nullptr, nullptr, nullptr);
  const int result = xmlSchemaValidateDoc(vc, d);
  xmlSchemaFreeValidCtxt(vc);
  xmlFreeDoc(d);
  xmlSchemaFree(schema);
  xmlFreeDoc(schemaDoc);
  // 0 means valid. A positive validation error and -1 for an internal error both count as refused.
  return result == 0 ? "" : "office code " + code + " refused";
}

// Takes the first opening text and the first closing text after it; if either is missing the
// result is empty. For "<a>x</a>" the opening is at 0 and the closing at 4, so 4 - 0 - 3 = 1
// character is taken from position 3: "x".
std::string between(const std::string& text, const std::string& open, const std::string& close) {
  const size_t from = text.find(open);
  if (from == std::string::npos) return "";
  const size_t to = text.find(close, from + open.size());
  return to == std::string::npos ? "" : text.substr(from + open.size(), to - from - open.size());
}

// For each kind the form is typed in full, changed for that kind, built and written. The XML is
// then either compared with the golden file or, when recording, saved as the new one.
TEST_P(ThreePageDeclarations, EachKindIsWrittenWholeAsRecorded) {
  const fs::path folder = fs::path(TAXSLIP_SOURCE_DIR) / "tests/editions/2016/golden" / GetParam().label;
  // Only the variable's presence counts, so setting it to any value, even 0, records.
  const bool recording = std::getenv("TAXSLIP_RECORD_GOLDEN") != nullptr;
  struct Kind {
    const char* name;
    std::function<void()> form;  // typed over the filled form
  };
  // Each entry lists only what differs from the filled form. The foreign kind has to blank fields
  // 31 to 33 and 39 explicitly, because the filled form holds a Polish address there.
  const Kind kinds[] = {
      {"single", [] {}},
      {"correction",
       [this] {
         type(1, {{4, "2"}});
         attachOrdZu();
       }},
      {"person-payer", [this] { type(1, {{5, "2"}, {8, "Nowak Kowalska Anna"}, {9, "01021970"}}); }},
      {"foreign",
       [this] {
         type(1, {{20, "2"}, {21, "0"}, {22, "5260250274"}, {24, "FP1234567"}, {25, "2"}, {26, "UA"}, {30, "UA"},
                  {31, ""}, {32, ""}, {33, ""}, {34, "Chreszczatyk"}, {35, "46"}, {36, "15"}, {37, "Kijów"},
                  {38, "01001"}, {39, ""}});
       }},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Typing the whole form again takes back the earlier kind's changes to the fields it lists,
    // such as the 2 that the correction put in field 4.
    typeForm();
    kind.form();
    auto d = built();
    ASSERT_TRUE(d);
    const std::string built = document(*d);
    // Checked before the recording branch, so a refused office code is reported even while golden
    // files are being written.
    EXPECT_EQ(officeCodeComplaint(between(built, "<KodUrzedu>", "</KodUrzedu>")), "");
    const fs::path file = folder / (std::string(kind.name) + ".xml");
    // The attachment opened for the correction is dropped once its document is written; otherwise
    // it would still be there for the kinds that follow.
    h().FOrdZu = Value();
    if (recording) {
      fs::create_directories(folder);
      // The stream is a temporary, so the file is closed at the end of this statement. Binary mode
      // keeps the line ends as built.
      std::ofstream(file, std::ios::binary) << built;
      continue;
    }
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(taxslip_test::lines(built), taxslip_test::lines(taxslip_test::slurp(file)));
  }
  // Marks the run as skipped, so that recording is not taken for a passed comparison.
  if (recording) GTEST_SKIP() << "recorded into " << folder;
}


TEST_P(ThreePageDeclarations, RootNamespacesAndSubjectsAsFiledDocumentsOfTheVariantPlaceThem) {
  typeForm();
  // A person payer and a taxpayer with a foreign number are typed because their elements are the
  // ones whose namespaces are looked for below.
  type(1, {{5, "2"}, {8, "Nowak Anna"}, {20, "2"}, {24, "FP1"}});
  const std::string base = "http://crd.gov.pl";
  const std::string form = base + GetParam().formNamespace;
  const std::string etd = base + "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/";
  const bool is2016 = std::string(GetParam().label) == "2016";
  const std::string zr = base + (is2016 ? "/xml/schematy/dziedzinowe/mf/2015/12/31/eD/PITR/"
                                        : "/xml/schematy/dziedzinowe/mf/2014/12/01/eD/PITR/");
  const std::string zzu = base + "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/";
  // The root tag is searched for as one string, so the order of the namespace declarations counts:
  // default, etd, tns in 2016 only, zr, zzu.
  std::string root = "<Deklaracja xmlns=\"" + form + "\" xmlns:etd=\"" + etd + "\" ";
  if (is2016) root += "xmlns:tns=\"" + form + "\" ";
  root += "xmlns:zr=\"" + zr + "\" xmlns:zzu=\"" + zzu + "\">";
  auto d = built();
  const std::string xml = document(*d);
  EXPECT_NE(xml.find(root), std::string::npos) << xml;
  // 2016: the person payer and the taxpayer wholly in the form's namespace;
  // 2015B: the payer in "etd:", the taxpayer's element in the form's with
  // "etd:" children, its address without a kind. The foreign number's
  // children in the form's namespace in both.
  const std::vector<std::string> placed =
      is2016 ? std::vector<std::string>{"<Podmiot1 rola=\"Płatnik\">\n    <OsobaFizyczna>\n      <NIP>",
                                        "<Podmiot2 rola=\"Podatnik\">\n    <OsobaFizyczna>\n      <PESEL>",
                                        "<AdresZamieszkania rodzajAdresu=\"RAD\">\n      <KodKraju poz=\"P_18A\">"}
             : std::vector<std::string>{"<Podmiot1 rola=\"Płatnik\">\n    <etd:OsobaFizyczna>\n      <etd:NIP>",
                                        "<Podmiot2 rola=\"Podatnik\">\n    <OsobaFizyczna>\n      <etd:PESEL>",
                                        "<AdresZamieszkania>\n      <KodKraju poz=\"P_18A\">"};
  // The fragments contain the line break and the indentation, so they also fix which child comes
  // first under each element.
  for (const std::string& s : placed) EXPECT_NE(xml.find(s), std::string::npos) << s << "\n" << xml;
  EXPECT_NE(xml.find("<NrId poz=\"P_12\">FP1</NrId>"), std::string::npos) << xml;

  // A firm payer: 2016 writes its element in the form's namespace and its
  // children in "etd:"; 2015B both in "etd:".
  type(1, {{5, "1"}});
  // Built anew, since the earlier declaration was made while field 5 still said the payer was a
  // person.
  const std::string firm = document(*built());
  EXPECT_NE(firm.find(is2016 ? "<OsobaNiefizyczna>\n      <etd:NIP>" : "<etd:OsobaNiefizyczna>\n      <etd:NIP>"),
            std::string::npos)
      << firm;
}

TEST_P(ThreePageDeclarations, ObligationKindAndTheForeignNumber) {
  struct Case {
    const char* obligation;
    const char* number;
    const char* sent;      // P_10 and the identifier's value
    bool foreignChildren;  // NrId, RodzajNrId and KodKrajuWydania written
  };
  // Blank and -1 both send nothing, while 0 is a real value and is sent. Spaces do not count: " 2
  // " is sent as 2. Of the kinds tried, only 2 writes the foreign children, and it does so even
  // when the number is blank.
  const Case cases[] = {
      {"", "FP1", "", false},     {"-1", "FP1", "", false}, {"0", "FP1", "0", false},
      {"1", "FP1", "1", false},   {" 2 ", "", "2", true},   {"2", " FP1 ", "2", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("kind '") + c.obligation + "', number '" + c.number + "'");
    typeForm();
    type(1, {{20, c.obligation}, {24, c.number}, {25, "2"}, {26, "ua"}});
    auto d = built();
    EXPECT_EQ(position(*d, "P_10"), c.sent);
    auto id = taxpayer(*d);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->cRodzajObowiazkuPodatkowego_Wartosc, c.sent);
    // The identifier keeps the trimmed number whatever the kind; with kind 1 it still holds FP1
    // although the XML leaves it out.
    EXPECT_EQ(id->cZagranicznyNrID_Wartosc, host::trim(c.number));
    EXPECT_EQ(id->cKodKrajuWydaniaNrID_Poz, "P_14A");
    const std::string xml = document(*d);
    // P_10 stays among the positions with an empty text, but its element is left out of the
    // document when there is nothing to send.
    EXPECT_EQ(xml.find("<P_10>") != std::string::npos, !std::string(c.sent).empty());
    EXPECT_EQ(xml.find("<RodzajNrId poz=\"P_13\">2</RodzajNrId>") != std::string::npos, c.foreignChildren) << xml;
    if (c.foreignChildren) {
      const std::string number = host::trim(c.number);
      // With kind 2 a blank number still gives an element, written in the short closed form with
      // its poz attribute.
      const std::string element = number.empty() ? "<NrId poz=\"P_12\"/>" : "<NrId poz=\"P_12\">" + number + "</NrId>";
      EXPECT_NE(xml.find(element), std::string::npos) << xml;
    }
  }
  // A fresh identifier holds nothing and writes no foreign children.
  auto fresh = std::dynamic_pointer_cast<ForeignIdentityIdentifier>(GetParam().identifier().New());
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->isDerivedFrom(host::EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJ().name()));
  // The position names are not there from the start: this one is empty in a new instance, while a
  // built identifier already has its P_14A.
  EXPECT_EQ(fresh->cZagranicznyNrID_Poz, "");
}

TEST_P(ThreePageDeclarations, RowGroupsOfThePositions) {
  struct Case {
    const char* what;
    Fields page1, page2;
    std::vector<std::string> names;
    const char* costChoice;
  };
  // Expected in every list below, although field 20 is never typed in this test and P_10 is
  // therefore blank.
  const std::vector<std::string> always = {"P_10", "P_74", "P_75", "P_76"};
  // The cost choice is the place of the marked cell among fields 40 to 43, so marks in 41 and 43
  // give 2. It is added together with the group of page-2 fields it belongs to: without an amount
  // there P_28 is absent, and with an amount but no mark it is 0.
  const Case cases[] = {
      {"no amounts: no group, P_28 left out though a cell is marked", {{40, "1"}}, {}, always, "(none)"},
      {"field 3 alone adds group 1 whole; no cell marked",
       {},
       {{3, "5"}},
       {"P_10", "P_28", "P_29", "P_30", "P_31", "P_32", "P_33", "P_34", "P_35", "P_74", "P_75", "P_76"},
       "0"},
      {"the first of two marked cells", {{41, "1"}, {43, "1"}}, {{7, "5"}}, {}, "2"},
      {"field 43 alone adds P_70 and P_71", {}, {{43, "1"}}, {"P_10", "P_70", "P_71", "P_74", "P_75", "P_76"},
       "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the cost cells and the amounts of the previous case, since type() would leave them
    // standing and they would open further groups.
    for (int f = 40; f <= 43; ++f) text(1, f).clear();
    for (int f = 1; f <= 48; ++f) text(2, f).clear();
    type(1, c.page1);
    type(2, c.page2);
    auto d = built();
    // An empty list means that the case is about the cost choice alone and its names are not
    // compared.
    if (!c.names.empty()) {
      EXPECT_EQ(positionNames(*d), c.names);
    }
    EXPECT_EQ(position(*d, "P_28"), c.costChoice);
  }
}

TEST_P(ThreePageDeclarations, DisplayNameAndWindowRows) {
  const bool names = GetParam().namesInDisplayName;
  // Before Stworz() has run there is nothing to name, and the fixed text is returned.
  EXPECT_EQ(std::dynamic_pointer_cast<FieldEDeclaration>(GetParam().declaration().New())->PobierzKodNazwe(),
            "Nieokreślony");
  typeForm();
  // The typed " 2" still counts as a correction, and the dashes of the NIP are gone from the name:
  // 526-025-02-74 becomes 5260250274.
  type(1, {{4, " 2"}, {21, "0"}, {22, "526-025-02-74"}});
  auto d = built();
  EXPECT_EQ(d->PobierzKodNazwe(), names ? "PIT-11 dla 5260250274 Kowalska Anna korekta" : "PIT-11 dla 5260250274 korekta");
  type(1, {{4, "1"}, {22, ""}, {27, ""}, {28, ""}});
  // With neither NIP nor names the word "dla" is dropped. The edition that shows names keeps its
  // trailing space, so the two expected texts differ by that one character.
  EXPECT_EQ(built()->PobierzKodNazwe(), names ? "PIT-11 " : "PIT-11");

  host::EDeklaracjaWiersze rows;
  d->WypelnijWierszeIntefejsu(rows);
  const std::vector<std::string> shown = rows.text();
  // A fatal check, because the lines below index into the list.
  ASSERT_GE(shown.size(), 6u);
  EXPECT_EQ(shown[0], "opis: Rok | Urząd Skarbowy");
  // 17 characters cover "pole: ", the four-digit year, " | " and the four-digit office code: 6 + 4
  // + 3 + 4. Whatever follows the code is not compared.
  EXPECT_EQ(shown[1].substr(0, 17), std::string("pole: ") + GetParam().year + " | 1471");
  EXPECT_EQ(shown[2], "opis: Cel złożenia");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "opis: Płatnik"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "opis: Podatnik"), shown.end());
  // Under a header of another class only the subjects' rows.
  d->oNaglowek = std::make_shared<host::EDeklaracjaNaglowek>();
  host::EDeklaracjaWiersze bare;
  d->WypelnijWierszeIntefejsu(bare);
  EXPECT_EQ(bare.text().front(), "opis: Płatnik");
  EXPECT_TRUE(d->MoznaObejrzecFormularz());
}

// What one written document gives back when it is read by the
// signed-declaration reader and refilled into the pages.
TEST_P(ThreePageDeclarations, AWrittenDocumentReadBackRefillsThePages) {
  // Done before reading, because the reader is expected to give back this edition's own
  // declaration and identifier classes, as the checks after it demand.
  GetParam().registerTemplates();
  typeForm();
  // The mark is moved from cell 40 to cell 42, so the document carries cost choice 3 and the
  // refill has to clear one cell and set another.
  type(1, {{4, "2"}, {5, "2"}, {8, "Nowak Kowalska Anna"}, {9, "01021970"}, {20, "2"}, {21, "0"},
           {22, "5260250274"}, {24, "FP1234567"}, {25, "2"}, {26, "UA"}, {30, "UA"}, {34, "Chreszczatyk"},
           {35, "46"}, {36, "15"}, {37, "Kijów"}, {38, "01001"}, {40, ""}, {42, "1"}});
  attachOrdZu();
  const std::string xml = document(*built());
  auto read = host::readSignedDeclaration(xml);
  ASSERT_TRUE(read.isOk()) << read.status().message();
  auto d = std::dynamic_pointer_cast<FieldEDeclaration>(read->declaration);
  ASSERT_TRUE(d);
  EXPECT_TRUE(d->isDerivedFrom(GetParam().declaration().name()));
  ASSERT_TRUE(taxpayer(*d)) << "the edition's identifier";

  // Fresh pages: what the document does not carry keeps its text.
  h().FOrdZu = Value();
  // Filled with a text that no document contains, so a field still reading "old" afterwards was
  // not written by the refill. Field indexes start at 1.
  for (int p = 1; p <= 2; ++p)
    for (size_t f = 1; f < page(p).Pole.size(); ++f) page(p).Pole[f]->tresc = "old";
  // These three come from the host and not from the document; they are expected in page-1 field 44
  // and in page-2 fields 49 and 50.
  h().FormEdeklaracjaNumerReferencyjny = std::string("ref-7");
  h().FormEdeklaracjaPodpisImie = std::string("Łucja");
  h().FormEdeklaracjaPodpisNazwisko = std::string("Żółkiewska");
  d->WypelnijFormularzPodgladu();
  // Field 6 stays "old" because the payer is a person, and 31, 33 and 39 because a foreign address
  // does not carry them. Field 40 is emptied while 41 and 43 are left alone, which is how choice 3
  // is restored.
  const Fields page1 = {{1, "1234563218"}, {2, GetParam().year}, {4, "2"}, {5, "2"}, {6, "old"},
                        {8, "Nowak Kowalska Anna"}, {9, "01021970"}, {20, "2"}, {22, "5260250274"},
                        {24, "FP1234567"}, {25, "2"}, {26, "UA"}, {27, "Kowalska"}, {28, "Anna"},
                        {29, "01011980"}, {31, "old"}, {33, "old"}, {34, "Chreszczatyk"}, {36, "15"},
                        {37, "Kijów"}, {38, "01001"}, {39, "old"}, {40, ""}, {41, "old"}, {42, "1"},
                        {43, "old"}, {44, "ref-7"}, {45, "old"}};
  for (const auto& [f, t] : page1) EXPECT_EQ(text(1, f), t) << "page 1 field " << f;
  // Compared as a number, so the zero may come back in any numeric format.
  EXPECT_EQ(std::stod(text(1, 21)), 0);
  // Only the office code at the start is fixed; more text may follow it.
  EXPECT_EQ(text(1, 3).substr(0, 4), "1471");
  EXPECT_EQ(page(1).Pole[44]->kolorTla, h().FormSzary);
  const Fields page2 = {{1, "42000.00"}, {5, "3900"}, {24, "173"}, {44, "3200.10"}, {48, "2"}, {49, "Łucja"},
                        {50, "Żółkiewska"}};
  for (const auto& [f, t] : page2) EXPECT_EQ(text(2, f), t) << "page 2 field " << f;
  EXPECT_EQ(shownPayer, 1);
  // The correction's attachment: opened, its edits ignored, the
  // identification copied, then its own content.
  EXPECT_EQ(copiedIntoOrdZu, 1);
  auto z = h().FOrdZu.as<host::FORMULARZ>();
  ASSERT_TRUE(z);
  EXPECT_EQ(z->Pole[15]->tresc, "Błędna kwota zaliczki");
  host::Args none;
  // The edit handler is called directly and must answer 1, and the blank entry on the next line
  // shows that it stored nothing.
  EXPECT_EQ(z->Zmiana.call(none), Value(1));
  EXPECT_EQ(h().FormData.get(1).textOr("?"), "");  // nothing stored

  // The payer's name comes back as the page holds it, so a declaration
  // built from the preview names the payer as the first one did.
  auto payer = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(built()->oPodmiot->oOsoba);
  ASSERT_TRUE(payer);
  EXPECT_EQ(payer->cNazwisko, "Nowak Kowalska");
  EXPECT_EQ(payer->cImiePierwsze, "Anna");

  // The second refill of the normal road leaves the same texts; another
  // window kind gets nothing.
  d->WypelnijFormularzPodgladu();
  EXPECT_EQ(text(1, 8), "Nowak Kowalska Anna");
  h().FormWersja = 11;
  text(1, 8) = "typed";
  d->WypelnijFormularzPodgladu();
  EXPECT_EQ(text(1, 8), "typed");
}

TEST_P(ThreePageDeclarations, RefillOfTheCostChoiceAndTheIdentificationChoice) {
  struct Case {
    const char* costChoice;       // the restored P_28
    std::vector<std::string> cells;  // fields 40 to 43 after it
  };
  // Field 40 is rewritten in every case, while 41 to 43 change only when chosen. Choice 3
  // therefore gives an empty 40 and a 1 in 42; a missing choice, or 7, which matches no cell, only
  // empties 40.
  const Case cases[] = {
      {"1", {"1", "x", "x", "x"}}, {"3", {"", "x", "1", "x"}}, {"", {"", "x", "x", "x"}}, {"7", {"", "x", "x", "x"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("P_28 '") + c.costChoice + "'");
    for (int f = 40; f <= 43; ++f) text(1, f) = "x";
    auto d = std::dynamic_pointer_cast<FieldEDeclaration>(GetParam().declaration().New());
    // An empty string in the table means that P_28 is not added at all, not that it is added
    // blank.
    if (*c.costChoice) d->DodajPozycje("P_28", std::string(c.costChoice));
    d->WypelnijFormularzPodgladu();
    for (int f = 40; f <= 43; ++f) EXPECT_EQ(text(1, f), c.cells[static_cast<size_t>(f - 40)]) << "field " << f;
  }
  // A choice that is no number follows the NIP.
  for (const auto& [nip, choice] : {std::pair{"5260250274", "0"}, std::pair{"", "1"}}) {
    auto d = std::dynamic_pointer_cast<FieldEDeclaration>(GetParam().declaration().New());
    d->oPodatnik = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
    // The identifier is made directly and given only a NIP, so its choice has no number. A NIP
    // that is present gives 0 in field 21, an empty one gives 1.
    auto id = std::make_shared<ForeignIdentityIdentifier>();
    id->cNIP = nip;
    d->oPodatnik->oOsoba = id;
    d->WypelnijFormularzPodgladu();
    EXPECT_EQ(text(1, 21), choice);
  }
}

}  // namespace

// Runs every test of the suite once for each form in the table, so a new row there is covered
// without further code.
INSTANTIATE_TEST_SUITE_P(ThreePageForms, ThreePageDeclarations, ::testing::ValuesIn(kThreePageForms),
                         [](const ::testing::TestParamInfo<ThreePageForm>& i) {
                           // The label gets a letter in front, giving E2016 and E2015B. Test names
                           // may hold only letters, digits and underscores, so labels must keep to
                           // these.
                           return std::string("E") + i.param.label;
                         });
