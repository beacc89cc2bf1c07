// File: tests/editions/2016/three_pages_test.cpp
//
// The pages of editions 2016 and 2015B, one body for both three-page forms, through each
// edition's Edition value, on its pages made from its templates: page 2's derived fields, limits
// and zero-entry flags with its slots, the cost marks by each form's rule,
// the reading of a stored form into the pages (fields 44 to 47 from slots
// 130 to 133, the zero-entry flags, a correction's attachment), and the
// attachment in each form's slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editions/2015B/edition_2015b.h"
#include "editions/2015B/edition_tables.h"
#include "editions/2016/edition_2016.h"
#include "editions/2016/edition_tables.h"
#include "editions/common/edition.h"
#include "editions/common/three_page_forms/pages.h"
#include "host/form/codec/value_serialisation.h"
#include "host/form/page.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "host/templates/replikator.h"
#include "tests/support/sample_office_host.h"

namespace {

using namespace host;
namespace three_page = taxslip::editions::three_page;
using taxslip::editions::Edition;

struct ThreePageForm {
  const char* label;
  const Edition& (*edition)();
};
const ThreePageForm k2016{"2016", taxslip::e2016::edition};
const ThreePageForm k2015B{"2015B", taxslip::e2015b::edition};

class ThreePages : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  ThreePages() : OfficeHost("three-pages", "FIRMA", 2016) {
    auto w = TableWriter::create(host().KatalogDanych, "PRACOW");
    EXPECT_TRUE(w->append({{"NAZWISKO", "Alfa"}}).isOk());
    EXPECT_TRUE(w->finish().isOk());
  }

  void open(const ThreePageForm& form) {
    edition_ = &form.edition();
    Array pages;
    for (int p = 1; p <= edition_->pageCount(); ++p) {
      const auto& layout = edition_->page(p);
      auto pg = std::make_shared<FORMULARZ>(layout.fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
      pg->Pole = REPLIKATOR::WczytajZmienna(layout.templateName);
      pages.push_back(Value(std::static_pointer_cast<Object>(pg)));
    }
    host().F = Value::array(pages);
    host().FormData = Value::array(Array(151, Value("")));
  }
  std::string& text(int p, int field) { return page(p).Pole[field]->tresc; }
  FORMULARZ& page(int n) { return *host().F.get(static_cast<size_t>(n)).as<FORMULARZ>(); }
  std::string slot(size_t n) { return host().FormData.get(n).textOr("?"); }
  void edit(int p, int field, const char* typed) {
    page(p).Pole[field]->poptresc = text(p, field);
    text(p, field) = typed;
    edition_->page(p).onChange(*edition_, p, Value(), Value(double(field)), Value(), Value());
  }
  void store(const Array& slots) { storeMemo(1, serializeValue(Value::array(slots))); }

  const Edition* edition_ = nullptr;
};

TEST_F(ThreePages, Page2DerivesLimitsFlagsAndStoresItsSlots) {
  open(k2016);
  struct Row {
    const char* what;
    std::vector<std::pair<int, const char*>> typed;
    int field;
    double value;
    std::vector<std::pair<int, bool>> flags;
  };
  const Row rows[] = {
      {"income", {{1, "5000"}, {2, "250"}}, 3, 4750, {}},
      {"never below 0", {{1, "100"}, {2, "250"}}, 3, 0, {}},
      {"the 50% pair counts", {{1, "1000"}, {2, "100"}, {6, "600"}, {7, "300"}}, 3, 1200, {}},
      {"29 + 32 - 33", {{29, "100"}, {32, "50"}, {33, "30"}}, 30, 120, {{30, true}, {31, true}}},
      {"a copy keeps its sign", {{8, "-40"}}, 9, -40, {{8, true}, {9, true}, {10, true}}},
      {"flags of an empty source", {{10, "12"}}, 9, 0, {{8, true}, {9, false}, {10, false}}},
      {"a limit", {{42, "300"}, {43, "500"}}, 43, 300, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    open(k2016);
    for (auto [field, typed] : row.typed) edit(2, field, typed);
    EXPECT_EQ(page(2).W(row.field), row.value);
    for (auto [field, flag] : row.flags) EXPECT_EQ(page(2).Pole[field]->zerowpis, flag) << field;
    for (int n = 1; n <= 50; ++n) ASSERT_EQ(slot(44 + static_cast<size_t>(n)), text(2, n)) << n;
    EXPECT_EQ(slot(44), "");
  }
}

TEST_F(ThreePages, UnmarkingACostMarkFollowsEachFormsRule) {
  struct Row {
    const ThreePageForm* form;
    const char* expected;  // cells 40 to 43 after the edit
  };
  // 40 and 41 marked, an amount on page 2; the user unmarks 40.
  const Row rows[] = {{&k2016, "0100"}, {&k2015B, "1000"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.form->label);
    open(*row.form);
    text(2, 1) = "100";
    for (int f = 40; f <= 43; ++f) text(1, f) = f <= 41 ? "1" : "0";
    edit(1, 40, "0");
    std::string cells;
    for (int f = 40; f <= 43; ++f) cells += text(1, f);
    EXPECT_EQ(cells, row.expected);
    EXPECT_EQ(slot(40), text(1, 40));
  }
  // Marking a cell clears the others in both; 2016 also sets their previous text.
  for (const ThreePageForm* form : {&k2016, &k2015B}) {
    SCOPED_TRACE(form->label);
    open(*form);
    text(2, 1) = "100";
    text(1, 40) = "1";
    edit(1, 42, "1");
    EXPECT_EQ(text(1, 40), "0");
    EXPECT_EQ(page(1).Pole[41]->poptresc, form == &k2016 ? "1" : "");
  }
}

TEST_F(ThreePages, ReadingShowsBothRangesOfPage1TheFlagsAndTheAttachmentInEachFormsSlots) {
  Array stored(151, Value(""));
  stored[3] = Value("2");         // purpose: a correction
  stored[42] = Value("43");       // page-1 field 43, the last cost mark
  stored[43] = Value("no field");
  stored[129] = Value("44th");    // page-1 field 44
  stored[132] = Value("47th");    // page-1 field 47
  stored[44 + 8 - 1] = Value("100");  // page-2 field 8
  for (int n = 1; n <= 15; ++n) stored[static_cast<size_t>(94 + n - 1)] = Value("z" + std::to_string(n));
  stored[109] = Value("z16");  // slot 110
  store(stored);
  struct Row {
    const ThreePageForm* form;
    const char* first;   // attachment field 1
    const char* last;    // attachment field 15
  };
  // The same stored form one field apart: slots 95 to 109 in 2015B, 96 to 110 in 2016.
  const Row rows[] = {{&k2015B, "z1", "z15"}, {&k2016, "z2", "z16"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.form->label);
    open(*row.form);
    host().FOrdZu = Value();
    three_page::readIntoPages(*edition_, Value(1.0));
    EXPECT_EQ(text(1, 43), "43");
    EXPECT_EQ(text(1, 44), "44th");
    EXPECT_EQ(text(1, 47), "47th");
    EXPECT_EQ(text(2, 8), "100");
    EXPECT_TRUE(page(2).Pole[8]->zerowpis);
    EXPECT_TRUE(page(2).Pole[9]->zerowpis);
    auto attachment = host().FOrdZu.as<FORMULARZ>();
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment->Pole[1]->tresc, row.first);
    EXPECT_EQ(attachment->Pole[15]->tresc, row.last);
    // The copy from page 1 never stores field 15.
    attachment->Pole[15]->tresc = "typed";
    edition_->copyIntoOrdZu(*edition_);
    EXPECT_EQ(attachment->Pole[15]->tresc, row.last);
    EXPECT_EQ(attachment->Pole[4]->tresc, "1");
  }
}

}  // namespace
