// File: tests/editions/common/stored_layout_test.cpp
//
// Which serialised stored forms an edition takes for another layout's, on
// the real editions' tables: forms without the layout mark by their slots'
// texts (a name where the reader keeps an amount, a date, a NIP or PESEL or a
// choice, a text where it keeps a caption), never by what the fill or a user
// may leave there; forms with the mark by their layout, every other one's for
// the editions of 150 slots; the writers that mark; and what 2009 and 2011
// keep of a longer form they read in their own slots.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editions/2009/edition_2009.h"
#include "editions/2011/edition_2011.h"
#include "editions/2012/edition_2012.h"
#include "editions/2013/edition_2013.h"
#include "editions/2015A/edition_2015a.h"
#include "editions/2015B/edition_2015b.h"
#include "editions/2016/edition_2016.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/codec/value_serialisation.h"
#include "host/table/writer.h"
#include "tests/support/sample_office_host.h"

namespace {

using host::Array;
using host::Value;
using taxslip::editions::Edition;

// A form of `size` slots, empty but for `texts` (slot, text).
Array form(size_t size, const std::vector<std::pair<size_t, std::string>>& texts) {
  Array slots(size, Value(""));
  for (const auto& [slot, text] : texts) slots[slot - 1] = Value(text);
  return slots;
}

class StoredLayout : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  StoredLayout() : OfficeHost("layout", "FIRMA", 2015) {
    auto w = host::TableWriter::create(host().KatalogDanych, "PRACOW");
    EXPECT_TRUE(w.isOk()) << w.status().message();
    EXPECT_TRUE(w->append({{"ID", 1.0}, {"NAZWISKO", "Lis"}, {"IMIE_P", "Katarzyna"}}).isOk());
    EXPECT_TRUE(w->finish().isOk());
    host().TaxslipPracownik = 1;
  }

  // Reads `stored` with e: the failures told.
  std::vector<std::string> read(const Edition& e, const Array& stored) {
    storeMemo(1, host::serializeValue(Value::array(stored)));
    host().recordingUi().messages.clear();
    taxslip::editions::readRecord(e);
    std::vector<std::string> told;
    for (const auto& m : host().recordingUi().messages)
      if (m.kind == host::MessageKind::Failure) told.push_back(m.text);
    return told;
  }
  Array written() { return host::deserializeValue(storedMemo(1)).items(); }
};

TEST_F(StoredLayout, AFormWithoutTheMarkIsAnotherLayoutsOnlyWhereTheReadersWriterNeverLeavesItsText) {
  const Edition& e2009 = taxslip::e2009::edition();
  const Edition& e2011 = taxslip::e2011::edition();
  const std::string caption2009 = "9. Nazwa pełna, REGON */ Nazwisko, pierwsze imię, data urodzenia, PESEL **";
  const std::string caption2011 = "8. Nazwa pełna, REGON */ Nazwisko, pierwsze imię, data urodzenia, PESEL **";
  struct Row {
    const char* what;
    const Edition* reader;
    Array stored;
    size_t told;  // the first slot told as not this layout's; 0: read
  };
  const Row rows[] = {
      // 2015A's signer in slots 89 and 90, amounts of page 2 in 2015B.
      {"2015A's signed form in 2015B", &taxslip::e2015b::edition(),
       form(151, {{2, "2014"}, {51, "98784.00"}, {88, "2"}, {89, "Jan"}, {90, "Nowak"}}), 89},
      {"2015A's form in 2015B: its surname in the PESEL slot", &taxslip::e2015b::edition(),
       form(151, {{2, "2014"}, {23, "Lis"}, {27, "POMORSKIE"}, {51, "98784.00"}, {88, "2"}}), 23},
      {"2015A's form in 2015B: its NIP in the NIP/PESEL choice", &taxslip::e2015b::edition(),
       form(151, {{20, "1"}, {21, "725-000-12-40"}, {22, "75031204312"}}), 21},
      {"2015B's form in 2015A: a foreign identity's kind as the birth date", &taxslip::e2015a::edition(),
       form(151, {{21, "1"}, {22, "725-000-12-40"}, {23, "75031204312"}, {25, "2"}}), 25},
      {"2015A's form in 2016: a commune as the birth date", &taxslip::e2016::edition(),
       form(151, {{26, "POLSKA"}, {29, "Gdańsk"}}), 29},
      {"2015B's form in 2013: a town among the cost choice", &taxslip::e2013::edition(),
       form(151, {{36, "1"}, {37, "Kraków"}}), 37},
      {"2012's form in 2013: an amount as the yes/no choice", &taxslip::e2013::edition(),
       form(151, {{51, "94080.00"}, {88, "1020.00"}}), 88},
      {"2013's signed form without page 1's amounts in 2012", &taxslip::e2012::edition(),
       form(151, {{2, "2013"}, {89, "Jan"}, {90, "Nowak"}}), 89},
      // 2012 and 2013 keep page 1's places in the same slots and amounts
      // where the other keeps amounts; each has fields where the other has
      // none.
      {"2013's form in 2012: page 1's amounts, where 2012 has no field", &taxslip::e2012::edition(),
       form(151, {{2, "2013"}, {45, "60588.00"}, {51, "98784.00"}}), 45},
      {"2015A's form in 2012: the declaration's reference number, where 2012 has no field",
       &taxslip::e2012::edition(), form(151, {{2, "2014"}, {130, "5c2d8f0e1a"}}), 130},
      {"2012's form in 2015A: page 2's choice and signer, where 2015A has no field", &taxslip::e2015a::edition(),
       form(151, {{2, "2012"}, {51, "94080.00"}, {97, "2"}, {98, "Jan"}, {99, "Nowak"}}), 97},
      {"2012's own form: blanks where it has no field, its ORD-ZU attachment", &taxslip::e2012::edition(),
       form(151, {{2, "2012"}, {39, "1"}, {40, " "}, {97, "2"}, {100, "   "}, {105, "Lis"}, {118, "2"},
                  {151, " "}}), 0},
      {"2015A's own form: blanks where it has no field, the reference number, its ORD-ZU attachment",
       &taxslip::e2015a::edition(),
       form(151, {{2, "2014"}, {50, " "}, {90, "Nowak"}, {91, "  "}, {105, "Lis"}, {130, "5c2d8f0e1a"}, {134, " "}}),
       0},
      {"2016's own form: the year, amounts and dates as typed, NIPs and PESEL as the tables hold them",
       &taxslip::e2016::edition(),
       form(151, {{1, "PL 123-456-32-18"}, {2, "2014"}, {4, "2"}, {5, "2"}, {9, "00000000"}, {20, "1"}, {21, "0"},
                  {22, "123 456 32 18"}, {23, "7503120"}, {29, "12-03-1975"}, {40, "1"}, {45, " 1 000,00 "},
                  {46, "-3"}, {47, "12.5"}, {91, "zwolnienie"}, {92, "2"}, {93, "Jan"}, {94, "Nowak"}}), 0},
      {"2013's own form in 2015A: dates as the fill and typing spell them", &taxslip::e2015a::edition(),
       form(151, {{1, "123-456-32-18"}, {9, "1975-03-12"}, {20, "1"}, {21, "725-000-12-40"}, {22, "75031204312"},
                  {25, "12031975"}, {36, "1"}, {88, "2"}}), 0},
      {"an empty form", &taxslip::e2013::edition(), form(151, {}), 0},
      {"2009's form in 2011", &e2011, form(150, {{4, "1433"}, {7, "1"}, {101, caption2009}}), 4},
      {"2009's caption alone", &e2011, form(150, {{101, caption2009}}), 101},
      {"2011's form in 2009", &e2009, form(150, {{5, "B.1. DANE IDENTYFIKACYJNE"}, {6, "1"}, {101, caption2011}}), 6},
      {"2011's own form", &e2011,
       form(150, {{4, "B.1. DANE IDENTYFIKACYJNE"}, {6, "1"}, {101, caption2011}, {102, "   "}}), 0},
      {"2012's form read by 2009 on purpose", &e2009, form(151, {{5, "1"}, {6, "Piekarnia"}, {101, "x"}}), 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const auto told = read(*row.reader, row.stored);
    if (!row.told) {
      EXPECT_TRUE(told.empty()) << told.front();
      EXPECT_EQ(host().FormData.get(2), row.stored[1]);
      continue;
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Zapisany formularz PIT-11 pracownika Lis Katarzyna pochodzi z innej wersji formularza "
                       "(pozycja " + std::to_string(row.told) +
                       " zapisu nie pasuje do układu tej wersji) i został otwarty jako pusty. Zapisane dane "
                       "odłożono w tabeli ODLOZONE; zapis formularza ich nie zastąpi.");
    EXPECT_EQ(host().FormData.get(23), Value(""));
  }
}

TEST_F(StoredLayout, TheWritersOf151SlotsMarkTheLayoutThatOtherLayoutsReadersSetAside) {
  const Array filled = form(151, {{2, "2013"}, {6, "Piekarnia"}, {23, "Lis"}, {89, "Jan"}});
  struct Row {
    const Edition* writer;
    size_t stored;  // slots
  };
  const Row writers[] = {
      {&taxslip::e2012::edition(), 152}, {&taxslip::e2013::edition(), 152}, {&taxslip::e2015a::edition(), 152},
      {&taxslip::e2015b::edition(), 152}, {&taxslip::e2016::edition(), 152}, {&taxslip::e2011::edition(), 150},
  };
  for (const Row& row : writers) {
    SCOPED_TRACE(row.writer->label);
    host().FormData = Value::array(row.writer->formDataSlots == 151 ? filled : form(150, {{2, "2011"}}));
    taxslip::editions::writeForm(*row.writer);
    ASSERT_EQ(written().size(), row.stored);
    EXPECT_EQ(written()[1], host().FormData.get(2));
    if (row.stored == 152) {
      EXPECT_NE(written()[151].text().find(row.writer->label), std::string::npos);
    }
  }
  // A form of fewer slots gets no mark, so it stays one the editions of 151
  // slots do not read.
  host().FormData = Value::array(form(150, {{2, "2013"}}));
  taxslip::editions::writeForm(taxslip::e2013::edition());
  EXPECT_EQ(written().size(), 150u);

  // 2013's marked form: read by 2015A (one layout), told in 2012 and 2015B
  // and in 2009 and 2011, which have no layout of 151 slots.
  host().FormData = Value::array(filled);
  taxslip::editions::writeForm(taxslip::e2013::edition());
  const Array marked = written();
  struct Reader {
    const Edition* edition;
    bool told;
  };
  const Reader readers[] = {
      {&taxslip::e2015a::edition(), false}, {&taxslip::e2009::edition(), true}, {&taxslip::e2011::edition(), true},
      {&taxslip::e2012::edition(), true},  {&taxslip::e2015b::edition(), true},
  };
  for (const Reader& reader : readers) {
    SCOPED_TRACE(reader.edition->label);
    const auto told = read(*reader.edition, marked);
    ASSERT_EQ(told.size(), reader.told ? 1u : 0u);
    EXPECT_EQ(host().FormData.size(), static_cast<size_t>(reader.edition->formDataSlots));
    EXPECT_EQ(host().FormData.get(23), Value(reader.told ? "" : "Lis"));
    if (reader.told) {
      EXPECT_NE(told[0].find("pochodzi z innej wersji formularza (zapisała go wersja 2013, o innym układzie pól)"),
                std::string::npos);
    }
  }
}

// 2009 and 2011 read a longer form without the mark in their own slots, with
// their captions and no text but a number in their amount boxes: what their
// pages show, and so what their save stores and their next read reads.
TEST_F(StoredLayout, A150SlotEditionKeepsOfALongerFormWhatItsOwnWriterLeaves) {
  // 2013's form: the payer kind and name where 2009 and 2011 keep captions,
  // the signer in their amounts 39 and 40.
  const Array stored = form(151, {{4, "1433"}, {5, "1"}, {6, "Piekarnia"}, {51, "98784.00"}, {88, "2"},
                                  {89, "Jan"}, {90, "Nowak"}});
  struct Row {
    const Edition* reader;
    std::vector<std::pair<size_t, std::string>> read;  // slot, text
  };
  const std::string identification = "B.1. DANE IDENTYFIKACYJNE";
  const Row rows[] = {
      {&taxslip::e2009::edition(),
       {{4, "1433"}, {5, identification}, {6, identification}, {51, "98784.00"}, {88, "2"}, {89, ""}, {90, ""}}},
      {&taxslip::e2011::edition(),
       {{4, identification}, {5, identification}, {6, "Piekarnia"}, {51, "98784.00"}, {88, "2"}, {89, ""}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reader->label);
    EXPECT_TRUE(read(*row.reader, stored).empty());
    for (const auto& [slot, text] : row.read) EXPECT_EQ(host().FormData.get(slot), Value(text)) << slot;
    const Array shown = host().FormData.items();
    taxslip::editions::writeForm(*row.reader);
    const auto told = read(*row.reader, written());
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_EQ(host().FormData.items(), shown);
  }
}

}  // namespace
