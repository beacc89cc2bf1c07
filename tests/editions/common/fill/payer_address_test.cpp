// File: tests/editions/common/fill/payer_address_test.cpp
//
// The payer's address of the firm and of a partner, as the sample office
// stores it (2012), copied into ten page fields from field 10 on.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "editions/common/fill/payer_address.h"
#include "host/runtime/error.h"
#include "host/table/tables.h"
#include "tests/support/sample_office_host.h"

namespace {

using taxslip::editions::writePayerAddress;
using Address = std::array<std::string, 10>;

class PayerAddress : public ::testing::Test, protected taxslip_test::SampleOfficeHost {
 protected:
  PayerAddress() : SampleOfficeHost("payer-address", 2012, {}) {}

  // Fields 10 to 19 of a page after the copy from record `record` of `table`;
  // field 9 and 20 must stay as they were.
  Address copied(const char* table, double record) {
    host::FORMULARZ page(39, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    page.Pole[9]->tresc = "before";
    page.Pole[20]->tresc = "after";
    host::OTWORZZBIOR(table);
    host::WorkArea& payer = host::selected();
    payer.goTo(record);
    writePayerAddress(payer, page, 10);
    host::ZAMKNIJZBIOR();
    EXPECT_EQ(page.Pole[9]->tresc, "before");
    EXPECT_EQ(page.Pole[20]->tresc, "after");
    Address a;
    for (int i = 0; i < 10; ++i) a[static_cast<size_t>(i)] = page.Pole[10 + i]->tresc;
    return a;
  }
};

TEST_F(PayerAddress, FirmAndPartnersComeTrimmedInPageOrder) {
  ASSERT_TRUE(made());
  EXPECT_EQ(copied("Firma", 1), (Address{"POLSKA", "MAZOWIECKIE", "Warszawa", "Warszawa", "Puławska", "12", "3",
                                         "Warszawa", "02-515", "Warszawa"}));
  // Order 0: the partners as written, Nowak then Żuławska (no flat number).
  EXPECT_EQ(copied("wspolnik", 2),
            (Address{"POLSKA", "ŁÓDZKIE", "Łódź", "Łódź", "Piotrkowska", "18", "", "Łódź", "90-406", "Łódź"}));
  EXPECT_EQ(copied("wspolnik", 3), Address{});  // no such partner: the table's end reads empty
}

TEST(PayerAddressOfNoTable, RaisesBeforeWriting) {
  taxslip_test::OfficeHost empty("payer-address-none", "ALFA", 2012);  // no office made: no table opens
  host::FORMULARZ page(39, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
  page.Pole[10]->tresc = "kept";
  host::OTWORZZBIOR("nosuchtable");
  EXPECT_THROW(writePayerAddress(host::selected(), page, 10), host::RuntimeError);
  host::ZAMKNIJZBIOR();
  EXPECT_EQ(page.Pole[10]->tresc, "kept");
}

}  // namespace
