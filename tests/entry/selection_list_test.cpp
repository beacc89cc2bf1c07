// The employee selection list: its class, setting up, cell editors, reading
// the rows (preselection, last choice, merging, preview), the hand-over and
// the mark-all toggle.
#include "entry/selection_list.h"

#include <gtest/gtest.h>

#include "entry/entry_exports.h"
#include "host/exports/exports.h"
#include "host/runtime/error.h"
#include "host/table/tables.h"
#include "host/ui/cells.h"
#include "tests/entry/selection_fixture.h"

namespace taxslip::testing {
namespace {

using host::Value;
using Kind = host::UiEvent::Kind;

// Tests the selection list from its class object to the hand-over of the marked records, mostly on
// small employee tables and pays set up by the fixture. A typical test fills pays_, writes the
// employees, makes a list, reads it and then compares elements of aArray, the drawn texts or the
// windows recorded by the driver. The hand-over and toggle tests put rows into aArray themselves
// and need no table. The helpers turn host values into plain vectors, with -1 or a marker text for
// a value of the wrong type, so that a mismatch shows up in the comparison.
std::vector<double> numbers(const std::vector<Value>& values) {
  std::vector<double> out;
  for (const Value& v : values) out.push_back(v.numberOr(-1));
  return out;
}

std::vector<double> numbers(const Value& array) {
  std::vector<double> out;
  for (size_t i = 1; i <= array.size(); ++i) out.push_back(array.get(i).numberOr(-1));
  return out;
}

std::vector<std::string> texts(const std::vector<Value>& values) {
  std::vector<std::string> out;
  for (const Value& v : values) out.push_back(v.textOr("<not a text>"));
  return out;
}

TEST_F(SelectionTest, ClassFunctionAnswersOneClassThatMakesLists) {
  registerEntryExports(host::exports());
  const Value first = host::exports().call("PRZEGLADARKAPIT11WYBORPRACOWNIKOW");
  const Value again = host::exports().call("PRZEGLADARKAPIT11WYBORPRACOWNIKOW");
  auto cls = first.as<host::ClassObject>();
  ASSERT_NE(cls, nullptr);
  // Compares addresses: the second call has to answer the very same class object, not an equal
  // one.
  EXPECT_EQ(cls.get(), again.as<host::ClassObject>().get());
  EXPECT_EQ(cls->name(), "PrzegladarkaPit11WyborPracownikow");
  EXPECT_TRUE(cls->isDerivedFrom("przegladarkaedytowalna"));
  EXPECT_NE(std::dynamic_pointer_cast<PrzegladarkaPit11WyborPracownikow>(cls->New()), nullptr);
}

TEST_F(SelectionTest, InitTakesTheKeptFlagsAndShowsOneEmptyRow) {
  scope_->lPit11WieluPracownikowScalaj = true;
  scope_->lPit11WieluPracownikowZgodnieZZasadamiPlac = false;  // the third stays nothing
  auto list = makeList();

  EXPECT_EQ(list->lScalaj, Value(true));
  EXPECT_EQ(list->lZgodnieZZasadamiPlac, Value(false));
  EXPECT_TRUE(list->lTylkoNadalZatrudnieni.isNothing());
  EXPECT_TRUE(list->isCreated());
  EXPECT_EQ(list->parent(), parent_);
  EXPECT_EQ(list->nWiersze, 1);
  EXPECT_FALSE(list->lZmiennaIloscWierszy);
  EXPECT_EQ(list->leftFrozen(), std::vector<int>{1});
  EXPECT_EQ(list->scale(), 1);

  ASSERT_EQ(list->rowCount(), 1u);
  const Value row = list->aArray.get(1);
  // The eight elements of a row are the employee ID, the record number, the mark, the name, the
  // NIP and PESEL as shown, and the NIP and PESEL used for matching.
  ASSERT_EQ(row.size(), 8u);
  EXPECT_EQ(row.get(1), Value(0));
  EXPECT_EQ(row.get(2), Value(0));
  EXPECT_EQ(row.get(3), Value(false));
  for (size_t e = 4; e <= 8; ++e) EXPECT_EQ(row.get(e), Value("")) << "element " << e;
  // Compares the arrays themselves, not their contents. If calls shared one array, a mark set in
  // one row would appear in the others.
  EXPECT_NE(list->pustyWiersz().arrayRef(), list->pustyWiersz().arrayRef()) << "a new row on every call";
  EXPECT_TRUE(list->pelnyWiersz(Value()));

  struct Col {
    std::string caption;
    double width;
  };
  const Col expected[] = {{"Wybrany", 1}, {"Nazwisko i imię", 40}, {"NIP", 10}, {"PESEL", 10}};
  ASSERT_EQ(list->columns().size(), 4u);
  for (size_t c = 0; c < 4; ++c) {
    SCOPED_TRACE(expected[c].caption);
    EXPECT_EQ(list->columns()[c].caption, expected[c].caption);
    EXPECT_EQ(list->columns()[c].width, expected[c].width);
  }
  EXPECT_TRUE(list->columns()[0].extra1.isNothing());
  EXPECT_EQ(list->columns()[0].extra2, Value(2));
}

TEST_F(SelectionTest, OnlyTheCheckMarkCanBeChanged) {
  writeEmployees({{1, "Adamska", "Ewa", "111-111-11-11", "80010112345"}, {2, "Bąk", "Jan", "", "81020212345"}});
  auto list = makeList();
  read(*list);
  list->refreshAll();
  // shown() counts from 0 and aArray from 1, so shown()[1] is the row of Bąk, aArray row 2.
  EXPECT_EQ(list->shown()[1], (std::vector<std::string>{"[ ]", "Bąk Jan", "", "81020212345"}));

  // The check cell writes element 3 of the row being edited.
  EXPECT_EQ(list->userEdit(2, 1, true, true), "");
  EXPECT_EQ(list->aArray.get(2).get(3), Value(true));
  EXPECT_EQ(list->aArray.get(1).get(3), Value(false));
  EXPECT_EQ(list->shown()[1][0], "[x]");

  // edytuj() is called directly below, without userEdit(), so the test itself sets the current
  // position and row.
  list->nPos = 1;
  list->wiersz = list->aArray.get(1);
  struct Case {
    double column;
    const char* shows;  // nullptr: no editor
  };
  // Column 1, the check mark, was covered through userEdit() above. Columns 2 to 4 give read-only
  // text cells; a column outside 1 to 4 or a fraction gives no editor.
  const Case cases[] = {{2, "Adamska Ewa"}, {3, "111-111-11-11"}, {4, "80010112345"}, {0, nullptr}, {5, nullptr},
                        {1.5, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    const Value editor = list->edytuj(Value::array({1, c.column}));
    if (!c.shows) {
      EXPECT_TRUE(editor.isNothing());
      continue;
    }
    auto cell = editor.as<host::KOMORKATEKSTOWA>();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->isEditable());
    EXPECT_EQ(cell->value(), Value(c.shows));
  }
  // A non-empty answer means that the edit was refused, and the name in the row has to stay as it
  // was.
  EXPECT_NE(list->userEdit(1, 2, "Nowak", false), "");
  EXPECT_EQ(list->aArray.get(1).get(4), Value("Adamska Ewa"));
}

TEST_F(SelectionTest, RowsShowTrimmedTextsAndKeepMatchingKeys) {
  // The NIP " 725-0001246" is shown trimmed but with its dash, while its matching key is
  // "7250001246". Numbers made up of nines are shown as they are, yet their keys are empty, so
  // they cannot tie two people together.
  writeEmployees({{7, "  Kowalski ", " Jan ", " 725-0001246", "75031204315"},
                  {9, "Lis", "Ewa", "999-999-99-99", "99999999999"}});
  auto list = makeList();
  read(*list);
  ASSERT_EQ(list->rowCount(), 2u);
  const Value kowalski = list->aArray.get(1);
  EXPECT_EQ(kowalski.size(), 8u);
  EXPECT_EQ(kowalski.get(1), Value(7));
  EXPECT_EQ(kowalski.get(2), Value(1));
  EXPECT_EQ(texts({kowalski.get(4), kowalski.get(5), kowalski.get(6), kowalski.get(7), kowalski.get(8)}),
            (std::vector<std::string>{"Kowalski Jan", "725-0001246", "75031204315", "7250001246", "75031204315"}));
  const Value lis = list->aArray.get(2);
  EXPECT_EQ(texts({lis.get(5), lis.get(6), lis.get(7), lis.get(8)}),
            (std::vector<std::string>{"999-999-99-99", "99999999999", "", ""}));
}

TEST_F(SelectionTest, PreselectionByPayStillEmployedAndContractKind) {
  // This today repeats the date that the fixture sets on the host; the two have to stay equal for
  // the "left today" case to mean what it says.
  const host::Date past = host::Date::of(2021, 6, 30), today = host::Date::of(2021, 12, 15),
                   nextMonth = host::Date::of(2022, 1, 15);
  struct Case {
    Employee employee;
    std::vector<SelectionPay> pays;
    bool stillEmployedOnly, anyEmployee;  // expected mark with each setting of the flag
  };
  // With the flag set, a leaving date must lie after today: A04, who left today, is not marked,
  // A03 is. A mandate needs at least one pay that is not flat: A05 with 150 and exactly 200 of
  // kind "A" stays unmarked, and 200.01 in A06 is enough. Kind "T" stays flat even at 5000, while
  // "N" is not flat even at 100. An employment contract is marked for any pay, as A09 shows.
  const Case cases[] = {
      {{1, "A01", "employed", "", "", "P"}, {{"N", 3000}}, true, true},
      {{2, "A02", "left in June", "", "", "P", past}, {{"N", 3000}}, false, true},
      {{3, "A03", "leaves next month", "", "", "P", nextMonth}, {{"N", 3000}}, true, true},
      {{4, "A04", "left today", "", "", "P", today}, {{"N", 3000}}, false, true},
      {{5, "A05", "mandate 150 and 200", "", "", "Z"}, {{"A", 150}, {"A", 200}}, false, false},
      {{6, "A06", "mandate and 200.01", "", "", "Z"}, {{"A", 150}, {"A", 200}, {"A", 200.01}}, true, true},
      {{7, "A07", "specific work, never flat", "", "", "D"}, {{"N", 100}}, true, true},
      {{8, "A08", "mandate always flat", "", "", "Z"}, {{"T", 5000}}, false, false},
      {{9, "A09", "employment, flat pay", "", "", "P"}, {{"A", 150}}, true, true},
      {{10, "A10", "mandate without pay", "", "", "Z"}, {}, false, false},
      {{11, "A11", "lower-case z is no mandate", "", "", "z"}, {{"A", 150}}, true, true},
  };
  std::vector<Employee> employees;
  for (const Case& c : cases) {
    employees.push_back(c.employee);
    pays_[c.employee.id] = c.pays;
  }
  writeEmployees(employees);

  for (bool stillEmployed : {true, false}) {
    SCOPED_TRACE(stillEmployed ? "only those still employed" : "any employee");
    // The counters are checked for each setting of the flag, so both start again from zero.
    hasPayCalls_ = paysCalls_ = 0;
    auto list = makeList();
    read(*list, false, true, stillEmployed);
    ASSERT_EQ(list->rowCount(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
      SCOPED_TRACE(cases[i].employee.firstName);
      EXPECT_EQ(list->aArray.get(i + 1).get(3), Value(stillEmployed ? cases[i].stillEmployedOnly : cases[i].anyEmployee));
    }
    // The pays are fetched only for mandates and specific work with a pay.
    EXPECT_EQ(paysCalls_, 4);
    // The four fetches are A05 to A08; A10 has no pay, so its pays are not asked for. A02 and A04
    // are dropped by their leaving dates before the payroll is asked, which makes 11 - 2 = 9
    // calls; with the flag off all 11 are asked.
    EXPECT_EQ(hasPayCalls_, stillEmployed ? 9 : 11);
    EXPECT_EQ(yearSeen_, Value(2021));
    EXPECT_EQ(rulesSeen_, Value(true));
  }
}

TEST_F(SelectionTest, LastChoiceMarksExactlyItsRecordsWithoutPayrollOrWaitWindow) {
  std::vector<Employee> employees;
  // The surnames P101 to P145 sort in the order of writing, so record n is also row n, while its
  // ID is 100 + n.
  for (int i = 1; i <= 45; ++i) {
    employees.push_back({static_cast<double>(100 + i), "P" + std::to_string(100 + i), "X"});
    pays_[100 + i] = {{"N", 1000}};
  }
  writeEmployees(employees);
  // The choice holds record numbers, not IDs: 12 and 40 stand for the employees with IDs 112 and
  // 140.
  scope_->aPit11WieluPracownikow = Value::array({12, 40});
  auto list = makeList();
  read(*list);

  EXPECT_EQ(markedKeys(*list), (std::vector<double>{12, 40}));
  // Every employee has a pay, so a preselection would have marked all 45. Two marks and no payroll
  // call show that the last choice replaces the preselection.
  EXPECT_EQ(hasPayCalls_, 0);
  EXPECT_EQ(paysCalls_, 0);
  EXPECT_EQ(ui_.count(Kind::WaitShown), 0);
  EXPECT_EQ(ui_.count(Kind::ProgressShown), 1);
  EXPECT_EQ(ui_.count(Kind::ProgressStep), 45);
  EXPECT_EQ(ui_.count(Kind::ProgressClosed), 1);
  // The progress window is the first event because no wait window comes before it; its total is
  // the number of records.
  EXPECT_EQ(ui_.events.front().total, 45);
  EXPECT_EQ(ui_.events.front().text, "Zbieranie informacji o pracownikach");

  // Nothing chosen: the wait window covers the reading.
  scope_->aPit11WieluPracownikow = Value::array();
  // Without clearing, the events of the first reading would be counted again.
  ui_.events.clear();
  read(*list);
  // The same list is read a second time. Each employee has an "N" pay, the default contract "P"
  // and no leaving date, so all 45 are preselected.
  EXPECT_EQ(markedKeys(*list).size(), 45u);
  EXPECT_EQ(ui_.count(Kind::WaitShown), 1);
  EXPECT_EQ(ui_.count(Kind::WaitClosed), 1);
  // The reading has to close the employee table itself; the fixture closes leftovers only after
  // the test.
  EXPECT_TRUE(host::tables().openAreas().empty());
}

TEST_F(SelectionTest, MergingTheRecordsOfOnePerson) {
  struct Case {
    const char* what;
    bool merge;
    std::vector<Employee> employees;  // in index order already (by surname, first name)
    std::vector<bool> paid;           // which records have pay (and so are marked)
    std::vector<std::string> names;   // the rows
    std::vector<bool> marks;
  };
  // A record is matched by one key only: its NIP if it has one, otherwise its PESEL, otherwise its
  // name. That is why Lis Anna Maria with a NIP gets her own row although the PESEL is the same. A
  // merged row is marked as soon as one of its records is, whichever comes first, and it keeps the
  // name of the first record.
  const Case cases[] = {
      {"NIP with and without dashes",
       true,
       {{1, "Kowalski", "Jan", "725-000-12-46", "75031204315"}, {2, "Kowalski", "Janusz", "7250001246", ""}},
       {false, true},
       {"Kowalski Jan"},
       {true}},
      {"a later unmarked record leaves the earlier mark",
       true,
       {{1, "Kowalski", "Jan", "725-000-12-46", ""}, {2, "Kowalski", "Janusz", "7250001246", ""}},
       {true, false},
       {"Kowalski Jan"},
       {true}},
      {"NIP 9999999999 counts as none: same PESEL merges",
       true,
       {{1, "Lis", "Anna", "9999999999", "82110509862"}, {2, "Lis", "Anna Maria", "9999999999", "82110509862"}},
       {false, true},
       {"Lis Anna"},
       {true}},
      {"a record with a NIP does not merge with a row by its PESEL",
       true,
       {{1, "Lis", "Anna", "", "82110509862"}, {2, "Lis", "Anna Maria", "8341102273", "82110509862"}},
       {false, true},
       {"Lis Anna", "Lis Anna Maria"},
       {false, true}},
      {"neither NIP nor PESEL: by the name",
       true,
       {{1, "Nowak", "Ewa", "", "99999999999"}, {2, "Nowak", "Ewa", "", ""}, {3, "Nowak", "Ewelina", "", ""}},
       {false, true, false},
       {"Nowak Ewa", "Nowak Ewelina"},
       {true, false}},
      {"merge off: every record has its row",
       false,
       {{1, "Kowalski", "Jan", "725-000-12-46", "75031204315"}, {2, "Kowalski", "Janusz", "7250001246", ""}},
       {false, true},
       {"Kowalski Jan", "Kowalski Janusz"},
       {false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one office directory, so the table of the previous case is removed before a
    // new one is written.
    std::filesystem::remove(office_ / "FIRMA" / "2021" / "pracow.sqlite");
    writeEmployees(c.employees);
    pays_.clear();
    // paid[i] belongs to employees[i]. With the default contract and no leaving date, having a pay
    // is all a record needs to be marked.
    for (size_t i = 0; i < c.paid.size(); ++i) {
      if (c.paid[i]) pays_[c.employees[i].id] = {{"N", 1000}};
    }
    auto list = makeList();
    read(*list, c.merge);
    EXPECT_EQ(texts(column(*list, 4)), c.names);
    std::vector<bool> marks;
    // Marks are compared row by row after merging, so this vector can be shorter than paid.
    for (const Value& m : column(*list, 3)) marks.push_back(m.isTrue());
    EXPECT_EQ(marks, c.marks);
    // A merged person keeps the row of the first record met.
    EXPECT_EQ(numbers(column(*list, 2)).front(), 1);
  }
}

TEST_F(SelectionTest, FlagsPassedByReferenceAndKeptByTheList) {
  writeEmployees({{1, "Adamska", "Ewa"}});
  scope_->lPit11WieluPracownikowScalaj = true;
  scope_->lPit11WieluPracownikowZgodnieZZasadamiPlac = false;
  auto list = makeList();
  // merge and stillEmployed start as nothing and rules is given, which covers both directions.
  // They are named variables because the list writes into them, and the fixture's read() would
  // hide that in its copies.
  Value merge, rules = true, stillEmployed;
  list->CzytajZPit11WieluPracownikow(merge, rules, stillEmployed);
  EXPECT_EQ(merge, Value(true));  // received the list's flag
  EXPECT_EQ(rules, Value(true));
  EXPECT_TRUE(stillEmployed.isNothing());  // the list had none to give
  EXPECT_EQ(list->lScalaj, Value(true));
  // The list was made with false from the host; the true passed to the reading replaces it.
  EXPECT_EQ(list->lZgodnieZZasadamiPlac, Value(true));  // a given flag becomes the list's
  EXPECT_TRUE(list->lTylkoNadalZatrudnieni.isNothing());
}

TEST_F(SelectionTest, PreviewListsThePositionsOfTheCollectiveDeclaration) {
  scope_->FormTylkoPodglad = true;
  // A position holds the name, the NIP and the PESEL. The spaces are deliberate: they separate the
  // shown texts from the matching keys below.
  scope_->FormPodgladZbiorczyPozycje = Value::array({Value::array({"Nowak Anna", " 1234563218 ", " 80010112345 "}),
                                                     Value::array({"Lis Jan", "", "81020212345"}),
                                                     Value::array({"Bąk Ewa", "5260001246", ""})});
  struct Case {
    Value chosen;
    std::vector<double> marked;
    int waitWindows;
  };
  // An empty array and no value at all both mean that nothing was chosen yet: all three positions
  // are marked under a wait window. With {2} only position 2 is marked, and no wait window
  // appears.
  const Case cases[] = {{Value::array(), {1, 2, 3}, 1}, {Value::array({2}), {2}, 0}, {Value(), {1, 2, 3}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marked.size());
    scope_->aPit11WieluPracownikowPodglad = c.chosen;
    ui_.events.clear();
    auto list = makeList();
    read(*list);
    EXPECT_EQ(markedKeys(*list), c.marked);
    EXPECT_EQ(ui_.count(Kind::WaitShown), c.waitWindows);
    EXPECT_EQ(ui_.count(Kind::ProgressShown), 0);
    // Every wait window that was shown must also have been closed, whichever way the marks were
    // found.
    EXPECT_EQ(ui_.count(Kind::WaitShown), ui_.count(Kind::WaitClosed));
  }
  // No employee table exists in this office: it is never opened in preview.
  auto list = makeList();
  read(*list);
  ASSERT_EQ(list->rowCount(), 3u);
  const Value first = list->aArray.get(1);
  // There is no employee record behind a preview row, so the position number fills both the ID and
  // the record number.
  EXPECT_EQ(numbers({first.get(1), first.get(2)}), (std::vector<double>{1, 1}));
  // Only the shown NIP and PESEL are trimmed here; elements 7 and 8 keep the spaces of the
  // position.
  EXPECT_EQ(texts({first.get(4), first.get(5), first.get(6), first.get(7), first.get(8)}),
            (std::vector<std::string>{"Nowak Anna", "1234563218", "80010112345", " 1234563218 ", " 80010112345 "}));
  EXPECT_EQ(list->aArray.get(3).get(1), Value(3));
}

TEST_F(SelectionTest, AnEmptyEmployeeTableGivesNoRowsAtAll) {
  writeEmployees({});
  auto list = makeList();
  read(*list);
  EXPECT_TRUE(list->aArray.isArray());
  // A new list starts with one empty row, so zero rows shows that the reading replaced it and did
  // not put an empty row back.
  EXPECT_EQ(list->rowCount(), 0u);
  EXPECT_TRUE(list->shown().empty());
  EXPECT_TRUE(host::tables().openAreas().empty());
}

TEST_F(SelectionTest, APayrollFailureLeavesNoTableOrWindowOpen) {
  writeEmployees({{1, "Adamska", "Ewa"}});
  // Replaces the function that the fixture installed. Adamska has no leaving date, so the payroll
  // is really asked and the exception strikes in the middle of the reading, with the table and
  // both windows open.
  scope_->service<SelectionPayroll>().hasPay = [](const Value&, const Value&, const Value&) -> bool {
    throw host::RuntimeError("payroll table PLACE cannot be read");
  };
  auto list = makeList();
  EXPECT_THROW(read(*list), host::RuntimeError);
  // The exception has to reach the caller and still leave nothing open, so the clean-up must not
  // depend on the reading coming to its end.
  EXPECT_TRUE(host::tables().openAreas().empty());
  EXPECT_EQ(ui_.count(Kind::ProgressClosed), 1);
  EXPECT_EQ(ui_.count(Kind::WaitClosed), 1);
}

TEST_F(SelectionTest, HandOverInAndOutsidePreview) {
  struct Case {
    bool preview;
    bool anyMarked;
    std::vector<double> handed;
  };
  // The two flags are combined in all four ways, because preview changes which array is written
  // and an empty choice must still be written.
  const Case cases[] = {{false, true, {5, 9}}, {false, false, {}}, {true, true, {5, 9}}, {true, false, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.preview ? "preview" : "editing") + (c.anyMarked ? ", marked" : ", none marked"));
    // Put into both arrays before each case, so that the array that should stay alone can be told
    // from one that was overwritten.
    const Value sentinel = Value::array({"kept"});
    scope_->FormTylkoPodglad = c.preview;
    scope_->aPit11WieluPracownikow = sentinel;
    scope_->aPit11WieluPracownikowPodglad = sentinel;
    scope_->lPit11WieluPracownikowScalaj = "kept";
    scope_->lPit11WieluPracownikowZgodnieZZasadamiPlac = "kept";
    scope_->lPit11WieluPracownikowTylkoNadalZatrudnieni = "kept";
    auto list = makeList();
    // IDs and record numbers differ on purpose: handing over 11 and 13 in place of 5 and 9 would
    // fail the comparison.
    list->aArray = Value::array({Value::array({11, 5, true, "A"}), Value::array({12, 2, false, "B"}),
                                 Value::array({13, 9, true, "C"})});
    // The rows start mixed, so the first press marks all three and only the second clears them.
    if (!c.anyMarked) {
      list->ZmienZaznaczenieWszystkich();  // marks all
      list->ZmienZaznaczenieWszystkich();  // clears all
    }
    list->lScalaj = true;
    list->lZgodnieZZasadamiPlac = false;
    list->lTylkoNadalZatrudnieni = true;
    list->ZapiszDoPit11WieluPracownikow();

    const Value& written = c.preview ? scope_->aPit11WieluPracownikowPodglad : scope_->aPit11WieluPracownikow;
    const Value& untouched = c.preview ? scope_->aPit11WieluPracownikow : scope_->aPit11WieluPracownikowPodglad;
    // With no row marked, the result has to be an empty array; a leftover sentinel would give -1
    // in the next comparison.
    ASSERT_TRUE(written.isArray());
    EXPECT_EQ(numbers(written), c.handed);
    EXPECT_EQ(untouched, sentinel);
    const std::vector<Value> flags = {scope_->lPit11WieluPracownikowScalaj,
                                      scope_->lPit11WieluPracownikowZgodnieZZasadamiPlac,
                                      scope_->lPit11WieluPracownikowTylkoNadalZatrudnieni};
    // The three flags are handed to the host only outside preview; in preview the host keeps its
    // own.
    if (c.preview) {
      EXPECT_EQ(texts(flags), (std::vector<std::string>{"kept", "kept", "kept"}));
    } else {
      EXPECT_EQ(flags, (std::vector<Value>{true, false, true}));
    }
  }
}

TEST_F(SelectionTest, MarkAllTogglesEveryRow) {
  auto list = makeList();
  list->aArray = Value::array({Value::array({1, 1, true, "A"}), Value::array({2, 2, false, "B"})});
  // One unmarked row is enough for a press to mark all, so the mixed start gives two marks. Only
  // when all rows are marked does a press clear them, and the third press marks them again.
  const std::vector<std::vector<bool>> presses = {{true, true}, {false, false}, {true, true}};
  for (const auto& expected : presses) {
    list->ZmienZaznaczenieWszystkich();
    std::vector<bool> marks;
    for (const Value& m : column(*list, 3)) marks.push_back(m.isTrue());
    EXPECT_EQ(marks, expected);
    EXPECT_EQ(list->shown()[0][0], expected[0] ? "[x]" : "[ ]") << "the list is redrawn";
  }
  // With no rows there is no mark to decide the direction by; the press has to leave the list
  // empty and add nothing.
  list->aArray = Value::array();
  list->ZmienZaznaczenieWszystkich();
  EXPECT_EQ(list->rowCount(), 0u);
}

}  // namespace
}  // namespace taxslip::testing
