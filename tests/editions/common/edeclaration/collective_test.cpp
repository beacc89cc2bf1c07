// File: tests/editions/common/edeclaration/collective_test.cpp
//
// The collective declaration of V25, V26 and V27 over chosen employees: the order
// in which the open form is switched (saving only before the first and at
// a run over nobody), one collective position per employee with its own taxpayer,
// office and positions, and the remarks of all of them in one list.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture.h"
#include "host/form/codec/form_data_codec.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "tests/host/edecl/xml_query.h"

namespace collective_edecl_test {
namespace {

class Collective : public CollectiveEDeclarationTest {
 protected:
  // The slots stored for a record under the edition's key.
  Array stored(double record, const std::string& key) { return storedSlots(record, key); }

  // Box 16 (the surname) is page-1 field 23, FormData slot 23.
  Value surnameStored(double record, const std::string& key) {
    Array slots = stored(record, key);
    return slots.size() >= 23 ? slots[22] : Value();
  }
};

TEST_P(Collective, RunSavesBeforeAndAfterReadsInListOrderAndEndsWhereItBegan) {
  const std::string key = ed().variant;
  struct Person {
    double record;
    const char* surname;
    const char* first;
    const char* office;
    const char* kind;
    const char* amount;
  };
  const Person people[] = {{1, "Kowalski", "Jan", "1471", "1", "50000.00"},
                           {2, "Lis", "Katarzyna", "1435", "", "41000.00"},
                           {4, "Śliwa", "Tomasz", "", "1", "90000.00"}};
  for (const Person& p : people) {
    SCOPED_TRACE(p.surname);
    ASSERT_TRUE(open(p.record));
    fill(filledForm(ed(), p.surname, p.first, "80031512349"));
    fill({{6, 0, p.office}, {11, 0, p.kind}, {29, 0, p.amount}});
    save();
  }
  const Array storedTwo = stored(2, key);

  std::vector<std::string> reads;
  const std::string switchName = name(Exported::SwitchEmployee);
  const ExportedFunction original = *exports().find(switchName);
  exports().add(switchName, [&reads, original](Args& a) {
    std::string call = trim(numberToText(a[1].numberOr(-1)));
    call += a.size() < 2 ? "" : a[2].isNothing() ? ",nothing" : a[2].isTrue() ? ",true" : ",false";
    reads.push_back(call);
    return original(a);
  });

  // Śliwa's box 11 as stored before the run: with it, without it (then both
  // of Śliwa's remarks come, the office's first).
  struct Run {
    const char* kind;
    std::vector<std::string> remarks;
  };
  const Run runs[] = {
      {"1", {"Brakujący kod urzędu dla Śliwa Tomasz", "Pole 11 nie zostało wypełnione dla Lis Katarzyna"}},
      {"",
       {"Brakujący kod urzędu dla Śliwa Tomasz", "Pole 11 nie zostało wypełnione dla Śliwa Tomasz",
        "Pole 11 nie zostało wypełnione dla Lis Katarzyna"}},
  };
  for (const Run& run : runs) {
    SCOPED_TRACE(std::string("box 11 of Śliwa: \"") + run.kind + "\"");
    ASSERT_TRUE(open(4));
    fill({{11, 0, run.kind}});
    save();

    // Employee 3 is open with edits not yet saved.
    ASSERT_TRUE(open(3));
    fill(filledForm(ed(), "Łukaszewicz", "Marek", "75050512345"));

    reads.clear();
    host().aPit11WieluPracownikow = Value::array({4, 1, 2});
    auto d = build(true);
    EXPECT_EQ(reads, (std::vector<std::string>{"4,nothing", "1,false", "2,false", "3,false"}));
    EXPECT_EQ(host().TaxslipPracownik, 3);
    EXPECT_EQ(map().T(16), "Łukaszewicz") << "the employee open before is open again";
    EXPECT_EQ(surnameStored(3, key), Value("Łukaszewicz")) << "saved before the first switch";
    EXPECT_EQ(stored(2, key), storedTwo) << "the last one is not saved again";

    ASSERT_EQ(d->aPozycje.size(), 3u);
    EXPECT_FALSE(d->oPodatnik);
    const char* order[] = {"Śliwa", "Kowalski", "Lis"};
    const char* offices[] = {"", "1471", "1435"};
    const char* amounts[] = {"90000.00", "50000.00", "41000.00"};
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(order[i]);
      const auto& p = *d->aPozycje[i];
      ASSERT_TRUE(p.oPodatnik);
      auto osoba = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(p.oPodatnik->oOsoba);
      ASSERT_TRUE(osoba);
      EXPECT_EQ(osoba->cNazwisko, order[i]);
      EXPECT_EQ(p.cKodUrzedu, offices[i]);
      EXPECT_EQ(position(p, "P_29"), amounts[i]);
      EXPECT_EQ(position(p, "P_28"), "1") << "P_28 goes into the open collective position";
    }
    EXPECT_TRUE(d->aPozycjeSzczegolowe.all().empty());
    EXPECT_EQ(d->aUwagi, run.remarks);
    EXPECT_EQ(d->PobierzKodNazwe(), "PIT-11Z");

    edecl_test::Xml x(xml(*d));
    EXPECT_EQ(x.count("/f:Deklaracja/f:Informacja"), 3);
    EXPECT_EQ(x.str("/f:Deklaracja/f:Naglowek/f:KodUrzedu"), "0000");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Informacja[2]/f:KodUrzedu"), "1471");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Informacja[3]/f:Podmiot2/f:OsobaFizyczna/etd:Nazwisko"), "Lis");
    EXPECT_EQ(x.str("/f:Deklaracja/f:Informacja[1]/f:PozycjeSzczegolowe/f:P_29"), "90000.00");
    EXPECT_EQ(x.count("/f:Deklaracja/f:Podmiot2"), 0);
  }
}

TEST_P(Collective, AnotherEditionsStoredFormOfTheLastChosenIsLeftAsItWasAndOut) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512345"));
  save();
  // Record 2 holds a form stored by another edition: it reads as an empty
  // form here, and switching back must not save that empty form over it;
  // it is not declared as an empty position, and the remarks name it.
  Array other(151, Value(std::string()));
  other[22] = Value("Lis");
  const std::string otherMemo = encodeFormData(other, "PIT11", "99");
  storeMemo(2, otherMemo);
  ASSERT_TRUE(open(1));
  host().aPit11WieluPracownikow = Value::array({1, 2});
  auto d = build(true);
  ASSERT_EQ(d->aPozycje.size(), 1u);
  auto osoba = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(d->aPozycje[0]->oPodatnik->oOsoba);
  EXPECT_EQ(osoba->cNazwisko, "Kowalski");
  const bool named = std::any_of(d->aUwagi.begin(), d->aUwagi.end(), [](const std::string& remark) {
    return remark.rfind("Pominięto pracownika ", 0) == 0 &&
           remark.find(": jego zapisanego formularza nie można odczytać, e-deklaracja nie zawiera jego pozycji") !=
               std::string::npos;
  });
  EXPECT_TRUE(named) << "the remarks name the employee left out";
  EXPECT_EQ(storedMemo(2), otherMemo);
  EXPECT_EQ(host().TaxslipPracownik, 1);
}

TEST_P(Collective, RunOverNobodyStillSavesAndRereads) {
  ASSERT_TRUE(open(3));
  fill({{16, 0, "Nowy"}});
  host().aPit11WieluPracownikow = Value::array();
  auto d = build(true);
  EXPECT_TRUE(d->aPozycje.empty());
  EXPECT_EQ(host().TaxslipPracownik, 3);
  EXPECT_EQ(map().T(16), "Nowy");
  EXPECT_EQ(surnameStored(3, ed().variant), Value("Nowy"));
}

// In the preview the switch refills the pages from the declaration shown,
// so a collective declaration would repeat one employee: it is refused.
// (V27's entries write no declaration at all.)
using CollectivePreview = Collective;
TEST_P(CollectivePreview, IsRefused) {
  ASSERT_TRUE(host::exports().call(name(Exported::WindowEntry), {Value(), Value(), 1, true}).isTrue());
  host().aPit11WieluPracownikow = Value::array({1, 2});
  host::exports().call(name(Exported::CollectiveDeclaration));
  EXPECT_EQ(failures(), std::vector<std::string>{"Ta funkcja nie jest dostępna w podglądzie e-deklaracji."});
  EXPECT_EQ(host().TaxslipPracownik, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, Collective, everyEdition(), caseName);
INSTANTIATE_TEST_SUITE_P(Editions, CollectivePreview, editionsOf2019And2020(), caseName);

}  // namespace
}  // namespace collective_edecl_test
