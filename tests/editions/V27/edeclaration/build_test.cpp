// File: tests/editions/V27/edeclaration/build_test.cpp
//
// Building the V27 declaration from the open form: header codes and
// namespaces, the payer as a firm and as a person, the taxpayer with its
// placeholder PESEL and foreign identity, and which positions each form
// gives.
#include <gtest/gtest.h>

#include "fixture.h"
#include "host/exports/exports.h"
#include "tests/host/edecl/xml_query.h"

namespace v27ed_test {
namespace {

using edecl_test::Xml;

const std::string kBase = "http://crd.gov.pl";
const std::string kTypy = kBase + "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/";

// Local name and URI of every namespace the root declares, in order.
std::vector<std::string> declarations(const Xml& x) {
  std::vector<std::string> out;
  for (xmlNsPtr ns = xmlDocGetRootElement(x.doc())->nsDef; ns; ns = ns->next)
    out.push_back(std::string(ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "") + "=" +
                  reinterpret_cast<const char*>(ns->href));
  return out;
}

TEST_F(V27EDeclarationTest, HeaderCodesAndNamespacesOfSingleAndCollective) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  save();
  struct Row {
    bool collective;
    const char* code;
    const char* version;
    const char* path;
    const char* system;
    const char* office;
  };
  const Row rows[] = {
      {false, "PIT-11", "1-0E", "/wzor/2020/11/13/10091/", "PIT-11 (27)", "1471"},
      {true, "PIT-11Z", "2-0E", "/wzor/2020/11/13/10087/", "PIT-11Z (27)", "0000"},
  };
  host().aPit11WieluPracownikow = Value::array({1});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    auto d = build(row.collective);
    EXPECT_EQ(d->PobierzKodSystemowy(), row.system);
    ASSERT_TRUE(d->oNaglowek);
    EXPECT_TRUE(d->oNaglowek->isDerivedFrom("EDeklaracjaNaglowekPit11v27"));
    Xml x(xml(*d));
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza"), row.code);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@kodSystemowy"), "PIT-11 (27)");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@kodPodatku"), "PIT");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@rodzajZobowiazania"), "Z");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodFormularza/@wersjaSchemy"), row.version);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:WariantFormularza"), "27");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:CelZlozenia"), "1");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:CelZlozenia/@poz"), "P_7");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:Rok"), "2021");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodUrzedu"), row.office);
    const std::string form = kBase + row.path;
    EXPECT_EQ(declarations(x), (std::vector<std::string>{"=" + form, "tns=" + form, "etd=" + kTypy + "DefinicjeTypy/",
                                                         "zr=" + kTypy + "PITR/", "zzu=" + kTypy + "ORDZU/",
                                                         "kusex=" + kTypy + "KodyUrzedowSkarbowychExWUS/"}));
    EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot2"), row.collective ? 0 : 1);
    EXPECT_EQ(x.count("/f:Deklaracja/f:Informacja/f:Podmiot2"), row.collective ? 1 : 0);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Pouczenia"), "1");
  }
}

TEST_F(V27EDeclarationTest, AHeaderMadeOnceStaysForLaterBuilds) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  auto d = build(false);
  auto header = d->oNaglowek;
  d->lZbiorcza = true;
  host().aPit11WieluPracownikow = Value::array();
  d->Stworz();
  EXPECT_EQ(d->oNaglowek, header);
  EXPECT_EQ(d->oNaglowek->oKodFormularza->cKodFormularza, "PIT-11");
  EXPECT_FALSE(d->oPodatnik) << "a collective build carries no taxpayer of its own";
  EXPECT_TRUE(d->aPozycje.empty());
}

TEST_F(V27EDeclarationTest, PayerAsFirmOrPersonWithTheNameSplitAtTheLastBlank) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  {
    SCOPED_TRACE("firm");
    auto d = build();
    auto firma = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyNiefizycznej>(d->oPodmiot->oOsoba);
    ASSERT_TRUE(firma);
    EXPECT_TRUE(d->oPodmiot->isDerivedFrom("EDeklaracjaPodmiotDowolnyBezAdresu"));
    EXPECT_EQ(d->oPodmiot->cRola, "Płatnik/Składający");
    EXPECT_EQ(firma->cNIP, "1234563218");
    EXPECT_EQ(firma->cPelnaNazwa, "ALFA Sp. z o.o.");
    EXPECT_FALSE(d->lMoznaPodpisacDanymi);
    EXPECT_TRUE(d->lMoznaPodpisacDanymiWOgole);
    EXPECT_FALSE(d->lUrzadSkarbowyZFirmyLubWlasciciela);
    Xml x(xml(*d));
    EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/etd:OsobaNiefizyczna/etd:PelnaNazwa"), "ALFA Sp. z o.o.");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot1/@rola"), "Płatnik/Składający");
  }
  struct Row {
    const char* name;
    const char* surname;
    const char* first;
  };
  const Row rows[] = {
      {"Nowak Anna", "Nowak", "Anna"},
      {"Nowak Kowalska Anna", "Nowak Kowalska", "Anna"},
      {"Żółkiewska  Łucja", "Żółkiewska", "Łucja"},
      {"Nowak", "", ""},
      {"Nowak ", "Nowak", ""},
      {" Anna", "", "Anna"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    put({{8, 0, "2"}, {10, 1, row.name}, {10, 2, "01-02-1970"}, {1, 3, "70020112345"}});
    auto d = build();
    auto osoba = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodmiot->oOsoba);
    ASSERT_TRUE(osoba);
    EXPECT_EQ(osoba->className(), "EDeklaracjaIdentyfikatorOsobyFizycznej") << "the form library's class";
    EXPECT_TRUE(d->lMoznaPodpisacDanymi);
    EXPECT_EQ(osoba->cNazwisko, row.surname);
    EXPECT_EQ(osoba->cImiePierwsze, row.first);
    EXPECT_EQ(osoba->cNIP, "1234563218");
    EXPECT_EQ(osoba->cPESEL, "70020112345");
    EXPECT_TRUE(osoba->lPominPESEL);
    EXPECT_EQ(osoba->cDataUrodzenia, "1970-02-01");
    Xml x(xml(*d));
    EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot1/etd:OsobaFizyczna").front(), "NIP");
    EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot1/etd:OsobaFizyczna/etd:PESEL"), 0) << "the PESEL is left out";
  }
}

TEST_F(V27EDeclarationTest, TaxpayerIdentityPlaceholderPeselAndForeignNumber) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  struct Row {
    const char* what;
    std::vector<Box> boxes;
    Value choice;
    const char* nip;
    const char* pesel;
    bool remark;
  };
  const Row rows[] = {
      {"PESEL chosen", {{12, 1, "1"}, {12, 2, ""}, {12, 3, " 80031512345 "}}, 1, "", "80031512345", false},
      {"NIP chosen", {{12, 1, "0"}, {12, 2, "526-000-12-46"}, {12, 3, "80031512345"}}, 0, "5260001246", "", false},
      {"PESEL chosen, only a NIP", {{12, 1, "1"}, {12, 2, "526-000-12-46"}, {12, 3, ""}}, 1, "", "", false},
      {"neither", {{12, 1, "0"}, {12, 2, " "}, {12, 3, ""}}, 1, "", "99999999999", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    put(row.boxes);
    auto d = build();
    ASSERT_TRUE(d->oPodatnik);
    auto osoba = std::dynamic_pointer_cast<taxslip::v27::EDeklaracjaIdentyfikatorOsobyFizycznejPit11v27>(d->oPodatnik->oOsoba);
    ASSERT_TRUE(osoba);
    EXPECT_EQ(osoba->nWyborNIPPESEL, row.choice);
    EXPECT_EQ(osoba->cNIP, row.nip);
    EXPECT_EQ(osoba->cPESEL, row.pesel);
    const std::string remark = "Brakujący PESEL i NIP uzupełniony dziewiątkami dla Kowalski Jan";
    EXPECT_EQ(std::count(d->aUwagi.begin(), d->aUwagi.end(), remark), row.remark ? 1 : 0);
  }

  // The foreign identity: written only with a number, each "poz" as set.
  put({{12, 1, "1"}, {12, 3, "80031512345"}, {13, 0, ""}, {14, 0, "2"}, {15, 0, "UA"}});
  {
    auto d = build();
    Xml x(xml(*d));
    EXPECT_EQ(x.count("//f:NrId | //f:RodzajNrId | //f:KodKrajuWydania"), 0);
  }
  put({{13, 0, "FP1234567"}, {15, 0, "ua - Ukraina"}});
  auto d = build();
  Xml x(xml(*d));
  EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna"),
            (std::vector<std::string>{"PESEL", "ImiePierwsze", "Nazwisko", "DataUrodzenia", "NrId", "RodzajNrId",
                                      "KodKrajuWydania"}));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/f:NrId"), "FP1234567");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/f:NrId/@poz"), "P_13");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/f:RodzajNrId/@poz"), "P_14");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/f:KodKrajuWydania"), "UA");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:OsobaFizyczna/f:KodKrajuWydania/@poz"), "P_15A");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/@rola"), "Podatnik");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/@rodzajAdresu"), "RAD");
  EXPECT_EQ(x.children("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania"),
            (std::vector<std::string>{"KodKraju", "Wojewodztwo", "Powiat", "Gmina", "Ulica", "NrDomu", "NrLokalu",
                                      "Miejscowosc", "KodPocztowy"}));
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/f:Ulica/@poz"), "P_23");
  EXPECT_EQ(x.str("/f:Deklaracja/f:Podmiot2/f:AdresZamieszkania/f:KodKraju/@poz"), "P_19A");
  // Identifier members without a foreign number are not written, but the
  // kind of tax obligation is the position P_11.
  EXPECT_EQ(x.str("/f:Deklaracja/f:PozycjeSzczegolowe/f:P_11"), "1");
}

TEST_F(V27EDeclarationTest, RemarksNameTheEmployeeAndFollowTheCountry) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  put({{11, 0, ""}, {20, 0, ""}, {26, 0, " "}, {27, 0, ""}});
  auto d = build();
  EXPECT_EQ(d->aUwagi, (std::vector<std::string>{"Pole województwa nie zostało wypełnione dla Kowalski Jan",
                                                  "Pole miejscowości nie zostało wypełnione dla Kowalski Jan",
                                                  "Pole kodu pocztowego nie zostało wypełnione dla Kowalski Jan",
                                                  "Pole 11 nie zostało wypełnione dla Kowalski Jan"}));
  put({{19, 0, "DE"}});
  d = build();
  EXPECT_EQ(d->aUwagi, (std::vector<std::string>{"Pole 11 nie zostało wypełnione dla Kowalski Jan"}));
  auto adres = std::dynamic_pointer_cast<EDeklaracjaAdresPolski>(d->oPodatnik->oAdres->oAdres);
  ASSERT_TRUE(adres) << "a foreign address is the Polish class with the foreign code";
  EXPECT_EQ(adres->cKodKraju, "DE");
  EXPECT_EQ(d->cKodUrzedu, "") << "a single declaration keeps no office on the target";
}

// Which positions a form gives, and with what.
TEST_F(V27EDeclarationTest, PositionsFollowTheirGroups) {
  ASSERT_TRUE(open(1));
  fill(filledForm("Kowalski", "Jan", "80031512345"));
  std::vector<Box> zero;
  for (int n = 29; n <= 96; ++n) zero.push_back({n, 0, ""});
  zero.push_back({5, 0, ""});
  for (int k = 1; k <= 4; ++k) zero.push_back({28, k, ""});
  const std::vector<std::string> always = {"P_11", "P_75", "P_76", "P_77", "P_78", "P_79", "P_80",
                                           "P_89", "P_90", "P_91", "P_96"};
  auto with = [&](std::vector<std::string> extra) {
    extra.insert(extra.end(), always.begin(), always.end());
    std::sort(extra.begin(), extra.end(), pozycjaPrzed);
    return extra;
  };
  struct Row {
    const char* what;
    std::vector<Box> boxes;
    std::vector<std::string> names;
    std::vector<std::pair<std::string, std::string>> values;
  };
  const Row rows[] = {
      {"all zero", {}, with({}), {{"P_11", "1"}, {"P_75", "0.00"}, {"P_96", "0"}}},
      {"box 5", {{5, 0, "7"}}, with({"P_5"}), {{"P_5", "7"}}},
      {"box 11 below 0", {{11, 0, "-1"}}, with({}), {{"P_11", ""}}},
      {"group 2 only: group 1 with zeros, no P_34/35",
       {{36, 0, "100.50"}, {28, 2, "1"}, {28, 3, "1"}},
       with({"P_28", "P_29", "P_30", "P_31", "P_32", "P_33", "P_36", "P_37", "P_38", "P_39", "P_40"}),
       {{"P_28", "2"}, {"P_29", "0.00"}, {"P_33", "0"}, {"P_36", "100.50"}}},
      {"group 1 without a ticked cell", {{35, 0, "10"}},
       with({"P_28", "P_29", "P_30", "P_31", "P_32", "P_33", "P_34", "P_35"}), {{"P_28", "0"}, {"P_35", "10.00"}}},
      {"box 88 zero hides 81 to 88", {{81, 0, "5"}, {83, 0, "6"}, {82, 0, "tekst"}}, with({}), {}},
      {"box 88 with 83 zero",
       {{88, 0, "120"}, {81, 0, "5"}, {82, 0, "opis"}, {84, 0, "inny"}, {85, 0, "7.5"}},
       with({"P_81", "P_84", "P_85", "P_88"}),
       {{"P_84", "inny"}, {"P_85", "7.50"}, {"P_88", "120.00"}}},
      {"box 92 zero hides 93 to 95", {{93, 0, "1"}, {95, 0, "2"}}, with({}), {}},
      {"group 10", {{73, 0, "11"}, {74, 0, "12.4"}}, with({"P_70", "P_71", "P_72", "P_73", "P_74"}),
       {{"P_73", "11.00"}, {"P_74", "12"}}},
      {"group 7 with its inner group", {{63, 0, "3"}}, with({"P_59", "P_60", "P_61", "P_62", "P_63"}), {}},
      {"yes/no", {{96, 0, "1"}}, with({}), {{"P_96", "1"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    put(zero);
    put(row.boxes);
    auto d = build();
    EXPECT_EQ(positionNames(*d), row.names);
    for (const auto& [name, value] : row.values) EXPECT_EQ(position(*d, name), value) << name;
  }
}

}  // namespace
}  // namespace v27ed_test
