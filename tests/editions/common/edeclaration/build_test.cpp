// File: tests/editions/common/edeclaration/build_test.cpp
//
// Building the declarations of V25, V26 and V27 from the open form: header
// codes, schema versions and namespaces of each edition, the payer as a firm
// and as a person, the taxpayer's NIP or PESEL, foreign identity, address and
// remarks, and the ORD-ZU attachment of a correction; which positions a form
// gives in V25 and V26, which number their boxes alike (V27's own positions:
// tests/editions/V27/edeclaration).
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "host/edecl/ordzu.h"
#include "host/runtime/error.h"
#include "tests/host/edecl/xml_query.h"

namespace collective_edecl_test {
namespace {

using edecl_test::Xml;

// Ends without a slash: what is joined to it, such as the tail of kTypy or an edition's schema
// path, is appended with no separator added.
const std::string kBase = "http://crd.gov.pl";
// Ends with a slash, so a schema group joins on as its name plus a closing slash. Namespace names
// are compared character by character, so a lost or doubled slash makes a different namespace.
const std::string kTypy = kBase + "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/";

// Prefix and URI of every namespace the root declares, in order.
std::vector<std::string> declarations(const Xml& x) {
  std::vector<std::string> out;
  // nsDef holds the declarations made on the root element itself, in document order, so a
  // namespace declared further down would not show here. The default namespace has a null prefix,
  // which is written as nothing: its entry begins with the equals sign.
  for (xmlNsPtr ns = xmlDocGetRootElement(x.doc())->nsDef; ns; ns = ns->next)
    out.push_back(std::string(ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "") + "=" +
                  reinterpret_cast<const char*>(ns->href));
  return out;
}

using Build = CollectiveEDeclarationTest;

// The payer's prefix settings of each variant give its published structure:
// V25 to V27 a person as a form element with etd children and a firm with
// form children; V24 etd on both kinds and their children.
TEST(PayerPrefixes, EachVariantsSettingsGiveItsPublishedStructure) {
  using taxslip::editions::PayerPrefixes;
  // One payer case: the settings under test, which identifier class carries them, and the
  // namespace expected on the payer element and on each of its children.
  struct Row {
    const char* what;
    PayerPrefixes settings;
    bool person;
    std::vector<std::string> children;  // of Podmiot1, as "prefix:name/prefix:child ..."
  };
  // Read an entry as parent, slash, child, where a missing prefix means the form's own namespace.
  // "OsobaFizyczna/etd:NIP" is therefore a form element with an etd child, while
  // "etd:OsobaFizyczna/etd:NIP" has both in etd. V24 uses one setting for person and firm, which
  // is why kPayerV24 stands in two rows.
  const Row rows[] = {
      {"V25 person", taxslip::editions::kPersonPayerFromV25, true, {"OsobaFizyczna/etd:NIP", "OsobaFizyczna/etd:Nazwisko"}},
      {"V25 firm", taxslip::editions::kFirmPayerFromV25, false, {"OsobaNiefizyczna/NIP", "OsobaNiefizyczna/PelnaNazwa"}},
      {"V24 person", taxslip::editions::kPayerV24, true, {"etd:OsobaFizyczna/etd:NIP", "etd:OsobaFizyczna/etd:Nazwisko"}},
      {"V24 firm", taxslip::editions::kPayerV24, false, {"etd:OsobaNiefizyczna/etd:NIP", "etd:OsobaNiefizyczna/etd:PelnaNazwa"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto doc = host::edecl::XmlDocument::make();
    auto root = doc->root("Deklaracja");
    // Both namespaces are declared on the root with short stand-alone names, so each element
    // written below resolves to one of two known URIs whatever edition the settings belong to.
    root->setAtribute("xmlns", "urn:form");
    root->setAtribute("xmlns:etd", "urn:etd");
    auto podmiot = std::make_shared<EDeklaracjaPodmiotDowolnyBezAdresu>();
    std::shared_ptr<EDeklaracjaIdentyfikator> id;
    if (row.person) {
      auto o = std::make_shared<EDeklaracjaIdentyfikatorOsobyFizycznej>();
      // Only the NIP and the surname are expected among the children, so the PESEL is switched off
      // with lPominPESEL.
      o->cNIP = "5260001246", o->cNazwisko = "Nowak", o->lPominPESEL = true;
      id = o;
    } else {
      auto f = std::make_shared<EDeklaracjaIdentyfikatorOsobyNiefizycznej>();
      f->cNIP = "5260001246", f->cPelnaNazwa = "ALFA";
      id = f;
    }
    // The settings are copied onto the identifier before StworzXML, which writes the elements. The
    // children's prefix is assigned only when setsChildren is true; otherwise the identifier keeps
    // the value it was constructed with, which an assigned empty string could differ from.
    id->lDziedziczPrzedrostek = row.settings.inherits;
    id->cPrzedrostek = std::string(row.settings.own);
    if (row.settings.setsChildren) id->cPrzedrostekDlaDzieci = std::string(row.settings.children);
    podmiot->oOsoba = id;
    podmiot->StworzXML(root, "Podmiot1");
    // The written text is parsed again, so the check works on resolved namespaces and not on the
    // prefixes held by the objects.
    Xml x(doc->text().value());
    ASSERT_TRUE(x.ok());
    std::vector<std::string> written;
    for (int i = 1; i <= x.count("/f:Deklaracja/f:Podmiot1/*/*"); ++i) {
      // The parentheses make the index run over all matched children together. Without them XPath
      // would count anew under each parent. Positions start at 1, hence the loop from 1 up to and
      // including the count.
      const std::string n = "(/f:Deklaracja/f:Podmiot1/*/*)[" + std::to_string(i) + "]";
      auto prefix = [&x](const std::string& node) {
        const std::string uri = x.str("namespace-uri(" + node + ")");
        // Translates the namespace URI back into the notation of the rows. A URI that is neither
        // of the two comes out with a question mark and its full text, so the comparison fails and
        // shows what was found.
        return uri == "urn:etd" ? std::string("etd:") : uri == "urn:form" ? std::string() : "?" + uri + ":";
      };
      written.push_back(prefix(n + "/..") + x.str("local-name(" + n + "/..)") + "/" + prefix(n) + x.str("local-name(" + n + ")"));
    }
    EXPECT_EQ(written, row.children);
  }
}

// One filled employee is built first as a single and then as a collective declaration. The header
// layout is shared; the form code, schema version, namespace path, office and the place of the
// taxpayer differ.
TEST_P(Build, HeaderCodesSchemaVersionsAndNamespacesOfSingleAndCollective) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  save();
  // The list of chosen employees is set for both rows. The single build is still expected to put
  // its taxpayer directly under the root, so it is the kind of build that decides and not a filled
  // list.
  host().aPit11WieluPracownikow = Value::array({1});
  struct Row {
    bool collective;
    const char* code;
    const char* version;
    const char* path;
    const char* system;
    const char* office;
  };
  // The single declaration names the employee's own office. The collective one has "0000" in the
  // header.
  const Row rows[] = {
      {false, "PIT-11", ed().singleVersion, ed().singlePath, ed().systemCode, "1471"},
      {true, "PIT-11Z", ed().collectiveVersion, ed().collectivePath, ed().collectiveSystemCode, "0000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    auto d = build(row.collective);
    EXPECT_EQ(d->PobierzKodSystemowy(), row.system);
    ASSERT_TRUE(d->oNaglowek);
    // The header class carries the variant in its name. Both the class name and the derivation
    // lookup are checked, as they are separate answers of the object.
    EXPECT_EQ(d->oNaglowek->className(), std::string("EDeklaracjaNaglowekPit11v") + ed().variant);
    EXPECT_TRUE(d->oNaglowek->isDerivedFrom(std::string("EDeklaracjaNaglowekPit11v") + ed().variant));
    Xml x(xml(*d));
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza"), row.code);
    // Both rows expect the edition's systemCode in this attribute, although PobierzKodSystemowy
    // above reports the collective code for the collective declaration. The two values must not be
    // taken for one another.
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@kodSystemowy"), ed().systemCode);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@kodPodatku"), "PIT");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@rodzajZobowiazania"), "Z");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@wersjaSchemy"), row.version);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:WariantFormularza"), ed().variant);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:CelZlozenia"), "1");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:CelZlozenia/@poz"), "P_7");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:Rok"), std::to_string(ed().year));
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodUrzedu"), row.office);
    const std::string form = kBase + row.path;
    // The order matters, because the vectors are compared whole. The form's namespace is declared
    // twice, once as the default and once as tns, and the office code namespace comes last in the
    // editions that have it.
    std::vector<std::string> expected = {"=" + form, "tns=" + form, "etd=" + kTypy + "DefinicjeTypy/",
                                         "zr=" + kTypy + "PITR/", "zzu=" + kTypy + "ORDZU/"};
    if (ed().kusex) expected.push_back("kusex=" + kTypy + "KodyUrzedowSkarbowychExWUS/");
    EXPECT_EQ(declarations(x), expected);
    // A single declaration holds Podmiot2 under the root; a collective one holds it inside the
    // Informacja of its employee. One employee was chosen, so the count there is 1.
    EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot2"), row.collective ? 0 : 1);
    EXPECT_EQ(x.count("/f:Deklaracja/f:Informacja/f:Podmiot2"), row.collective ? 1 : 0);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Pouczenie"), "1");
    EXPECT_EQ(x.count("/f:Deklaracja/f:Pouczenia"), 0);
  }
}

TEST_P(Build, ABuildWithoutABoxMapIsARuntimeError) {
  // The build takes its boxes from FMapa, so the test depends on no form having been opened. An
  // open() before this line would remove the condition being tested.
  ASSERT_TRUE(host().FMapa.isNothing()) << "no form is open";
  auto d = make();
  try {
    d->Stworz();
    // Reached only if Stworz returns. The failure is recorded without an exception, so the handler
    // below is entered only by the build's own RuntimeError, whose text is compared with the
    // edition's message.
    ADD_FAILURE() << "built without a box map";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), ed().noBoxMap);
  }
}

// Stworz is run twice on one object, with the kind changed in between. The header from the first
// build is kept, so its form code stays that of the first kind, while the taxpayer and positions
// follow the new kind.
TEST_P(Build, AHeaderMadeOnceStaysForLaterBuilds) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  auto d = build(false);
  auto header = d->oNaglowek;
  ASSERT_TRUE(d->oPodatnik);
  d->lZbiorcza = true;
  // With nobody chosen the second build adds no collective position, which is why aPozycje is
  // expected empty below.
  host().aPit11WieluPracownikow = Value::array();
  d->Stworz();
  // The pointers are compared: it is the same header object, not an equal new one. An object meant
  // to be collective therefore needs lZbiorcza set before its first build, or it keeps "PIT-11"
  // where "PIT-11Z" belongs.
  EXPECT_EQ(d->oNaglowek, header);
  EXPECT_EQ(d->oNaglowek->oKodFormularza->cKodFormularza, "PIT-11");
  EXPECT_FALSE(d->oPodatnik) << "a collective build carries no taxpayer of its own";
  EXPECT_TRUE(d->aPozycje.empty());
}

TEST_P(Build, PayerAsFirmOrPersonWithTheNameSplitAtTheLastBlank) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  {
    SCOPED_TRACE("firm");
    auto d = build();
    auto firma = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyNiefizycznej>(d->oPodmiot->oOsoba);
    ASSERT_TRUE(firma);
    EXPECT_TRUE(d->oPodmiot->isDerivedFrom("EDeklaracjaPodmiotDowolnyBezAdresu"));
    EXPECT_EQ(d->oPodmiot->cRola, "Płatnik/Składający");
    EXPECT_EQ(firma->cNIP, "1234563218");
    EXPECT_EQ(firma->cPelnaNazwa, "ALFA Sp. z o.o.");
    // The firm and the person differ in this flag: it is false here and true for the person rows
    // below, while the more general lMoznaPodpisacDanymiWOgole is already true for a firm.
    EXPECT_FALSE(d->lMoznaPodpisacDanymi);
    EXPECT_TRUE(d->lMoznaPodpisacDanymiWOgole);
    EXPECT_FALSE(d->lUrzadSkarbowyZFirmyLubWlasciciela);
    Xml x(xml(*d));
    EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot1/f:OsobaNiefizyczna"),
              (std::vector<std::string>{"NIP", "PelnaNazwa"}));
    // The list above compares names only. This count restricts the children to the form's
    // namespace, and 2 out of the two listed means that neither is in etd.
    EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot1/f:OsobaNiefizyczna/f:*"), 2) << "form children, no prefix";
    EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/f:OsobaNiefizyczna/f:PelnaNazwa"), "ALFA Sp. z o.o.");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/@rola"), "Płatnik/Składający");
  }
  struct Row {
    const char* name;
    const char* surname;
    const char* first;
  };
  // The last blank divides surname from first name, so "Nowak Kowalska Anna" gives "Nowak
  // Kowalska" and "Anna". With two blanks the one left on the surname is trimmed off. A trailing
  // blank leaves the first name empty and a leading one leaves the surname empty, but a name with
  // no blank at all leaves both empty.
  const Row rows[] = {
      {"Nowak Anna", "Nowak", "Anna"}, {"Nowak Kowalska Anna", "Nowak Kowalska", "Anna"},
      {"Żółkiewska  Łucja", "Żółkiewska", "Łucja"},
      {"Nowak", "", ""},               {"Nowak ", "Nowak", ""},
      {" Anna", "", "Anna"},
  };
  // Box 8 set to "2" makes the payer a person, and it stays so for all rows below; only the name
  // in box 10 changes. The date is typed day first, so 01-02-1970 is expected in the declaration
  // as 1970-02-01.
  fill({{8, 0, "2"}, {10, 2, "01-02-1970"}});
  put({{1, 3, "70020112342"}});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fill({{10, 1, row.name}});
    auto d = build();
    auto osoba = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodmiot->oOsoba);
    ASSERT_TRUE(osoba);
    EXPECT_EQ(osoba->className(), "EDeklaracjaIdentyfikatorOsobyFizycznej") << "the library's own class";
    EXPECT_EQ(osoba->cNazwisko, row.surname);
    EXPECT_EQ(osoba->cImiePierwsze, row.first);
    EXPECT_EQ(osoba->cNIP, "1234563218");
    EXPECT_EQ(osoba->cPESEL, "70020112342");
    // The PESEL is kept on the identifier, as checked just above, and only its writing is
    // suppressed. Code that needs the number can still read it from the object.
    EXPECT_TRUE(osoba->lPominPESEL);
    EXPECT_EQ(osoba->cDataUrodzenia, "1970-02-01");
    EXPECT_TRUE(d->lMoznaPodpisacDanymi);
    Xml x(xml(*d));
    EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot1/f:OsobaFizyczna").front(), "NIP");
    // Compares the number of etd children with the number of all children, so a single child in
    // the form's namespace would fail it. The path itself requires the parent to be in the form's
    // namespace.
    EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot1/f:OsobaFizyczna/etd:*"),
              static_cast<int>(x.children("/f:Deklaracja/f:Podmiot1/f:OsobaFizyczna").size()))
        << "a form element with etd children";
    EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot1/f:OsobaFizyczna/etd:PESEL"), 0) << "the PESEL is left out";
  }
}

TEST_P(Build, TaxpayerGetsTheChosenNumberOrTheNinesWithOneRemark) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  struct Row {
    const char* choice;
    const char* nip;
    const char* pesel;
    double wybor;
    const char* cNIP;
    const char* cPESEL;
    size_t remarks;
    // Rows that end at the count of remarks take this text. Rows with no remark take it too, and
    // the count further down then checks that it is absent.
    const char* remark = "Brakujący PESEL i NIP uzupełniony dziewiątkami dla Kowalski Jan";
  };
  // Numbers are cut to their digits: "526-000-12-46" becomes 5260001246. Its weighted NIP sum is
  // 127, which leaves 6 when divided by 11, so the last digit 6 fits and 5260001247 gets a remark.
  // The nines are filled in only when both numbers are blank, and always as a PESEL; if just the
  // number not chosen is present, nothing is written and no remark is made.
  const Row rows[] = {
      {"1", "", "80031512349", 1, "", "80031512349", 0},
      // Numbers the authority's types refuse are written, with a remark.
      {"1", "", "800315123491", 1, "", "800315123491", 1, "Niepoprawny PESEL 800315123491 dla Kowalski Jan"},
      {"1", "", "80031512345", 1, "", "80031512345", 1, "Niepoprawny PESEL 80031512345 dla Kowalski Jan"},
      {"1", "", "8003151234A", 1, "", "8003151234A", 1, "Niepoprawny PESEL 8003151234A dla Kowalski Jan"},
      {"0", "526-000-12-47", "", 0, "5260001247", "", 1, "Niepoprawny NIP 5260001247 dla Kowalski Jan"},
      {"0", "026-000-12-46", "", 0, "0260001246", "", 1, "Niepoprawny NIP 0260001246 dla Kowalski Jan"},
      {"0", "52600012", "", 0, "52600012", "", 1, "Niepoprawny NIP 52600012 dla Kowalski Jan"},
      {"1", "", " 80031512349 ", 1, "", "80031512349", 0},  // trimmed
      {"0", "526-000-12-46", "80031512349", 0, "5260001246", "", 0},
      {"0", "", "80031512349", 0, "", "", 0},  // the choice cell alone decides
      {"1", "526-000-12-46", "", 1, "", "", 0},
      {"1", "", "", 1, "", "99999999999", 1},
      {"0", " ", "", 1, "", "99999999999", 1},  // a blank NIP is none: the choice becomes 1
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.choice) + "/" + row.nip + "/" + row.pesel);
    // Box 12 holds the choice, the NIP and the PESEL as its parts 1 to 3. All three are set in
    // each row, so nothing is left over from the row before, and put bypasses the page handlers,
    // so the numbers reach the build exactly as listed.
    put({{12, 1, row.choice}, {12, 2, row.nip}, {12, 3, row.pesel}});
    auto d = build();
    // The cast goes to the editions' own identifier class because nWyborNIPPESEL, the choice after
    // any correction by the build, is read through it.
    auto osoba = std::dynamic_pointer_cast<taxslip::editions::CollectiveFormIdentifier>(d->oPodatnik->oOsoba);
    ASSERT_TRUE(osoba);
    EXPECT_EQ(osoba->className(), std::string("EDeklaracjaIdentyfikatorOsobyFizycznejPit11v") + ed().variant);
    EXPECT_EQ(osoba->nWyborNIPPESEL, Value(row.wybor));
    EXPECT_EQ(osoba->cNIP, row.cNIP);
    EXPECT_EQ(osoba->cPESEL, row.cPESEL);
    // Fatal on a mismatch, since the next check reads the first remark and must not do so on an
    // empty list.
    ASSERT_EQ(d->aUwagi.size(), row.remarks);
    if (row.remarks) {
      EXPECT_EQ(d->aUwagi[0], row.remark);
    }
    EXPECT_EQ(std::count(d->aUwagi.begin(), d->aUwagi.end(), row.remark), row.remarks ? 1 : 0);
    Xml x(xml(*d));
    // In each row at least one of the two expected numbers is empty, so joining both elements
    // gives the one number written, or an empty text when there is none.
    EXPECT_EQ(x.str("//f:Podmiot2/f:OsobaFizyczna/etd:NIP") + x.str("//f:Podmiot2/f:OsobaFizyczna/etd:PESEL"),
              std::string(row.cNIP) + row.cPESEL)
        << "the number is written as it stands";
    EXPECT_EQ(osoba->cRodzajObowiazkuPodatkowego_Poz, "P_11");
    EXPECT_EQ(osoba->cKodKrajuWydaniaNrID_Poz, "P_15A");
  }
}

// Boxes 13, 14 and 15 hold the number, kind and country of a foreign document. The number governs
// the group: with kind "2" and country UA alone, none of the three elements is written.
TEST_P(Build, ForeignIdentityIsWrittenOnlyWithItsNumber) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Ivanenko", "Petro", "80031512349"));
  fill({{14, 0, "2"}, {15, 0, "UA"}});
  {
    Xml x(xml(*build()));
    EXPECT_EQ(x.count("//f:Podmiot2/f:OsobaFizyczna/f:NrId"), 0) << "kind and country alone write nothing";
    EXPECT_EQ(x.count("//f:NrId | //f:RodzajNrId | //f:KodKrajuWydania"), 0);
  }
  fill({{13, 0, "FP1234567"}});
  {
    Xml x(xml(*build()));
    EXPECT_EQ(x.str("//f:Podmiot2/f:OsobaFizyczna/f:NrId"), "FP1234567");
    EXPECT_EQ(x.str("//f:Podmiot2/f:OsobaFizyczna/f:NrId/@poz"), "P_13");
    EXPECT_EQ(x.str("//f:Podmiot2/f:OsobaFizyczna/f:RodzajNrId"), "2");
    EXPECT_EQ(x.str("//f:Podmiot2/f:OsobaFizyczna/f:KodKrajuWydania"), "UA");
    EXPECT_EQ(x.str("//f:Podmiot2/f:OsobaFizyczna/f:KodKrajuWydania/@poz"), "P_15A");
  }

  // The country as the chooser leaves it, and the rest of the taxpayer.
  put({{15, 0, "ua - Ukraina"}});
  // The country code is cut from the chooser's text and capitalised, so "ua - Ukraina" gives UA.
  Xml x(xml(*build()));
  // The whole list is compared, so the order of the elements is checked as well as their presence.
  // The NIP is missing from it because this employee is identified by PESEL.
  EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna"),
            (std::vector<std::string>{"PESEL", "ImiePierwsze", "Nazwisko", "DataUrodzenia", "NrId", "RodzajNrId",
                                      "KodKrajuWydania"}));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/f:RodzajNrId/@poz"), "P_14");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/f:KodKrajuWydania"), "UA");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/@rola"), "Podatnik");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/@rodzajAdresu"), "RAD");
  EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania"),
            (std::vector<std::string>{"KodKraju", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu",
                                      "Miejscowosc", "KodPocztowy"}));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/f:Ulica/@poz"), "P_23");
  // The position name is not simply the box number: the country in box 19 is P_19A, as the
  // document's country in box 15 is P_15A, while the street is plain P_23.
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/f:KodKraju/@poz"), "P_19A");
  // Identifier members without a foreign number are not written, but the
  // kind of tax obligation is the position P_11.
  EXPECT_EQ(x.str("/f:Deklaracja/f:PozycjeSzczegolowe/f:P_11"), "1");
}

TEST_P(Build, RemarksNameTheEmployeeAndFollowTheCountry) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  // The values are emptied past the page handlers. A single blank in box 26 counts as not filled,
  // just like an empty text.
  put({{11, 0, ""}, {20, 0, ""}, {26, 0, " "}, {27, 0, ""}});
  auto d = build();
  // The address remarks come before the one for box 11, so the list follows the order in which the
  // parts are built and not the box numbers.
  EXPECT_EQ(d->aUwagi, (std::vector<std::string>{"Pole województwa nie zostało wypełnione dla Kowalski Jan",
                                                  "Pole miejscowości nie zostało wypełnione dla Kowalski Jan",
                                                  "Pole kodu pocztowego nie zostało wypełnione dla Kowalski Jan",
                                                  "Pole 11 nie zostało wypełnione dla Kowalski Jan"}));
  // Voivodeship, town and postal code are still blank, but with a country other than Poland their
  // remarks are no longer given. The one for box 11 does not depend on the country and stays.
  put({{19, 0, "DE"}});
  d = build();
  EXPECT_EQ(d->aUwagi, (std::vector<std::string>{"Pole 11 nie zostało wypełnione dla Kowalski Jan"}));
  auto adres = std::dynamic_pointer_cast<EDeklaracjaAdresPolski>(d->oPodatnik->oAdres->oAdres);
  ASSERT_TRUE(adres) << "a foreign address is the Polish class with the foreign code";
  EXPECT_EQ(adres->cKodKraju, "DE");
  EXPECT_EQ(d->cKodUrzedu, "") << "a single declaration keeps no office on the target";
}

// Positions as V25 and V26 number them.
using PositionsOf2019And2020 = CollectiveEDeclarationTest;

TEST_P(PositionsOf2019And2020, PositionGroupsAreAddedWholeWhenAnyOfTheirBoxesIsFilled) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  // Expected in every row whatever boxes are filled. The other positions come in groups, where one
  // filled box brings in the rest of its group with zeros.
  const std::vector<std::string> always = {"P_11", "P_69", "P_70", "P_71", "P_72", "P_73",
                                           "P_74", "P_83", "P_84", "P_85", "P_89"};
  struct Row {
    const char* what;
    std::vector<Box> typed;
    std::vector<Box> written;  // after typing, past the page handlers
    std::vector<std::pair<std::string, std::string>> present;  // name, text
    std::vector<std::string> absent;
  };
  // In the second row box 37 alone brings in its whole group: amounts appear as "0.00", but P_33
  // and P_40 as "0", and the missing mark as P_28 "0". In the relief row box 76 has an amount, so
  // P_76 and P_77 appear and the total P_82 is 200.00; box 78 has a text but no amount, so its
  // pair is left out.
  const std::vector<Row> rows = {
      {"filled form",
       {},
       {},
       {{"P_28", "1"}, {"P_29", "50000.00"}, {"P_30", "3000.00"}, {"P_32", "0.00"}, {"P_33", "4500"},
        {"P_11", "1"}, {"P_69", "0.00"}, {"P_89", "2"}},
       {"P_5", "P_34", "P_35", "P_36", "P_43", "P_75", "P_76", "P_82", "P_86"}},
      {"box 37 alone, box 28 without a mark",
       {{29, 0, ""}, {30, 0, ""}, {33, 0, ""}, {37, 0, "700.00"}},
       {{28, 1, ""}},
       {{"P_28", "0"}, {"P_29", "0.00"}, {"P_33", "0"}, {"P_36", "0.00"}, {"P_37", "700.00"}, {"P_40", "0"}},
       {"P_34", "P_41", "P_43"}},
      {"inner groups, box 5",
       {{5, 0, "3"}, {35, 0, "10.00"}, {42, 0, "5.00"}, {63, 0, "1.00"}},
       {},
       {{"P_5", "3"}, {"P_34", "0.00"}, {"P_35", "10.00"}, {"P_41", "0.00"}, {"P_42", "5.00"},
        {"P_59", "0.00"}, {"P_62", "0.00"}, {"P_63", "1.00"}},
       {"P_64"}},
      {"a relief with its text",
       {{76, 0, "Ulga"}, {77, 0, "200.00"}, {78, 0, "Bez kwoty"}},
       {},
       {{"P_76", "Ulga"}, {"P_77", "200.00"}, {"P_82", "200.00"}},
       {"P_75", "P_78", "P_79", "P_80", "P_81"}},
      {"exempt pay",
       {{87, 0, "300.00"}},
       {},
       {{"P_86", "300.00"}, {"P_87", "300.00"}, {"P_88", "0.00"}},
       {}},
  };
  // The form is opened and filled once, so each row adds to what earlier rows left. The order
  // counts: the second row expects P_34 and P_41 to be absent, and the third then fills boxes of
  // those groups.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Typing comes first because it runs the page handlers, which may change other boxes. The
    // values put afterwards, such as the blank mark of box 28, then stand as given when the build
    // reads them.
    fill(row.typed);
    put(row.written);
    auto d = build();
    for (const std::string& n : always) EXPECT_NE(position(*d, n), "<none>") << n;
    for (const auto& [n, text] : row.present) EXPECT_EQ(position(*d, n), text) << n;
    // The marker stands for a position that was not added, which differs from one added with an
    // empty or zero text.
    for (const std::string& n : row.absent) EXPECT_EQ(position(*d, n), "<none>") << n;
  }
}

TEST_P(Build, OrdZuAttachmentGoesWithACorrectionThatHoldsOne) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  {
    Xml x(xml(*build()));
    EXPECT_EQ(x.count("/f:Deklaracja/f:Zalaczniki"), 0);
  }
  // Typed with fill, not put: the ORD-ZU page is attached in response to the entry, and the next
  // line requires it before anything is written there.
  fill({{7, 0, "2"}});
  ASSERT_FALSE(host().FOrdZu.isNothing()) << "a correction attaches the ORD-ZU page";
  auto window = host().OknoFormularza.as<OKNOFORMULARZA>();
  // The field number of the page is not the position number: the text entered in field 12 is
  // expected below as P_13.
  ASSERT_TRUE(window->editOrdZu(12, "Błędna kwota przychodu").isOk());
  auto d = build();
  // Looks the attachment up among the built objects before the XML is read, so a missing
  // attachment is told apart from one written wrongly.
  ASSERT_TRUE(d->ZnajdzZalacznik(EDEKLARACJAORDZUV3()));
  Xml x(xml(*d));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Zalaczniki/zzu:Zalacznik_ORD-ZU/zzu:Naglowek/zzu:KodFormularza/@wersjaSchemy"),
            "4-0E");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Zalaczniki/zzu:Zalacznik_ORD-ZU/zzu:PozycjeSzczegolowe/zzu:P_13"),
            "Błędna kwota przychodu");
  // The name is put together from the form code, the taxpayer's number, surname and first name,
  // with the last word added for a correction.
  EXPECT_EQ(d->PobierzKodNazwe(), "PIT-11 dla 80031512349 Kowalski Jan korekta");
}

// Both suite names are aliases of one fixture class. GoogleTest registers parameterised suites by
// the name written in TEST_P, so each alias can be given its own set of editions: all of them
// here, and only those that share box numbers for the position tests below.
INSTANTIATE_TEST_SUITE_P(Editions, Build, everyEdition(), caseName);
INSTANTIATE_TEST_SUITE_P(Editions, PositionsOf2019And2020, editionsOf2019And2020(), caseName);

}  // namespace
}  // namespace collective_edecl_test
