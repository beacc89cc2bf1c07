// File: tests/editions/2015A/edeclaration_test.cpp
//
// Edition 2015A's e-declaration from its two pages: the header, the payer by
// kind, the taxpayer by the identification choice, the address, the
// display name and the document's root and Podmiot2; and the preview's
// refill of the pages from a declaration, parts it lacks left alone.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "editions/2015A/edeclaration.h"
#include "editions/2015A/edition_2015a.h"
#include "editions/common/pages.h"
#include "host/exports/exports.h"
#include "host/form/page.h"
#include "host/vars/host.h"
#include "tests/support/edition_pages.h"

namespace {

namespace v = taxslip::e2015a;
using host::Value;

// A host with 2015A's two pages in F and the names the preview calls.
class Edition2015ADeclaration : public ::testing::Test, protected taxslip_test::EditionPages {
 protected:
  // The pages must exist before a test types into them, so openPages runs here; the two export
  // names are registered in the same place because the preview's refill calls them by name.
  Edition2015ADeclaration() {
    openPages(v::edition());
    h().FormWersja = 10;
    auto& table = host::exports();
    // Counts its calls in shown, which lets the preview test check that one refill of the pages
    // makes this call exactly once.
    table.add("PIT1112015AUSTAWWIDOCZNOSCWGPOLA", [this](host::Args&) { ++shown; return Value(); });
    table.add("PRZEPISZPIT112015AORDZU", [](host::Args&) { return Value(); });
  }

  // Assigns the texts directly, with no change handler run, so derived fields stay as they were;
  // the keys are page-1 field numbers, and a field left out keeps its text.
  void type(const std::map<int, const char*>& page1) {
    for (const auto& [f, t] : page1) text(1, f) = t;
  }
  // Stworz takes the pages as they stand at this moment, so a test calls type first; a text typed
  // afterwards does not reach the declaration.
  std::shared_ptr<v::EDeklaracjaPit112015a> built() {
    auto d = std::make_shared<v::EDeklaracjaPit112015a>();
    d->Stworz();
    return d;
  }

  int shown = 0;
};

TEST_F(Edition2015ADeclaration, HeaderPayerAndTaxpayerFromThePages) {
  // The texts carry what a user may leave in them: dashes in the NIP, blanks round the year and
  // surname, and the office's name after its code. Field 4 at 2 makes a correction, and field 5 at
  // 2 makes the payer a natural person.
  type({{1, "123-456-32-18"}, {2, " 2014 "}, {3, "1471 Pierwszy Urząd"}, {4, "2"}, {5, "2"}, {8, "Nowak Kowalska Anna"},
        {9, "05031980"}, {20, ""}, {21, "5260250274"}, {22, "80010154321"}, {23, " Lis "}, {24, "Ewa"}, {25, "01011980"},
        {26, "Polska"}, {27, "MAZOWIECKIE"}, {33, "Warszawa"}, {35, "Warszawa"}});
  auto d = built();
  ASSERT_TRUE(d->oNaglowek);
  EXPECT_EQ(d->oNaglowek->oKodFormularza->cKodSystemowy, "PIT-11 (21)");
  EXPECT_EQ(d->oNaglowek->oKodFormularza->cWersjaSchemy, "1-0E");
  EXPECT_EQ(d->oNaglowek->cWariantFormularza, "21");
  EXPECT_EQ(d->oNaglowek->cCelZlozeniaPoz, "P_6");
  EXPECT_EQ(d->oNaglowek->cRok, "2014");
  EXPECT_EQ(d->oNaglowek->cKodUrzedu, "1471");
  // Depends on the payer: true here with kind 2, false in the next test with kind 3.
  EXPECT_TRUE(d->lMoznaPodpisacDanymi);
  EXPECT_EQ(d->oPodmiot->cRola, "Płatnik");
  // The cast proves which identification class the payer kind selected; it gives null for another
  // class, and the ASSERT then ends the test before any member is read.
  auto payer = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodmiot->oOsoba);
  ASSERT_TRUE(payer);
  // Field 8 holds one text that is split at its last blank: "Nowak Kowalska Anna" gives the
  // surname "Nowak Kowalska" and the first name "Anna".
  EXPECT_EQ(payer->cNazwisko, "Nowak Kowalska");
  EXPECT_EQ(payer->cImiePierwsze, "Anna");
  EXPECT_EQ(payer->cNIP, "1234563218");
  auto taxpayer = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodatnik->oOsoba);
  ASSERT_TRUE(taxpayer);
  EXPECT_EQ(taxpayer->cNIP, "5260250274");  // an empty choice is the NIP, even with a PESEL given
  EXPECT_EQ(taxpayer->cPESEL, "");
  EXPECT_EQ(taxpayer->cNazwisko, "Lis");
  // The country in field 26 selects the address class: "Polska" gives the Polish one here,
  // "Niemcy" the foreign one in the next test.
  auto address = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(d->oPodatnik->oAdres->oAdres);
  ASSERT_TRUE(address);
  EXPECT_EQ(address->cPoczta, "Warszawa");
  // The name is built from the taxpayer's chosen number, and the ending "korekta" comes from field
  // 4 holding 2; the next test leaves field 4 untyped and gets no ending.
  EXPECT_EQ(d->PobierzKodNazwe(), "PIT-11 dla 5260250274 korekta");
  EXPECT_TRUE(d->aZalaczniki.empty());  // no attachment open
}

TEST_F(Edition2015ADeclaration, FirmPayerPeselTaxpayerForeignAddress) {
  // Both taxpayer numbers are typed, so field 20 alone decides: 1 takes the PESEL from field 22
  // and leaves the NIP empty.
  type({{5, "3"}, {6, " Firma "}, {7, " 123456785 "}, {20, "1"}, {21, "5260250274"}, {22, " 80010154321 "},
        {26, "Niemcy"}, {27, "Bawaria"}, {33, "Monachium"}, {34, "80331"}});
  auto d = built();
  EXPECT_FALSE(d->lMoznaPodpisacDanymi);
  auto firm = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(d->oPodmiot->oOsoba);
  ASSERT_TRUE(firm);
  // The firm's full name keeps its outer blanks, while the REGON beside it loses them.
  EXPECT_EQ(firm->cPelnaNazwa, " Firma ");
  EXPECT_EQ(firm->cREGON, "123456785");
  auto taxpayer = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodatnik->oOsoba);
  EXPECT_EQ(taxpayer->cNIP, "");
  EXPECT_EQ(taxpayer->cPESEL, "80010154321");
  auto address = std::dynamic_pointer_cast<host::EDeklaracjaAdresZagraniczny>(d->oPodatnik->oAdres->oAdres);
  ASSERT_TRUE(address);
  EXPECT_EQ(address->cMiejscowosc, "Monachium");
  EXPECT_EQ(address->cKodPocztowy, "80331");
  EXPECT_EQ(d->PobierzKodNazwe(), "PIT-11 dla 80010154321");
  // A declaration on which Stworz never ran has no taxpayer to name and answers with this fixed
  // word.
  EXPECT_EQ(std::make_shared<v::EDeklaracjaPit112015a>()->PobierzKodNazwe(), "Nieokreślony");
}

TEST_F(Edition2015ADeclaration, DocumentRootNamespacesInOrderAndTaxpayerAsPodmiot2) {
  type({{2, "2014"}, {3, "1471"}, {4, "1"}, {5, "1"}, {6, "Firma"}, {20, "1"}, {22, "80010154321"}, {23, "Lis"},
        {24, "Ewa"}, {26, "PL"}, {40, "100"}});
  auto d = built();
  auto xml = d->ZbudujXML();
  ASSERT_TRUE(xml.isOk()) << xml.status().message();
  const std::string& doc = xml.value();
  const std::string base = "http://crd.gov.pl";
  size_t at = 0;
  // Each search starts at the document's beginning, and its hit must lie beyond the previous one,
  // so the loop checks the order of the declarations as well as their presence.
  for (const std::string& ns : std::initializer_list<std::string>{"xmlns=\"" + base + "/wzor/2014/12/08/1887/\"",
                               "xmlns:etd=\"" + base + "/xml/schematy/dziedzinowe/mf/2011/06/21/eD/DefinicjeTypy/\"",
                               "xmlns:zr=\"" + base + "/xml/schematy/dziedzinowe/mf/2013/09/18/eD/PITR/\"",
                               "xmlns:zzu=\"" + base + "/xml/schematy/dziedzinowe/mf/2011/10/07/eD/ORDZU/\""}) {
    const size_t found = doc.find(ns);
    ASSERT_NE(found, std::string::npos) << ns;
    EXPECT_GT(found, at) << ns;
    at = found;
  }
  EXPECT_NE(doc.find("<Podmiot2"), std::string::npos);
  EXPECT_NE(doc.find("<etd:PESEL>80010154321</etd:PESEL>"), std::string::npos) << doc;
  // Page-1 field 40 goes out as P_25, written with two decimals although "100" was typed.
  EXPECT_NE(doc.find("<P_25>100.00</P_25>"), std::string::npos);
  // None of the typed fields holds this text; the document brings it by itself.
  EXPECT_NE(doc.find("Za uchybienie obowiązkom płatnika"), std::string::npos);
}

TEST_F(Edition2015ADeclaration, PreviewRefillsThePagesFromTheDeclaration) {
  // These texts mark fields the declaration below gives no value for; any of them changed after
  // the refill means the preview wrote too much.
  type({{27, "kept 27"}, {35, "kept 35"}, {37, "kept"}, {10, "kept 10"}, {51, "kept 51"}});
  auto d = std::make_shared<v::EDeklaracjaPit112015a>();
  auto payer = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
  payer->cNIP = "1234563218";
  payer->cNazwisko = "Nowak";
  payer->cImiePierwsze = "Jan";
  d->oPodmiot = std::make_shared<host::EDeklaracjaPodmiotDowolnyBezAdresu>();
  d->oPodmiot->oOsoba = payer;
  d->oPodatnik = std::make_shared<host::EDeklaracjaOsobaFizyczna>();
  auto taxpayer = std::make_shared<host::EDeklaracjaIdentyfikatorOsobyFizycznej>();
  // Choice 1 stands for the PESEL; the refill writes it to field 20 as a number padded on the left
  // to ten characters.
  taxpayer->nWyborNIPPESEL = 1;
  taxpayer->cPESEL = "80010154321";
  d->oPodatnik->oOsoba = taxpayer;
  d->oPodatnik->oAdres = std::make_shared<host::EDeklaracjaAdres>(false);
  auto foreign = std::make_shared<host::EDeklaracjaAdresZagraniczny>();
  foreign->cKodKraju = "DE";
  foreign->cMiejscowosc = "Monachium";
  d->oPodatnik->oAdres->oAdres = foreign;
  // P_24 is one number in the declaration but separate cells on the page, counted from field 36:
  // the value 3 puts "1" into field 38, leaves 36 empty and does not touch 37.
  d->DodajPozycjeKwoteC("P_24", 3);
  d->DodajPozycjeKwote2Nieujemna("P_25", 100);
  d->DodajPozycjeWyborTakNie("P_72", 2);
  // The reference number, the signer's first name and the colour come from host variables, not
  // from the declaration; they reach page-1 field 50, page-2 field 39 and the background of field
  // 50.
  h().FormEdeklaracjaNumerReferencyjny = std::string("ref-1");
  h().FormEdeklaracjaPodpisImie = std::string("Anna");
  h().FormSzary = Value(13158600.0);

  d->WypelnijFormularzPodgladu();
  EXPECT_EQ(text(1, 1), "1234563218");
  EXPECT_EQ(text(1, 5), "2");
  EXPECT_EQ(text(1, 8), "Nowak Jan");
  EXPECT_EQ(text(1, 20), "         1");
  EXPECT_EQ(text(1, 22), "80010154321");
  EXPECT_EQ(text(1, 33), "Monachium");
  EXPECT_EQ(text(1, 27), "kept 27");  // a foreign address has no voivodeship
  EXPECT_EQ(text(1, 35), "kept 35");
  EXPECT_EQ(text(1, 36), "");
  EXPECT_EQ(text(1, 38), "1");
  EXPECT_EQ(text(1, 37), "kept");
  EXPECT_EQ(text(1, 40), "100.00");
  EXPECT_EQ(text(2, 38), "2");
  EXPECT_EQ(text(1, 50), "ref-1");
  EXPECT_EQ(page(1).Pole[50]->kolorTla, h().FormSzary);
  EXPECT_EQ(text(2, 39), "Anna");
  EXPECT_EQ(text(1, 10), "kept 10");
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(h().FormData.get(1).textOr("?"), "");  // nothing stored

  // A declaration without header, taxpayer or address leaves their fields;
  // the same refill again writes the same texts.
  auto bare = std::make_shared<v::EDeklaracjaPit112015a>();
  // Field 22 still holds the PESEL of the first refill, so it is overwritten here to tell a field
  // left alone from one written again.
  text(1, 2) = "2014";
  text(1, 22) = "typed";
  bare->WypelnijFormularzPodgladu();
  EXPECT_EQ(text(1, 2), "2014");
  EXPECT_EQ(text(1, 22), "typed");
  // Left over from the first refill, as the bare declaration has no address to replace or clear
  // it.
  EXPECT_EQ(text(1, 33), "Monachium");
  d->WypelnijFormularzPodgladu();
  EXPECT_EQ(text(1, 8), "Nowak Jan");
  EXPECT_EQ(text(1, 38), "1");
}

}  // namespace
