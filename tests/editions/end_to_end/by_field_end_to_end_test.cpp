// File: tests/editions/end_to_end/by_field_end_to_end_test.cpp
//
// A year's whole run on the sample office (business ALFA) for an edition
// whose pages are addressed by field number and whose form is stored in the
// runtime's value serialisation, through the library's exported functions
// and the scripted user; every check is keyed by page, field and FormData
// slot:
//
// 1. the host's entry opens the form; the update dialog fills one employee
//    after another (December's pays left out; one employee with the same
//    person's other records); a few fields of the stored forms are checked
//    by hand;
// 2. one e-declaration per employee;
// 3. one employee's form becomes a correction with the ORD-ZU reason typed
//    in, is filled again with a partner paying, and is left for another
//    employee and opened again: the attachment keeps the payer and the
//    taxpayer the fill wrote; its e-declaration carries the attachment;
// 4. that declaration is signed here (openssl, xmlsec1) and shown in the
//    preview, whose fields equal the stored form's slots; an edition without
//    the preview refuses it and opens nothing.
//
// Editions 2015B (2015) and 2016 (2016) run the same steps; their filled
// amounts are checked by hand in their golden end-to-end cases
// (tests/app/golden/editions/2015B, 2016).
//
// Hand values of 2014 (edition 2015A), from the sample's pay rules
// (data/sample/sample_office.cpp), eleven months each (no December):
// Kowalski 11 * 5508.00, costs 11 * 250.00, advance 11 * 442.00;
// Łukaszewicz (income kind P, in no row) only his contributions 11 * 472.17;
// Szymański (Z) 11 * 2520.00 in the contract row; Żak (A: advance before
// revenue) 11 * 3780.00 with 50% costs; Olszewski (O) 11 * 1008.00 revenue
// and 11 * 58.00 advance only; Wójcik, who leaves in 2019, keeps December:
// 12 * 4284.00; Nowicka (I), without NIP or PESEL, counts her own pay with
// the same person's records taken in: 11 * 1344.00. The correction (Lis,
// with December) 12 * 8232.00, all of it with 50% costs 12 * 3551.70.
// 2013 (edition 2013), likewise: Kowalski 11 * 5384.00 (5084.00 basic and
// 300.00 other), advance 11 * 431.00; Szymański 11 * 2460.00, advance
// 11 * 141.00; Żak 11 * 3690.00, half of it costs; Wójcik 12 * 4182.00;
// Nowicka 11 * 1312.00. 2012 (edition 2012, every amount on page 2):
// Kowalski 11 * 5260.00; Szymański, hired in February, 10 * 2400.00; Żak
// 11 * 3600.00; Wójcik 12 * 4080.00; Nowicka 11 * 1280.00; the firm's
// address in page-1 fields 10 to 19. Neither edition previews a signed
// declaration.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editions/2012/edition_2012.h"
#include "editions/2013/edition_2013.h"
#include "editions/2015A/edition_2015a.h"
#include "editions/2015B/edition_2015b.h"
#include "editions/2016/edition_2016.h"
#include "editions/common/edition.h"
#include "editions/common/stored_form/stored_layout.h"
#include "editions/library.h"
#include "host/edecl/preview.h"
#include "host/exports/exports.h"
#include "host/form/page.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/ui/script.h"
#include "host/ui/window.h"
#include "host/vars/host.h"
#include "tests/editions/end_to_end/year_run_host.h"
#include "tests/support/sample_office_host.h"
#include "tests/support/signing.h"

namespace by_field_end_to_end_test {
namespace {

namespace fs = std::filesystem;
using host::Value;
using taxslip::editions::Edition;

// A page field of an employee's stored form after the fill.
struct FilledField {
  double record;
  int page, field;
  const char* text;
};

// Where the preview shows something else than the stored form: the page
// field and what it shows.
struct ShownField {
  int page, field;
  const char* text;
};

struct YearRun {
  const char* label;  // the edition
  int year;
  const Edition& (*edition)();
  const char* declarationClass;  // the class the preview of its declarations shows
  int purposeField;              // page 1: "2" a correction
  double samePerson;             // the employee filled with the same person's records
  double correction;             // the employee whose form becomes a correction
  std::vector<FilledField> filled;
  // Of the correction: its attachment after the switch away and back.
  std::vector<std::pair<int, const char*>> attachment;
  std::vector<ShownField> shownOtherwise;  // in the preview of the correction
  bool previewsSigned = true;  // false: the preview of a signed declaration is refused
  int surnameField = 23;       // page 1: the taxpayer's surname
};

void PrintTo(const YearRun& run, std::ostream* os) { *os << run.label; }

// The attachment of the correction with a partner paying, as the twins copy
// it.
const std::vector<std::pair<int, const char*>> kTwinAttachment = {
    {2, "725-100-55-18"}, {3, "70050512374"}, {6, "82110509862"}, {7, "Nowak"}, {8, "Jan"}, {11, "Lis"},
    {12, "Katarzyna"}};

const YearRun kRuns[] = {
    {"2015A", 2014, taxslip::e2015a::edition, "EDeklaracjaPit112015a", 4, 11, 2,
     {{1, 1, 40, "60588.00"}, {1, 1, 41, "2750.00"}, {1, 1, 42, "57838.00"}, {1, 1, 44, "4862.00"},
      {1, 1, 36, "1"}, {1, 2, 32, "8306.65"}, {3, 1, 40, ""}, {3, 2, 32, "5193.87"}, {4, 2, 11, "27720.00"},
      {4, 2, 12, "4783.90"}, {4, 2, 14, "1595.00"}, {5, 2, 21, "3740.00"}, {5, 2, 22, "41580.00"},
      {5, 2, 23, "20790.00"}, {5, 2, 20, "20790.00"}, {9, 2, 28, "11088.00"}, {9, 2, 31, "638.00"},
      {13, 1, 40, "51408.00"}, {11, 2, 28, "14784.00"}, {11, 1, 20, "0"}, {11, 1, 21, ""}, {11, 1, 22, ""}},
     {{2, "725-100-55-18"}, {3, "70050512374"}, {6, "82110509862"}, {7, "Nowak"}, {8, "Jan"}, {11, "Lis"},
      {12, "Katarzyna"}},
     // The declaration's NIP in digits, the office by code and name, no firm
     // for a partner paying, the identifier choice as ten characters, the
     // advance in whole zloty, the reference number and the signature's
     // signer.
     {{1, 1, "7251005518"}, {1, 3, "1433 URZĄD SKARBOWY WARSZAWA-MOKOTÓW"}, {1, 6, ""}, {1, 7, ""},
      {1, 20, "         1"}, {1, 44, "1068"}, {1, 50, "REF-E2E-1"}, {2, 39, "Łucja"},
      {2, 40, "Żółkiewska"}}},
    {"2013", 2013, taxslip::e2013::edition, "", 4, 10, 2,
     {{1, 1, 40, "59224.00"}, {1, 1, 41, "2750.00"}, {1, 1, 42, "56474.00"}, {1, 1, 44, "4741.00"},
      {1, 1, 36, "1"}, {3, 1, 40, ""}, {4, 2, 11, "27060.00"}, {4, 2, 14, "1551.00"}, {5, 2, 22, "40590.00"},
      {5, 2, 23, "20295.00"}, {5, 2, 20, "20295.00"}, {12, 1, 40, "50184.00"}, {10, 2, 28, "14432.00"},
      {10, 1, 20, "0"}, {10, 1, 21, ""}, {10, 1, 22, ""}},
     {{2, "725-100-55-18"}, {3, "70050512374"}, {6, "82110509862"}, {7, "Nowak"}, {8, "Jan"}, {11, "Lis"},
      {12, "Katarzyna"}},
     {},
     false},
    {"2012", 2012, taxslip::e2012::edition, "", 4, 9, 2,
     {{1, 2, 1, "57860.00"}, {1, 2, 2, "2750.00"}, {1, 2, 3, "55110.00"}, {1, 1, 36, "1"}, {1, 1, 10, "POLSKA"},
      {1, 1, 17, "Warszawa"}, {3, 2, 1, ""}, {4, 2, 21, "24000.00"}, {5, 2, 29, "39600.00"},
      {5, 2, 30, "19800.00"}, {11, 2, 1, "48960.00"}, {9, 2, 37, "14080.00"}, {9, 1, 20, "0"}},
     {{2, "725-100-55-18"}, {3, "70050512374"}, {6, "82110509862"}, {7, "Nowak"}, {8, "Jan"}, {11, "Lis"},
      {12, "Katarzyna"}},
     {},
     false},
    // The twins: as 2015A, the partner's name with one blank as the page
    // holds it; no foreign number for an unlimited obligation (the fill's
    // "0" in field 25); the cost cells the declaration does not name keep
    // the fresh window's empty text; 2016's first amount, a position always
    // written, as 0.00.
    {"2015B", 2015, taxslip::e2015b::edition, "EDeklaracjaPit112015b", 4, 12, 2, {}, kTwinAttachment,
     {{1, 1, "7251005518"}, {1, 3, "1433 URZĄD SKARBOWY WARSZAWA-MOKOTÓW"}, {1, 6, ""}, {1, 7, ""},
      {1, 21, "         1"}, {1, 25, ""}, {1, 41, ""}, {1, 42, ""}, {1, 43, ""}, {1, 44, "REF-E2E-1"},
      {2, 5, "1092"}, {2, 49, "Łucja"}, {2, 50, "Żółkiewska"}},
     true, 27},
    {"2016", 2016, taxslip::e2016::edition, "EDeklaracjaPit112016", 4, 13, 2, {}, kTwinAttachment,
     {{1, 1, "7251005518"}, {1, 3, "1433 URZĄD SKARBOWY WARSZAWA-MOKOTÓW"}, {1, 6, ""}, {1, 7, ""},
      {1, 21, "         1"}, {1, 25, ""}, {1, 41, ""}, {1, 42, ""}, {1, 43, ""}, {1, 44, "REF-E2E-1"},
      {2, 1, "0.00"}, {2, 5, "1116"}, {2, 49, "Łucja"}, {2, 50, "Żółkiewska"}},
     true, 27},
};

constexpr const char* kReason = "Korekta przychodu: błędnie pominięta wypłata za grudzień";

class ByFieldYearRun : public taxslip_test::YearRunHost<YearRun> {
 protected:
  ByFieldYearRun() : YearRunHost("e2e-by-field") {}

  std::string inDialog() const { return "in " + host::quoted(std::string(edition().dialog.title)) + ": "; }

  host::FORMULARZ& page(int p) { return *scope->F.get(static_cast<size_t>(p)).as<host::FORMULARZ>(); }
  // The stored text of page field `field` of page `p`: the slot the
  // edition's page layout gives it.
  std::string stored(const host::Array& slots, int p, int field) {
    const size_t slot = static_cast<size_t>(edition().page(p).slotOf(field));
    if (slot == 0) return "<no slot>";
    return slot <= slots.size() ? slots[slot - 1].textOr("<not text>") : "<short>";
  }

  // Every field of the pages shown that differs from the stored form of
  // `record`, but for the fields in `otherwise` (what they show instead); ""
  // when none differs.
  std::string differencesFromStored(double record, const std::vector<ShownField>& otherwise) {
    const host::Array slots = storedSlots(record, "");
    std::string out;
    for (int p = 1; p <= edition().pageCount(); ++p) {
      for (int field = 1; field <= edition().page(p).fields; ++field) {
        std::string expected = stored(slots, p, field);
        for (const ShownField& s : otherwise)
          if (s.page == p && s.field == field) expected = s.text;
        const std::string shown = page(p).Pole[field]->tresc;
        if (shown != expected)
          out += "page " + std::to_string(p) + " field " + std::to_string(field) + " shows \"" + shown +
                 "\", stored \"" + expected + "\"\n";
      }
    }
    return out;
  }
};

TEST_P(ByFieldYearRun, FillDeclareCorrectSignAndPreviewEveryEmployee) {
  const YearRun& run = GetParam();
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 1}).isTrue());
  ASSERT_EQ(scope->Pit5Wersja, edition().pit5Wersja) << "the entry opens edition " << run.label;
  const std::string december = host::quoted(std::string(edition().dialog.december));
  const std::string merge = host::quoted(std::string(edition().dialog.merge));

  // 1. Every employee filled through the update dialog, which stands on the open one.
  // A dialog with a pay-rule list opens on the payroll rules, which tick
  // (and close) the same-person box already.
  const bool mergeTicked = !edition().dialog.payRule.empty();
  const int employees = employeeRecords();
  for (int r = 1; r <= employees; ++r) {
    play("in form: switch employee " + std::to_string(r) + "\nin form: press \"Akt\"\n" + inDialog() +
         "set check " + december + " = no\n" +
         (r == run.samePerson && !mergeTicked ? inDialog() + "set check " + merge + " = yes\n" : "") + inDialog() +
         "press \"OK\"\n");
  }
  for (double r = 1; r <= employees; ++r) {
    SCOPED_TRACE("record " + std::to_string(static_cast<int>(r)));
    const host::Array slots = storedSlots(r, "");
    // The edition's slots, then the layout mark of the editions that mark their forms.
    const bool marked = edition().storedLayout && !edition().storedLayout->name.empty();
    ASSERT_EQ(slots.size(), static_cast<size_t>(edition().formDataSlots) + (marked ? 1 : 0));
    EXPECT_EQ(stored(slots, 1, 2), std::to_string(run.year));
    EXPECT_EQ(stored(slots, 1, 6), "Piekarnia Alfa Spółka jawna");
    EXPECT_NE(stored(slots, 1, run.surnameField), "");
  }
  for (const FilledField& f : run.filled) {
    SCOPED_TRACE("record " + std::to_string(static_cast<int>(f.record)) + " page " + std::to_string(f.page) +
                 " field " + std::to_string(f.field));
    EXPECT_EQ(stored(storedSlots(f.record, ""), f.page, f.field), f.text);
  }

  // 2. One e-declaration per employee, made at once by the button.
  for (int r = 1; r <= employees; ++r) {
    const std::string file = path("e" + std::to_string(r) + ".xml");
    play("in form: switch employee " + std::to_string(r) + "\nin form: press \"EDeklaracja\"\nchoose file \"" +
         file + "\"\n");
    ASSERT_TRUE(fs::exists(file)) << file;
  }
  {
    const std::string xml = taxslip_test::slurp(path("e" + std::to_string(static_cast<int>(run.samePerson)) + ".xml"));
    const std::string taxpayer = xml.substr(xml.find("<Podmiot2"));
    EXPECT_EQ(taxpayer.find("<etd:NIP>"), std::string::npos) << "neither number declared";
    EXPECT_EQ(taxpayer.find("<etd:PESEL>"), std::string::npos);
  }

  // 3. A correction with its ORD-ZU reason, filled with a partner paying,
  //    left and opened again, and its e-declaration.
  host::UiState::of(scope.host()).partners = {{1, "Nowak Jan"}, {2, "Żuławska Anna"}};  // ALFA's WSPOLNIK
  const std::string who = std::to_string(static_cast<int>(run.correction));
  const std::string single = path("correction.xml");
  // The payer's row: the form library's payer-data field, or a firm box.
  const std::string payerIsPartner =
      edition().dialog.payerIsFirm.empty()
          ? std::string("set payer 1 = no")
          : "set check " + host::quoted(std::string(edition().dialog.payerIsFirm)) + " = no";
  play("in form: switch employee " + who + "\nin form: edit page 1 field " + std::to_string(run.purposeField) +
       " = \"2\"\nin form: edit ord-zu field " + std::to_string(edition().ordZuFields) + " = \"" + kReason +
       "\"\nin form: press \"Akt\"\n" + inDialog() + payerIsPartner + "\n" + inDialog() + "set partner " +
       host::quoted(std::string(edition().dialog.partnerLabel)) + " = record 1\n" + inDialog() +
       "press \"OK\"\nin form: switch employee 1\nin form: switch employee " + who + "\n");
  {
    auto attachment = scope->FOrdZu.as<host::FORMULARZ>();
    ASSERT_TRUE(attachment) << "the correction's attachment is attached again";
    for (const auto& [field, text] : run.attachment) EXPECT_EQ(attachment->Pole[field]->tresc, text) << field;
    EXPECT_EQ(attachment->Pole[edition().ordZuFields]->tresc, kReason);
  }
  play("in form: press \"EDeklaracja\"\nchoose file \"" + single + "\"\n");
  {
    const std::string xml = taxslip_test::slurp(single);
    EXPECT_NE(xml.find(">2</CelZlozenia>"), std::string::npos) << xml;
    EXPECT_NE(xml.find(std::string(">") + kReason + "</zzu:P_13>"), std::string::npos) << xml;
  }

  // 4. The signed copy in the preview.
  if (!signer_->ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available: nothing signed or previewed";
  const std::string signedSingle = signer_->sign(single);
  ASSERT_FALSE(signedSingle.empty()) << "xmlsec1 could not sign " << single;
  if (!run.previewsSigned) {
    EXPECT_FALSE(host::previewSignedDeclaration(signedSingle, "REF-E2E-1").isOk());
    EXPECT_FALSE(scope->FormTylkoPodglad.isTrue());
    EXPECT_TRUE(scope->FormEdeklaracjaPodgladu.isNothing()) << "nothing opened";
    return;
  }
  ASSERT_TRUE(host::previewSignedDeclaration(signedSingle, "REF-E2E-1").isOk());
  EXPECT_TRUE(scope->FormTylkoPodglad.isTrue());
  auto shown = scope->FormEdeklaracjaPodgladu.as<host::Object>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->className(), run.declarationClass);
  EXPECT_EQ(differencesFromStored(run.correction, run.shownOtherwise), "");
  auto ordZu = scope->FOrdZu.as<host::FORMULARZ>();
  ASSERT_TRUE(ordZu) << "the correction's ORD-ZU page is attached in the preview";
  EXPECT_EQ(ordZu->Pole[edition().ordZuFields]->tresc, kReason);
}

INSTANTIATE_TEST_SUITE_P(Years, ByFieldYearRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<YearRun>& info) {
                           return std::string(info.param.label) + "_" + std::to_string(info.param.year);
                         });

}  // namespace
}  // namespace by_field_end_to_end_test
