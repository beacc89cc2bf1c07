// File: tests/editions/2013/registration_test.cpp
//
// The attachment's exported change runs as editions 2013 and 2012 have it
// (their exported names are listed with every edition's in
// tests/editions/common/registration_names_test.cpp).
#include <gtest/gtest.h>

#include "editions/2012/edition_2012.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace {

// The exported change of the attachment is the two-page forms' one: the
// attachment's NIP/PESEL switch for the edited field, then all its fields
// into FormData.
TEST(Registration2013And2012, TheAttachmentsExportedChangeSwitchesItsSubjects) {
  host::HostScope scope;
  host::ExportTable table(scope.host());
  taxslip::editions::registerEdition(table, taxslip::e2012::edition());
  scope.host().FormData = host::Value::array(host::Array(151, host::Value(std::string())));
  ASSERT_TRUE(host::OBSLUZDOLACZANIEORDZUV2V2012(host::Value(true)));
  auto attachment = scope.host().FOrdZu.as<host::FORMULARZ>();
  ASSERT_TRUE(attachment);
  attachment->Pole[1]->tresc = "1";  // the payer by PESEL: its NIP field closes
  attachment->Pole[15]->tresc = "powód";
  table.call("ZMIANAPIT112012ORDZU", {host::Value(), host::Value(15.0), host::Value()});
  EXPECT_TRUE(attachment->Pole[2]->blokada);
  EXPECT_EQ(scope.host().FormData.get(118).textOr("?"), "powód");
}

}  // namespace
