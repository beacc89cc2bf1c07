// File: tests/host/payroll/contexts_test.cpp
//
// KONTEKSTZBIORU: closing all tables of a context closes only those opened in it.
#include <gtest/gtest.h>

#include "host/payroll/kontekst_zbioru.h"
#include "host/table/tables.h"
#include "tests/host/payroll/payroll_fixture.h"

namespace host::testing {
namespace {

TEST_F(PayrollTest, ClosingAllTablesOfAContextClosesOnlyItsOwn) {
  writeFirm("ALFA", 2022, "1");
  writeEmployees("ALFA", 2022, {{1, "A", "a", "", ""}});
  ASSERT_TRUE(OTWORZZBIOR("FIRMA"));
  WorkArea& host = selected();
  {
    KONTEKSTZBIORU::Scope outer;
    ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
    WorkArea& outerTable = selected();
    {
      KONTEKSTZBIORU::Scope inner;
      ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
      ASSERT_TRUE(OTWORZZBIOR("FIRMA"));
      KONTEKSTZBIORU::zamknijWszystkie();
      EXPECT_EQ(tables().openAreas(), (std::vector<WorkArea*>{&host, &outerTable}));
      EXPECT_EQ(&selected(), &outerTable);
    }
    ASSERT_TRUE(OTWORZZBIOR("FIRMA"));
    KONTEKSTZBIORU::zamknijWszystkie();
    EXPECT_EQ(tables().openAreas(), std::vector<WorkArea*>{&host});
    EXPECT_EQ(&selected(), &host);
  }
  // Without a context begun, the session's context holds every table.
  ASSERT_TRUE(OTWORZZBIOR("PRACOW"));
  KONTEKSTZBIORU::zamknijWszystkie();
  EXPECT_TRUE(tables().openAreas().empty());
}

}  // namespace
}  // namespace host::testing
