// File: tests/editions/common/differences/signer_test.cpp
//
// Who signs the form that the fill from payroll writes, edition by edition:
// the signer's names set in the host, or the partner who pays, by each
// edition's rule for a signer with one name or none; in one box (first name
// first) or in two fields. The partner's names are read from the office.
#include <gtest/gtest.h>

#include <string>

#include "host/vars/host.h"
#include "tests/editions/common/differences/edition_host.h"

namespace taxslip_test {
namespace {

using host::Value;

// What the signer's place holds: "P" stands for the paying partner's first
// name, a blank and surname in one box, and for the two names apart in two
// fields; "|" parts the two fields' texts.
struct Signed {
  const char* bothNames;
  const char* firstNameOnly;
  const char* surnameOnly;
  const char* noneWithPartner;
  const char* noneWithFirm;
};

TEST(FillDifferences, Signer) {
  struct Row {
    const char* label;
    Spot place, second;  // second unused: one box
    Signed expected;
  };
  const Row rows[] = {
      {"V27", field(3, 14), {}, {"Anna Wrona", "Anna", "Wrona", "P", ""}},
      {"V26", field(3, 9), {}, {"Anna Wrona", "Anna", "Wrona", "P", ""}},
      {"V25", field(3, 8), {}, {"Anna Wrona", "P", "P", "P", ""}},
      {"V24", field(3, 5), {}, {"Anna Wrona", "P", "P", "P", " "}},
      {"2016", field(2, 49), field(2, 50), {"Anna|Wrona", "P", "P", "P", "|"}},
      {"2015B", field(2, 49), field(2, 50), {"Anna|Wrona", "P", "P", "P", "|"}},
      {"2015A", field(2, 39), field(2, 40), {"Anna|Wrona", "P", "P", "P", "|"}},
      {"2013", field(2, 39), field(2, 40), {"Anna|Wrona", "P", "P", "P", "|"}},
      {"2012", field(2, 48), field(2, 49), {"P", "P", "P", "P", "|"}},
      {"2011", field(2, 48), field(2, 49), {"P", "P", "P", "P", "|"}},
      {"2009", field(2, 48), field(2, 49), {"P", "P", "P", "P", "|"}},
  };
  expectARowPerEdition(rows);
  struct Case {
    const char* what;
    Value first, surname;
    int partner;  // 0: the firm pays
    const char* Signed::*expected;
  };
  const Case cases[] = {
      {"both names", Value("Anna"), Value("Wrona"), 1, &Signed::bothNames},
      {"first name only", Value("Anna"), Value(""), 1, &Signed::firstNameOnly},
      {"surname only", Value(), Value(" Wrona "), 1, &Signed::surnameOnly},
      {"no names, a partner pays", Value(), Value(), 1, &Signed::noneWithPartner},
      {"no names, the firm pays", Value(""), Value(""), 0, &Signed::noneWithFirm},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    EditionHost h(row.label);
    const auto [first, surname] = h.partnerNames(1);
    const std::string partner = row.second.used() ? first + "|" + surname : first + " " + surname;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      h.host().Pit11ImiePodatnika = c.first;
      h.host().Pit11NazwiskoPodatnika = c.surname;
      ASSERT_TRUE(h.open(1));
      h.fill(c.partner);
      const std::string shown = row.second.used() ? h.text(row.place) + "|" + h.text(row.second) : h.text(row.place);
      const std::string want = row.expected.*c.expected;
      EXPECT_EQ(shown, want == "P" ? partner : want);
    }
  }
}

}  // namespace
}  // namespace taxslip_test
