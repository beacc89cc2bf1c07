// File: tests/editions/V24/wired_test.cpp
//
// Edition V24 registered and driven through its exported functions on the
// sample office of 2018 (business ALFA): three tabs and no box map, an edit
// kept through a save and a switch, a correction read back with its
// attachment, and the fill from payroll by income kind. Its exported names
// are checked with every edition's (tests/editions/common).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/V24/edition_v24.h"
#include "editions/V24/fill.h"
#include "editions/V25/edition_v25.h"
#include "editions/common/edition_registration.h"
#include "editions/common/fill/fill_identity.h"
#include "host/exports/exports.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/form.h"
#include "host/table/tables.h"
#include "host/runtime/text.h"
#include "host/ui/tabs.h"
#include "host/vars/host.h"
#include "tests/host/print/pdf_reader.h"
#include "tests/support/sample_office_host.h"

namespace {

using host::Value;

class V24Wired : public ::testing::Test, protected taxslip_test::SampleOfficeHost {
 protected:
  V24Wired() : SampleOfficeHost("V24", 2018, {taxslip::editions::registerEditionOf<taxslip::v24::edition>}) {}

  Value call(const std::string& name, std::vector<Value> args = {}) { return host::exports().call(name, args); }
  bool open(double record) { return call("URUCHOMPIT11V24", {Value(), Value(), record}).isTrue(); }
  host::FORMULARZ& page(int n) { return *host().F.get(static_cast<size_t>(n)).as<host::FORMULARZ>(); }
  std::string text(int p, int field) { return page(p).Pole[field]->tresc; }
  void edit(int p, int field, std::string_view typed) {
    const host::Status s = host().OknoFormularza.as<host::OKNOFORMULARZA>()->editField(p, field, typed);
    ASSERT_TRUE(s.isOk()) << s.message();
  }
  // Page-p field n as stored for `record`.
  std::string stored(double record, int p, int field) {
    const host::Array slots = storedSlots(record, "24");
    const int bases[] = {0, 49, 102};
    const size_t slot = static_cast<size_t>(bases[p - 1] + field);
    return slots.size() >= slot ? slots[slot - 1].textOr("?") : "<none>";
  }
  double storedNumber(double record, int p, int field) { return host::textToNumber(stored(record, p, field)); }
  std::vector<std::string> failures() {
    std::vector<std::string> out;
    for (const auto& m : host().recordingUi().messages)
      if (m.kind == host::MessageKind::Failure) out.push_back(m.text);
    return out;
  }
  // The fill of one employee: the firm pays, December and the month entered.
  void fill(double record) { call("PIT11V24AKTUALIZACJA", {record, 0, true, true, false, 2}); }
};

TEST_F(V24Wired, OpensThreePagesWithoutABoxMapAndKeepsAnEditThroughASwitch) {
  ASSERT_TRUE(open(1));
  EXPECT_EQ(host().F.size(), 3u);
  EXPECT_TRUE(host().FMapa.isNothing());
  edit(2, 1, "1000.00");
  edit(2, 2, "1200.00");
  edit(2, 6, "500.00");
  edit(2, 7, "100.00");
  edit(2, 8, "0");
  edit(2, 10, "7");
  EXPECT_EQ(text(2, 3), "200.00");
  call("PIT11V24PRZECZYTAJ", {2});  // saves record 1 first
  EXPECT_EQ(host().TaxslipPracownik, 2);
  EXPECT_EQ(stored(1, 2, 3), "200.00");
  EXPECT_EQ(stored(1, 1, 46), "1");  // the cost mark follows the first row of amounts
  call("PIT11V24PRZECZYTAJ", {1});
  EXPECT_EQ(text(2, 1), "1000.00");
  EXPECT_TRUE(page(2).Pole[8]->zerowpis) << "the zero-entry flags are set on reading";
  EXPECT_FALSE(page(2).Pole[9]->zerowpis);
  EXPECT_TRUE(host().FMapa.isNothing());
}

// Another edition's window with four tabs is not kept for V24's three pages.
TEST_F(V24Wired, AKeptWindowWithAnotherNumberOfTabsIsBuiltAnew) {
  host::ExportTable& table = host::exports();
  taxslip::editions::registerEdition(table, taxslip::v25::edition());
  ASSERT_TRUE(call("URUCHOMPIT11V25", {Value(), Value(), 1}).isTrue());
  const Value v25Window = host().OknoFormularza;
  ASSERT_EQ(host().ZFormularz.as<host::GRUPAZAKLADEK>()->count(), 4u);
  ASSERT_TRUE(open(1));
  EXPECT_NE(host().OknoFormularza, v25Window);
  EXPECT_TRUE(v25Window.as<host::OKNOFORMULARZA>()->isDestroyed());
  EXPECT_EQ(host().ZFormularz.as<host::GRUPAZAKLADEK>()->count(), 3u);
  const Value v24Window = host().OknoFormularza;
  ASSERT_TRUE(open(2));
  EXPECT_EQ(host().OknoFormularza, v24Window) << "a window of three tabs is kept";
}

// A form stored by V25 under its own key is not V24's: it opens empty, the
// user is told, and it is not saved over until the user saves.
TEST_F(V24Wired, AFormStoredByAnotherEditionOpensEmptyAndIsKept) {
  host::Array other(151, Value(std::string()));
  other[32] = Value("Inny");
  const std::string memo = host::encodeFormData(other, "PIT11", "25");
  {
    host::WorkArea& t = host::tables().open(host().KatalogDanych, "PRACOW");
    t.goTo(3);
    ASSERT_TRUE(t.writeMemo("TAXSLIP", memo).isOk());
    host::tables().close(t);
  }
  ASSERT_TRUE(open(3));
  EXPECT_EQ(text(1, 33), "");
  EXPECT_EQ(failures().size(), 1u);
  EXPECT_TRUE(storedSlots(3, "24").empty()) << "nothing is written by opening it";
}

TEST_F(V24Wired, ACorrectionIsReadBackWithItsAttachment) {
  ASSERT_TRUE(open(1));
  edit(1, 11, "1");
  edit(1, 12, "ALFA Sp. z o.o.");
  edit(1, 10, "2");
  ASSERT_FALSE(host().FOrdZu.isNothing());
  auto attachment = host().FOrdZu.as<host::FORMULARZ>();
  EXPECT_EQ(attachment->Pole[3]->tresc, "ALFA Sp. z o.o.");
  attachment->Pole[12]->tresc = "Błędna kwota";
  host::runAction(attachment->Zmiana, {Value(), Value(12), Value()});
  call("PIT11V24ZAPISZ");
  call("PIT11V24PRZECZYTAJ", {2, false});
  EXPECT_TRUE(host().FOrdZu.isNothing());
  call("PIT11V24PRZECZYTAJ", {1, false});
  ASSERT_FALSE(host().FOrdZu.isNothing());
  EXPECT_EQ(host().FOrdZu.as<host::FORMULARZ>()->Pole[12]->tresc, "Błędna kwota");
}

// The pay by income kind on the sample office's 2018 payroll (see
// data/sample/README.md for who is who), December taken in, the month
// entered. By hand from the sample's pay rules (basic pay * 46/50 in 2018,
// social 13.71%, deductible health 7.75% of the pay less social, a
// mandate's costs 20% of that, tax 18% of the base in whole zloty less the
// deductible health, in whole zloty):
//   Kamiński (record 13), mandate "Z" under income kind "K", 1932.00 a
//   month: social 264.88, costs 333.42, deductible 129.20, base 1334,
//   advance 240.12 - 129.20 -> 111.00; twelve months in fields 21, 22, 24
//   (23 derived), 42 and 44.
//   Zając (record 6), mandate under "B", 200.00 in odd months (flat-rate
//   mark "A" at 200, not counted) and 200.01 in even ones: social 27.42,
//   costs 34.52, deductible 13.38, base 138, advance 24.84 - 13.38 ->
//   11.00; six months.
TEST_F(V24Wired, TheFillSumsThePayByIncomeKind) {
  ASSERT_TRUE(open(1));
  struct Case {
    const char* who;
    double record;
    std::vector<int> filled, empty;  // page-2 fields
  };
  const Case cases[] = {
      {"Lis: employment pay with the 50% costs", 2, {6, 7, 42, 44}, {1, 21, 38}},
      {"Mazur: a blank contract kind under a blank income kind adds its insurance only", 17, {42, 44},
       {1, 2, 3, 5, 6, 7, 21, 22, 24, 38, 41}},
      {"Nowicka: income kind I", 16, {38, 42}, {1, 6, 21}},
      {"Olszewski: income kind O", 11, {38, 41}, {1, 21, 25}},
      {"Kamiński: income kind K", 13, {21, 22}, {1, 38}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    fill(c.record);
    for (int f : c.filled) EXPECT_NE(storedNumber(c.record, 2, f), 0) << "field " << f;
    for (int f : c.empty) EXPECT_EQ(storedNumber(c.record, 2, f), 0) << "field " << f;
    EXPECT_EQ(stored(c.record, 3, 4), "2");
    EXPECT_EQ(stored(c.record, 1, 8), "2018");
  }
  EXPECT_TRUE(failures().empty());
}

TEST_F(V24Wired, TheFillPlacesTheContractRowByHand) {
  ASSERT_TRUE(open(1));
  struct Case {
    const char* who;
    double record;
    std::vector<std::pair<int, const char*>> fields;  // page 2
  };
  const Case cases[] = {
      {"Kamiński", 13,
       {{21, "23184.00"}, {22, "4001.04"}, {23, "19182.96"}, {24, "1332.00"}, {42, "3178.56"}, {44, "1550.40"}}},
      {"Zając", 6, {{21, "1200.06"}, {22, "207.12"}, {23, "992.94"}, {24, "66.00"}, {42, "164.52"}, {44, "80.28"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    fill(c.record);
    for (const auto& [f, t] : c.fields) EXPECT_EQ(stored(c.record, 2, f), t) << "field " << f;
  }
}

// By the payroll rules a month takes the pay paid out by its end: Grabowski
// (record 20) is paid on the 10th of the next month, so January takes
// December 2017's pay (5130.00, of the record of 2017) and December 2018's
// pay, paid in 2019, is left out: 5130.00 + 11 * 5244.00.
TEST_F(V24Wired, ByThePayrollRulesJanuaryTakesThePayOfDecemberBefore) {
  ASSERT_TRUE(open(1));
  call("PIT11V24AKTUALIZACJA", {20, 0, true, true, false, 1});
  EXPECT_EQ(stored(20, 1, 33), "Grabowski");
  EXPECT_EQ(stored(20, 2, 1), "62814.00");
}

// A print for many reads each chosen employee's stored form into the window
// and prints its three pages, the open form saved first.
TEST_F(V24Wired, ThePrintForManyPrintsEachChosenStoredForm) {
  ASSERT_TRUE(open(1));
  fill(13);
  fill(6);
  ASSERT_TRUE(open(1));
  edit(1, 9, "1471");
  host().aPit11WieluPracownikow = Value::array({13, 6});
  const std::string pdf = (office / "many.pdf").string();
  const std::string t = play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + R"S("
  )S");
  ASSERT_EQ(print_test::pageCount(pdf), 6) << t;
  EXPECT_NE(print_test::pageText(pdf, 1).find("Kamiński"), std::string::npos);
  EXPECT_NE(print_test::pageText(pdf, 4).find("Zając"), std::string::npos);
  EXPECT_EQ(stored(1, 1, 9), "1471") << "the open form is saved before the run";
  EXPECT_EQ(host().TaxslipPracownik, 6);
}

TEST_F(V24Wired, AnEmployeeWhoseRecordCannotBeReadIsNeitherFilledNorSaved) {
  ASSERT_TRUE(open(1));
  call("PIT11V24AKTUALIZACJA", {Value::array({99, 3}), 0, true, true, false, 2});
  EXPECT_EQ(failures(), std::vector<std::string>{taxslip::editions::fill::unreadEmployeeText(99)});
  EXPECT_EQ(stored(3, 1, 33), "Łukaszewicz") << "the run goes on with the next";
  EXPECT_EQ(host().TaxslipPracownik, 3);
}

}  // namespace
