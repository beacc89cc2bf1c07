// File: tests/editions/V24/edeclaration_test.cpp
//
// Edition V24's e-declarations on the sample office of 2018, through its
// class functions and entries, the form filled field by field as the user
// types: the header and namespaces of PIT-11 (24) and PIT-11Z (24), the
// payer of either kind prefixed "etd:", the taxpayer's number choice,
// address and foreign identity, the remarks in order, the display name and
// window rows, a collective run over three, the entries, and a signed
// declaration shown read-only in the window (one blank in the payer's name,
// the signer apart, a foreign address leaving nothing of the position shown
// before).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editions/V24/edeclaration.h"
#include "editions/V24/edition_v24.h"
#include "editions/common/edition_registration.h"
#include "entry/entry_exports.h"
#include "host/edecl/interface_rows.h"
#include "host/edecl/preview.h"
#include "host/exports/exports.h"
#include "host/form/form.h"
#include "host/form/ordzu.h"
#include "host/form/window_entry.h"
#include "host/ui/scripted_driver.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"
#include "tests/support/signing.h"
#include "tests/support/type_check.h"

namespace {

using host::Value;
using taxslip::editions::CollectiveFormDeclaration;

// Page-p field n typed as `text`.
struct Typed {
  // Both count from 1: {2, 5, "4500"} is field 5 of page 2.
  int page, field;
  std::string text;
};

// The usual path through these helpers is open, type or put, then build and xml. A collective
// declaration also needs save for each employee, and a signed one goes through activateAndSign and
// back in through previewSignedDeclaration. gtest makes a new fixture for each test, so the open
// form and the chosen employees do not carry over; the signer is set up once for the suite.
class V24EDeclaration : public ::testing::Test,
                        protected taxslip_test::SampleOfficeHost,
                        protected taxslip_test::SuiteSigner {
 protected:
  // The two registrations fill the export table that call looks names up in; without them neither
  // the window entry nor the V24 class functions could be reached by name.
  V24EDeclaration()
      : SampleOfficeHost("V24ed", 2018,
                         {taxslip::registerEntryExports, taxslip::editions::registerEditionOf<taxslip::v24::edition>}) {}

  using SuiteSigner::SetUpTestSuite;
  using SuiteSigner::TearDownTestSuite;

  // Reaches an entry through the export table, so a test can put its own function under a name
  // with exports().add and the code under test will run it, as the cancelled chooser below does.
  Value call(const std::string& name, std::vector<Value> args = {}) { return host::exports().call(name, args); }
  // The record number goes third, after two empty values. The answer has to be checked before page
  // or type is used, since both work on the form this opens.
  bool open(double record) { return call("URUCHOMPIT11V24", {Value(), Value(), record}).isTrue(); }
  // Needs an open form that has page n; the page pointer is dereferenced without a check.
  host::FORMULARZ& page(int n) { return *host().F.get(static_cast<size_t>(n)).as<host::FORMULARZ>(); }
  std::string text(int p, int field) { return page(p).Pole[field]->tresc; }
  // Edits go through the window in list order, so a field that opens another one has to stand
  // before it. The ASSERT leaves only this helper: the fields after a refused one stay untyped,
  // and the calling test carries on with the failure recorded.
  void type(const std::vector<Typed>& fields) {
    for (const Typed& t : fields) {
      const host::Status s = host().OknoFormularza.as<host::OKNOFORMULARZA>()->editField(t.page, t.field, t.text);
      ASSERT_TRUE(s.isOk()) << t.page << "/" << t.field << ": " << s.message();
    }
  }
  // Written into the pages only, for a field the NIP/PESEL choice keeps closed.
  void put(const std::vector<Typed>& fields) {
    // Bypasses editField, so no field is refused and nothing that an edit sets off takes place.
    for (const Typed& t : fields) page(t.page).Pole[t.field]->tresc = t.text;
  }
  // Stores the open form under its employee. A collective declaration is built from stored forms,
  // so each employee must be saved before the next is opened; a single one is built from the open
  // pages and does not need it.
  void save() { call("PIT11V24ZAPISZ"); }

  // A complete form of one employee: the firm ALFA pays, the taxpayer has a
  // PESEL and a Polish address, and a few amounts.
  std::vector<Typed> form(const std::string& surname, const std::string& firstName, const std::string& pesel) {
    // The order matters because type edits in it: the number choice in field 27 comes before the
    // PESEL in 29. The blanks around the REGON and the dashes in the NIP are deliberate, as the
    // payer test expects both gone from the declaration.
    return {{1, 8, "2018"},       {1, 9, "1471"},         {1, 10, "1"},          {1, 11, "1"},
            {1, 12, "ALFA Sp. z o.o."}, {1, 13, " 012345678 "}, {1, 1, "0"},     {1, 2, "123-456-32-18"},
            {1, 26, "1"},         {1, 27, "1"},           {1, 29, pesel},        {1, 33, surname},
            {1, 34, firstName},   {1, 35, "15031980"},    {1, 36, "PL"},         {1, 37, "MAZOWIECKIE"},
            {1, 38, "Warszawa"},  {1, 39, "Warszawa"},    {1, 40, "Długa"},      {1, 41, "1"},
            {1, 42, "2"},         {1, 43, "Warszawa"},    {1, 44, "00-001"},     {1, 45, "Warszawa"},
            {1, 46, "1"},         {2, 1, "50000.00"},     {2, 2, "3000.00"},     {2, 5, "4500"}};
  }
  void openAndFill(double record, const std::string& surname, const std::string& firstName, const std::string& pesel) {
    // Stops before type when the record does not open, because type needs the window.
    ASSERT_TRUE(open(record));
    type(form(surname, firstName, pesel));
  }

  std::shared_ptr<CollectiveFormDeclaration> make() {
    // The entry answers a class object and New makes the instance from it. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value, so a failure is answered with null.
    auto cls = call("EDEKLARACJAPIT11V24").as<host::ClassObject>();
    EXPECT_TRUE(cls);
    return cls ? std::dynamic_pointer_cast<CollectiveFormDeclaration>(cls->New()) : nullptr;
  }
  std::shared_ptr<CollectiveFormDeclaration> build(bool collective = false) {
    auto d = make();
    if (!d) return d;
    // Has to be set before Stworz, which builds either the one open employee or the list in
    // aPit11WieluPracownikow.
    d->lZbiorcza = collective;
    d->Stworz();
    return d;
  }
  std::string xml(CollectiveFormDeclaration& d) {
    // A failed build answers an empty string. A check that some text is absent would pass on it,
    // so the EXPECT here is what reports the failure.
    auto r = d.ZbudujXML();
    EXPECT_TRUE(r.isOk()) << r.status().message();
    return r.isOk() ? r.value() : std::string();
  }
  // Takes the base type so that it serves both a single declaration and one position of a
  // collective one. Null means there is no taxpayer, as on the collective declaration itself, or
  // an identity of another class.
  std::shared_ptr<host::EDeklaracjaIdentyfikatorOsobyFizycznej> taxpayer(const host::EDeklaracjaCel& c) {
    return c.oPodatnik ? std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(c.oPodatnik->oOsoba)
                       : nullptr;
  }
  // Nothing here clears the recorded messages, so comparing the whole list with one text also
  // shows that no other failure was reported earlier in the test.
  std::vector<std::string> failures() {
    std::vector<std::string> out;
    for (const auto& m : host().recordingUi().messages)
      if (m.kind == host::MessageKind::Failure) out.push_back(m.text);
    return out;
  }
  // Activates a new declaration as the user does, choosing `file`, and
  // answers the signed copy ("" when signing failed).
  std::string activateAndSign(bool collective, const std::string& name) {
    const std::string file = (office / name).string();
    // The driver answers the file chooser that Aktywuj opens; the path is quoted inside its
    // script.
    host::ScriptedUiDriver user("choose file \"" + file + "\"");
    host().setUi(&user);
    auto d = make();
    d->lZbiorcza = collective;
    d->Aktywuj();
    user.finish();
    // The driver is a local object, so the host must let go of its pointer before this function
    // returns.
    host().setUi(nullptr);
    EXPECT_TRUE(std::filesystem::exists(file));
    return sign(file);
  }
};

// Matches the written text exactly, prefixes and attribute order included. A part may end in the
// middle of a tag, which leaves room for further attributes.
bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each line ends in a newline, so a test can tie a label to its value, as in "Liczba
// podatników\npole: 3\n", or check that a row comes first by finding it at position 0.
std::string rowsOf(host::EDeklaracja& d) {
  host::EDeklaracjaWiersze rows;
  d.WypelnijWierszeIntefejsu(rows);
  std::string out;
  for (const std::string& line : rows.text()) out += line + "\n";
  return out;
}

TEST_F(V24EDeclaration, HeaderCodesAndNamespacesOfSingleAndCollective) {
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // The blanks tell the two fields apart: the year comes out trimmed as "2018", while the purpose
  // keeps its blank as "1 ".
  type({{1, 8, " 2018 "}, {1, 10, "1 "}});
  save();
  // The collective run lists the one employee just saved, so both runs describe the same form and
  // differ only by kind.
  host().aPit11WieluPracownikow = Value::array({1});
  for (bool collective : {false, true}) {
    SCOPED_TRACE(collective ? "collective" : "single");
    auto d = build(collective);
    ASSERT_TRUE(d);
    auto& n = *d->oNaglowek;
    EXPECT_EQ(n.className(), "EDeklaracjaNaglowekPit11v24");
    EXPECT_EQ(n.oKodFormularza->cKodFormularza, collective ? "PIT-11Z" : "PIT-11");
    // The code inside the header stays that of PIT-11 for both kinds; the declaration's own
    // PobierzKodSystemowy below is the one that changes to PIT-11Z.
    EXPECT_EQ(n.oKodFormularza->cKodSystemowy, "PIT-11 (24)");
    EXPECT_EQ(n.oKodFormularza->cWersjaSchemy, collective ? "2-0E" : "1-0E");
    EXPECT_EQ(n.cWariantFormularza, "24");
    EXPECT_EQ(n.cCelZlozenia, "1 ") << "the purpose untrimmed";
    EXPECT_EQ(n.cCelZlozeniaPoz, "P_6");
    EXPECT_EQ(n.cRok, "2018");
    // A collective declaration has no office of its own and carries "0000"; each position keeps
    // its employee's office instead.
    EXPECT_EQ(n.cKodUrzedu, collective ? "0000" : "1471");
    EXPECT_EQ(d->PobierzKodSystemowy(), collective ? "PIT-11Z (24)" : "PIT-11 (24)");
    EXPECT_EQ(d->cPouczenie, "1");
    // The first flag does not depend on the payer. The second does: it is false for the firm here
    // and true for the person in the next test.
    EXPECT_TRUE(d->lMoznaPodpisacDanymiWOgole);
    EXPECT_FALSE(d->lMoznaPodpisacDanymi) << "a firm pays";
    const std::string doc = xml(*d);
    // The base address comes from the host's settings; only the path after it is fixed by the
    // edition. The form's namespace differs between the kinds and is declared twice, as the
    // default and as tns, while etd, zr and zzu are the same for both.
    const std::string base = host().settings.namespaceBase;
    const std::string form = base + (collective ? "/wzor/2018/12/10/6357/" : "/wzor/2018/12/06/6319/");
    for (const std::string& ns :
         {"xmlns=\"" + form + "\"", "xmlns:tns=\"" + form + "\"",
          "xmlns:etd=\"" + base + "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\"",
          "xmlns:zr=\"" + base + "/xml/schematy/dziedzinowe/mf/2018/12/03/eD/PITR/\"",
          "xmlns:zzu=\"" + base + "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/\""})
      EXPECT_TRUE(has(doc, ns)) << ns << "\n" << doc;
    EXPECT_TRUE(has(doc, "<Pouczenie>1</Pouczenie>")) << doc;
  }
}

TEST_F(V24EDeclaration, PayerOfEitherKindPrefixedEtd) {
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  {
    auto d = build();
    auto firma = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyNiefizycznej>(d->oPodmiot->oOsoba);
    ASSERT_TRUE(firma);
    // Typed as "123-456-32-18"; the declaration holds the digits alone.
    EXPECT_EQ(firma->cNIP, "1234563218");
    EXPECT_EQ(firma->cREGON, "012345678") << "the REGON trimmed";
    EXPECT_EQ(firma->cPelnaNazwa, "ALFA Sp. z o.o.");
    const std::string doc = xml(*d);
    EXPECT_TRUE(has(doc, "<etd:OsobaNiefizyczna>")) << doc;
    EXPECT_TRUE(has(doc, "<etd:NIP>1234563218</etd:NIP>")) << doc;
  }
  // A person: the name split at its last blank.
  type({{1, 11, "2"}, {1, 15, "01021970"}});
  // Field 1 still holds the "0" from form(), which chooses the NIP, so the payer's PESEL cannot be
  // typed and is put into the page.
  put({{1, 3, "70020112342"}});
  // The name is not trimmed before the split. "Nowak" has no blank, so both parts come out empty;
  // in "Nowak Anna " the last blank is the final character, so all the text becomes the surname
  // and the first name is empty.
  const struct {
    const char* typed;
    const char* surname;
    const char* firstName;
  } names[] = {
      {"Nowak Kowalska Anna", "Nowak Kowalska", "Anna"},
      {"Nowak", "", ""},
      {"Nowak Anna ", "Nowak Anna", ""},
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.typed);
    type({{1, 14, n.typed}});
    auto d = build();
    auto osoba = std::dynamic_pointer_cast<host::EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodmiot->oOsoba);
    ASSERT_TRUE(osoba);
    EXPECT_TRUE(d->lMoznaPodpisacDanymi);
    EXPECT_EQ(osoba->cNazwisko, n.surname);
    EXPECT_EQ(osoba->cImiePierwsze, n.firstName);
    EXPECT_EQ(osoba->cPESEL, "70020112342");
    // Typed as day, month and year without separators: 01021970 becomes 1970-02-01.
    EXPECT_EQ(osoba->cDataUrodzenia, "1970-02-01");
    EXPECT_TRUE(has(xml(*d), "<etd:OsobaFizyczna>"));
  }
}

TEST_F(V24EDeclaration, TaxpayerNumberChoiceWithTheNinesAndItsRemark) {
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // The choice picks which number is sent, and the other one does not stand in for it: choice 0
  // with only a PESEL sends neither. The nines come in only when both numbers are empty or blank,
  // and they go into the PESEL whatever the choice, so the last row keeps choice 0 with a PESEL of
  // nines.
  const struct {
    const char *choice, *nip, *pesel;
    double wybor;
    const char *cNIP, *cPESEL;
    bool nines;
  } rows[] = {
      {"1", "", "80031512349", 1, "", "80031512349", false},
      {"0", "526-000-12-46", "", 0, "5260001246", "", false},
      {"0", "", "80031512349", 0, "", "", false},  // the choice alone decides
      {"1", "526-000-12-46", "", 1, "", "", false},
      {"1", "", "", 1, "", "99999999999", true},
      {"0", " ", " ", 1, "", "99999999999", true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.choice) + "|" + r.nip + "|" + r.pesel);
    // One of the two number fields is closed under either choice, hence put. Writing all three
    // fields each time keeps a number from the row before out of this one.
    put({{1, 27, r.choice}, {1, 28, r.nip}, {1, 29, r.pesel}});
    auto d = build();
    auto osoba = taxpayer(*d);
    ASSERT_TRUE(osoba);
    EXPECT_EQ(osoba->className(), "EDeklaracjaIdentyfikatorOsobyFizycznejPit11v24");
    EXPECT_EQ(osoba->nWyborNIPPESEL, Value(r.wybor));
    EXPECT_EQ(osoba->cNIP, r.cNIP);
    EXPECT_EQ(osoba->cPESEL, r.cPESEL);
    // Looked up by its full text, so the rows without nines also prove that the remark is absent.
    const bool remark = std::find(d->aUwagi.begin(), d->aUwagi.end(),
                                  "Brakujący PESEL i NIP uzupełniony dziewiątkami dla Kowalski Jan") != d->aUwagi.end();
    EXPECT_EQ(remark, r.nines);
  }
}

TEST_F(V24EDeclaration, AddressByCountryAndTheRemarksInOrder) {
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // The country stays PL, so the address is still a Polish one. Clearing 26 brings the remark
  // about field 10, which comes last; of the address fields, 38 and 39 are cleared too but bring
  // no remark.
  type({{1, 26, ""}, {1, 37, ""}, {1, 38, ""}, {1, 39, ""}, {1, 43, ""}, {1, 44, ""}, {1, 45, ""}});
  {
    auto d = build();
    auto adres = std::dynamic_pointer_cast<host::EDeklaracjaAdresPolski>(d->oPodatnik->oAdres->oAdres);
    ASSERT_TRUE(adres);
    EXPECT_EQ(adres->cKodKraju_Poz, "P_18A");
    EXPECT_EQ(adres->cUlica_Poz, "P_22");
    EXPECT_EQ(adres->cKodPocztowy_Poz, "P_26");
    EXPECT_EQ(d->aUwagi, (std::vector<std::string>{"Pole województwa nie zostało wypełnione dla Kowalski Jan",
                                                   "Pole miejscowości nie zostało wypełnione dla Kowalski Jan",
                                                   "Pole poczty nie zostało wypełnione dla Kowalski Jan",
                                                   "Pole kodu pocztowego nie zostało wypełnione dla Kowalski Jan",
                                                   "Pole 10 nie zostało wypełnione dla Kowalski Jan"}));
  }
  // Any country but exactly "PL", an empty one too: the foreign address,
  // without voivodeship, county, commune and post office, and no address
  // remark.
  for (const char* country : {"UA", ""}) {
    SCOPED_TRACE(country);
    // Setting 26 again removes the remark about field 10. Fields 37 and 45 are filled to show that
    // a foreign address drops them even when they hold text, and 43 and 44, still empty from
    // above, show that it brings no remark about them.
    type({{1, 26, "1"}, {1, 36, country}, {1, 37, "X"}, {1, 45, "Y"}});
    auto d = build();
    auto adres = d->oPodatnik->oAdres->oAdres;
    auto zagraniczny = std::dynamic_pointer_cast<host::EDeklaracjaAdresZagraniczny>(adres);
    ASSERT_TRUE(zagraniczny);
    EXPECT_TRUE(zagraniczny->lKolejnoscJakWPolskim);
    // front() would be invalid on an empty list, but gtest evaluates the streamed message only
    // when the check fails, and then the list has an entry.
    EXPECT_TRUE(d->aUwagi.empty()) << d->aUwagi.front();
    const std::string doc = xml(*d);
    EXPECT_FALSE(has(doc, "Wojewodztwo")) << doc;
    EXPECT_FALSE(has(doc, "Poczta")) << doc;
  }
}

TEST_F(V24EDeclaration, ForeignIdentityIsWrittenForALimitedObligation) {
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // The kind of obligation alone decides: with "2" the three elements are written even when the
  // number is empty, and with "1" or nothing a filled number is left out.
  const struct {
    const char *kind, *number;
    bool written;
  } rows[] = {{"2", "FP1234567", true}, {"2", "", true}, {"1", "FP1234567", false}, {"", "FP1234567", false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.kind) + "|" + r.number);
    type({{1, 26, r.kind}, {1, 30, r.number}, {1, 31, " 2 "}, {1, 32, "UA"}});
    auto d = build();
    const std::string doc = xml(*d);
    // An empty element may be written self-closed or as an opening and closing pair, so either
    // spelling counts. With a number in the row only the first search can match.
    EXPECT_EQ(has(doc, r.number[0] ? "<NrId poz=\"P_12\">FP1234567</NrId>" : "<NrId poz=\"P_12\"/>") ||
                  has(doc, "<NrId poz=\"P_12\"></NrId>"),
              r.written)
        << doc;
    EXPECT_EQ(has(doc, "<RodzajNrId poz=\"P_13\">2</RodzajNrId>"), r.written) << doc;
    EXPECT_EQ(has(doc, "<KodKrajuWydania poz=\"P_14A\">UA</KodKrajuWydania>"), r.written) << doc;
  }
}

TEST_F(V24EDeclaration, KindOfObligationIsP10TrimmedAndEmptyWhenNegative) {
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // "-1" gives an empty text, not an absent position: P_10 is still found below.
  for (const auto& [typed, position] : std::map<std::string, std::string>{{" 2 ", "2"}, {"-1", ""}}) {
    SCOPED_TRACE(typed);
    type({{1, 26, typed}});
    auto d = build();
    const auto* p = d->aPozycjeSzczegolowe.find("P_10");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->text, position);
    // P_10 has to lead the detailed positions, not merely be among them.
    EXPECT_EQ(d->aPozycjeSzczegolowe.all().front().name, "P_10");
  }
}

TEST_F(V24EDeclaration, DisplayNameAndWindowRows) {
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // Purpose "2" is what adds " korekta" to both display names. The single name also holds the
  // taxpayer's number and name, while the collective one names nobody.
  type({{1, 10, "2"}});
  auto d = build();
  EXPECT_EQ(d->PobierzKodNazwe(), "PIT-11 dla 80031512349 Kowalski Jan korekta");
  const std::string single = rowsOf(*d);
  EXPECT_TRUE(has(single, "Urząd Skarbowy")) << single;
  EXPECT_TRUE(has(single, "Podatnik")) << single;
  EXPECT_FALSE(has(single, "PIT-11Z nie może")) << single;

  // The collective declaration reads the stored form, so the purpose has to be saved before it is
  // built.
  save();
  host().aPit11WieluPracownikow = Value::array({1});
  auto z = build(true);
  EXPECT_EQ(z->PobierzKodNazwe(), "PIT-11Z korekta");
  const std::string collective = rowsOf(*z);
  // Position 0 means the warning is the first row, ahead of everything else in the window. The
  // office row is gone because a collective declaration has no single office.
  EXPECT_EQ(collective.find("opis: PIT-11Z nie może być złożony jako korekta"), 0u) << collective;
  EXPECT_FALSE(has(collective, "Urząd Skarbowy")) << collective;
}

// Three employees in list order, each with its own office (an empty one is
// a remark), and the employee open before is open again afterwards.
TEST_F(V24EDeclaration, CollectiveOverThreeInListOrder) {
  // The record numbers are not ascending, so the order found below can only come from the list.
  // All three share one PESEL, which leaves the surname to tell them apart.
  const struct {
    double record;
    const char *surname, *office;
  } people[] = {{4, "Lis", "1471"}, {2, "Nowak", ""}, {5, "Wójcik", "1435"}};
  for (const auto& p : people) {
    openAndFill(p.record, p.surname, "Anna", "80031512349");
    type({{1, 9, p.office}});
    save();
  }
  // Opens an employee who is not in the list, so that the check of TaxslipPracownik below can tell
  // whether the run over the others put this one back.
  ASSERT_TRUE(open(1));
  host().aPit11WieluPracownikow = Value::array({4, 2, 5});
  auto z = build(true);
  // An ASSERT, because the loop indexes three positions.
  ASSERT_EQ(z->aPozycje.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(people[i].surname);
    EXPECT_EQ(taxpayer(*z->aPozycje[i])->cNazwisko, people[i].surname);
    EXPECT_EQ(z->aPozycje[i]->cKodUrzedu, people[i].office);
    EXPECT_TRUE(z->aPozycje[i]->aPozycjeSzczegolowe.find("P_81")) << "positions without a target stay with it";
  }
  // The taxpayer and the detailed positions belong to the positions; the collective declaration
  // itself holds none.
  EXPECT_FALSE(z->oPodatnik);
  EXPECT_TRUE(z->aPozycjeSzczegolowe.all().empty());
  // The other fields are complete, so the empty office of the second employee is the only remark,
  // and it is gathered on the collective declaration.
  EXPECT_EQ(z->aUwagi, std::vector<std::string>{"Brakujący kod urzędu dla Nowak Anna"});
  EXPECT_EQ(host().TaxslipPracownik, 1);
  EXPECT_TRUE(has(rowsOf(*z), "Liczba podatników\npole: 3\n")) << rowsOf(*z);
}

TEST_F(V24EDeclaration, EntriesMakeTheSingleOneOrSayNobodyIsChosen) {
  for (const char* n : {"EDEKLARACJAPIT11V24", "EDEKLARACJANAGLOWEKPIT11V24",
                        "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V24", "URUCHOMPIT11V24ED",
                        "URUCHOMPIT11V24EDDLAJEDNEGO", "URUCHOMPIT11V24EDDLAWIELU"})
    EXPECT_TRUE(host::exports().has(n)) << n;
  EXPECT_EQ(call("EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V24").as<host::ClassObject>()->name(),
            "EDeklaracjaIdentyfikatorOsobyFizycznejPit11v24");
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  save();
  const std::string file = (office / "one.xml").string();
  host::ScriptedUiDriver user("choose file \"" + file + "\"");
  host().setUi(&user);
  call("URUCHOMPIT11V24EDDLAJEDNEGO");
  user.finish();
  host().setUi(nullptr);
  // A reference to the live list, so the size check at the end sees any window opened later in the
  // test.
  const auto& windows = host().service<host::DeclarationWindows>().windows;
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows.back().name, "PIT-11 dla 80031512349 Kowalski Jan");
  // The tag is left open in the search because more attributes may follow this one.
  EXPECT_TRUE(has(taxslip_test::slurp(file), "<KodFormularza kodSystemowy=\"PIT-11 (24)\""));

  // The chooser cancelled with nothing chosen before.
  host::exports().add("PIT11V24WYBIERZWIELUPRACOWNIKOW", [](host::Args&) { return Value(false); });
  // Emptied so that no earlier choice can stand in for the cancelled one.
  host().aPit11WieluPracownikow = Value::array();
  call("URUCHOMPIT11V24EDDLAWIELU");
  EXPECT_EQ(failures(), std::vector<std::string>{"Poproszę wybrać przynajmniej jednego pracownika"});
  // Still only the window of the single declaration: the refused run opened none.
  EXPECT_EQ(windows.size(), 1u);
}

// A signed single declaration of a person paying, shown read-only: page 1
// as it was typed, the payer's name with one blank, the reference number,
// the signer apart on page 3.
TEST_F(V24EDeclaration, SignedSingleDeclarationOpensReadOnlyWithItsFields) {
  // Without the signing tools there is no signed file to show, so the test is skipped, not failed.
  if (!signer_->ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // Makes a person the payer and moves the cost mark from 46 to 48, clearing the old mark first.
  type({{1, 11, "2"}, {1, 14, "Nowak Anna"}, {1, 15, "01021970"}, {1, 46, ""}, {1, 48, "1"}, {2, 47, "opis"},
        {2, 48, "12.00"}, {3, 1, "10.00"}});
  // Leaves the payer with a PESEL and no NIP. The page is expected to come back with the choice in
  // field 1 turned to "1" and the PESEL itself empty.
  put({{1, 2, ""}, {1, 3, "70020112342"}});
  // Taken from the pages after typing, not from literals, so a text that the form reshapes on
  // entry is compared in the shape it had there. Fields that come back different, such as 9 and
  // 36, are left out and checked on their own.
  std::map<std::pair<int, int>, std::string> expected;
  for (int f : {8, 10, 11, 14, 15, 26, 27, 29, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45})
    expected[{1, f}] = text(1, f);
  for (int f : {1, 2, 3, 5, 47, 48, 53}) expected[{2, f}] = text(2, f);
  expected[{3, 1}] = text(3, 1);
  save();
  const std::string file = activateAndSign(false, "pit11.xml");
  ASSERT_FALSE(file.empty());

  // Opens another employee first, so that the values found afterwards must come from the signed
  // file and not from the form it was made from.
  ASSERT_TRUE(open(2));
  ASSERT_TRUE(host::previewSignedDeclaration(file, "REF-24").isOk());
  EXPECT_TRUE(host().FormTylkoPodglad.isTrue());
  auto shown = host().FormEdeklaracjaPodgladu.as<CollectiveFormDeclaration>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->className(), "EDeklaracjaPit11v24");
  for (const auto& [at, t] : expected) EXPECT_EQ(text(at.first, at.second), t) << at.first << "/" << at.second;
  // The file carries only the code 1471; the window shows it with the office's name. The country
  // below is likewise turned from PL into its name.
  EXPECT_EQ(text(1, 9), "1471 PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE");
  EXPECT_EQ(text(1, 36), "POLSKA");
  for (int f : {46, 47, 48, 49}) EXPECT_EQ(text(1, f), f == 48 ? "1" : "") << "cost mark " << f;
  EXPECT_EQ(text(1, 1), "1") << "a person without a NIP";
  EXPECT_EQ(text(1, 3), "") << "the payer's PESEL is not sent";
  EXPECT_EQ(text(1, 4), "REF-24");
  EXPECT_EQ(text(1, 14), "Nowak Anna") << "one blank, as the page holds it";
  // The signer's names come from the signature and differ from the payer's on page 1, so the two
  // cannot be confused.
  EXPECT_EQ(text(3, 5), "Łucja");
  EXPECT_EQ(text(3, 6), "Żółkiewska");
}

// A collective preview shows each position in turn; a foreign address
// leaves nothing of the Polish one shown before, and each position shows
// its own office.
TEST_F(V24EDeclaration, SignedCollectiveShowsEachPositionWithItsOwnAddress) {
  if (!signer_->ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  openAndFill(4, "Lis", "Anna", "80031512349");
  save();
  openAndFill(5, "Iwanenko", "Ołena", "");
  // form() has already filled 37, 38, 39 and 45 with Polish values, and the country typed here
  // makes the address foreign, so those four must not reach the declaration.
  type({{1, 9, "1435"}, {1, 26, "2"}, {1, 30, "FP1234567"}, {1, 31, "2"}, {1, 32, "UA"}, {1, 36, "UA"},
        {1, 40, "Chreszczatyk"}, {1, 43, "Kijów"}, {1, 44, "01001"}});
  save();
  ASSERT_TRUE(open(1));
  host().aPit11WieluPracownikow = Value::array({4, 5});
  const std::string file = activateAndSign(true, "pit11z.xml");
  ASSERT_FALSE(file.empty());

  // Both must be set before the preview, which shows the position numbered here, counted from 1.
  host().FormPodgladZbiorczy = true;
  host().FormPodgladZbiorczyNr = 1;
  ASSERT_TRUE(host::previewSignedDeclaration(file, "REF-Z").isOk());
  EXPECT_EQ(text(1, 33), "Lis");
  EXPECT_EQ(text(1, 37), "MAZOWIECKIE");
  EXPECT_EQ(text(1, 45), "Warszawa");
  // Only the first four characters are compared, since the office's name follows the code.
  EXPECT_EQ(text(1, 9).substr(0, 4), "1471");
  // The second position is read into the pages that still show the first, without opening the form
  // again. That is what would leave Polish address fields behind if the reading did not clear
  // them.
  host().FormPodgladZbiorczyNr = 2;
  call("PIT11V24PRZECZYTAJ", {1});
  EXPECT_EQ(text(1, 33), "Iwanenko");
  EXPECT_EQ(text(1, 9).substr(0, 4), "1435");
  EXPECT_EQ(text(1, 26), "2");
  EXPECT_EQ(text(1, 30), "FP1234567");
  EXPECT_EQ(text(1, 43), "Kijów");
  for (int f : {37, 38, 39, 45}) EXPECT_EQ(text(1, f), "") << "field " << f;
}

TEST_F(V24EDeclaration, SignedCorrectionBringsBackItsOrdZuAndAnEditableWindowIsRefused) {
  if (!signer_->ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  // The purpose is set first, because the attachment edited next belongs to a correction.
  type({{1, 10, "2"}});
  ASSERT_TRUE(host().OknoFormularza.as<host::OKNOFORMULARZA>()->editOrdZu(12, "Błędna kwota zaliczki").isOk());
  save();
  const std::string file = activateAndSign(false, "korekta.xml");
  ASSERT_FALSE(file.empty());
  EXPECT_TRUE(has(taxslip_test::slurp(file), "Zalacznik_ORD-ZU")) << "the attachment is written";

  ASSERT_TRUE(open(2));
  ASSERT_TRUE(host::previewSignedDeclaration(file, "REF-K").isOk());
  auto ordzu = host().FOrdZu.as<host::FORMULARZ>();
  ASSERT_TRUE(ordzu);
  EXPECT_EQ(ordzu->Pole[12]->tresc, "Błędna kwota zaliczki");
  // Nobody typed this field of the attachment; it holds the taxpayer's PESEL from page 1.
  EXPECT_EQ(ordzu->Pole[10]->tresc, "80031512349");

  // The host keeps the window editable: the declaration is not written into
  // it (a save would store it over the employee's form), and the user is told.
  host().FormTylkoPodglad = false;
  // Together with the flag cleared above, this stands for a host that keeps the window open for
  // editing.
  host().JestFormularz = true;
  ASSERT_TRUE(open(2));
  const std::string surname = text(1, 33);
  // The refusal is not an error status: the call still succeeds, and the user learns of it from
  // the message checked below.
  EXPECT_TRUE(host::previewSignedDeclaration(file, "REF-K").isOk());
  EXPECT_EQ(failures(), std::vector<std::string>{"Podglądu e-deklaracji nie można otworzyć w formularzu do edycji."});
  EXPECT_TRUE(host().OknoFormularza.isNothing()) << "the window is closed as it is";
  // Takes back the flag set above before the employee is opened again to read the stored form.
  host().JestFormularz = Value();
  ASSERT_TRUE(open(2));
  EXPECT_EQ(text(1, 33), surname) << "nothing of the declaration reached the stored form";
}

// What the official common types of 2016/01/25 cover, checked on written
// declarations whose elements stand in V24's "etd" namespace.
TEST_F(V24EDeclaration, WrittenDeclarationsPassTheOfficialTypes) {
  taxslip_test::TypeCheck types(office.string(), {29, 84, {33, 38, 42, 45, 48, 52, 56, 59, 65, 69}, {75, 77, 79}},
                                "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/");
  // Without the schemas the checks below would prove nothing, so the test stops here.
  ASSERT_TRUE(types.loaded()) << "the official schemas could not be loaded offline";
  openAndFill(4, "Lis", "Anna", "85010112345");
  save();
  // Record 1 is filled last and stays open, which makes it the one the single declaration is built
  // from; both are saved for the collective one.
  openAndFill(1, "Kowalski", "Jan", "80031512349");
  save();
  host().aPit11WieluPracownikow = Value::array({1, 4});
  for (bool collective : {false, true}) {
    SCOPED_TRACE(collective ? "collective" : "single");
    const std::string file = (office / (collective ? "z.xml" : "s.xml")).string();
    auto d = build(collective);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when check reads it. Binary mode keeps the bytes as they were built.
    std::ofstream(file, std::ios::binary) << xml(*d);
    int identities = 0, amounts = 0;
    EXPECT_EQ(types.check(file, identities, amounts), "");
    // The payer and one taxpayer make 2; the collective declaration has the payer and two
    // taxpayers, 3.
    EXPECT_EQ(identities, collective ? 3 : 2);
    EXPECT_GT(amounts, 3);
  }
}

}  // namespace
