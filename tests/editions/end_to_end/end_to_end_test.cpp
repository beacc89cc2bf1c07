// File: tests/editions/end_to_end/end_to_end_test.cpp
//
// A year's whole run on the sample office (business ALFA), one body for 2019
// (edition V25) and 2020 (edition V26), all of it through the library's
// exported functions and the scripted user:
//
// 1. the host's entry opens the form; the update dialog fills every employee
//    ("Wybierz wielu", every row marked, December's pays taken in) and saves
//    each form; a few boxes of the stored forms are checked by hand;
// 2. the print run over all of them makes one PDF of one form per employee;
// 3. the collective e-declaration of all is written;
// 4. one employee's form becomes a correction with the ORD-ZU reason typed
//    in, and the single e-declaration written for it carries the ORD-ZU
//    attachment;
// 5. both files pass the official common types, are signed here (openssl,
//    xmlsec1) and are shown in the preview, whose boxes equal the stored
//    forms: the single one with its ORD-ZU page, the collective one position
//    by position.
//
// Hand values, from the sample's pay rules (data/sample/sample_office.cpp):
// 2019, Śliwa (record 4) has two exempt pays of 20000.00 over the year's
// limit, box 86 = 87 = 35636.67, and 28000.00 taxed before August; Zielińska
// (record 19) 12 * 4982.00; Wróbel (record 14, income kind Ż) in the
// catch-all row. 2020: Śliwa exempt up to 85528.00 with 4472.00 taxed in
// December; Zielińska (record 20) 12 * 5088.00 less her refund of 120.50,
// which goes to the catch-all row; Wróbel 12 * 3744.00 in the catch-all row.
#include <gtest/gtest.h>

#include <filesystem>
#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "editions/V25/edition_v25.h"
#include "editions/V26/edition_v26.h"
#include "editions/common/edition.h"
#include "editions/common/exported_names.h"
#include "editions/library.h"
#include "host/edecl/preview.h"
#include "host/exports/exports.h"
#include "host/form/box_map.h"
#include "host/form/form.h"
#include "host/form/window_entry.h"
#include "host/util/numbers.h"
#include "host/table/tables.h"
#include "host/ui/scripted_driver.h"
#include "host/vars/host.h"
#include "tests/editions/end_to_end/year_run_host.h"
#include "tests/host/print/pdf_reader.h"
#include "tests/support/sample_office_host.h"
#include "tests/support/signing.h"
#include "tests/support/type_check.h"

namespace end_to_end_test {
namespace {

namespace fs = std::filesystem;
using host::Value;
using taxslip::editions::Edition;

// A box (cell 0: a box of one field) of an employee's stored form after the fill.
struct FilledBox {
  double record;
  int box, cell;
  const char* text;
};

struct YearRun {
  const char* label;  // the edition
  int year;
  const Edition& (*edition)();
  const char* declarationClass;  // the class the preview of its declarations shows
  double correction;             // the employee whose form becomes a correction
  std::vector<FilledBox> filled;
};

void PrintTo(const YearRun& run, std::ostream* os) { *os << run.label; }

const YearRun kRuns[] = {
    {"V25", 2019, taxslip::v25::edition, "EDeklaracjaPit11v25", 4,
     {{4, 16, 0, "Śliwa"}, {4, 29, 0, "28000.00"}, {4, 86, 0, "35636.67"}, {4, 87, 0, "35636.67"},
      {4, 36, 0, "16363.33"}, {4, 12, 3, "00251004516"}, {19, 16, 0, "Zielińska"}, {19, 29, 0, "59784.00"},
      {19, 30, 0, "3000.00"}, {14, 64, 0, "43992.00"}, {14, 29, 0, ""}}},
    {"V26", 2020, taxslip::v26::edition, "EDeklaracjaPit11v26", 4,
     {{4, 16, 0, "Śliwa"}, {4, 29, 0, ""}, {4, 36, 0, "4472.00"}, {4, 86, 0, "85528.00"}, {4, 87, 0, "85528.00"},
      {20, 16, 0, "Zielińska"}, {20, 29, 0, "60935.50"}, {20, 64, 0, "120.50"}, {14, 64, 0, "44928.00"},
      {14, 29, 0, ""}}},
};

constexpr int kPagesPerForm = 4;
constexpr const char* kTaxOffice = "1433";
constexpr const char* kTaxOfficeShown = "1433 URZĄD SKARBOWY WARSZAWA-MOKOTÓW";
constexpr const char* kReason = "Korekta kwoty przychodu: błędnie wykazana wypłata za grudzień";

class YearRunTest : public taxslip_test::YearRunHost<YearRun> {
 protected:
  YearRunTest() : YearRunHost("e2e") {}

  std::shared_ptr<host::FORMMAPA> map() { return scope->FMapa.as<host::FORMMAPA>(); }
  std::string boxText(int box, int cell) { return cell ? map()->TSub(box, cell) : map()->T(box); }

  host::Array storedSlots(double record) { return OfficeHost::storedSlots(record, edition().codecKey); }
  // The stored text of a box (cell) of `record`: the open form's box map
  // tells the page field, the edition's pages the slot.
  std::string storedBox(const host::Array& slots, int box, int cell) {
    const host::FORMMAPA::Binding b = map()->binding(box, cell);
    for (int p = 1; p <= edition().pageCount(); ++p) {
      if (scope->F.get(static_cast<size_t>(p)).as<host::FORMULARZ>() != b.page) continue;
      const size_t slot = static_cast<size_t>(edition().page(p).slotOf(static_cast<int>(b.field)));
      return slot <= slots.size() ? slots[slot - 1].textOr("<not text>") : "<no slot>";
    }
    return "<not bound>";
  }
  std::string storedBox(double record, int box, int cell = 0) { return storedBox(storedSlots(record), box, cell); }

  // What the preview of `record`'s declaration shows where the stored form
  // holds something else: the reference number and the signer, which only
  // the signed file has; the tax office by its code and name; the one
  // identifier a declaration carries for the taxpayer (the PESEL when the
  // form has both, the placeholder PESEL when it has neither).
  using Shown = std::map<std::pair<int, int>, std::string>;
  Shown shownOtherwise(const host::Array& slots, const std::string& reference) {
    Shown out = {{{1, 4}, reference}, {{6, 0}, kTaxOfficeShown}, {{90, 1}, "Łucja Żółkiewska"}};
    if (!storedBox(slots, 12, 3).empty()) {
      out[{12, 2}] = "";
    } else if (storedBox(slots, 12, 2).empty()) {
      out[{12, 1}] = "1";
      out[{12, 3}] = "99999999999";
    }
    return out;
  }

  // Every box (cell) of the form shown that differs from the stored form of
  // `record`, but for the boxes in `otherwise` (what they show instead);
  // amounts compare by value (a declaration writes some in whole zloty, and
  // 0 where the form is empty), NIPs by their digits. "" when none differs.
  std::string differencesFromStored(double record, const std::string& reference, const Shown& more = {}) {
    const host::Array slots = storedSlots(record);
    Shown otherwise = shownOtherwise(slots, reference);
    for (const auto& [where, text] : more) otherwise[where] = text;
    std::string out;
    for (int box = 1; box <= map()->highestBox(); ++box) {
      for (int cell : map()->cells(box)) {
        const auto given = otherwise.find({box, cell});
        const std::string shown = boxText(box, cell);
        const std::string stored = given != otherwise.end() ? given->second : storedBox(slots, box, cell);
        if (!same(box, cell, shown, stored))
          out += "box " + std::to_string(box) + "." + std::to_string(cell) + " shows \"" + shown + "\", stored \"" +
                 stored + "\"\n";
      }
    }
    return out;
  }
  static bool same(int box, int cell, const std::string& shown, const std::string& stored) {
    if (shown == stored) return true;
    const auto digits = [](const std::string& t) {
      std::string d;
      for (char c : t)
        if (c >= '0' && c <= '9') d += c;
      return d;
    };
    if (cell == 2 && (box == 1 || box == 12)) return digits(shown) == digits(stored);
    const auto amount = [](const std::string& t, double& value) {
      static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
      if (t.empty()) return value = 0, true;
      if (!std::regex_match(t, number)) return false;
      value = std::stod(t);
      return true;
    };
    double a = 0, b = 0;
    return amount(shown, a) && amount(stored, b) && std::abs(a - b) < 0.005;
  }

};

// P_29 to P_88 are amounts: the whole-zloty ones and three texts apart.
taxslip_test::AmountPositions amountPositions() { return {29, 88, {33, 40, 46, 50, 54, 58, 61, 68}, {76, 78, 80}}; }

TEST_P(YearRunTest, FillPrintDeclareSignAndPreviewEveryEmployee) {
  const YearRun& run = GetParam();
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 1}).isTrue());

  // 1. Every employee filled through the update dialog.
  play(R"S(
    in form: press "Akt"
    in "Aktualizacja": press "Wybierz wielu"
    in "Wybór pracowników do aktualizacji": press "Z/O zmień"
    in "Wybór pracowników do aktualizacji": press "OK"
    in "Aktualizacja": set check "uwzględnij wypłaty za miesiąc grudzień" = yes
    always answer no
    in "Aktualizacja": press "OK"
  )S");
  const Value chosen = scope->aPit11WieluPracownikow;
  const int employees = employeeRecords();
  ASSERT_EQ(chosen.size(), static_cast<size_t>(employees)) << "every employee of ALFA " << run.year;
  for (double r = 1; r <= employees; ++r) {
    SCOPED_TRACE("record " + std::to_string(static_cast<int>(r)));
    EXPECT_EQ(storedBox(r, 4), std::to_string(run.year));
    EXPECT_EQ(storedBox(r, 6), kTaxOffice);  // the employee's tax office by its code
    EXPECT_EQ(storedBox(r, 9), "Piekarnia Alfa Spółka jawna");
    EXPECT_NE(storedBox(r, 16), "");
  }
  for (const FilledBox& f : run.filled) {
    SCOPED_TRACE("record " + std::to_string(static_cast<int>(f.record)) + " box " + std::to_string(f.box));
    EXPECT_EQ(storedBox(f.record, f.box, f.cell), f.text);
  }

  // 2. One PDF of one form per employee, in the chooser's order.
  const std::string pdf = path("pit11.pdf");
  play(R"S(
    in form: press "Druk"
    in menu: choose 2
    in "Wybór pracowników do wydruku deklaracji": press "OK"
    choose printer ")S" + pdf + "\"\n");
  ASSERT_EQ(print_test::pageCount(pdf), employees * kPagesPerForm);
  {
    const std::string text = print_test::pageText(pdf);
    std::vector<std::string> pages(1);
    for (char c : text) {
      if (c == '\f')
        pages.emplace_back();
      else
        pages.back().push_back(c);
    }
    for (size_t k = 1; k <= chosen.size(); ++k) {
      const size_t first = (k - 1) * kPagesPerForm;
      ASSERT_LT(first, pages.size());
      const std::string surname = storedBox(chosen.get(k).number(), 16);
      EXPECT_NE(pages[first].find(surname), std::string::npos) << "form " << k << " should name " << surname;
    }
  }

  // 3. The collective e-declaration of every employee.
  const std::string collective = path("pit11z.xml");
  play(R"S(
    in form: press "EDeklaracja"
    in menu: choose "Zbiorcza e-deklaracja dla wielu"
    in "Wybór pracowników do e-deklaracji zbiorczej": press "OK"
    choose file ")S" + collective + "\"\n");
  ASSERT_TRUE(fs::exists(collective));

  // 4. A correction with its ORD-ZU reason, and its single e-declaration.
  const std::string single = path("pit11-korekta.xml");
  const std::string who = host::STRTRIM(run.correction);
  play("in form: switch employee " + who + R"S(
    in form: edit box 7 = "2"
    in form: edit ord-zu field 12 = ")S" + kReason + R"S("
    in form: save
    in form: press "EDeklaracja"
    in menu: choose "Dla tego pracownika"
    choose file ")S" + single + "\"\n");
  ASSERT_TRUE(fs::exists(single));
  const host::Array corrected = storedSlots(run.correction);
  EXPECT_EQ(storedBox(corrected, 7, 0), "2");
  ASSERT_GE(corrected.size(), static_cast<size_t>(edition().ordZuSlotBase + 12));
  EXPECT_EQ(corrected[static_cast<size_t>(edition().ordZuSlotBase + 12 - 1)].textOr(""), kReason);
  {
    const std::string xml = taxslip_test::slurp(single);
    EXPECT_NE(xml.find("<zzu:KodFormularza kodSystemowy=\"ORD-ZU (3)\""), std::string::npos) << xml;
    EXPECT_NE(xml.find(std::string(">") + kReason + "</zzu:P_13>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<CelZlozenia poz=\"P_7\">2</CelZlozenia>"), std::string::npos);
  }

  // 5. The official common types, then the signed copies in the preview.
  taxslip_test::TypeCheck types(office.string(), amountPositions());
  ASSERT_TRUE(types.loaded()) << "the official schemas could not be loaded offline";
  for (const std::string& file : {single, collective}) {
    SCOPED_TRACE(file);
    int identities = 0, amounts = 0;
    EXPECT_EQ(types.check(file, identities, amounts), "");
    EXPECT_EQ(identities, file == single ? 2 : 1 + employees);
    EXPECT_GT(amounts, file == single ? 5 : employees);
  }
  if (!signer_->ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available: nothing signed or previewed";

  const std::string signedSingle = signer_->sign(single);
  ASSERT_FALSE(signedSingle.empty()) << "xmlsec1 could not sign " << single;
  ASSERT_TRUE(host::previewSignedDeclaration(signedSingle, "REF-E2E-1").isOk());
  EXPECT_TRUE(scope->FormTylkoPodglad.isTrue());
  auto shown = scope->FormEdeklaracjaPodgladu.as<host::Object>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->className(), run.declarationClass);
  EXPECT_EQ(differencesFromStored(run.correction, "REF-E2E-1"), "");
  auto ordZu = scope->FOrdZu.as<host::FORMULARZ>();
  ASSERT_TRUE(ordZu) << "the correction's ORD-ZU page is attached in the preview";
  EXPECT_EQ(ordZu->Pole[12]->tresc, kReason);

  host::ZAMKNIJFORMULARZJAKJEST();
  scope->FormTylkoPodglad = false;
  const std::string signedCollective = signer_->sign(collective);
  ASSERT_FALSE(signedCollective.empty()) << "xmlsec1 could not sign " << collective;
  ASSERT_TRUE(host::previewSignedDeclaration(signedCollective, "REF-E2E-Z").isOk());
  EXPECT_TRUE(scope->FormPodgladZbiorczy.isTrue());
  for (size_t k = 1; k <= chosen.size(); ++k) {
    SCOPED_TRACE("position " + std::to_string(k));
    ASSERT_TRUE(host::showCollectivePreviewPosition(k).isOk());
    const double record = chosen.get(k).number();
    // The collective declaration was written before the correction.
    const Shown before = record == run.correction ? Shown{{{7, 0}, "1"}} : Shown{};
    EXPECT_EQ(differencesFromStored(record, "REF-E2E-Z", before), "");
  }
}

// A collective preview shows its positions in turn in one window: a
// taxpayer with a foreign address (Ivanenko, record 15) shows no voivodeship,
// county or commune, not those of the Polish position shown before (Wróbel,
// record 14, Gdańsk).
TEST_P(YearRunTest, AForeignAddressShowsNoneOfThePositionBefore) {
  if (!signer_->ready()) GTEST_SKIP() << "openssl or xmlsec1 is not available";
  ASSERT_TRUE(host::exports().call("URUCHOMPIT11", {Value(), Value(), 14}).isTrue());
  {
    host::ScriptedUiDriver user("always answer no");
    scope->setUi(&user);
    host::exports().call(taxslip::editions::exportedName(GetParam().label, taxslip::editions::Exported::Fill),
                         {Value::array({14, 15}), 0, true, true, false, 2});
    scope->setUi(nullptr);
  }
  // A cancelled chooser goes on with the employees handed over last.
  scope->aPit11WieluPracownikow = Value::array({14, 15});
  const std::string file = path("pit11z.xml");
  play(R"S(
    in form: press "EDeklaracja"
    in menu: choose "Zbiorcza e-deklaracja dla wielu"
    in "Wybór pracowników do e-deklaracji zbiorczej": press "Anuluj"
    choose file ")S" + file + "\"\n");
  const std::string signedFile = signer_->sign(file);
  ASSERT_FALSE(signedFile.empty());
  ASSERT_TRUE(host::previewSignedDeclaration(signedFile, "REF").isOk());
  const struct {
    size_t position;
    const char* surname;
    const char* voivodeship;
    const char* county;
    const char* commune;
    const char* town;
  } rows[] = {{1, "Wróbel", "POMORSKIE", "Gdańsk", "Gdańsk", "Gdańsk"}, {2, "Ivanenko", "", "", "", "Kijów"},
              {1, "Wróbel", "POMORSKIE", "Gdańsk", "Gdańsk", "Gdańsk"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.surname);
    ASSERT_TRUE(host::showCollectivePreviewPosition(row.position).isOk());
    EXPECT_EQ(map()->T(16), row.surname);
    EXPECT_EQ(map()->T(20), row.voivodeship);
    EXPECT_EQ(map()->T(21), row.county);
    EXPECT_EQ(map()->T(22), row.commune);
    EXPECT_EQ(map()->T(26), row.town);
  }
}

INSTANTIATE_TEST_SUITE_P(Years, YearRunTest, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<YearRun>& info) {
                           return std::string(info.param.label) + "_" + std::to_string(info.param.year);
                         });

}  // namespace
}  // namespace end_to_end_test
