// File: tests/editions/V24/ordzu_copy_test.cpp
//
// Edition V24's ORD-ZU copy from page 1: the payer's identification by payer
// kind (the name of a natural person split at its last blank), the
// taxpayer's always, the user's fields 11 and 12 untouched.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editions/V24/edeclaration_tables.h"
#include "editions/V24/form_tables.h"
#include "editions/common/ordzu_copy.h"
#include "host/form/page.h"

namespace {

// Fills a page-1 form and an attachment form with known texts, runs the copy with V24's table and
// places, and compares the attachment field by field. The cases vary just the payer kind and the
// text of field 14; the other typed texts are shared. What a case lists covers the payer's side,
// while the taxpayer's fields and the two user fields are checked against one fixed list, since
// they must not depend on the payer kind.
struct Case {
  const char* name;
  const char* payerKind;
  const char* payerName;                     // page-1 field 14
  std::map<int, std::string> attachment;  // attachment fields expected
};

TEST(V24OrdZuCopy, PayerByKindTaxpayerAlwaysUserFieldsKept) {
  const Case cases[] = {
      {"natural person, two words", "2", "Kowalski Jan",
       {{1, "111"}, {3, "Kowalski"}, {4, "Jan"}, {5, "01021970"}, {6, "70020112345"}}},
      {"natural person, three words: the last blank splits", "2", "Nowak Kowalska Anna",
       {{3, "Nowak Kowalska"}, {4, "Anna"}}},
      {"natural person, no blank: both parts empty", "2", "Kowalski", {{3, ""}, {4, ""}}},
      {"natural person, the only blank first", "2", " Kowalski", {{3, ""}, {4, ""}}},
      {"natural person, the only blank last", "2", "Kowalski ", {{3, ""}, {4, ""}}},
      {"firm: the full name twice, no birth date, the REGON", "1", "Kowalski Jan",
       {{1, "111"}, {3, "Firma Sp. z o.o."}, {4, "Firma Sp. z o.o."}, {5, ""}, {6, "123456785"}}},
      {"empty payer kind counts as a firm", "", "Kowalski Jan", {{3, "Firma Sp. z o.o."}, {6, "123456785"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::FORMULARZ page1(49, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    host::FORMULARZ attachment(12, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    // Both payer identities are typed at once, so the copy has to choose by field 11: kind 2 takes
    // 70020112345 from field 3, kind 1 or an empty kind takes 123456785 from field 13.
    const std::map<int, const char*> typed = {
        {2, "111"}, {3, "70020112345"}, {11, c.payerKind}, {12, "Firma Sp. z o.o."}, {13, "123456785"},
        {14, c.payerName}, {15, "01021970"}, {28, "222"}, {29, "80010154321"}, {33, "Lis"}, {34, "Ewa"},
        {35, "01011980"}};
    for (const auto& [field, text] : typed) page1.Pole[field]->tresc = text;
    // The marker texts tell a field that was emptied from one left alone: a name without a usable
    // blank must give an empty field 3, not "kept 3".
    for (int f = 1; f <= 12; ++f) attachment.Pole[f]->tresc = "kept " + std::to_string(f);

    taxslip::editions::copyPage1IntoOrdZu(page1, attachment, taxslip::v24::kOrdZuCopy, taxslip::v24::kPlaces);

    for (const auto& [field, text] : c.attachment) EXPECT_EQ(attachment.Pole[field]->tresc, text) << field;
    const std::map<int, std::string> taxpayer = {{2, "222"}, {7, "Lis"}, {8, "Ewa"}, {9, "01011980"},
                                                 {10, "80010154321"}, {11, "kept 11"}, {12, "kept 12"}};
    for (const auto& [field, text] : taxpayer) EXPECT_EQ(attachment.Pole[field]->tresc, text) << field;
  }
}

}  // namespace
