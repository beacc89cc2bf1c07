// File: tests/editions/common/edeclaration/display_test.cpp
//
// What the e-declaration window shows of a V24, V25, V26 or V27 declaration
// (the display name, the summary rows) and the class functions; and the V24,
// V25 and V26 e-declaration button's menu and entries, which create and activate the
// declarations: single for the open employee, collective over the employees
// the chooser leaves in aPit11WieluPracownikow (V27's entries:
// tests/editions/V27/edeclaration).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "fixture.h"
#include "host/edecl/interface_rows.h"
#include "host/runtime/text.h"
#include "host/ui/event_loop.h"
#include "host/ui/scripted_driver.h"

namespace collective_edecl_test {
namespace {

using Display = CollectiveEDeclarationTest;

// The cast gives null when oOsoba holds another kind of identifier, and oPodatnik is followed
// unchecked, so this needs a declaration already built with a taxpayer.
std::shared_ptr<EDeklaracjaIdentyfikatorOsobyFizycznej> taxpayer(CollectiveFormDeclaration& d) {
  return std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(d.oPodatnik->oOsoba);
}

// The rows share one open form, which is never refilled between them. What a row types stays for
// the rows after it, so their order is part of the test.
TEST_P(Display, DisplayName) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  save();
  struct Row {
    const char* what;
    std::vector<Box> boxes;
    // Changes the built declaration only, never the form, for states that typing alone does not
    // produce; null when the boxes are enough.
    std::function<void(CollectiveFormDeclaration&)> change;
    bool collective;
    const char* name;
  };
  // The second row undoes the first by typing purpose 1 and the PESEL choice again. The first name
  // cleared in "no first name" is never typed back, so the later rows that restore the surname
  // expect "Kowalski" alone. With both names empty the space after the number remains, and a PESEL
  // of one space counts as missing, which drops "dla" too.
  const Row rows[] = {
      {"NIP and PESEL, correction", {{7, 0, "2"}, {12, 1, "0"}, {12, 2, "526-000-12-46"}}, nullptr, false,
       "PIT-11 dla 5260001246 Kowalski Jan korekta"},
      {"PESEL", {{7, 0, "1"}, {12, 1, "1"}}, nullptr, false, "PIT-11 dla 80031512349 Kowalski Jan"},
      {"neither", {}, [](CollectiveFormDeclaration& d) { taxpayer(d)->cPESEL = " "; }, false,
       "PIT-11 Kowalski Jan"},
      {"no first name", {{17, 0, ""}}, nullptr, false, "PIT-11 dla 80031512349 Kowalski"},
      {"no names", {{16, 0, ""}}, nullptr, false, "PIT-11 dla 80031512349 "},
      {"no header", {}, [](CollectiveFormDeclaration& d) { d.oNaglowek.reset(); }, false, "Nieokreślony"},
      {"no form code", {}, [](CollectiveFormDeclaration& d) { d.oNaglowek->oKodFormularza.reset(); }, false,
       "Nieokreślony"},
      {"purpose 2 and blanks", {{16, 0, "Kowalski"}},
       [](CollectiveFormDeclaration& d) { d.oNaglowek->cCelZlozenia = "2  "; }, false,
       "PIT-11 dla 80031512349 Kowalski korekta"},
      {"collective correction", {{16, 0, "Kowalski"}, {7, 0, "2"}}, nullptr, true, "PIT-11Z korekta"},
  };
  host().aPit11WieluPracownikow = Value::array({1});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    fill(row.boxes);
    // A new declaration is built for each row, so a part that `change` removes is back in the next
    // row.
    auto d = build(row.collective);
    if (row.change) row.change(*d);
    EXPECT_EQ(d->PobierzKodNazwe(), row.name);
  }
}

// Each row of the window comes out as one line of text: "opis: " starts a row of headings, "pole:
// " a row of values, and " | " parts the cells. The checks by index therefore fix the order of the
// rows as well as their text.
TEST_P(Display, WindowRowsOfSingleAndCollective) {
  const std::string year = std::to_string(ed().year);
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  save();
  auto single = build();
  EXPECT_EQ(single->aUwagi.size(), 0u);
  EDeklaracjaWiersze w;
  single->WypelnijWierszeIntefejsu(w);
  std::vector<std::string> lines = w.text();
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], "opis: Rok | Urząd Skarbowy");
  // Thirteen characters cover "pole: " (6), the year (4) and " | " (3). What follows is the tax
  // office, of which only the code typed into box 6 is checked below.
  EXPECT_EQ(lines[1].substr(0, 13), "pole: " + year + " | ");
  EXPECT_NE(lines[1].find("1471"), std::string::npos);
  EXPECT_EQ(lines[2], "opis: Cel złożenia");
  EXPECT_EQ(lines[4], "opis: Płatnik/Składający");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "opis: Uwagi"), 0) << "no remarks, no rows for them";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "opis: Podatnik"), lines.end());

  // Two employees without NIP, PESEL and box 11; purpose 2.
  for (double r : {2.0, 4.0}) {
    // The loop variable is a double because records are opened by number as a double; trimming its
    // text gives surnames such as "Osoba2". Each form is saved before the next is opened, since
    // the collective declaration covers several employees.
    ASSERT_TRUE(open(r));
    fill(filledForm(ed(), "Osoba" + trim(numberToText(r)), "Imię", ""));
    fill({{7, 0, "2"}, {12, 3, ""}, {11, 0, ""}});
    save();
  }
  // Record 1 still has the complete form saved above, so it adds to the number of taxpayers but
  // brings no remark.
  host().aPit11WieluPracownikow = Value::array({2, 4, 1});
  auto collective = build(true);
  // Two employees with two remarks each: the missing identifiers and the missing kind of tax
  // obligation.
  ASSERT_EQ(collective->aUwagi.size(), 4u);
  EXPECT_EQ(collective->aUwagi[0], "Brakujący PESEL i NIP uzupełniony dziewiątkami dla Osoba2 Imię");
  EDeklaracjaWiersze wz;
  collective->WypelnijWierszeIntefejsu(wz);
  lines = wz.text();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "opis: PIT-11Z nie może być złożony jako korekta w przypadku korekt należy złożyć osobne PIT-11.");
  EXPECT_EQ(wz.rows()[0].elements[0].flag, Value(false));
  EXPECT_EQ(lines[1], "opis: Rok") << "no tax office in a collective declaration";
  EXPECT_EQ(lines[2], "pole: " + year);
  auto uwagi = std::find(lines.begin(), lines.end(), "opis: Uwagi");
  ASSERT_NE(uwagi, lines.end());
  EXPECT_EQ(*(uwagi + 1), "pole: Brakujący PESEL i NIP uzupełniony dziewiątkami dla Osoba2 Imię");
  // The remark names the box by the edition's own number, "10" in V24 and "11" in the others,
  // although the tests type into box 11 for all of them.
  const std::string pole = std::string("pole: Pole ") + ed().obligationBox;
  // The remarks are grouped by employee: offsets 1 and 2 belong to Osoba2, 3 and 4 to Osoba4. The
  // next heading at offset 5 shows that no fifth remark follows.
  EXPECT_EQ(*(uwagi + 2), pole + " nie zostało wypełnione dla Osoba2 Imię");
  EXPECT_EQ(*(uwagi + 4), pole + " nie zostało wypełnione dla Osoba4 Imię");
  EXPECT_EQ(*(uwagi + 5), "opis: Liczba podatników");
  EXPECT_EQ(lines[lines.size() - 2], "opis: Liczba podatników");
  // The count covers the whole list {2, 4, 1}, with or without remarks.
  EXPECT_EQ(lines.back(), "pole: 3");
}

// Asks each class function twice, since both calls must answer the same object, then checks the
// class's name, its direct parent and the class name of a new instance.
TEST_P(Display, ClassFunctionsAnswerTheirClassObjects) {
  const std::string v = ed().variant;
  struct Row {
    std::string function;
    std::string name;
    const char* base;
  };
  const Row rows[] = {
      {name(Exported::DeclarationClass), "EDeklaracjaPit11v" + v, "EDeklaracja"},
      {name(Exported::HeaderClass), "EDeklaracjaNaglowekPit11v" + v, "EDeklaracjaNaglowek"},
      {name(Exported::TaxpayerIdentifierClass), "EDeklaracjaIdentyfikatorOsobyFizycznejPit11v" + v,
       "EDeklaracjaIdentyfikatorOsobyFizycznej"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.function);
    auto cls = exports().call(row.function).as<ClassObject>();
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls.get(), exports().call(row.function).as<ClassObject>().get()) << "one class object";
    EXPECT_EQ(cls->name(), row.name);
    ASSERT_TRUE(cls->parent());
    EXPECT_EQ(cls->parent()->name(), row.base) << "derived directly from the form library's class";
    EXPECT_TRUE(cls->isDerivedFrom(row.base));
    EXPECT_EQ(cls->New()->className(), row.name);
  }
  // The identifier's Init clears its own members and the base's.
  auto cls = exports().call(name(Exported::TaxpayerIdentifierClass)).as<ClassObject>();
  ASSERT_TRUE(cls);
  auto id = std::dynamic_pointer_cast<taxslip::editions::CollectiveFormIdentifier>(cls->New());
  ASSERT_TRUE(id);
  // One member of the derived class and one of the base get a value first; on a new object the
  // checks after Init could pass without Init clearing anything.
  id->cZagranicznyNrID_Wartosc = "X";
  id->cNazwisko = "N";
  id->Init();
  EXPECT_EQ(id->cZagranicznyNrID_Wartosc, "");
  EXPECT_EQ(id->cNazwisko, "");
}

// The e-declaration button's menu: item 1 activates a single declaration of
// the open employee, item 2 runs the chooser and activates a collective one,
// or says that nobody is chosen.
using EntriesThatActivate = CollectiveEDeclarationTest;

// Each row sets the list and the chooser's answer, plays a script against the real entry, then
// compares the windows, failure messages and chooser calls with what the row expects.
TEST_P(EntriesThatActivate, MenuEntriesCreateAndActivateTheDeclarations) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  save();
  // The chooser as the user leaves it: `choice` confirmed, or cancelled.
  std::vector<std::string> titles;
  Value choice;
  // Stands in for the edition's chooser under the same exported name. It writes the list only when
  // confirmed and answers whether it was, so a cancelled chooser leaves the earlier list
  // untouched.
  exports().add(name(Exported::Chooser), [&](Args& a) {
    titles.push_back(a[1].textOr("?"));
    if (!choice.isNothing()) host().aPit11WieluPracownikow = choice;
    return Value(!choice.isNothing());
  });
  const std::string single = writePath("single.xml"), many = writePath("many.xml");
  struct Row {
    std::string script;
    // `chosen` is what the chooser confirms; an empty Value means it is cancelled or, in the rows
    // that never reach it, unused.
    Value listBefore, chosen;
    const char* window;  // the name of the window shown, "" for none
    const char* failure;
  };
  // The third and fourth rows both cancel the chooser and differ only in the list before it. With
  // {1} the collective declaration is still activated, with an empty list the failure appears, so
  // the list decides and not the chooser's answer.
  const Row rows[] = {
      {"in menu: choose \"Dla tego pracownika\"\nchoose file \"" + single + "\"", Value::array(), Value(),
       "PIT-11 dla 80031512349 Kowalski Jan", ""},
      {"in menu: choose 2\nchoose file \"" + many + "\"", Value::array(), Value::array({1}), "PIT-11Z", ""},
      {"in menu: choose 2\nchoose file \"" + many + "\"", Value::array({1}), Value(), "PIT-11Z", ""},
      {"in menu: choose 2", Value::array(), Value(), "", "Poproszę wybrać przynajmniej jednego pracownika"},
      {"in menu: dismiss", Value::array({1}), Value(), "", ""},
  };
  edecl->owner = host().OknoFormularza;
  edecl->position = {120, 40};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.script);
    host().aPit11WieluPracownikow = row.listBefore;
    choice = row.chosen;
    titles.clear();
    auto& windows = host().service<DeclarationWindows>().windows;
    // Windows from earlier rows stay in the service, so each row is judged by the growth of the
    // list and by its last element.
    const size_t before = windows.size();
    ScriptedUiDriver user(row.script);
    host().setUi(&user);
    exports().call(name(Exported::EDeclarationEntry), {Value(edecl)});
    // The results are read only after the event loop has run, so that work the entry leaves to the
    // loop is included.
    HostLoop::run();
    user.finish();
    // The driver lives for one pass of the loop, so the host must let go of its pointer before the
    // driver is destroyed.
    host().setUi(nullptr);
    std::vector<std::string> shownFailures;
    for (const UiEvent& e : user.transcript()) {
      if (e.kind == UiEvent::Kind::MenuShown) {
        EXPECT_EQ(e.items, (std::vector<std::string>{"Dla tego pracownika", "Zbiorcza e-deklaracja dla wielu"}));
      }
      if (e.kind == UiEvent::Kind::Message && e.messageKind == MessageKind::Failure) shownFailures.push_back(e.text);
    }
    // Only scripts that pick the second item contain this text; the first row chooses its item by
    // caption.
    const bool collective = row.script.find("choose 2") != std::string::npos;
    EXPECT_EQ(titles.size(), collective ? 1u : 0u);
    if (!titles.empty()) {
      EXPECT_EQ(titles[0], "Wybór pracowników do e-deklaracji zbiorczej");
    }
    if (std::string(row.window).empty()) {
      EXPECT_EQ(windows.size(), before);
    } else {
      // Fatal on purpose: without a new window, back() would answer an earlier row's window or
      // read an empty list.
      ASSERT_EQ(windows.size(), before + 1);
      EXPECT_EQ(windows.back().name, row.window);
      ASSERT_TRUE(windows.back().file);
      EXPECT_TRUE(std::filesystem::exists(*windows.back().file));
    }
    if (std::string(row.failure).empty()) {
      EXPECT_TRUE(shownFailures.empty());
    } else {
      EXPECT_EQ(shownFailures, std::vector<std::string>{row.failure});
    }
    // Building over the chosen employees must leave the open employee, record 1, current.
    EXPECT_EQ(host().TaxslipPracownik, 1);
  }
}

// V24 is instantiated apart because its row lies outside kCases. Googletest calls the generators
// when it registers the tests, after static initialisation, so the rows defined in fixture.cpp are
// already filled.
INSTANTIATE_TEST_SUITE_P(Editions, Display, everyEdition(), caseName);
INSTANTIATE_TEST_SUITE_P(EditionV24, Display, editionV24(), caseName);
// Takes only the first two rows of kCases, V25 and V26.
INSTANTIATE_TEST_SUITE_P(Editions, EntriesThatActivate, editionsOf2019And2020(), caseName);
INSTANTIATE_TEST_SUITE_P(EditionV24, EntriesThatActivate, editionV24(), caseName);

}  // namespace
}  // namespace collective_edecl_test
