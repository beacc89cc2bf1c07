// File: tests/editions/2013/ordzu_copy_test.cpp
//
// The ORD-ZU attachment's copy from page 1 that editions 2013 and 2012
// share with every two-page form: the payer's name split at its last blank
// for a natural person, the full name twice and the REGON for any other
// kind, the taxpayer always; the payer's PESEL (field 3) and the reason
// (15) untouched.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "editions/common/ordzu_copy.h"
#include "editions/common/two_page_forms/form.h"
#include "host/form/page.h"

namespace {

using taxslip::editions::copyPage1IntoOrdZu;
using taxslip::editions::kFifteenFieldOrdZuCopy;
using taxslip::editions::kTwoPagePlaces;

// Every case gets a fresh page 1 and a fresh attachment, so nothing carries over. Page 1 holds
// both the firm's and the natural person's data each time, which leaves the payer kind in field 5
// to decide alone what reaches attachment fields 7 to 10.
TEST(OrdZu2013And2012, PayerAndTaxpayerFromPage1) {
  struct Case {
    const char* name;
    const char* kind;
    const char* payerName;
    // Only the fields listed here are compared, so a case may leave out 9 or 10.
    std::map<int, std::string> expected;  // attachment fields
  };
  // Expected in every case, whatever the payer's kind: page 1 fields 21 to 25 arrive in 5, 6, 11,
  // 12 and 13. No typed text feeds 14, yet it must end empty and not keep its earlier text.
  const std::map<int, std::string> taxpayer = {{5, "111-111-11-11"}, {6, "80010112345"}, {11, "Kowalska"},
                                               {12, "Anna"},         {13, "01011980"},    {14, ""}};
  // Both parts of a split name must hold text, or neither is written: "Nowak Jan " has its last
  // blank at the end, which leaves no first name, and " Nowak" leaves no surname. "Nowak  Jan" cut
  // at the second blank leaves "Nowak ", whose spare blank must not reach field 7.
  const Case cases[] = {
      {"two words: surname and first name", "2", "Nowak Jan", {{7, "Nowak"}, {8, "Jan"}, {9, "05051970"}, {10, ""}}},
      {"three words: the last is the first name", "2", "Nowak Kowalska Anna",
       {{7, "Nowak Kowalska"}, {8, "Anna"}, {9, "05051970"}, {10, ""}}},
      {"two blanks between the words", "2", "Nowak  Jan", {{7, "Nowak"}, {8, "Jan"}}},
      {"one word: neither part", "2", "Nowak", {{7, ""}, {8, ""}}},
      {"a leading blank before the only word", "2", " Nowak", {{7, ""}, {8, ""}}},
      {"a trailing blank", "2", "Nowak Jan ", {{7, ""}, {8, ""}}},
      {"a firm: the full name twice and the REGON", "1", "Nowak Jan",
       {{7, "Piekarnia Alfa#Sp. j."}, {8, "Piekarnia Alfa#Sp. j."}, {9, ""}, {10, "123456785"}}},
      {"an empty kind counts as a firm", "", "Nowak Jan", {{7, "Piekarnia Alfa#Sp. j."}, {10, "123456785"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::FORMULARZ page1(39, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    host::FORMULARZ attachment(15, 2100, 2950, 800, 1123, host::Value(), host::Value(), "rys");
    const std::map<int, const char*> typed = {{1, "123-456-32-18"}, {5, c.kind},         {6, "Piekarnia Alfa#Sp. j."},
                                              {7, "123456785"},     {8, c.payerName},    {9, "05051970"},
                                              {21, "111-111-11-11"}, {22, "80010112345"}, {23, "Kowalska"},
                                              {24, "Anna"},         {25, "01011980"}};
    for (const auto& [f, t] : typed) page1.Pole[f]->tresc = t;
    // The marker tells a field the copy emptied, which reads "", from one it left alone, which
    // still reads "old 3".
    for (int f = 1; f <= 15; ++f) attachment.Pole[f]->tresc = "old " + std::to_string(f);
    copyPage1IntoOrdZu(page1, attachment, kFifteenFieldOrdZuCopy, kTwoPagePlaces);
    EXPECT_EQ(attachment.Pole[2]->tresc, "123-456-32-18");
    for (const auto& [f, text] : taxpayer) EXPECT_EQ(attachment.Pole[f]->tresc, text) << "field " << f;
    for (const auto& [f, text] : c.expected) EXPECT_EQ(attachment.Pole[f]->tresc, text) << "field " << f;
    for (int f : {1, 3, 4, 15}) EXPECT_EQ(attachment.Pole[f]->tresc, "old " + std::to_string(f)) << "field " << f;
  }
}

}  // namespace
