// File: tests/editions/common/differences/preview_test.cpp
//
// What the preview of a signed declaration does differently from one
// edition to another, one table per behaviour and one row per edition that
// has it: the payer's NIP/PESEL choice and PESEL, the parts a foreign
// address lacks, the text of the taxpayer's choice, the kind of tax
// obligation without its position, the cost choice from its position, and
// the signer's names. Each row names where its edition keeps the part.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/vars/host.h"
#include "tests/editions/common/differences/edition_host.h"

namespace taxslip_test {
namespace {

using host::Value;

TEST(PreviewDifferences, PayerChoiceAndPesel) {
  // A person paying with a PESEL only, with a NIP of blanks, and a firm.
  struct Row {
    const char* label;
    Spot choice, pesel;
    const char* blanksNipChoice;  // the choice for a NIP of blanks only
  };
  const Row rows[] = {
      {"V27", box(1, 1), box(1, 3), "1"},       {"V26", box(1, 1), box(1, 3), "0"},
      {"V25", box(1, 1), box(1, 3), "0"},       {"V24", field(1, 1), field(1, 3), "1"},
  };
  // Before V24 page 1 has no NIP/PESEL choice of the payer.
  constexpr std::string_view kWithout[] = {"2009", "2011", "2012", "2013", "2015A", "2015B", "2016"};
  expectARowPerEdition(rows, kWithout);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    auto d = h.declaration();
    h.personPayer(*d, "", "75031204315");
    ASSERT_TRUE(h.show(*d));
    EXPECT_EQ(h.text(row.choice), "1");
    EXPECT_EQ(h.text(row.pesel), "75031204315");

    h.personPayer(*d, "   ", "75031204315");
    h.refill();
    EXPECT_EQ(h.text(row.choice), row.blanksNipChoice);

    d->oPodmiot->oOsoba = h.declaration()->oPodmiot->oOsoba;  // the firm
    h.refill();
    EXPECT_EQ(h.text(row.choice), "0");
    EXPECT_EQ(h.text(row.pesel), "");
  }
}

TEST(PreviewDifferences, ForeignAddressLeavesOrEmptiesThePolishParts) {
  struct Row {
    const char* label;
    std::array<Spot, 3> parts;  // the voivodeship, the county, the commune
    bool emptied;  // true: emptied, so that a collective preview does not show the previous position's
  };
  const Row rows[] = {
      {"V27", {box(20), box(21), box(22)}, true},
      {"V26", {box(20), box(21), box(22)}, true},
      {"V25", {box(20), box(21), box(22)}, true},
      {"V24", {field(1, 37), field(1, 38), field(1, 39)}, true},
      {"2016", {field(1, 31), field(1, 32), field(1, 33)}, false},
      {"2015B", {field(1, 31), field(1, 32), field(1, 33)}, false},
      {"2015A", {field(1, 27), field(1, 28), field(1, 29)}, false},
  };
  expectARowPerEdition(rows, kWithoutPreview);
  const char* polish[] = {"MAZOWIECKIE", "Otwock", "Karczew"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    auto d = h.declaration();
    ASSERT_TRUE(h.show(*d));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(h.text(row.parts[k]), polish[k]) << "part " << k + 1;

    h.foreignAddress(*d);
    h.refill();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(h.text(row.parts[k]), row.emptied ? "" : polish[k]) << "part " << k + 1;
  }
}

TEST(PreviewDifferences, TaxpayerChoiceText) {
  struct Row {
    const char* label;
    Spot choice;
    const char* one;  // the text of the numeric choice 1
  };
  const Row rows[] = {
      {"V27", box(12, 1), "         1"},      {"V26", box(12, 1), "1"},           {"V25", box(12, 1), "1"},
      {"V24", field(1, 27), "1"},             {"2016", field(1, 21), "         1"}, {"2015B", field(1, 21), "         1"},
      {"2015A", field(1, 20), "         1"},
  };
  expectARowPerEdition(rows, kWithoutPreview);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    auto d = h.declaration();
    ASSERT_TRUE(h.show(*d));
    EXPECT_EQ(h.text(row.choice), row.one);

    // No number: the NIP decides, "0" with one and "1" without.
    auto& person = h.taxpayer(*d);
    person.nWyborNIPPESEL = Value();
    person.cNIP = "5260250274";
    h.refill();
    EXPECT_EQ(h.text(row.choice), "0");
    person.cNIP = "";
    h.refill();
    EXPECT_EQ(h.text(row.choice), "1");
  }
}

TEST(PreviewDifferences, ObligationKindWithoutItsPosition) {
  // The identifier holds no kind and the field held "1" before; the kind
  // comes from its position when there is one.
  struct Row {
    const char* label;
    const char* position;
    Spot obligation;
    const char* withoutPosition;  // the box editions write the number of the missing position
  };
  const Row rows[] = {
      {"V27", "P_11", box(11), "0"},          {"V26", "P_11", box(11), "0"},
      {"V25", "P_11", box(11), "0"},          {"V24", "P_10", field(1, 26), "0"},
      {"2016", "P_10", field(1, 20), ""},     {"2015B", "P_10", field(1, 20), ""},
  };
  // The preview of edition 2015A reads no position of the kind.
  constexpr std::string_view kWithout[] = {"2009", "2011", "2012", "2013", "2015A"};
  expectARowPerEdition(rows, kWithout);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    auto d = h.declaration();
    ASSERT_TRUE(h.show(*d));
    h.put(row.obligation, "1");
    h.refill();
    EXPECT_EQ(h.text(row.obligation), row.withoutPosition);

    d->DodajPozycje(row.position, Value("2"));
    h.refill();
    EXPECT_EQ(h.text(row.obligation), "2");
  }
}

TEST(PreviewDifferences, CostChoiceFromItsPosition) {
  // The four cells held "x" before the refill.
  enum Reading { Number, ExactKeepingOthers, ExactClearingAll };
  struct Row {
    const char* label;
    const char* position;
    Spot first;
    Reading reading;
  };
  const Row rows[] = {
      {"V27", "P_28", box(28, 1), Number},
      {"V26", "P_28", box(28, 1), Number},
      {"V25", "P_28", box(28, 1), Number},
      {"V24", "P_28", field(1, 46), ExactClearingAll},
      {"2016", "P_28", field(1, 40), ExactKeepingOthers},
      {"2015B", "P_28", field(1, 40), ExactKeepingOthers},
      {"2015A", "P_24", field(1, 36), ExactKeepingOthers},
  };
  expectARowPerEdition(rows, kWithoutPreview);
  using Cells = std::array<const char*, 4>;
  struct Case {
    const char* text;  // nullptr: no position
    Cells number, exactKeepingOthers, exactClearingAll;
  };
  const Case cases[] = {
      {"1", {"1", "", "", ""}, {"1", "x", "x", "x"}, {"1", "", "", ""}},
      {"3", {"", "", "1", ""}, {"", "x", "1", "x"}, {"", "", "1", ""}},
      {"4", {"", "", "", "1"}, {"", "x", "x", "1"}, {"", "", "", "1"}},
      {" 3", {"", "", "1", ""}, {"", "x", "x", "x"}, {"", "", "", ""}},
      {"5", {"", "", "", ""}, {"", "x", "x", "x"}, {"", "", "", ""}},
      {nullptr, {"", "", "", ""}, {"", "x", "x", "x"}, {"", "", "", ""}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    auto base = h.declaration();
    ASSERT_TRUE(h.show(*base));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text ? std::string("\"") + c.text + "\"" : std::string("no position"));
      auto d = h.declaration();
      if (c.text) d->DodajPozycje(row.position, Value(std::string(c.text)));
      h.host().FormEdeklaracjaPodgladu = Value(std::static_pointer_cast<host::Object>(d));
      for (int k = 1; k <= 4; ++k) h.put(nth(row.first, k), "x");
      h.refill();
      const Cells& want = row.reading == Number               ? c.number
                          : row.reading == ExactKeepingOthers ? c.exactKeepingOthers
                                                              : c.exactClearingAll;
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(h.text(nth(row.first, k)), want[k - 1]) << "cell " << k;
    }
  }
}

TEST(PreviewDifferences, SignerNames) {
  // One box of first name, blank, surname; or the two names apart.
  struct Row {
    const char* label;
    Spot firstName, surname;  // surname unused: one box
  };
  const Row rows[] = {
      {"V27", box(97, 1), {}},            {"V26", box(90, 1), {}},             {"V25", box(90, 1), {}},
      {"V24", field(3, 5), field(3, 6)},  {"2016", field(2, 49), field(2, 50)}, {"2015B", field(2, 49), field(2, 50)},
      {"2015A", field(2, 39), field(2, 40)},
  };
  expectARowPerEdition(rows, kWithoutPreview);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    auto d = h.declaration();
    ASSERT_TRUE(h.show(*d));
    h.host().FormEdeklaracjaPodpisImie = Value("Anna");
    h.host().FormEdeklaracjaPodpisNazwisko = Value("Wrona");
    h.refill();
    if (row.surname.used()) {
      EXPECT_EQ(h.text(row.firstName), "Anna");
      EXPECT_EQ(h.text(row.surname), "Wrona");
    } else {
      EXPECT_EQ(h.text(row.firstName), "Anna Wrona");
    }
  }
}

}  // namespace
}  // namespace taxslip_test
