// File: tests/host/edecl/document_test.cpp
//
// The written document: the published structure and namespaces, prefixes,
// escaping, the collective form, the ORD-ZU attachment, documents without a
// namespace, and validation of the common-type parts against the official
// schemas (offline, through the schemas' catalog).
#include <unistd.h>

#include <gtest/gtest.h>
#include <libxml/catalog.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <fstream>

#include "fakes.h"
#include "host/edecl/ordzu.h"
#include "host/vars/host.h"
#include "tests/support/official_schemas.h"
#include "test_edition.h"
#include "xml_query.h"
#include "tests/support/scratch_folder.h"

namespace edecl_test {
namespace {

// Builds declarations from the TestDeklaracja edition, parses the resulting text again and queries
// it with XPath, so the checks concern what a reader of the document would see. The usual path is
// Stworz(), then ZbudujXML(), with the pozycje callback adding the detailed positions on the way;
// build() does both, and on failure records it and returns an empty text. Tests of single parts
// write into an edecl::XmlDocument directly. Local subclasses override one building step to
// imitate other editions.
std::string build(TestDeklaracja& d) {
  d.Stworz();
  auto xml = d.ZbudujXML();
  EXPECT_TRUE(xml.isOk()) << xml.status().message();
  return xml.isOk() ? xml.value() : "";
}

TEST(EDeclarationDocument, SingleDeclarationHasThePublishedStructure) {
  HostScope scope;
  auto self = std::make_shared<TestDeklaracja>();
  self->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) { t.DodajPozycjeKwote2Nieujemna("P_29", 1234.5, true, cel); };
  std::string text = build(*self);
  // rfind() with position 0 can match at the very start alone, so any byte before the declaration,
  // such as a byte order mark, fails the test.
  ASSERT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << "no byte order mark, UTF-8";
  Xml x(text);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x.str("namespace-uri(/*)"), "http://crd.gov.pl/wzor/2020/07/10/9720/");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza"), "PIT-11");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@kodSystemowy"), "PIT-11 (25)");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@kodPodatku"), "PIT");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@rodzajZobowiazania"), "Z");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@wersjaSchemy"), "1-1E");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:CelZlozenia[@poz='P_7']"), "1");
  EXPECT_EQ(x.children("/f:Deklaracja/f:Naglowek"),
            (std::vector<std::string>{"KodFormularza", "WariantFormularza", "CelZlozenia", "Rok", "KodUrzedu"}));
  EXPECT_EQ(x.children("/f:Deklaracja"), (std::vector<std::string>{"Naglowek", "Podmiot1", "Podmiot2",
                                                                    "PozycjeSzczegolowe", "Pouczenie"}));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/@rola"), "Płatnik/Składający");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/f:OsobaNiefizyczna/f:NIP"), "5260001246");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/@rola"), "Podatnik");
  EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna"),
            (std::vector<std::string>{"PESEL", "ImiePierwsze", "Nazwisko", "DataUrodzenia"}));
  // The person's container belongs to the form's namespace while its four children belong to the
  // common types, hence f: followed by etd: in the paths.
  EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/etd:*"), 4);
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/etd:DataUrodzenia"), "1980-03-15");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/@rodzajAdresu"), "RAD");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/f:KodKraju[@poz='P_19A']"), "PL");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/f:Ulica[@poz='P_23']"), "Długa");
  EXPECT_EQ(x.count("//f:Poczta"), 0) << "lPoczta false leaves the post office out";
  // The amount 1234.5 was given with one decimal place and is written with two.
  EXPECT_EQ(x.str("/f:Deklaracja/f:PozycjeSzczegolowe/f:P_29"), "1234.50");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Pouczenie"), "1");
}

TEST(EDeclarationDocument, TextIsEscapedAndReadsBackExactly) {
  HostScope scope;
  auto d = std::make_shared<TestDeklaracja>();
  // Holds both kinds of quotes besides & and <, so the comparison after parsing shows that
  // escaping changes none of them.
  d->osoby[0].ulica = "Ząbkowska 5 \"A\" & <B> 'C'";
  std::string text = build(*d);
  EXPECT_NE(text.find("&amp;"), std::string::npos);
  EXPECT_NE(text.find("&lt;"), std::string::npos);
  Xml x(text);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x.str("//f:OsobaNiefizyczna/f:PelnaNazwa"), "Firma \"Zakład\" & <Syn> Łódź");
  EXPECT_EQ(x.str("//f:AdresZamieszkania/f:Ulica"), "Ząbkowska 5 \"A\" & <B> 'C'");
}

// Texts from the tables may hold what XML cannot carry: it is left out of the
// element and of an attribute, the remarks name the position and what was
// written, and the document reads back.
TEST(EDeclarationDocument, WhatXmlCannotCarryIsLeftOutAndNamedInTheRemarks) {
  HostScope scope;
  auto d = std::make_shared<TestDeklaracja>();
  // The control bytes 0x01 and 0x1B and the stray 0xFF are dropped, but "[2J" after the escape
  // byte is ordinary text and stays. None of the following letters is a hex digit, so each \x
  // escape ends where it seems to.
  d->osoby[0].ulica = "Ząb\x01kowska\x1B[2J 5\xFF";
  d->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) {
    // 0xC5 opens a two-byte UTF-8 sequence that nothing completes, so it is removed. The string is
    // built from a C string and therefore ends before the \0.
    t.DodajPozycje("P_16", std::string("Lis\x7F\xC5\0"), true, cel);
  };
  std::string text = build(*d);
  Xml x(text);
  ASSERT_TRUE(x.ok()) << text;
  EXPECT_EQ(x.str("//f:AdresZamieszkania/f:Ulica"), "Ząbkowska[2J 5");
  EXPECT_EQ(x.str("//f:PozycjeSzczegolowe/f:P_16"), "Lis\x7F") << "DEL is a character XML carries";
  EXPECT_EQ(d->aUwagi, (std::vector<std::string>{
                           "Z pozycji Ulica usunięto znaki, których nie można zapisać w e-deklaracji (znaki sterujące "
                           "lub bajty spoza UTF-8); zapisano: \"Ząbkowska[2J 5\"",
                           "Z pozycji P_16 usunięto znaki, których nie można zapisać w e-deklaracji (znaki sterujące "
                           "lub bajty spoza UTF-8); zapisano: \"Lis\x7F\""}));

  auto doc = edecl::XmlDocument::make();
  // An attribute goes through the same cleaning as element text, and cleanedTexts() then lists it
  // under the attribute's name.
  doc->root("Deklaracja")->setAtribute("poz", "P\x02_23");
  auto written = doc->text();
  ASSERT_TRUE(written.isOk()) << written.status().message();
  EXPECT_NE(written.value().find("<Deklaracja poz=\"P_23\"/>"), std::string::npos) << written.value();
  ASSERT_EQ(doc->cleanedTexts().size(), 1u);
  EXPECT_EQ(doc->cleanedTexts()[0].name, "poz");
}

// A document that does not read back (here a name XML cannot take) is not
// answered as text.
TEST(EDeclarationDocument, ADocumentThatDoesNotReadBackIsDamaged) {
  HostScope scope;
  auto doc = edecl::XmlDocument::make();
  doc->root("Deklaracja")->addChild("P 29", "1");
  auto written = doc->text();
  ASSERT_FALSE(written.isOk());
  EXPECT_EQ(written.status().code(), StatusCode::Damaged);
  EXPECT_EQ(written.status().message(), "e-deklaracja: the document written does not read back as XML (error on line 3)");
}

TEST(EDeclarationDocument, DefaultPrefixesGiveTheOlderCommonTypesStructure) {
  HostScope scope;
  // As the 2013 to 2015A editions set it: only the taxpayer's children prefix.
  struct Starsza : TestDeklaracja {
    Value StworzPoPodmiocieXML(const XmlElementRef& parent) override {
      // Calls EDeklaracja's own step, then writes Podmiot2 here. The prefixes have to be set
      // before oPodatnik->StworzXML(), which writes with the settings it finds at that moment.
      Value doc = EDeklaracja::StworzPoPodmiocieXML();
      oPodatnik->cPrzedrostekDlaDzieci = "etd:";
      oPodatnik->oAdres->lDziedziczPrzedrostek = true;
      // The cast is unchecked, so it holds only while the taxpayer's address is a Polish one.
      auto a = std::static_pointer_cast<EDeklaracjaAdresPolski>(oPodatnik->oAdres->oAdres);
      a->lTworzWewnatrzKontenera = false;
      a->lDziedziczPrzedrostek = true;
      oPodatnik->StworzXML(parent, "Podmiot2");
      return doc;
    }
  };
  auto d = std::make_shared<Starsza>();
  Xml x(build(*d));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/etd:OsobaFizyczna/etd:Nazwisko"), "Kowalski");
  // The inherited prefix reaches every level below Podmiot2, and with lTworzWewnatrzKontenera
  // false the address fields sit in an AdresPol element of their own.
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/etd:AdresZamieszkania/etd:AdresPol/etd:KodKraju"), "PL");
  EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot2/etd:AdresZamieszkania/etd:AdresPol/etd:*"), 8);
}

TEST(EDeclarationDocument, NoNamespaceDocumentNamesItsSchemaByLocation) {
  HostScope scope;
  struct BezNs : TestDeklaracja {
    // The root gets no xmlns here, just the xsi declaration. Without a default namespace the etd:
    // prefixes are left out too, as the last two checks show.
    XmlElementRef StworzXML() override {
      auto root = EDeklaracja::StworzXML();
      root->setAtribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
      root->setAtribute("xsi:noNamespaceSchemaLocation", "http://e-deklaracje.mf.gov.pl/PIT-11(17)_v1-1.xsd");
      return root;
    }
  };
  auto d = std::make_shared<BezNs>();
  std::string text = build(*d);
  Xml x(text);
  ASSERT_TRUE(x.ok());
  EXPECT_EQ(x.str("namespace-uri(/*)"), "");
  // local-name() finds the attribute whatever its prefix; the next query then confirms that it
  // really belongs to the XMLSchema-instance namespace.
  EXPECT_EQ(x.str("/Deklaracja/@*[local-name()='noNamespaceSchemaLocation']"),
            "http://e-deklaracje.mf.gov.pl/PIT-11(17)_v1-1.xsd");
  EXPECT_EQ(x.str("namespace-uri(/Deklaracja/@*[local-name()='noNamespaceSchemaLocation'])"),
            "http://www.w3.org/2001/XMLSchema-instance");
  EXPECT_EQ(x.str("/Deklaracja/Podmiot2/OsobaFizyczna/PESEL"), "02070803628") << "no prefix without namespaces";
  EXPECT_EQ(text.find("etd:"), std::string::npos);
}

TEST(EDeclarationDocument, PrefixThatNoDeclarationBindsIsAFailure) {
  HostScope scope;
  struct Zly : TestDeklaracja {
    XmlElementRef StworzXML() override {
      auto root = EDeklaracja::StworzXML();
      // Setting xmlns is what turns prefixes on, in contrast to the document without a namespace,
      // so the common-type elements ask for etd, which nothing binds.
      root->setAtribute("xmlns", "urn:form");  // declares a namespace but not etd
      return root;
    }
  };
  auto d = std::make_shared<Zly>();
  // The two steps are called one by one because build() would record the expected failure as a
  // test failure.
  d->Stworz();
  auto r = d->ZbudujXML();
  ASSERT_FALSE(r.isOk());
  EXPECT_NE(r.status().message().find("etd"), std::string::npos);
}

TEST(EDeclarationDocument, CollectiveDeclarationOfThreePositions) {
  HostScope scope;
  auto d = std::make_shared<TestDeklaracja>();
  d->lZbiorcza = true;
  // Three persons give three Informacja elements, each with its own taxpayer and positions, which
  // is why Podmiot2 and PozycjeSzczegolowe must be absent directly under the root.
  d->osoby = {Osoba{"Nowak", "Anna"}, Osoba{"Wiśniewski", "Piotr"}, Osoba{"Zając", "Ewa"}};
  d->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) {
    t.DodajPozycjeKwoteC("P_28", 2);  // no target: the open collective position
    t.DodajPozycjeKwote2Nieujemna("P_29", 100, true, cel);
  };
  Xml x(build(*d));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza"), "PIT-11Z");
  // The header of a collective document carries 0000 instead of an office; the real code, 1471, is
  // found in the Informacja elements.
  EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodUrzedu"), "0000");
  EXPECT_EQ(x.count("/f:Deklaracja/f:Informacja"), 3);
  EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot2"), 0);
  EXPECT_EQ(x.count("/f:Deklaracja/f:PozycjeSzczegolowe"), 0);
  EXPECT_EQ(x.str("/f:Deklaracja/f:Informacja[2]/f:Podmiot2/f:OsobaFizyczna/etd:Nazwisko"), "Wiśniewski");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Informacja[3]/f:KodUrzedu"), "1471");
  // The same callback runs for each person, and its two positions keep the order in which they
  // were added, although P_28 came without a target.
  EXPECT_EQ(x.children("/f:Deklaracja/f:Informacja[1]/f:PozycjeSzczegolowe"), (std::vector<std::string>{"P_28", "P_29"}));
  EXPECT_EQ(d->aPozycje.size(), 3u);
  EXPECT_EQ(d->aPozycjeSzczegolowe.all().size(), 0u) << "P_28 went into each open collective position";
}

TEST(EDeclarationDocument, OrdZuAttachmentFromTheOpenPage) {
  HostScope scope;
  auto page = std::make_shared<FakePage>(12);
  // The scope holds a reference to the same page object, so the text put into page->fields further
  // down is seen by the next declaration without setting FOrdZu again.
  scope->FOrdZu = Value(ObjectRef(page));
  auto d = std::make_shared<TestDeklaracja>();
  d->ordzu = true;
  d->cel = "2";
  {
    Xml x(build(*d));
    EXPECT_EQ(x.count("//f:Zalaczniki"), 0) << "an empty page adds no attachment";
  }
  // Index 11 is the last of the page's 12 fields; its text comes out as position P_13 of the
  // attachment.
  page->fields[11] = "Błędna kwota przychodu & koszty";
  auto d2 = std::make_shared<TestDeklaracja>();
  d2->ordzu = true;
  Xml x(build(*d2));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Zalaczniki/zzu:Zalacznik_ORD-ZU/zzu:Naglowek/zzu:KodFormularza"), "ORD-ZU");
  EXPECT_EQ(x.str("//zzu:Zalacznik_ORD-ZU/zzu:Naglowek/zzu:KodFormularza/@wersjaSchemy"), "4-0E");
  EXPECT_EQ(x.str("//zzu:Zalacznik_ORD-ZU/zzu:Naglowek/zzu:KodFormularza/@kodSystemowy"), "ORD-ZU (3)");
  EXPECT_EQ(x.str("//zzu:Zalacznik_ORD-ZU/zzu:Naglowek/zzu:WariantFormularza"), "3");
  EXPECT_EQ(x.str("//zzu:Zalacznik_ORD-ZU/zzu:PozycjeSzczegolowe/zzu:P_13"), "Błędna kwota przychodu & koszty");
  EXPECT_EQ(x.str("namespace-uri(//zzu:Zalacznik_ORD-ZU)"),
            "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/");
  // The attachment is looked up by its class, so finding version 3 and not version 2 shows which
  // form was attached.
  EXPECT_TRUE(d2->ZnajdzZalacznik(EDEKLARACJAORDZUV3()));
  EXPECT_FALSE(d2->ZnajdzZalacznik(EDEKLARACJAORDZUV2()));
}

TEST(EDeclarationDocument, ForeignAddressOrderAndThePayerWithAddress) {
  HostScope scope;
  // Each order is written into a fresh document, since the flag affects the address while it is
  // being written.
  for (bool jakWPolskim : {false, true}) {
    SCOPED_TRACE(jakWPolskim);
    auto doc = edecl::XmlDocument::make();
    auto root = doc->root("Deklaracja");
    // Both namespaces must be on the root before the payer is turned into text, because a prefix
    // that no declaration binds makes the document fail.
    root->setAtribute("xmlns", "urn:f");
    root->setAtribute("xmlns:etd", "urn:etd");
    auto p = std::make_shared<EDeklaracjaPodmiotDowolny>();
    p->cRola = "Płatnik";
    p->cPrzedrostekDlaDzieci = "etd:";  // as the older editions set their payer
    auto firma = std::make_shared<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
    firma->cNIP = "5260001246";
    firma->cPelnaNazwa = "Firma";
    // The blanks around the number are there to be trimmed, as the REGON check below expects.
    firma->cREGON = " 012345678 ";
    p->oOsoba = firma;
    p->oAdres = std::make_shared<EDeklaracjaAdres>(true);
    auto a = std::make_shared<EDeklaracjaAdresZagraniczny>();
    a->lKolejnoscJakWPolskim = jakWPolskim;
    a->cKodKraju = "DE", a->cMiejscowosc = "Berlin", a->cKodPocztowy = "10115", a->cUlica = "Unter den Linden";
    a->cNrDomu = "1";
    p->oAdres->oAdres = a;
    p->StworzXML(root, "Podmiot1");
    Xml x(doc->text().value());
    EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/etd:OsobaNiefizyczna/etd:REGON"), "012345678");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/etd:AdresZamieszkaniaSiedziby/@rodzajAdresu"), "RAD");
    // In the foreign order the postal code and town come before the street; in the Polish order
    // they follow the house number. The values are the same, so only the sequence of names is
    // compared.
    EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot1/etd:AdresZamieszkaniaSiedziby/etd:AdresZagr"),
              jakWPolskim ? (std::vector<std::string>{"KodKraju", "Ulica", "NrDomu", "Miejscowosc", "KodPocztowy"})
                          : (std::vector<std::string>{"KodKraju", "KodPocztowy", "Miejscowosc", "Ulica", "NrDomu"}));
  }
}

// The common-type structures of the 2016/01/25 set (complete: NIP, PESEL,
// dates, country codes, the Polish address) validate a taxpayer written with
// the older editions' prefixes.
TEST(EDeclarationDocument, TaxpayerValidatesAgainstTheOfficialTypes) {
  HostScope scope;
  const std::string schemas = taxslip_test::useOfficialSchemas();
  // The catalog maps the schemas' web addresses to local files, so without it the import below
  // could not be resolved offline.
  ASSERT_TRUE(std::filesystem::exists(schemas + "/catalog.xml"));
  const std::string etd = "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2016/01/25/eD/DefinicjeTypy/";
  const taxslip_test::ScratchFolder folder("edecl-xsd");
  const std::filesystem::path& dir = folder.path();
  // The small schema declares one element, Podmiot2 in urn:t, of the official taxpayer type, so a
  // taxpayer can be validated without a whole form. The stream is a temporary that closes at the
  // end of this statement, which means the file is complete before libxml2 opens it.
  std::ofstream(dir / "t.xsd") << "<xsd:schema xmlns:xsd='http://www.w3.org/2001/XMLSchema' xmlns:etd='" << etd
                               << "' targetNamespace='urn:t' elementFormDefault='qualified'>"
                                  "<xsd:import namespace='" << etd << "' schemaLocation='" << etd
                               << "StrukturyDanych_v4-0E.xsd'/><xsd:element name='Podmiot2' type='etd:TOsobaFizyczna1'/>"
                                  "</xsd:schema>";
  xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt((dir / "t.xsd").c_str());
  xmlSchemaPtr schema = xmlSchemaParse(pc);
  // The parsed schema does not need its parser context any longer, and freeing it before the
  // assertion keeps it from leaking when the test stops there.
  xmlSchemaFreeParserCtxt(pc);
  ASSERT_TRUE(schema) << "the official schemas could not be loaded offline";

  struct Row {
    const char* what;
    Osoba osoba;
    bool valid;
  };
  // Each refused person differs from the valid default in a single field, so a refusal can be put
  // down to that field.
  Osoba badPesel;
  badPesel.pesel = "123";
  Osoba noDate;
  // 31 February is prepared as an empty date and the element is left out, so the refusal comes
  // from the missing birth date, not from a badly written one.
  noDate.urodzony = "31-02-1980";
  Osoba foreign;
  foreign.kraj = "DE";
  const Row rows[] = {{"good", Osoba{}, true},
                      {"short PESEL", badPesel, false},
                      {"invalid birth date left out", noDate, false},
                      {"Polish address with another country", foreign, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto doc = edecl::XmlDocument::make();
    auto root = doc->root("Podmiot2");
    // Must equal the targetNamespace of the small schema, or the root would be unknown to it and
    // even the good row would be refused.
    root->setAtribute("xmlns", "urn:t");
    root->setAtribute("xmlns:etd", etd);
    auto p = podatnik(row.osoba);
    // These settings give the layout of the common types: the etd prefix on all levels and an
    // AdresPol container, here with the post office filled in as well.
    p->oAdres->lDziedziczPrzedrostek = true;
    auto a = std::static_pointer_cast<EDeklaracjaAdresPolski>(p->oAdres->oAdres);
    a->lTworzWewnatrzKontenera = false;
    a->lDziedziczPrzedrostek = true;
    a->lPoczta = true;
    a->cPoczta = "Warszawa";
    a->cKodKraju_Poz.clear();  // the common types carry no positions
    a->cUlica_Poz.clear();
    // Person and address are written straight under the root, which already is Podmiot2; going
    // through p->StworzXML() would add another element around them.
    p->oOsoba->StworzXML(root, "etd:");
    p->oAdres->StworzXML(root, "etd:");
    auto text = doc->text();
    ASSERT_TRUE(text.isOk());
    Xml x(text.value());
    xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(schema);
    // The empty handler keeps libxml2 from printing the errors that three of the four rows are
    // meant to cause.
    xmlSchemaSetValidStructuredErrors(vc, [](void*, xmlErrorPtr) {}, nullptr);
    // The result is 0 for a valid document, positive for an invalid one and -1 for an internal
    // error, so comparing with 0 accepts nothing but a real success.
    int rc = xmlSchemaValidateDoc(vc, x.doc());
    xmlSchemaFreeValidCtxt(vc);
    EXPECT_EQ(rc == 0, row.valid) << text.value();
  }
  // Freed after the loop because the validation context of every row refers to this one schema.
  xmlSchemaFree(schema);
}

}  // namespace
}  // namespace edecl_test
