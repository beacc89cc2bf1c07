// File: tests/editions/common/differences/birth_date_test.cpp
//
// An empty birth date, edition by edition: what the fill from payroll
// writes for a taxpayer and a paying partner without one, on page 1 and in
// the ORD-ZU attachment of a correction.
#include <gtest/gtest.h>

#include <string>

#include "editions/common/edeclaration_places.h"
#include "editions/common/exported_names.h"
#include "host/exports/exports.h"
#include "host/form/page.h"
#include "host/runtime/date.h"
#include "host/table/tables.h"
#include "host/vars/host.h"
#include "tests/editions/common/differences/edition_host.h"

namespace taxslip_test {
namespace {

using host::Value;

Spot spotOf(const taxslip::editions::Place& p) { return {.box = p.box, .cell = p.cell, .page = p.page, .field = p.field}; }

// Empties the date field `field` of record 1 of `table`.
void emptyDate(EditionHost& h, const char* table, const char* field) {
  host::WorkArea& t = host::tables().open(h.host().KatalogDanych, table);
  t.goTo(1);
  EXPECT_TRUE(t.lock());
  const host::Status written = t.put(field, Value(host::Date()));
  EXPECT_TRUE(written.isOk()) << written.message();
  host::tables().close(t);
}

TEST(FillDifferences, AnEmptyBirthDate) {
  struct Row {
    const char* label;
    const char* page;              // the page's text, for the taxpayer and the paying partner
    int ordZuTaxpayer, ordZuPayer; // the attachment's fields of the two birth dates
    const char* ordZu;             // their text
  };
  const char* blanks = "        ";
  const Row rows[] = {
      {"V27", "", 9, 5, ""},   {"V26", "", 9, 5, ""},   {"V25", "", 9, 5, ""},
      {"V24", "", 9, 5, ""},   {"2016", blanks, 13, 9, "00000000"},
      {"2015B", blanks, 13, 9, "00000000"},             {"2015A", blanks, 13, 9, "00000000"},
      {"2013", blanks, 13, 9, "00000000"},              {"2012", blanks, 13, 9, "00000000"},
      {"2011", blanks, 9, 5, "00000000"},               {"2009", blanks, 9, 5, "00000000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    emptyDate(h, "PRACOW", "DATA_UR");
    emptyDate(h, "WSPOLNIK", "DATAURODZE");
    const taxslip::editions::DeclarationPlaces& at = taxslip::editions::formPlaces(h.edition());
    ASSERT_TRUE(h.open(1));
    // A correction, so that the fill copies the two people into the
    // attachment; page 1's handler told, as the ORD-ZU table does.
    h.put(spotOf(at.purpose), "2");
    host::exports().call(taxslip::editions::exportedName(row.label, taxslip::editions::Exported::PageChange, 1),
                         {Value(1.0), Value(double(at.purpose.field)), Value(), Value()});
    h.fill(1);
    EXPECT_EQ(h.text(spotOf(at.birthDate)), row.page);
    EXPECT_EQ(h.text(spotOf(at.payerBirthDate)), row.page);
    auto ordzu = h.host().FOrdZu.as<host::FORMULARZ>();
    ASSERT_TRUE(ordzu) << "a correction has its attachment";
    EXPECT_EQ(ordzu->Pole[row.ordZuTaxpayer]->tresc, row.ordZu);
    EXPECT_EQ(ordzu->Pole[row.ordZuPayer]->tresc, row.ordZu);
  }
}

}  // namespace
}  // namespace taxslip_test
