// File: tests/host/edecl/positions_test.cpp
//
// Positions of every kind with their edge values and the flag, their order,
// a second build on one object, the checks' remarks and the restoring of
// positions and dates for the preview.
#include <gtest/gtest.h>

#include "fakes.h"
#include "host/runtime/error.h"
#include "host/vars/host.h"
#include "test_edition.h"
#include "xml_query.h"

namespace edecl_test {
namespace {

// Builds small declarations through the test edition and checks what reaches the XML, the remark
// list and the preview's boxes. A test stores a callback in `pozycje`, `Stworz` builds the
// declaration, and only then does `ZbudujXML` return its text or `PrzywrocPozycje` hand values
// back. The callback gets the declaration and a target object, which decides whether a position
// belongs to the whole declaration or to one person's entry in a collective one. Host variables
// such as `FOrdZu`, `F` and `FMapa` are set on a `HostScope` that must outlive those calls.
enum class Kind { Text, Amount2, AmountC, Whole, YesNo };

// Passes the declaration itself as the target, so the position is written directly under it, and
// the table can pick one of the five adders by `Kind`.
void add(TestDeklaracja& d, Kind k, const std::string& name, const Value& v, const Value& flag) {
  switch (k) {
    case Kind::Text: d.DodajPozycje(name, v, flag, &d); break;
    case Kind::Amount2: d.DodajPozycjeKwote2Nieujemna(name, v, flag, &d); break;
    case Kind::AmountC: d.DodajPozycjeKwoteCNieujemna(name, v, flag, &d); break;
    case Kind::Whole: d.DodajPozycjeKwoteC(name, v, flag, &d); break;
    case Kind::YesNo: d.DodajPozycjeWyborTakNie(name, v, flag, &d); break;
  }
}

TEST(EDeclarationPositions, EveryKindWithItsEdgeValuesAndTheFlag) {
  struct Row {
    Kind kind;
    Value value;
    Value flag;
    const char* written;  // nullptr: left out
    bool remark;
  };
  // Without the flag, a value that is empty or rounds to zero is left out; with it, the same value
  // is written. So whole amount 0.4 vanishes unflagged but gives "0" flagged. Halves round up in
  // decimal: 0.125 gives "0.13", and 2.675 gives "2.68" although its double lies slightly below
  // that half. A negative amount in the two non-negative kinds is still written, "-5.00", and adds
  // a remark, while `Whole` accepts -3 silently.
  const Row rows[] = {
      {Kind::Text, "abc", {}, "abc", false},
      {Kind::Text, "", {}, nullptr, false},
      {Kind::Text, "", true, "", false},
      {Kind::Text, 7.0, {}, "7", false},
      {Kind::Amount2, 1234.5, {}, "1234.50", false},
      {Kind::Amount2, 0.125, {}, "0.13", false},
      {Kind::Amount2, 2.675, {}, "2.68", false},
      {Kind::Amount2, 0.0, {}, nullptr, false},
      {Kind::Amount2, 0.0, true, "0.00", false},
      {Kind::Amount2, 0.004, true, "0.00", false},
      {Kind::Amount2, "959.56", {}, "959.56", false},
      {Kind::Amount2, -5.0, true, "-5.00", true},
      {Kind::Amount2, 12345678901.99, {}, "12345678901.99", false},
      {Kind::AmountC, 99.5, {}, "100", false},
      {Kind::AmountC, 0.4, {}, nullptr, false},
      {Kind::AmountC, 0.4, true, "0", false},
      {Kind::AmountC, -1.0, true, "-1", true},
      {Kind::Whole, 3.0, {}, "3", false},
      {Kind::Whole, -3.0, {}, "-3", false},
      {Kind::Whole, 0.0, {}, nullptr, false},
      {Kind::YesNo, 1.0, true, "1", false},
      {Kind::YesNo, 0.0, {}, nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(row.kind) << " " << row.value.textOr("") << row.value.numberOr(0));
    HostScope scope;
    // A fresh declaration per row keeps `aUwagi` down to the remarks of that row, which makes the
    // count of 0 or 1 meaningful.
    auto d = std::make_shared<TestDeklaracja>();
    d->pozycje = [&](TestDeklaracja& t, EDeklaracjaCel*) { add(t, row.kind, "P_40", row.value, row.flag); };
    d->Stworz();
    Xml x(d->ZbudujXML().value());
    EXPECT_EQ(x.count("//f:PozycjeSzczegolowe/f:P_40"), row.written ? 1 : 0);
    if (row.written) {
      EXPECT_EQ(x.str("//f:PozycjeSzczegolowe/f:P_40"), row.written);
    }
    EXPECT_EQ(d->aUwagi.size(), row.remark ? 1u : 0u);
  }
}

TEST(EDeclarationPositions, WrittenInAscendingNumericOrder) {
  HostScope scope;
  auto d = std::make_shared<TestDeklaracja>();
  d->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) {
    // Added out of order on purpose. Sorting as text would put P_100 first; the number decides,
    // and a letter suffix comes after the bare number, so P_15A follows P_15.
    for (const char* n : {"P_100", "P_15A", "P_7", "P_15", "P_29", "P_9"}) t.DodajPozycje(n, "x", true, cel);
  };
  d->Stworz();
  Xml x(d->ZbudujXML().value());
  EXPECT_EQ(x.children("//f:PozycjeSzczegolowe"),
            (std::vector<std::string>{"P_7", "P_9", "P_15", "P_15A", "P_29", "P_100"}));
}

TEST(EDeclarationPositions, SecondBuildOnOneObjectDoesNotDouble) {
  HostScope scope;
  auto page = std::make_shared<FakePage>(12);
  // Index 11 is field 12, because the page counts its fields from 1.
  page->fields[11] = "powód";
  scope->FOrdZu = Value(ObjectRef(page));
  for (bool zbiorcza : {false, true}) {
    SCOPED_TRACE(zbiorcza);
    auto d = std::make_shared<TestDeklaracja>();
    d->lZbiorcza = zbiorcza;
    d->ordzu = true;
    d->osoby = {Osoba{}, Osoba{"Nowak", "Anna"}};
    d->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) { t.DodajPozycjeKwote2Nieujemna("P_29", 5, true, cel); };
    d->Stworz();
    std::string first = d->ZbudujXML().value();
    auto header = d->oNaglowek;
    d->Stworz();
    EXPECT_EQ(d->ZbudujXML().value(), first);
    // Equal XML alone would not show that the header was replaced by an identical one, so the
    // object itself is compared.
    EXPECT_EQ(d->oNaglowek, header) << "the first header stays";
    EXPECT_EQ(d->aZalaczniki.size(), 1u);
    // A collective build makes one entry per person, two here, and a second build must not turn
    // them into four. A single declaration keeps its positions out of `aPozycje`.
    EXPECT_EQ(d->aPozycje.size(), zbiorcza ? 2u : 0u);
  }
}

TEST(EDeclarationPositions, ChecksRecordARemarkForEachMissingDatum) {
  HostScope scope;
  auto page = std::make_shared<FakePage>(30);
  // Index 25 is field 26, so the pair {1, 26} finds "12.50" on page 1 and passes, while {1, 27}
  // meets an empty field and fails.
  page->fields[25] = "12.50";
  scope->F = Value::array({Value(ObjectRef(page))});
  struct Row {
    bool tresc;
    Value value;
    bool passes;
  };
  const Row rows[] = {
      {true, "Warszawa", true}, {true, "   ", false}, {true, Value(), false},  {true, 5.0, true},
      {false, "1471", true},    {false, "0000", false}, {false, "", false},    {false, 0.0, false},
      {false, 2.0, true},       {false, Value::array({1, 26}), true},         {false, Value::array({1, 27}), false},
  };
  TestDeklaracja d;
  // Remarks pile up on the one declaration used for all rows, so the total is checked at the end:
  // six rows fail, six remarks.
  size_t expected = 0;
  for (const Row& row : rows) {
    bool ok = row.tresc ? d.WymaganaTresc(row.value, "brak") : d.WymaganaWartoscNiezerowa(row.value, "brak");
    EXPECT_EQ(ok, row.passes);
    if (!row.passes) ++expected;
  }
  EXPECT_EQ(d.aUwagi.size(), expected);
}

TEST(EDeclarationPositions, RestoredIntoTheBoxesAndDates) {
  HostScope scope;
  auto map = std::make_shared<FakeMap>();
  scope->FMapa = Value(ObjectRef(map));
  auto d = std::make_shared<TestDeklaracja>();
  d->lZbiorcza = true;
  d->pozycje = [](TestDeklaracja& t, EDeklaracjaCel* cel) {
    t.DodajPozycjeKwote2Nieujemna("P_29", 7.5, true, cel);
    // Targets the declaration instead of `cel`, so P_5 is found with a null entry and comes back
    // empty when asked of `poz`.
    t.DodajPozycje("P_5", "3", true, &t);
  };
  d->Stworz();
  auto* poz = d->aPozycje.front().get();
  d->PrzywrocPozycjeZMapy(29, poz);
  d->PrzywrocPozycjeZMapy(30, poz);
  EXPECT_EQ(map->boxes[29], "7.50");
  EXPECT_EQ(map->boxes[30], "") << "a position the declaration lacks clears the box";
  // Starts with text so that a restore which left the variable alone would show.
  Value t = "stale";
  d->PrzywrocPozycje("P_5", t, nullptr);
  EXPECT_EQ(t, Value("3"));
  d->PrzywrocPozycje("P_5", t, poz);
  EXPECT_EQ(t, Value(""));
  EXPECT_EQ(d->PrzywrocDate("1980-03-15", ""), "15-03-1980");
  d->lDataFormularzaBezKresek = true;
  EXPECT_EQ(d->PrzywrocDate("1980-03-15", ""), "15031980");
  EXPECT_EQ(d->PrzywrocDate("", ""), "");
  EXPECT_EQ(d->PrzywrocDate("zła data", ""), "");
  scope->FMapa = Value();
  EXPECT_THROW(d->PrzywrocPozycjeZMapy(29, poz), RuntimeError);
}

}  // namespace
}  // namespace edecl_test
