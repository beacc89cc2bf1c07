// File: tests/editions/2015A/registration_test.cpp
//
// Edition 2015A registers exactly the exported names it has: two pages, no
// box map, no box-28 rule, no identifier class, no e-declaration menu, no
// chooser and no printing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editions/2015A/edition_2015a.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/vars/host.h"

namespace {

TEST(Edition2015ARegistration, MakesExactlyTheIssuesNames) {
  host::HostScope scope;
  host::ExportTable table(scope.host());
  taxslip::editions::registerEdition(table, taxslip::v2015a::edition());
  std::vector<std::string> names = table.names();
  std::vector<std::string> expected = {
      "URUCHOMPIT112015A", "PIT112015APRZECZYTAJ", "ZROBPIT1112015A", "ZROBPIT1122015A", "RYSUJPIT1112015A",
      "RYSUJPIT1122015A", "PIT112015APRZECZYTAJZRECORDU", "PIT112015ACZYTAJ", "PIT112015AZAPISZ",
      "ZMIANAPIT1112015A", "PIT1112015AUSTAWWIDOCZNOSCWGPOLA", "ZMIANAPIT1122015A", "PRZEPISZPIT112015AORDZU",
      "WYPELNIJPIT112015AORDZU", "ZMIANAPIT112015AORDZU", "AKTUALIZUJPIT112015A", "PIT112015AAKTUALIZACJA",
      "EDEKLARACJAPIT112015A", "EDEKLARACJANAGLOWEKPIT112015A", "URUCHOMPIT112015AED"};
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

}  // namespace
