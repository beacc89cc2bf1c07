// File: tests/editions/common/registration_names_test.cpp
//
// The registration makes exactly the exported names an edition has, from its
// data: one table edition of each shape (three pages without a box map with
// everything else, three pages without menu, chooser or printing), edition
// V27 with all of them, edition 2015A (two pages with only the payer rule),
// editions 2013 and 2012 (two pages with none of the optional parts) and
// editions 2016, 2015B, 2009 and 2011 as they are. The expected lists are
// written out whole. Then the steps of an edition without a box map that the
// registration runs in place of the box algorithms, and the slot of a page
// field.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "editions/2009/edition_2009.h"
#include "editions/2011/edition_2011.h"
#include "editions/2012/edition_2012.h"
#include "editions/2013/edition_2013.h"
#include "editions/2015A/edition_2015a.h"
#include "editions/2015B/edition_2015b.h"
#include "editions/2016/edition_2016.h"
#include "editions/V27/edition_v27.h"
#include "editions/common/edition.h"
#include "editions/common/edition_registration.h"
#include "editions/common/page_handlers.h"
#include "host/exports/exports.h"
#include "host/vars/host.h"

namespace taxslip::editions {
namespace {

// Registration names the classes without asking for them.
const host::ClassObject& notAsked() { throw std::logic_error("a class function ran during registration"); }
// Fills the optional steps showPayerByKind and keepChoiceConsistent in the table editions below.
// The body can stay empty because the names test only registers these editions and calls none of
// their exports.
void keepNothing(const Edition&) {}

// A slot triple is first field, last field and the offset added to the field number. Page 1 maps
// fields 1 to 3 onto slots 1 to 3, and page 2 maps its own fields 1 to 3 onto slots 4 to 6. Page 3
// has no fields and no slots, yet its ZROB, RYSUJ and ZMIANA names are still expected, so a page
// without fields must not be skipped.
constexpr PageLayout kThreePages[] = {
    {.fields = 3, .templateName = "T-1", .slots = {{{1, 3, 0}}}, .onChange = rulesFirstPageChange},
    {.fields = 3, .templateName = "T-2", .slots = {{{1, 3, 3}}}, .onChange = rulesFirstPageChange},
    {.fields = 0, .templateName = "T-3", .slots = {}, .onChange = rulesFirstPageChange},
};
// Page 1 is split into two ranges so that the slot lookup has to pick the right one: fields 1 and
// 2 keep their numbers, while field 3 lands far off at slot 3 + 127 = 130.
constexpr PageLayout kTwoPages[] = {
    {.fields = 3, .templateName = "T-1", .slots = {{{1, 2, 0}, {3, 3, 127}}}, .onChange = rulesFirstPageChange},
    {.fields = 3, .templateName = "T-2", .slots = {{{1, 3, 3}}}, .onChange = rulesFirstPageChange},
};

// These are pointers to a function that throws, so a registration that fetched a class early would
// fail the test with a logic_error. Three functions are set, matching the three EDEKLARACJA names
// in the lists of the two table editions that use this value.
constexpr EDeclarationClasses kAllClasses{notAsked, notAsked, notAsked, nullptr};
constexpr EDeclarationClasses kTwoClasses{notAsked, notAsked, nullptr, nullptr};

// Compared with kLike2016 this edition also has a print entry, the chooser and the e-declaration
// menu. Its list is six names longer, 31 against 25: one WYBIERZWIELUPRACOWNIKOW, two that
// continue the ED name with DLAJEDNEGO and DLAWIELU, and three that start with DRUKUJFORMULARZ.
constexpr Edition kLikeV24{.label = "V24", .pages = kThreePages, .printEntry = "DRUKUJFORMULARZPIT11V24",
                           .showPayerByKind = keepNothing, .keepChoiceConsistent = keepNothing,
                           .chooser = true, .edeclarationClasses = kAllClasses, .edeclarationMenu = true};
// Its expected list is the same as that of the real edition 2016 further down, so a change to one
// of the two lists normally belongs in the other as well.
constexpr Edition kLike2016{.label = "2016", .pages = kThreePages, .showPayerByKind = keepNothing,
                            .keepChoiceConsistent = keepNothing, .edeclarationClasses = kAllClasses,
                            .collectiveDeclarations = false};

// The host scope and the table are new on each call, so names registered for one edition cannot
// turn up in the result of the next. The scope is declared first because the table is built on its
// host and must be destroyed before it. The names are returned as the table gives them, and the
// caller compares them with a sorted list, so the test relies on names() being in sorted order.
std::vector<std::string> registeredNames(const Edition& edition) {
  host::HostScope scope;
  host::ExportTable table(scope.host());
  registerEdition(table, edition);
  return table.names();
}

// Takes its argument by value, so the list in the case stays as written and can follow whatever
// order is handy. Duplicates are kept: a name written twice in an expected list counts twice in
// the comparison.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The edition is pointed to and not owned; it has to outlive the loop, which the namespace-level
// tables do.
struct NamesCase {
  const Edition* edition;
  std::vector<std::string> names;
};

// The whole lists are compared, so a missing name and an extra one both fail. A new export
// therefore has to be added to the list of each edition that gains it.
TEST(Registration, MakesExactlyTheNamesTheEditionHas) {
  // The label ends the stem PIT11, and a page number goes between them: page 2 of V24 gives
  // ZROBPIT112V24, and page 1 of 2016 gives ZROBPIT1112016, which reads as PIT11, 1, 2016. Only
  // the V27 list has a ZBUDUJMAPE name, as the edition with a box map.
  const NamesCase cases[] = {
      {&kLikeV24,
       {"URUCHOMPIT11V24", "ZROBPIT111V24", "ZROBPIT112V24", "ZROBPIT113V24", "RYSUJPIT111V24", "RYSUJPIT112V24",
        "RYSUJPIT113V24", "PIT11V24PRZECZYTAJZRECORDU", "PIT11V24ZAPISZ", "PIT11V24PRZECZYTAJ", "PIT11V24CZYTAJ",
        "ZMIANAPIT111V24", "PIT111V24USTAWWIDOCZNOSCWGPOLA", "UAKTUALNIJZRODLAPIT11V24", "ZMIANAPIT112V24",
        "ZMIANAPIT113V24", "PRZEPISZPIT11V24ORDZU", "WYPELNIJPIT11V24ORDZU", "ZMIANAPIT11V24ORDZU",
        "PIT11V24AKTUALIZACJA", "PIT11V24WYBIERZWIELUPRACOWNIKOW", "AKTUALIZUJPIT11V24", "EDEKLARACJAPIT11V24",
        "EDEKLARACJANAGLOWEKPIT11V24", "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V24", "URUCHOMPIT11V24ED",
        "URUCHOMPIT11V24EDDLAJEDNEGO", "URUCHOMPIT11V24EDDLAWIELU", "DRUKUJFORMULARZPIT11V24",
        "DRUKUJFORMULARZPIT11V24DLAWIELU", "DRUKUJFORMULARZPIT11V24DLAWIELUPODGLAD"}},
      {&kLike2016,
       {"URUCHOMPIT112016", "PIT112016PRZECZYTAJ", "ZROBPIT1112016", "ZROBPIT1122016", "ZROBPIT1132016",
        "RYSUJPIT1112016", "RYSUJPIT1122016", "RYSUJPIT1132016", "ZMIANAPIT1112016", "PIT1112016USTAWWIDOCZNOSCWGPOLA",
        "UAKTUALNIJZRODLAPIT112016", "ZMIANAPIT1122016", "ZMIANAPIT1132016", "PRZEPISZPIT112016ORDZU",
        "WYPELNIJPIT112016ORDZU", "ZMIANAPIT112016ORDZU", "PIT112016PRZECZYTAJZRECORDU", "PIT112016ZAPISZ",
        "PIT112016CZYTAJ", "AKTUALIZUJPIT112016", "PIT112016AKTUALIZACJA", "EDEKLARACJAPIT112016",
        "EDEKLARACJANAGLOWEKPIT112016", "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112016", "URUCHOMPIT112016ED"}},
      {&e2015a::edition(),
       {"URUCHOMPIT112015A", "PIT112015APRZECZYTAJ", "ZROBPIT1112015A", "ZROBPIT1122015A", "RYSUJPIT1112015A",
        "RYSUJPIT1122015A", "PIT112015APRZECZYTAJZRECORDU", "PIT112015ACZYTAJ", "PIT112015AZAPISZ",
        "ZMIANAPIT1112015A", "PIT1112015AUSTAWWIDOCZNOSCWGPOLA", "ZMIANAPIT1122015A", "PRZEPISZPIT112015AORDZU",
        "WYPELNIJPIT112015AORDZU", "ZMIANAPIT112015AORDZU", "AKTUALIZUJPIT112015A", "PIT112015AAKTUALIZACJA",
        "EDEKLARACJAPIT112015A", "EDEKLARACJANAGLOWEKPIT112015A", "URUCHOMPIT112015AED"}},
      {&e2013::edition(),
       {"URUCHOMPIT112013", "PIT112013PRZECZYTAJ", "ZROBPIT1112013", "ZROBPIT1122013", "RYSUJPIT1112013",
        "RYSUJPIT1122013", "PIT112013PRZECZYTAJZRECORDU", "PIT112013ZAPISZ", "PRZEPISZPIT112013ORDZU",
        "WYPELNIJPIT112013ORDZU", "ZMIANAPIT112013ORDZU", "PIT112013CZYTAJ", "ZMIANAPIT1112013", "ZMIANAPIT1122013",
        "PIT112013AKTUALIZACJA", "AKTUALIZUJPIT112013", "EDEKLARACJAPIT112013", "EDEKLARACJANAGLOWEKPIT112013",
        "URUCHOMPIT112013ED"}},
      {&e2016::edition(),
       {"URUCHOMPIT112016", "PIT112016PRZECZYTAJ", "ZROBPIT1112016", "ZROBPIT1122016", "ZROBPIT1132016",
        "RYSUJPIT1112016", "RYSUJPIT1122016", "RYSUJPIT1132016", "ZMIANAPIT1112016", "PIT1112016USTAWWIDOCZNOSCWGPOLA",
        "UAKTUALNIJZRODLAPIT112016", "ZMIANAPIT1122016", "ZMIANAPIT1132016", "PRZEPISZPIT112016ORDZU",
        "WYPELNIJPIT112016ORDZU", "ZMIANAPIT112016ORDZU", "PIT112016PRZECZYTAJZRECORDU", "PIT112016ZAPISZ",
        "PIT112016CZYTAJ", "AKTUALIZUJPIT112016", "PIT112016AKTUALIZACJA", "EDEKLARACJAPIT112016",
        "EDEKLARACJANAGLOWEKPIT112016", "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112016", "URUCHOMPIT112016ED"}},
      {&e2015b::edition(),
       {"URUCHOMPIT112015B", "PIT112015BPRZECZYTAJ", "ZMIANAPIT1112015B", "PIT1112015BUSTAWWIDOCZNOSCWGPOLA",
        "UAKTUALNIJZRODLAPIT112015B", "ZMIANAPIT1122015B", "ZMIANAPIT1132015B", "PRZEPISZPIT112015BORDZU",
        "WYPELNIJPIT112015BORDZU", "ZMIANAPIT112015BORDZU", "PIT112015BPRZECZYTAJZRECORDU", "PIT112015BZAPISZ",
        "PIT112015BCZYTAJ", "AKTUALIZUJPIT112015B", "PIT112015BAKTUALIZACJA", "ZROBPIT1112015B", "ZROBPIT1122015B",
        "ZROBPIT1132015B", "RYSUJPIT1112015B", "RYSUJPIT1122015B", "RYSUJPIT1132015B", "EDEKLARACJAPIT112015B",
        "EDEKLARACJANAGLOWEKPIT112015B", "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT112015B", "URUCHOMPIT112015BED"}},
      {&e2012::edition(),
       {"URUCHOMPIT112012", "PIT112012PRZECZYTAJ", "ZROBPIT1112012", "ZROBPIT1122012", "RYSUJPIT1112012",
        "RYSUJPIT1122012", "PIT112012PRZECZYTAJZRECORDU", "PIT112012ZAPISZ", "PRZEPISZPIT112012ORDZU",
        "WYPELNIJPIT112012ORDZU", "ZMIANAPIT112012ORDZU", "PIT112012CZYTAJ", "ZMIANAPIT1112012", "ZMIANAPIT1122012",
        "PIT112012AKTUALIZACJA", "AKTUALIZUJPIT112012", "EDEKLARACJAPIT112012", "EDEKLARACJANAGLOWEKPIT112012",
        "URUCHOMPIT112012ED"}},
      {&taxslip::e2009::edition(),
       {"URUCHOMPIT112009", "PIT112009PRZECZYTAJ", "ZROBPIT1112009", "ZROBPIT1122009", "RYSUJPIT1112009",
        "RYSUJPIT1122009", "PIT112009PRZECZYTAJZRECORDU", "PIT112009ZAPISZ", "PIT112009CZYTAJ", "ZMIANAPIT1112009",
        "ZMIANAPIT1122009", "PRZEPISZPIT112009ORDZU", "WYPELNIJPIT112009ORDZU", "ZMIANAPIT112009ORDZU",
        "AKTUALIZUJPIT112009", "PIT112009AKTUALIZACJA", "EDEKLARACJAPIT112009", "EDEKLARACJANAGLOWEKPIT112009",
        "URUCHOMPIT112009ED"}},
      {&taxslip::e2011::edition(),
       {"URUCHOMPIT112011", "PIT112011PRZECZYTAJ", "ZROBPIT1112011", "ZROBPIT1122011", "RYSUJPIT1112011",
        "RYSUJPIT1122011", "AKTUALIZUJPIT112011", "PIT112011PRZECZYTAJZRECORDU", "PIT112011ZAPISZ", "PIT112011CZYTAJ",
        "PRZEPISZPIT112011ORDZU", "WYPELNIJPIT112011ORDZU", "ZMIANAPIT112011ORDZU", "ZMIANAPIT1112011",
        "ZMIANAPIT1122011", "PIT112011AKTUALIZACJA", "EDEKLARACJAPIT112011", "EDEKLARACJANAGLOWEKPIT112011",
        "URUCHOMPIT112011ED"}},
      {&v27::edition(),
       {"URUCHOMPIT11V27", "ZROBPIT111V27", "ZROBPIT112V27", "ZROBPIT113V27", "ZROBPIT114V27", "RYSUJPIT111V27",
        "RYSUJPIT112V27", "RYSUJPIT113V27", "RYSUJPIT114V27", "ZMIANAPIT111V27", "ZMIANAPIT112V27", "ZMIANAPIT113V27",
        "ZMIANAPIT114V27", "ZBUDUJMAPEPIT11V27", "PIT11V27PRZECZYTAJ", "PIT11V27CZYTAJ", "PIT11V27PRZECZYTAJZRECORDU",
        "PIT11V27ZAPISZ", "PIT111V27USTAWWIDOCZNOSCWGPOLA", "UAKTUALNIJZRODLAPIT11V27", "PRZEPISZPIT11V27ORDZU",
        "WYPELNIJPIT11V27ORDZU", "ZMIANAPIT11V27ORDZU", "AKTUALIZUJPIT11V27", "PIT11V27AKTUALIZACJA",
        "PIT11V27WYBIERZWIELUPRACOWNIKOW", "DRUKUJFORMULARZPIT11V27", "DRUKUJFORMULARZPIT11V27DLAWIELU",
        "DRUKUJFORMULARZPIT11V27DLAWIELUPODGLAD", "EDEKLARACJAPIT11V27", "EDEKLARACJANAGLOWEKPIT11V27",
        "EDEKLARACJAIDENTYFIKATOROSOBYFIZYCZNEJPIT11V27", "URUCHOMPIT11V27ED", "URUCHOMPIT11V27EDDLAJEDNEGO",
        "URUCHOMPIT11V27EDDLAWIELU"}},
  };
  for (const NamesCase& c : cases) {
    // Two cases have names ending in 2016, the table edition and the real one, so a failure traced
    // to that label may come from either.
    SCOPED_TRACE(std::string(c.edition->label));
    // EXPECT and not ASSERT, so one edition's mismatch does not hide those of the editions after
    // it.
    EXPECT_EQ(registeredNames(*c.edition), sorted(c.names));
  }
}

// The steps an edition without a box map brings run in place of the box
// algorithms, with the arguments of the call.
std::vector<std::string> ranSteps;
// The recorders are plain functions that write to the shared ranSteps, since a constexpr Edition
// has no place for a capturing lambda's state. The label in each entry shows that the step was
// handed the edition it was registered with.
void recordCopy(const Edition& e) { ranSteps.push_back("copy " + std::string(e.label)); }
void recordDialog(const Edition& e) { ranSteps.push_back("dialog " + std::string(e.label)); }
// Arguments count from 1: the call below passes 7 first and a[1] must read it. An argument that is
// not a number is recorded as 0, and the cast to int makes the text "7" instead of "7.000000".
void recordFill(const Edition& e, host::Args& a) {
  ranSteps.push_back("fill " + std::string(e.label) + " " + std::to_string(static_cast<int>(a[1].numberOr(0))));
}
// Sets the three steps under test and leaves out the payer and choice steps, the chooser and
// printing.
constexpr Edition kWithOwnSteps{.label = "2013", .pages = kTwoPages, .copyIntoOrdZu = recordCopy,
                                .updateDialog = recordDialog, .fill = recordFill,
                                .edeclarationClasses = kTwoClasses};

// Calls the exports by name, as a host would, so the path from the registered name to the
// edition's own function is covered and not just the presence of the name.
TEST(Registration, TheEditionsOwnStepsRunInPlaceOfTheBoxAlgorithms) {
  host::HostScope scope;
  host::ExportTable table(scope.host());
  registerEdition(table, kWithOwnSteps);
  // ranSteps outlives a test, so it is emptied here to keep entries of an earlier run out. Doing
  // it after the registration leaves only what the three calls below record.
  ranSteps.clear();
  table.call("PRZEPISZPIT112013ORDZU");
  table.call("AKTUALIZUJPIT112013");
  table.call("PIT112013AKTUALIZACJA", {host::Value(7.0), host::Value(0.0), host::Value(true)});
  // Checks order and number too: each call must run its step exactly once.
  EXPECT_EQ(ranSteps, (std::vector<std::string>{"copy 2013", "dialog 2013", "fill 2013 7"}));
}

// Slot 0 is the answer for a field that lies in no range, so callers can tell it from a real slot.
TEST(PageLayout, FindsTheSlotOfAFieldInEitherRange) {
  const PageLayout& page1 = kTwoPages[0];
  EXPECT_EQ(page1.slotOf(1), 1);
  EXPECT_EQ(page1.slotOf(2), 2);
  // Field 3 misses the first range, 1 to 2, and is found in the second: 3 + 127 = 130.
  EXPECT_EQ(page1.slotOf(3), 130);
  // One past the last range and one before the first, which checks that both ends are bounded.
  EXPECT_EQ(page1.slotOf(4), 0);
  EXPECT_EQ(page1.slotOf(0), 0);
  // A page without ranges has no slot even for field 1.
  EXPECT_EQ(kThreePages[2].slotOf(1), 0);
}

}  // namespace
}  // namespace taxslip::editions
