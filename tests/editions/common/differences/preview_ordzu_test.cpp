// File: tests/editions/common/differences/preview_ordzu_test.cpp
//
// The ORD-ZU attachment page in the preview of a signed correction that
// carries an attachment, one row per edition that has a preview. Newly
// attached, the page takes the identification from page 1 and the reason
// from the attachment. Shown again with the page still attached (the
// window's re-read, here of a declaration whose taxpayer and reason
// changed), a V3 page is copied and refilled again, a V2V2012 page keeps
// what it held. A declaration that is no correction has no page.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/edecl/companions.h"
#include "host/edecl/ordzu.h"
#include "host/form/page.h"
#include "host/vars/host.h"
#include "tests/editions/common/differences/edition_host.h"

namespace taxslip_test {
namespace {

struct Generation {
  const char* page;  // the attachment page's template
  int surname;       // the field of the taxpayer's surname
  int reason;        // the field of the reason
  bool refillsAttachedPage;
  const host::ClassObject& (*attachment)();  // the attachment's class
};
const Generation kV3{"ORDZU-V3", 7, 12, true, host::EDEKLARACJAORDZUV3};
const Generation kV2V2012{"ORDZU-V2V2012", 11, 15, false, host::EDEKLARACJAORDZUV2V2012};

// The attachment page's template and the texts of the taxpayer's surname and
// the reason.
void expectOrdZuPage(EditionHost& h, const Generation& g, const std::string& surname, const std::string& reason) {
  auto page = h.host().FOrdZu.as<host::FORMULARZ>();
  ASSERT_TRUE(page) << "no attachment page";
  EXPECT_EQ(page->szablon, g.page);
  EXPECT_EQ(page->Pole[g.surname]->tresc, surname);
  EXPECT_EQ(page->Pole[g.reason]->tresc, reason);
}

TEST(PreviewDifferences, OrdZuOfACorrection) {
  struct Row {
    const char* label;
    const Generation& generation;
  };
  const Row rows[] = {
      {"V27", kV3},       {"V26", kV3},        {"V25", kV3},        {"V24", kV3},
      {"2016", kV2V2012}, {"2015B", kV2V2012}, {"2015A", kV2V2012},
  };
  expectARowPerEdition(rows, kWithoutPreview);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    const Generation& g = row.generation;
    EditionHost h(row.label);
    auto d = h.declaration();
    d->oNaglowek = std::make_shared<host::EDeklaracjaNaglowek>();
    d->oNaglowek->cCelZlozenia = "2";
    auto attachment = std::dynamic_pointer_cast<host::EDeklaracjaOrdZu>(g.attachment().New());
    ASSERT_TRUE(attachment);
    attachment->setReason("Błędna kwota przychodu");
    d->DodajZalacznik(attachment);
    ASSERT_TRUE(h.show(*d));
    expectOrdZuPage(h, g, "Lis", "Błędna kwota przychodu");

    h.taxpayer(*d).cNazwisko = "Kot";
    attachment->setReason("Błędny PESEL");
    h.refill();
    if (g.refillsAttachedPage)
      expectOrdZuPage(h, g, "Kot", "Błędny PESEL");
    else
      expectOrdZuPage(h, g, "Lis", "Błędna kwota przychodu");

    d->oNaglowek->cCelZlozenia = "1";
    h.refill();
    EXPECT_FALSE(h.host().FOrdZu.as<host::FORMULARZ>()) << "no correction, no attachment page";
  }
}

}  // namespace
}  // namespace taxslip_test
