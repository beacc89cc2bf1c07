// File: tests/editions/2013/registration_test.cpp
//
// Editions 2013 and 2012 export exactly their names: the window, pages,
// stored form, ORD-ZU attachment, update dialog and fill, and the single
// e-declaration's two classes and entry; no printing, chooser, menu,
// collective declaration, box map, identifier class or preview reader. And
// the attachment's change runs as these editions have it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editions/2012/edition_2012.h"
#include "editions/2013/edition_2013.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/vars/host.h"

namespace {

std::vector<std::string> registeredNames(const taxslip::editions::Edition& edition) {
  host::HostScope scope;
  host::ExportTable table(scope.host());
  taxslip::editions::registerEdition(table, edition);
  return table.names();
}

// The names of one year, with "#" standing for it.
std::vector<std::string> namesOf(const std::string& year) {
  const char* const pattern[] = {
      "URUCHOMPIT11#",        "PIT11#PRZECZYTAJ",      "ZROBPIT111#",          "ZROBPIT112#",
      "RYSUJPIT111#",         "RYSUJPIT112#",          "PIT11#PRZECZYTAJZRECORDU", "PIT11#ZAPISZ",
      "PRZEPISZPIT11#ORDZU",  "WYPELNIJPIT11#ORDZU",   "ZMIANAPIT11#ORDZU",    "PIT11#CZYTAJ",
      "ZMIANAPIT111#",        "ZMIANAPIT112#",         "PIT11#AKTUALIZACJA",   "AKTUALIZUJPIT11#",
      "EDEKLARACJAPIT11#",    "EDEKLARACJANAGLOWEKPIT11#", "URUCHOMPIT11#ED"};
  std::vector<std::string> out;
  for (std::string name : pattern) out.push_back(name.replace(name.find('#'), 1, year));
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Registration2013And2012, ExactlyTheNamesOfTheIssue) {
  EXPECT_EQ(registeredNames(taxslip::e2013::edition()), namesOf("2013"));
  EXPECT_EQ(registeredNames(taxslip::e2012::edition()), namesOf("2012"));
}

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
