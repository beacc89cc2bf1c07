// File: tests/editions/2015A/ordzu_copy_test.cpp
//
// Edition 2015A's ORD-ZU copy from page 1: "0" and "1" in fields 1 and 4,
// the payer's identification by payer kind (a natural person's name split
// at its last blank), the taxpayer's always, the user's fields 3 and 15
// untouched.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editions/2015A/form_tables.h"
#include "editions/common/ordzu_by_field.h"
#include "host/form/page.h"

namespace {

namespace v = taxslip::v2015a;

// Lists only the attachment fields that depend on the payer kind or name; those that are the same
// in each case are checked against one common map at the end of the loop.
struct Case {
  const char* name;
  const char* payerKind;
  const char* payerName;                  // page-1 field 8
  std::map<int, std::string> attachment;  // attachment fields expected
};

TEST(Edition2015AOrdZuCopy, PayerByKindTaxpayerAlwaysUserFieldsKept) {
  // A name without a usable blank is not put into the surname: "Kowalski" and " Kowalski" both
  // leave fields 7 and 8 empty.
  const Case cases[] = {
      {"natural person, two words", "2", "Kowalski Jan",
       {{7, "Kowalski"}, {8, "Jan"}, {9, "01021970"}, {10, ""}}},
      {"natural person, three words: the last blank splits", "2", "Nowak Kowalska Anna",
       {{7, "Nowak Kowalska"}, {8, "Anna"}}},
      {"natural person, one word: both parts empty", "2", "Kowalski", {{7, ""}, {8, ""}}},
      {"natural person, a blank before the word", "2", " Kowalski", {{7, ""}, {8, ""}}},
      {"firm: the full name twice, no birth date, the REGON", "1", "Kowalski Jan",
       {{7, "Firma Sp. z o.o."}, {8, "Firma Sp. z o.o."}, {9, ""}, {10, "123456785"}}},
      {"a payer kind of 3 copies as a firm", "3", "Kowalski Jan", {{7, "Firma Sp. z o.o."}, {10, "123456785"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both pages are made anew for each case, so no text of an earlier payer kind can satisfy a
    // later one.
    host::FORMULARZ page1(v::kPage1Fields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    host::FORMULARZ attachment(v::kOrdZuFields, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    // The firm's fields 6 and 7 and the person's 8 and 9 are filled together, which leaves field 5
    // alone to decide which of them are copied.
    const std::map<int, const char*> typed = {
        {1, "111"}, {5, c.payerKind}, {6, "Firma Sp. z o.o."}, {7, "123456785"}, {8, c.payerName},
        {9, "01021970"}, {21, "222"}, {22, "80010154321"}, {23, "Lis"}, {24, "Ewa"}, {25, "01011980"}};
    for (const auto& [field, text] : typed) page1.Pole[field]->tresc = text;
    // With a text in each attachment field, an expected empty one, such as 14, or 9 for a firm,
    // proves that the copy cleared it, and "kept 3" proves that it passed field 3 by.
    for (int f = 1; f <= v::kOrdZuFields; ++f) attachment.Pole[f]->tresc = "kept " + std::to_string(f);

    taxslip::editions::copyPage1IntoOrdZu(page1, attachment, v::kOrdZuCopy, v::page1::kPayerKind);

    for (const auto& [field, text] : c.attachment) EXPECT_EQ(attachment.Pole[field]->tresc, text) << field;
    // The taxpayer's part goes from page-1 fields 21 to 25 into attachment fields 5, 6, 11, 12 and
    // 13, whatever the payer kind.
    const std::map<int, std::string> always = {{1, "0"}, {2, "111"}, {3, "kept 3"}, {4, "1"}, {5, "222"},
                                               {6, "80010154321"}, {11, "Lis"}, {12, "Ewa"}, {13, "01011980"},
                                               {14, ""}, {15, "kept 15"}};
    for (const auto& [field, text] : always) EXPECT_EQ(attachment.Pole[field]->tresc, text) << field;
  }
}

}  // namespace
