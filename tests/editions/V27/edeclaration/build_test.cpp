// File: tests/editions/V27/edeclaration/build_test.cpp
//
// What edition V27's declaration does as no other edition does (what it
// shares with V25 and V26 is tested in tests/editions/common/edeclaration
// over every edition's row): which of its positions P_5 to P_96 a form
// gives, and the texts of blanks only that it takes for empty, with the
// NIP/PESEL choice that its preview writes in ten characters.
#include <gtest/gtest.h>

#include <algorithm>

#include "editions/V27/edeclaration.h"
#include "tests/editions/common/edeclaration/fixture.h"
#include "tests/host/edecl/xml_query.h"

namespace collective_edecl_test {
namespace {

using edecl_test::Xml;
using taxslip::editions::CollectiveFormIdentifier;

using V27Build = CollectiveEDeclarationTest;

// Which positions a form gives, and with what.
TEST_P(V27Build, PositionsFollowTheirGroups) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  std::vector<Box> zero;
  for (int n = 29; n <= 96; ++n) zero.push_back({n, 0, ""});
  zero.push_back({5, 0, ""});
  for (int k = 1; k <= 4; ++k) zero.push_back({28, k, ""});
  const std::vector<std::string> always = {"P_11", "P_75", "P_76", "P_77", "P_78", "P_79", "P_80",
                                           "P_89", "P_90", "P_91", "P_96"};
  auto with = [&](std::vector<std::string> extra) {
    extra.insert(extra.end(), always.begin(), always.end());
    std::sort(extra.begin(), extra.end(), positionNameBefore);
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

// A foreign number, a payer's NIP or a kind of tax obligation of blanks
// only counts as none: no foreign identity is written, the payer's choice
// cell says PESEL, and box 11 keeps the number of P_11. The taxpayer's
// choice cell gets the number right-aligned in ten characters.
TEST_P(V27Build, BlankTextsCountAsEmptyAndTheChoiceCellIsTenCharactersWide) {
  ASSERT_TRUE(open(1));
  fill(filledForm(ed(), "Kowalski", "Jan", "80031512349"));
  fill({{8, 0, "2"}, {10, 1, "Nowak Anna"}, {10, 2, "01-02-1970"}});
  auto d = build();
  auto osoba = std::dynamic_pointer_cast<CollectiveFormIdentifier>(d->oPodatnik->oOsoba);
  ASSERT_TRUE(osoba);
  osoba->cZagranicznyNrID_Wartosc = "   ";
  osoba->cRodzajNrID_Wartosc = "2";
  osoba->cKodKrajuWydaniaNrID_Wartosc = "UA";
  {
    Xml x(xml(*d));
    ASSERT_TRUE(x.ok());
    EXPECT_EQ(x.count("//f:NrId | //f:RodzajNrId | //f:KodKrajuWydania"), 0);
  }

  auto platnik = std::dynamic_pointer_cast<EDeklaracjaIdentyfikatorOsobyFizycznej>(d->oPodmiot->oOsoba);
  ASSERT_TRUE(platnik);
  platnik->cNIP = "  ";
  osoba->cRodzajObowiazkuPodatkowego_Wartosc = "  ";
  put({{1, 1, "0"}, {11, 0, "2"}, {12, 1, ""}});
  d->WypelnijFormularzPodgladu();
  EXPECT_EQ(map().TSub(1, 1), "1") << "a payer's NIP of blanks is none";
  EXPECT_EQ(map().T(11), "1") << "the number of P_11 stays";
  EXPECT_EQ(map().TSub(12, 1), "         1");
}

INSTANTIATE_TEST_SUITE_P(V27, V27Build, editionV27(), caseName);

}  // namespace
}  // namespace collective_edecl_test
