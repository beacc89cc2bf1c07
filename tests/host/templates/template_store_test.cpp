// File: tests/host/templates/template_store_test.cpp
//
// The page templates: every template's field count, the kinds the tables
// give, no overlapping visible fields, and the errors of the store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/runtime/error.h"
#include "host/templates/replikator.h"
#include "host/templates/template_store.h"
#include "tests/support/scratch_folder.h"

namespace host {
namespace {

// Loads page templates and checks the numbering, kinds and placement of their fields, then the
// errors for unknown, badly named and malformed ones. kTemplates drives the two tests that go over
// the whole set, so a new template is covered by them only once it is listed there. The store is
// reached as a service of a HostScope, while malformed tables go straight to loadTemplateFile with
// a scratch folder. A load gives a result holding a pointer, hence the double dereference once it
// has succeeded.
struct Counted {
  const char* name;
  size_t fields;
};

// Every template the library loads, with the number of fields its pages have.
constexpr Counted kTemplates[] = {
    {"PIT11-27-1", 38}, {"PIT11-27-2", 55}, {"PIT11-27-3", 17}, {"PIT11-27-4", 0},
    {"PIT11-26-1", 38}, {"PIT11-26-2", 53}, {"PIT11-26-3", 12}, {"PIT11-26-4", 0},
    {"PIT11-25-1", 38}, {"PIT11-25-2", 54}, {"PIT11-25-3", 11}, {"PIT11-25-4", 0},
    {"PIT11-24-1", 49}, {"PIT11-24-2", 53}, {"PIT11-24-3", 8},
    {"PIT11-23-1", 47}, {"PIT11-23-2", 50}, {"PIT11-23-3", 0},
    {"PIT11-22-1", 47}, {"PIT11-22-2", 50}, {"PIT11-22-3", 0},
    {"PIT11-21-1", 53}, {"PIT11-21-2", 40},
    {"PIT11-20-1", 53}, {"PIT11-20-2", 40},
    {"PIT11-19-1", 39}, {"PIT11-19-2", 49},
    {"PIT11-18-1", 46}, {"PIT11-18-2", 49},
    {"PIT11-17-1", 47}, {"PIT11-17-2", 49},
    {"ORDZU-V3", 12}, {"ORDZU-V2V2012", 15}, {"ORDZU-V2", 15},
};

// Each edge may lie up to 0.01 page units outside, so rounding in the sums does not fail a field
// that touches its frame.
bool inside(const PageRect& inner, const PageRect& outer) {
  return inner.x >= outer.x - 0.01 && inner.y >= outer.y - 0.01 && inner.x + inner.w <= outer.x + outer.w + 0.01 &&
         inner.y + inner.h <= outer.y + outer.h + 0.01;
}

TEST(TemplateStore, EveryTemplateHasItsFieldCountAndALayoutThatFits) {
  HostScope scope;
  // Above the page-number line at the foot of the page.
  const PageRect page{0, 0, kPageWidth, 2870};
  for (const Counted& t : kTemplates) {
    SCOPED_TRACE(t.name);
    auto loaded = scope->service<TemplateStore>().load(t.name);
    // Must stop here on failure, since the next line dereferences the result.
    ASSERT_TRUE(loaded) << loaded.status().message();
    const PageTemplate& tpl = **loaded;
    ASSERT_EQ(tpl.fields.size(), t.fields);
    for (size_t i = 0; i < tpl.fields.size(); ++i) {
      const FieldDefinition& f = tpl.fields[i];
      SCOPED_TRACE(f.number);
      // Field n always sits at index n - 1. Other tests rely on this when they turn a field number
      // into an index.
      EXPECT_EQ(f.number, static_cast<int>(i + 1));
      EXPECT_EQ(f.typ, typOf(f.kind));
      EXPECT_FALSE(f.caption.empty());
      EXPECT_TRUE(inside(f.frame, page));
      // Together with the check before it, this places the field's own rectangle on the page as
      // well.
      EXPECT_TRUE(inside(f.rect, f.frame));
      EXPECT_FALSE(f.rect.empty());
    }
  }
}

TEST(TemplateStore, VisibleFieldsNeverOverlap) {
  HostScope scope;
  for (const Counted& t : kTemplates) {
    SCOPED_TRACE(t.name);
    const PageTemplate& tpl = **scope->service<TemplateStore>().load(t.name);
    for (const FieldDefinition& a : tpl.fields) {
      // Hidden fields are left out because they may share a place with a visible one, as field 7
      // of PIT11-17-1 does with field 6.
      if (a.typ == -2) continue;
      for (const FieldDefinition& b : tpl.fields) {
        // Compares each pair once and no field with itself: for three fields the pairs are 1-2,
        // 1-3 and 2-3.
        if (b.number <= a.number || b.typ == -2) continue;
        EXPECT_FALSE(a.frame.overlaps(b.frame)) << "fields " << a.number << " and " << b.number;
      }
    }
  }
}

TEST(TemplateStore, KindsAreThoseOfTheTable) {
  HostScope scope;
  struct Row {
    const char* name;
    int field;
    FieldKind kind;
    int typ;
    int box, cell;
  };
  const Row rows[] = {
      {"PIT11-27-1", 4, FieldKind::Grey, 0, 1, 4},      // grey office box, cell 4 of box 1
      {"PIT11-27-1", 15, FieldKind::Date, 4, 10, 2},    // payer's date of birth
      {"PIT11-27-1", 37, FieldKind::Mark, 0, 28, 3},    // third square of box 28
      {"PIT11-27-2", 1, FieldKind::Amount, 0, 29, 0},
      {"PIT11-27-3", 14, FieldKind::Entry, 0, 97, 1},   // the signer
      {"PIT11-17-1", 6, FieldKind::Caption, -1, 0, 0},  // firm copy of the B.1 caption
      {"PIT11-17-1", 7, FieldKind::Hidden, -2, 0, 0},   // person copy, hidden at first
      {"PIT11-17-1", 14, FieldKind::Hidden, -2, 0, 0},  // person's date of birth
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " field " + std::to_string(r.field));
    // at() throws if the template has fewer fields, instead of reading past the end.
    const FieldDefinition& f = (**scope->service<TemplateStore>().load(r.name)).fields.at(r.field - 1);
    EXPECT_EQ(f.kind, r.kind);
    EXPECT_EQ(f.typ, r.typ);
    EXPECT_EQ(f.grey, r.kind == FieldKind::Grey);
    // A box of 0 in the table above means that box and cell are not checked for that row.
    if (r.box) {
      EXPECT_EQ(f.box, r.box);
      EXPECT_EQ(f.cell, r.cell);
    }
  }
  // The person's copies of the switched payer boxes sit where the firm's are.
  const PageTemplate& p = **scope->service<TemplateStore>().load("PIT11-17-1");
  // The numbers are field numbers, so 7 and 6 compare the frames at indexes 6 and 5. Only the
  // first pair names its type; the others take it from there.
  for (const auto& [person, firm] : {std::pair{7, 6}, {10, 9}, {13, 12}, {16, 15}, {18, 17}}) {
    SCOPED_TRACE(person);
    const PageRect& a = p.fields[person - 1].frame;
    const PageRect& b = p.fields[firm - 1].frame;
    // Compared exactly, without the tolerance of inside().
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h);
  }
}

TEST(TemplateStore, UnknownAndUnsafeNamesAreClearErrors) {
  HostScope scope;
  auto missing = scope->service<TemplateStore>().load("PIT11-99-1");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.status().code(), StatusCode::NotFound);
  EXPECT_NE(missing.status().message().find("\"PIT11-99-1\""), std::string::npos);
  // Empty names and names with blanks, slashes or dots leading upwards are refused as Invalid,
  // which keeps them apart from a well-formed name with no template, answered as NotFound.
  for (const char* bad : {"", "../fields/PIT11-27-1", "PIT11 27 1", "a/b"}) {
    SCOPED_TRACE(bad);
    auto r = scope->service<TemplateStore>().load(bad);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.status().code(), StatusCode::Invalid);
  }
  // Opening a page whose template cannot be read stops, past every local
  // error handler, naming the file.
  try {
    // The same kind of missing name that load() answers with a status becomes an exception here,
    // and its text must hold the full path of the field table.
    REPLIKATOR::WczytajZmienna("PIT11-99-1");
    FAIL() << "no error";
  } catch (const DataFolderError& e) {
    EXPECT_NE(std::string(e.what()).find(scope->settings.templateFolder() + "/fields/PIT11-99-1.tsv"), std::string::npos)
        << e.what();
  }
}

TEST(TemplateStore, MalformedTablesAreRefusedWithTheLine) {
  const taxslip_test::ScratchFolder folder("tpl-bad");
  const std::string dir = folder.path().string();
  std::filesystem::create_directories(dir + "/fields");
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"1\t-\t-\tentry\t-\tA\n3\t-\t-\tentry\t-\tB\n", ":2: field 3 follows field 1"},
      {"1\t-\t-\tbox\t-\tA\n", "unknown kind"},
      {"1\t-\t-\tentry\t13\tA\n", "bad number"},
      {"1\t-\t-\tentry\t-\tA\tat=1\n", "earlier field"},
      {"@colour\tred\n", "unknown directive"},
      {"1\t-\t-\tentry\n", "needs field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The unnamed stream closes at the end of the statement, so the file is complete before it is
    // loaded. Each case overwrites the one before.
    std::ofstream(dir + "/fields/BAD.tsv") << c.text;
    // Called directly and not through the store, which keeps what it has loaded, so each new text
    // is really read.
    auto r = loadTemplateFile(dir, "BAD");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.status().code(), StatusCode::Invalid);
    EXPECT_NE(r.status().message().find(c.expected), std::string::npos) << r.status().message();
  }
}

TEST(TemplateStore, FollowsTheHostsDataFolderAndKeepsWhatItLoaded) {
  HostScope scope;
  const taxslip_test::ScratchFolder folder("tpl-own");
  const std::string dir = folder.path().string();
  std::filesystem::create_directories(dir + "/templates/fields");
  std::ofstream(dir + "/templates/fields/OWN-1.tsv") << "@form\tX\t1\t1\t1\n1\t5\t-\tamount\t-\tKwota\n";
  // Set before this scope's store is first asked; templates are then looked for in
  // templates/fields under this folder.
  scope->settings.dataFolder = dir;
  auto first = scope->service<TemplateStore>().load("OWN-1");
  ASSERT_TRUE(first) << first.status().message();
  EXPECT_EQ((*first)->fields.at(0).box, 5);
  // Compares the pointers, so the second load must give the very same template and not an equal
  // copy.
  EXPECT_EQ(*scope->service<TemplateStore>().load("OWN-1"), *first);
  // This template is not in the scratch folder, and the store does not fall back to another one.
  EXPECT_FALSE(scope->service<TemplateStore>().load("PIT11-27-1"));
}

}  // namespace
}  // namespace host
