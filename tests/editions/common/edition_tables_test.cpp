// File: tests/editions/common/edition_tables_test.cpp
//
// The tables of every edition (taxslip::allEditions()) agree with
// themselves and with the page templates: field counts, FormData slots, the
// box map, and the boxes the derived-box rules name. The list itself is in
// the order of the years its editions serve.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editions/common/edition.h"
#include "editions/common/exported_names.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/stored_form/stored_layout.h"
#include "editions/library.h"
#include "entry/edition_choice.h"
#include "host/templates/replikator.h"
#include "host/templates/template_store.h"
#include "host/vars/host.h"

namespace taxslip::editions {
namespace {

// Every box the edition's map binds, with its page and field numbers.
std::map<int, std::vector<std::pair<int, int>>> boundBoxes(const Edition& e) {
  std::map<int, std::vector<std::pair<int, int>>> boxes;
  for (const BoxBinding& row : e.boxMap) {
    if (row.cells > 0) {
      EXPECT_EQ(row.firstBox, row.lastBox) << "a box of cells is one box";
      for (int c = 0; c < row.cells; ++c) boxes[row.firstBox].push_back({row.page, row.firstField + c});
      continue;
    }
    for (int b = row.firstBox; b <= row.lastBox; ++b)
      boxes[b].push_back({row.page, row.firstField + (b - row.firstBox)});
  }
  return boxes;
}

// Walking the accounting years upwards, on a date after them all, the
// editions the entry opens come in the order of the list, and each of them
// comes: a test that walks the list walks the years.
TEST(EditionTables, TheListIsInYearOrder) {
  const host::Date today = host::Date::of(2040, 12, 31);
  std::vector<std::string_view> opened;
  for (int year = 2000; year <= 2040; ++year) {
    const std::string_view label = labelOfWindowEntry(windowEntryForYear(host::Value(double(year)), today));
    if (!label.empty() && (opened.empty() || opened.back() != label)) opened.push_back(label);
  }
  std::vector<std::string_view> listed;
  for (const Edition* e : allEditions()) listed.push_back(e->label);
  EXPECT_EQ(listed, opened);
}

// The tables check reads how far the fill walks from the edition: the
// employee enumerator's reach, or that of the edition's one-employee walk.
TEST(EditionTables, TheFillReachIsTheWalksReach) {
  for (const Edition* e : allEditions()) {
    SCOPED_TRACE(std::string(e->label));
    EXPECT_EQ(e->fillReach,
              e->oneEmployeeUpdate ? one_employee::reachOf(*e->oneEmployeeUpdate) : fill::WalkReach::PersonRecords);
  }
}

TEST(EditionTables, PagesMatchTheirTemplatesAndOwnTheirSlots) {
  host::HostScope scope;
  for (const Edition* e : allEditions()) {
    SCOPED_TRACE(std::string(e->label));
    EXPECT_LE(e->entrySlots, e->formDataSlots);
    std::set<int> slots;
    auto claim = [&](int slot, const std::string& what) {
      EXPECT_GE(slot, 1) << what;
      EXPECT_LE(slot, e->formDataSlots) << what << ": a read of the stored form keeps it";
      EXPECT_TRUE(slots.insert(slot).second) << what << " shares slot " << slot;
    };
    for (int p = 1; p <= e->pageCount(); ++p) {
      const PageLayout& page = e->page(p);
      EXPECT_EQ(host::REPLIKATOR::WczytajZmienna(page.templateName).size(), static_cast<size_t>(page.fields))
          << page.templateName;
      for (int f = 1; f <= page.fields; ++f) {
        const std::string what = "page " + std::to_string(p) + " field " + std::to_string(f);
        ASSERT_NE(page.slotOf(f), 0) << what << " lies in no slot range";
        claim(page.slotOf(f), what);
        EXPECT_LE(page.slotOf(f), e->entrySlots) << what << ": the window entry empties it";
      }
      for (const SlotRange& range : page.slots) {
        if (range.lastField == 0) continue;
        EXPECT_GE(range.firstField, 1);
        EXPECT_LE(range.lastField, page.fields) << "a range names fields the page does not have";
      }
      EXPECT_NE(page.onChange, nullptr);
      for (int other : {page.alsoStores, page.thenRuns}) {
        EXPECT_GE(other, 0);
        EXPECT_LE(other, e->pageCount());
        EXPECT_NE(other, p);
      }
    }
    // The ORD-ZU fields may lie above what the window entry empties (2012's
    // do): the read of the stored form sets them.
    for (int f = 1; f <= e->ordZuFields; ++f) claim(e->ordZuSlotBase + f, "ORD-ZU field " + std::to_string(f));
  }
}

// A layout whose readers take a text where no field lies for another
// layout's: every edition of it keeps its fields in the same slots, so that
// none takes the form of another edition of the layout for another layout's.
TEST(EditionTables, TheEditionsOfALayoutCheckedWhereNoFieldLiesKeepTheirFieldsInTheSameSlots) {
  std::map<std::string_view, std::pair<std::string_view, std::set<int>>> byLayout;  // the first edition's
  for (const Edition* e : allEditions()) {
    if (!e->storedLayout || !e->storedLayout->unusedSlotsEmpty) continue;
    std::set<int> withField;
    for (int p = 1; p <= e->pageCount(); ++p)
      for (int f = 1; f <= e->page(p).fields; ++f) withField.insert(e->page(p).slotOf(f));
    for (int f = 1; f <= e->ordZuFields; ++f) withField.insert(e->ordZuSlotBase + f);
    const auto [first, isFirst] = byLayout.emplace(e->storedLayout->name, std::pair{e->label, withField});
    if (!isFirst) {
      EXPECT_EQ(first->second.second, withField) << e->label << " and " << first->second.first;
    }
  }
  EXPECT_EQ(byLayout.size(), 2u);  // 2012's, and 2013's with 2015A
}

TEST(EditionTables, TheBoxMapBindsEachFieldOnceAndTheRulesNameBoundBoxes) {
  for (const Edition* e : allEditions()) {
    if (e->boxMap.empty()) continue;  // its fields are addressed by number
    SCOPED_TRACE(std::string(e->label));
    const auto boxes = boundBoxes(*e);
    std::set<std::pair<int, int>> fields;
    for (const auto& [box, bound] : boxes) {
      for (const auto& [p, f] : bound) {
        EXPECT_GE(p, 1);
        EXPECT_LE(p, e->pageCount());
        EXPECT_GE(f, 1) << "box " << box;
        EXPECT_LE(f, e->page(p).fields) << "box " << box;
        EXPECT_TRUE(fields.insert({p, f}).second) << "page " << p << " field " << f << " is bound twice";
      }
    }
    auto bound = [&](int box) { return box == 0 || boxes.count(box) == 1; };
    for (const PageLayout& page : e->pages) {
      for (const BoxRule& r : page.rules) {
        EXPECT_TRUE(bound(r.target)) << r.target;
        for (int b : r.plus) EXPECT_TRUE(bound(b)) << b;
        for (int b : r.minus) EXPECT_TRUE(bound(b)) << b;
      }
      for (const ZeroRow& row : page.zeroRows) {
        for (int b : row.boxes) EXPECT_TRUE(bound(b)) << b;
        for (int b : row.sources) EXPECT_TRUE(bound(b)) << b;
      }
    }
  }
}

// The box and cell that a template prints beside each field are the ones the
// edition's map binds to that field: every template field with a box is
// bound to it, and nothing is bound to a field the template gives no box.
TEST(EditionTables, TheBoxMapAgreesWithTheTemplates) {
  host::HostScope scope;
  for (const Edition* e : allEditions()) {
    if (e->boxMap.empty()) continue;  // its fields are addressed by number
    SCOPED_TRACE(std::string(e->label));
    std::map<std::pair<int, int>, std::pair<int, int>> boxOfField;  // (page, field) -> (box, cell)
    for (const BoxBinding& row : e->boxMap) {
      if (row.cells > 0) {
        for (int c = 1; c <= row.cells; ++c) boxOfField[{row.page, row.firstField + c - 1}] = {row.firstBox, c};
        continue;
      }
      for (int b = row.firstBox; b <= row.lastBox; ++b) boxOfField[{row.page, row.firstField + (b - row.firstBox)}] = {b, 0};
    }
    for (int p = 1; p <= e->pageCount(); ++p) {
      auto page = host::current().service<host::TemplateStore>().load(e->page(p).templateName);
      ASSERT_TRUE(page.isOk()) << page.status().message();
      for (const host::FieldDefinition& field : (*page)->fields) {
        if (field.number > e->page(p).fields) continue;
        SCOPED_TRACE("page " + std::to_string(p) + " field " + std::to_string(field.number));
        const auto bound = boxOfField.find({p, field.number});
        if (field.box == 0) {
          EXPECT_EQ(bound, boxOfField.end());
          continue;
        }
        ASSERT_NE(bound, boxOfField.end());
        EXPECT_EQ(bound->second, std::make_pair(field.box, field.cell));
      }
    }
  }
}

}  // namespace
}  // namespace taxslip::editions
