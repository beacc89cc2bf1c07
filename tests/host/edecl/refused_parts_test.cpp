// File: tests/host/edecl/refused_parts_test.cpp
//
// What the tax authority refuses in a written document: one table of small
// documents, each with the parts found in it (kind, element, subject,
// position, text, collective position and its taxpayer), a sound document
// among them; the official lists are those of the data folder.
#include <gtest/gtest.h>

#include "host/edecl/document_check.h"
#include "host/edecl/official_codes.h"
#include "host/vars/host.h"

namespace host {
namespace {

using Kind = RefusedPart::Kind;

// Feeds small hand-written declarations to `findRefusedParts` and compares what it reports with
// the expected list, in order. A row gives only the body; `document` wraps it in the root element
// with its namespaces, and the shared header and taxpayer fragments fill the places a row does not
// test. Found and expected parts both pass through `describe`, so they are compared as plain lines
// of text. The office and country lists come from the current host's service, so a `HostScope`
// must be alive during the call.
constexpr const char* kHeader =
    "<Naglowek><KodFormularza>PIT-11</KodFormularza><CelZlozenia poz=\"P_7\">1</CelZlozenia>"
    "<KodUrzedu>1433</KodUrzedu></Naglowek>";
constexpr const char* kTaxpayer =
    "<Podmiot2><OsobaFizyczna><etd:PESEL>75031204312</etd:PESEL><etd:ImiePierwsze>Jan</etd:ImiePierwsze>"
    "<etd:Nazwisko>Kowalski</etd:Nazwisko><etd:DataUrodzenia>1975-03-12</etd:DataUrodzenia></OsobaFizyczna>"
    "<AdresZamieszkania><KodKraju poz=\"P_18A\">PL</KodKraju></AdresZamieszkania></Podmiot2>";

// The body lands in the default namespace, and the `etd` and `zzu` prefixes are declared on the
// root, so fragments may use them freely. A fragment with another prefix would not parse.
std::string document(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Deklaracja xmlns=\"http://crd.gov.pl/wzor/x/\" "
         "xmlns:etd=\"http://crd.gov.pl/etd/\" xmlns:zzu=\"http://crd.gov.pl/zzu/\">" +
         body + "</Deklaracja>";
}

// A part as the table states it: kind, element, subject, position, text,
// collective position, taxpayer.
struct Expected {
  Kind kind;
  const char* element;
  const char* subject;
  const char* position;
  const char* text;
  // Counts `Informacja` elements from 1; 0 means the part lies outside them, as in a single
  // declaration or the common header.
  size_t entry;
  const char* taxpayer;
};

// One text per part lets a failed comparison print the whole part readably, without a comparison
// operator or a printer for `RefusedPart`.
std::string describe(Kind kind, const std::string& element, const std::string& subject, const std::string& position,
                     const std::string& text, size_t entry, const std::string& taxpayer) {
  return std::to_string(static_cast<int>(kind)) + " " + element + " in " + subject + " at " + position + " \"" + text +
         "\" #" + std::to_string(entry) + " " + taxpayer;
}

TEST(RefusedParts, FoundInTheWrittenDocument) {
  HostScope scope;
  // Copied into strings because the rows join them with literals, and two character pointers
  // cannot be added.
  const std::string header = kHeader, taxpayer = kTaxpayer;
  const std::string positions = "<PozycjeSzczegolowe><P_29>10.00</P_29></PozycjeSzczegolowe>";
  struct Row {
    const char* name;
    std::string body;
    // Listed in the order of reporting. In the last row the empty P_11 precedes the missing
    // office, since an absence is settled only after the entry's content.
    std::vector<Expected> parts;
  };
  // A blank-only element counts as empty, so P_30 is reported with text "". An empty address is
  // reported even though it has an attribute. The taxpayer is shown surname first, falls back to
  // the PESEL when there is no name, and stays empty for a PESEL of nines. It is filled in even
  // for parts that precede it: the date under `Podmiot1` already carries the surname from
  // `Podmiot2`. Limits are exact: 1899-12-31 is refused, 1900-01-01 kept. Office 0000 passes in a
  // collective header, where 9999 in a single one does not.
  const Row rows[] = {
      {"a sound declaration", header + "<Podmiot1><OsobaNiefizyczna><NIP>1234563218</NIP></OsobaNiefizyczna></Podmiot1>" +
                                  taxpayer + positions + "<Zalaczniki><zzu:Naglowek/></Zalaczniki>",
       {}},
      {"an empty position",
       header + taxpayer + "<PozycjeSzczegolowe><P_10/><P_29>1.00</P_29><P_30>  </P_30></PozycjeSzczegolowe>",
       {{Kind::Empty, "P_10", "", "P_10", "", 0, "Kowalski Jan"}, {Kind::Empty, "P_30", "", "P_30", "", 0, "Kowalski Jan"}}},
      {"no purpose, no office",
       "<Naglowek><KodFormularza>PIT-11</KodFormularza><Rok>2015</Rok></Naglowek>" + taxpayer + positions,
       {{Kind::Missing, "CelZlozenia", "Naglowek", "", "", 0, "Kowalski Jan"},
        {Kind::Missing, "KodUrzedu", "Naglowek", "", "", 0, "Kowalski Jan"}}},
      {"a purpose that is no purpose",
       "<Naglowek><CelZlozenia poz=\"P_6\">3</CelZlozenia><KodUrzedu>1433</KodUrzedu></Naglowek>" + positions,
       {{Kind::UnknownPurpose, "CelZlozenia", "Naglowek", "P_6", "3", 0, ""}}},
      {"an empty address and a taxpayer known by the nines only",
       header + "<Podmiot2><OsobaFizyczna><PESEL>99999999999</PESEL></OsobaFizyczna><AdresZamieszkania rodzajAdresu=\"RAD\"/>"
                "</Podmiot2>" + positions,
       {{Kind::Empty, "AdresZamieszkania", "Podmiot2", "", "", 0, ""}}},
      {"dates before 1900, 1900 itself kept",
       header + "<Podmiot1><OsobaFizyczna><DataUrodzenia>1899-12-31</DataUrodzenia></OsobaFizyczna></Podmiot1>" +
           "<Podmiot2><OsobaFizyczna><Nazwisko>Lis</Nazwisko><DataUrodzenia>0001-01-01</DataUrodzenia></OsobaFizyczna>"
           "</Podmiot2><Podmiot2><DataUrodzenia>1900-01-01</DataUrodzenia></Podmiot2>" + positions,
       {{Kind::EarlyDate, "DataUrodzenia", "Podmiot1", "", "1899-12-31", 0, "Lis"},
        {Kind::EarlyDate, "DataUrodzenia", "Podmiot2", "", "0001-01-01", 0, "Lis"}}},
      {"a period that ends before it starts",
       "<Naglowek><CelZlozenia>1</CelZlozenia><OkresOd poz=\"P_4\">2009-12-31</OkresOd>"
       "<OkresDo poz=\"P_5\">2009-01-01</OkresDo><KodUrzedu>1433</KodUrzedu></Naglowek>" + positions,
       {{Kind::ReversedPeriod, "OkresDo", "Naglowek", "P_5", "2009-01-01", 0, ""}}},
      {"codes of no list",
       std::string("<Naglowek><CelZlozenia>1</CelZlozenia><KodUrzedu>9999</KodUrzedu></Naglowek>") +
           "<Podmiot2><Nazwisko>Lis</Nazwisko><AdresZamieszkania><KodKraju poz=\"P_18A\">QQ</KodKraju>"
           "</AdresZamieszkania><KodKrajuWydania poz=\"P_14A\">DE</KodKrajuWydania></Podmiot2>" + positions,
       {{Kind::UnknownOffice, "KodUrzedu", "Naglowek", "", "9999", 0, "Lis"},
        {Kind::UnknownCountry, "KodKraju", "Podmiot2", "P_18A", "QQ", 0, "Lis"}}},
      {"a collective correction, its office 0000, a position without its office",
       std::string("<Naglowek><KodFormularza>PIT-11Z</KodFormularza><CelZlozenia poz=\"P_7\">2</CelZlozenia>"
                   "<KodUrzedu>0000</KodUrzedu></Naglowek><Informacja><KodUrzedu>1433</KodUrzedu>") +
           taxpayer + positions + "</Informacja>" +
           "<Informacja><Podmiot2><OsobaFizyczna><PESEL>82110509862</PESEL></OsobaFizyczna></Podmiot2>"
           "<PozycjeSzczegolowe><P_11/></PozycjeSzczegolowe></Informacja>",
       {{Kind::CollectiveCorrection, "CelZlozenia", "Naglowek", "P_7", "2", 0, ""},
        {Kind::Empty, "P_11", "Informacja", "P_11", "", 2, "82110509862"},
        {Kind::Missing, "KodUrzedu", "Informacja", "", "", 2, "82110509862"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto found = findRefusedParts(document(row.body), current().service<OfficialCodeLists>());
    // Stops the test here on a parse failure, because `value()` below needs a successful result.
    ASSERT_TRUE(found.isOk()) << found.status().message();
    std::vector<std::string> got, want;
    for (const RefusedPart& p : found.value())
      got.push_back(describe(p.kind, p.element, p.subject, p.position, p.text, p.entry, p.taxpayer));
    for (const Expected& e : row.parts)
      want.push_back(describe(e.kind, e.element, e.subject, e.position, e.text, e.entry, e.taxpayer));
    // Vectors are compared whole, so an extra part, a missing one or a changed order fails the
    // row.
    EXPECT_EQ(got, want);
  }
  // The period's start comes with its end.
  auto period = findRefusedParts(document(rows[6].body), current().service<OfficialCodeLists>());
  // Index 6 is the reversed-period row counted from 0 and has to move along when a row is inserted
  // before it. The size is checked first because the lines below read element 0.
  ASSERT_TRUE(period.isOk() && period.value().size() == 1u);
  EXPECT_EQ(period.value()[0].startText, "2009-12-31");
  EXPECT_EQ(period.value()[0].startPosition, "P_4");
}

TEST(RefusedParts, ADocumentThatDoesNotParseIsAStatus) {
  HostScope scope;
  // Two elements are left open, so the text is not well-formed XML; the caller gets a failed
  // result rather than an empty list, which would read as a sound document.
  EXPECT_FALSE(findRefusedParts("<Deklaracja><Naglowek>", current().service<OfficialCodeLists>()).isOk());
}

}  // namespace
}  // namespace host
