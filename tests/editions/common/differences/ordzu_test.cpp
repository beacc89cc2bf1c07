// File: tests/editions/common/differences/ordzu_test.cpp
//
// The ORD-ZU attachment of a correction, edition by edition: which
// generation of the attachment page it opens, and the texts the fill from
// payroll gives its fields for a firm whose full name holds "#" (the pages
// show a blank in its place).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/common/exported_names.h"
#include "host/exports/exports.h"
#include "host/form/page.h"
#include "host/vars/host.h"
#include "tests/editions/common/differences/edition_host.h"

namespace taxslip_test {
namespace {

using host::Value;

TEST(FillDifferences, OrdZuOfACorrection) {
  struct Row {
    const char* label;
    Spot purpose;
    const char* generation;  // the attachment page's template
    int firmName;            // the first of its two fields of the firm's name
    const char* name;        // what they hold: "#" kept, or a blank as on the page
  };
  const Row rows[] = {
      {"V27", field(1, 11), "ORDZU-V3", 3, "Alfa#Sp. z o.o."},
      {"V26", field(1, 11), "ORDZU-V3", 3, "Alfa#Sp. z o.o."},
      {"V25", field(1, 11), "ORDZU-V3", 3, "Alfa#Sp. z o.o."},
      {"V24", field(1, 10), "ORDZU-V3", 3, "Alfa Sp. z o.o."},
      {"2016", field(1, 4), "ORDZU-V2V2012", 7, "Alfa Sp. z o.o."},
      {"2015B", field(1, 4), "ORDZU-V2V2012", 7, "Alfa Sp. z o.o."},
      {"2015A", field(1, 4), "ORDZU-V2V2012", 7, "Alfa#Sp. z o.o."},
      {"2013", field(1, 4), "ORDZU-V2V2012", 7, "Alfa#Sp. z o.o."},
      {"2012", field(1, 4), "ORDZU-V2V2012", 7, "Alfa#Sp. z o.o."},
      {"2011", field(1, 4), "ORDZU-V2", 3, "Alfa#Sp. z o.o."},
      {"2009", field(1, 5), "ORDZU-V2", 3, "Alfa#Sp. z o.o."},
  };
  expectARowPerEdition(rows);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    h.nameTheFirm(" Alfa#Sp. z o.o. ");
    ASSERT_TRUE(h.open(1));
    // The purpose typed in, and page 1's handler told (2009 keeps the field
    // closed to entry).
    h.put(row.purpose, "2");
    host::exports().call(taxslip::editions::exportedName(row.label, taxslip::editions::Exported::PageChange, 1),
                         {Value(1.0), Value(double(row.purpose.field)), Value(), Value()});
    h.fill(0);
    auto ordzu = h.host().FOrdZu.as<host::FORMULARZ>();
    ASSERT_TRUE(ordzu) << "a correction has its attachment";
    EXPECT_EQ(ordzu->szablon, row.generation);
    EXPECT_EQ(ordzu->Pole[row.firmName]->tresc, row.name);
    EXPECT_EQ(ordzu->Pole[row.firmName + 1]->tresc, row.name);
  }
}

}  // namespace
}  // namespace taxslip_test
