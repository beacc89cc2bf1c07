// File: tests/editions/common/differences/typed_back_test.cpp
//
// What an edition writes into a page field, the user can type there: every
// text that the fill from payroll (the firm or a partner paying, the
// signer's names given), the page handlers it runs or the preview of a
// signed declaration leaves in a field open to entry, typed back into that
// field as the user types, is taken and shown as it was. A field whose kind
// or caption does not fit what the edition keeps there (an amount holding a
// name) refuses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/library.h"
#include "host/form/form_window.h"
#include "host/form/page.h"
#include "host/vars/host.h"
#include "tests/editions/common/differences/edition_host.h"

namespace taxslip_test {
namespace {

using host::Value;

struct Written {
  int page, field;
  std::string text;
};

// The texts of the open form's pages (of a preview too, whose fields are
// closed to entry).
std::vector<Written> writtenTexts(EditionHost& h) {
  std::vector<Written> out;
  const Value& pages = h.host().F;
  for (size_t p = 1; p <= pages.size(); ++p) {
    auto page = pages.get(p).as<host::FORMULARZ>();
    if (!page) continue;
    for (size_t n = 1; n <= page->Pole.size(); ++n) {
      const auto& f = page->Pole[static_cast<double>(n)];
      if (!f->tresc.empty()) out.push_back({static_cast<int>(p), static_cast<int>(n), f->tresc});
    }
  }
  return out;
}

// Types each text back into its field of the open form, where the field is
// open to entry.
void typeBack(EditionHost& h, const std::vector<Written>& texts, const char* from) {
  auto window = h.host().OknoFormularza.as<host::OKNOFORMULARZA>();
  ASSERT_TRUE(window);
  for (const Written& w : texts) {
    auto page = h.host().F.get(static_cast<size_t>(w.page)).as<host::FORMULARZ>();
    if (!page->Pole[w.field]->isOpenToEntry()) continue;  // a caption, or closed by the payer's kind
    const host::Status typed = window->editField(w.page, w.field, w.text);
    EXPECT_TRUE(typed.isOk()) << from << ", page " << w.page << " field " << w.field << " \"" << w.text
                              << "\": " << typed.message();
    EXPECT_EQ(page->Pole[w.field]->tresc, w.text) << from << ", page " << w.page << " field " << w.field;
  }
}

TEST(EditionDifferences, WhatTheEditionWritesIntoAFieldCanBeTypedThere) {
  for (const taxslip::editions::Edition* e : taxslip::allEditions()) {
    SCOPED_TRACE(e->label);
    std::vector<Written> previewed;
    if (e->edeclarationClasses.registerTemplates) {
      EditionHost h(e->label);
      auto d = h.declaration();
      ASSERT_TRUE(h.show(*d));
      // The signer of the signature, which the preview's refill writes.
      h.host().FormEdeklaracjaPodpisImie = Value("Anna");
      h.host().FormEdeklaracjaPodpisNazwisko = Value("Wrona");
      h.refill();
      previewed = writtenTexts(h);
      h.personPayer(*d, "", "75031204315");
      h.refill();
      for (Written& w : writtenTexts(h)) previewed.push_back(std::move(w));
    }
    EditionHost h(e->label);
    h.host().Pit11ImiePodatnika = Value("Anna");
    h.host().Pit11NazwiskoPodatnika = Value("Wrona");
    for (int partner : {0, 1}) {
      ASSERT_TRUE(h.open(1));
      h.fill(partner);
      typeBack(h, writtenTexts(h), partner == 0 ? "the firm's fill" : "a partner's fill");
    }
    typeBack(h, previewed, "the preview");
  }
}

}  // namespace
}  // namespace taxslip_test
