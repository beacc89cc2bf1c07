// File: tests/editions/captioned_forms/fill_test.cpp
//
// The fill from payroll of editions 2009 and 2011 over a small office
// (business ALFA, accounting year 2009): the firm or a partner as payer,
// the taxpayer's period or year, December on and off, the same-NIP option,
// a stored correction kept, and an employee that cannot be read.
//   1 Kowalski Jan   " "  hired 2005, not left; NIP "111-222-33-44"; pays of
//                         months 1 to 12, 1000 each (advance 100, social 10)
//   2 Kowalski Jan   "S"  the same person under NIP " 1112223344 " (no
//                         dashes), a specific-work contract: 500 in March
//   3 Nowak Ewa      " "  hired 15-03-2009, left 30-06-2019; NIP "1112223344";
//                         pays of months 1 to 12, 200 each
//   4 Lis Adam       " "  no NIP, left 31-05-2009; pays of months 1 to 11
//   5 Sowa Ola       " "  no NIP either; a pay of 70 in month 1
// The edition's reading and writer are stand-ins: the reading shows FormData
// as it stands, the writer records what it was given.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editions/2009/form_tables.h"
#include "editions/2011/form_tables.h"
#include "editions/common/captioned_forms/fill.h"
#include "editions/common/captioned_forms/pages.h"
#include "editions/common/fill/fill_identity.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "host/form/ordzu.h"
#include "host/form/page.h"
#include "host/table/paths.h"
#include "host/table/writer.h"
#include "tests/support/sample_office_host.h"

namespace {

using namespace taxslip::editions::captioned;
using taxslip::editions::FillChoice;
using host::Date;
using host::Value;
using Fields = std::vector<std::pair<std::string_view, Value>>;

// One row of the employee table. The blanks around the tax office and the town are there to show
// that the fill trims them, and all employees share one PESEL and birth date, so neither can tell
// them apart.
Fields employee(double id, std::string_view surname, std::string_view first, std::string_view nip,
                std::string_view kind, Date hired, Date left, std::string_view contract = "P") {
  return {{"ID", id},         {"NAZWISKO", surname},  {"IMIE_P", first},   {"NIP", nip},
          {"PESEL", "70010112345"}, {"RODZ_PRZ", kind}, {"DATA_ZA", hired},  {"DATA_ZW", left},
          {"DATA_UR", Date::of(1970, 1, 1)}, {"US", " 1471 "}, {"KRAJ", "PL"}, {"MIEJSCOWOS", " Warszawa "},
          {"POCZTA", "Warszawa"}, {"TYP_UMOWY", contract}};
}

// One month's pay, where just the basic amount varies. The fixed parts make yearly sums easy to
// follow: twelve rows give costs of 120, advances of 1200, and 120 and 60 in the two
// contributions. Day 28 exists in every month, February included.
Fields pay(double id, int month, double basic) {
  return {{"ID", id},          {"ROK", 2009},       {"MIESIAC", month},  {"DATA_WYP", Date::of(2009, month, 28)},
          {"STAWKA", 18},      {"PLACA_POD", basic}, {"KOSZTY", 10},      {"ZALICZKA", 100},
          {"UB_SPOL", 10},     {"UB_ZDR_OD", 5},     {"CRYCZALT", "N"}};
}

// The constructor writes the payroll tables; a test then calls open for the pages and fill for the
// run, and reads the pages through f1 and f2 and the saved slots through slot.
class CaptionedFill : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  CaptionedFill() : OfficeHost("captioned-fill", "ALFA", 2009) {
    // A date left empty stands for an employee who has not left.
    const Date none;
    // The "#" in the name is a separator that the fill turns into a blank on page 1, while the
    // attachment's slot keeps it as stored.
    write("FIRMA", {{{"NAZWAPELNA", " Piekarnia#Alfa "}, {"NIP", "123-456-32-18"}, {"REGON", " 123456785 "},
                     {"URZADSKARB", "1435"}, {"KRAJ", "PL"}, {"ULICA", " Polna "}, {"POCZTA", "Kraków"}}});
    write("WSPOLNIK", {{{"NAZWISKO", "Nowak "}, {"IMIE", " Jan"}, {"NIP", "7250001246"}, {"PESEL", "75031204315"},
                        {"DATAURODZE", Date::of(1975, 3, 12)}, {"URZADSKARB", "1436"}}});
    // The ids follow the writing order, so an employee's id and record number are the same.
    // Records 2 and 3 have an equal NIP once the blanks are trimmed, record 1 has the same digits
    // with dashes, and 4 and 5 have none.
    write("PRACOW", {employee(1, "Kowalski", "Jan", "111-222-33-44", " ", Date::of(2005, 2, 1), none),
                     employee(2, "Kowalski", "Jan", " 1112223344 ", "S", Date::of(2009, 3, 1), none, "D"),
                     employee(3, "Nowak", "Ewa", "1112223344", " ", Date::of(2009, 3, 15), Date::of(2019, 6, 30)),
                     employee(4, "Lis", "Adam", "", " ", Date::of(2001, 1, 1), Date::of(2009, 5, 31)),
                     employee(5, "Sowa", "Ola", "", " ", Date::of(2001, 1, 1), none)});
    // The pays of several employees are interleaved, so a sum has to pick its rows by id and
    // cannot rely on their being adjacent.
    std::vector<Fields> pays;
    for (int m = 1; m <= 12; ++m) {
      pays.push_back(pay(1, m, 1000));
      pays.push_back(pay(3, m, 200));
      if (m <= 11) pays.push_back(pay(4, m, 300));
    }
    // These two single pays show wrong matches: the 500 belongs in another row of the form than
    // employment pay, and the 70 would turn employee 4's 3300 into 3370 if empty NIPs matched.
    pays.push_back(pay(2, 3, 500));
    pays.push_back(pay(5, 1, 70));
    write("PLACE", pays);
    host().RokKsiegowy = 2009;
  }

  // ASSERT needs a void function, which is why the constructor leaves the writing to this one. A
  // failure leaves this call but not the constructor, so the tables after it are still written.
  void write(std::string_view table, const std::vector<Fields>& rows) {
    const std::string dir = yearDir(2009);
    std::filesystem::create_directories(dir);
    auto w = host::TableWriter::create(dir, table);
    ASSERT_TRUE(w.isOk()) << w.status().message();
    for (const Fields& r : rows) ASSERT_TRUE(w->append(r).isOk());
    ASSERT_TRUE(w->finish().isOk());
  }

  // The two pages in F and 150 empty slots; `stored` slots set first.
  void open(const CaptionedForm& f, const std::vector<std::pair<size_t, const char*>>& stored = {}) {
    form = &f;
    p1 = std::make_shared<host::FORMULARZ>(f.page1Fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
    p2 = std::make_shared<host::FORMULARZ>(f.page2Fields, 2100, 2950, 800, 1123, Value(), Value(), "rys");
    host().F = Value::array({Value(std::static_pointer_cast<host::Object>(p1)),
                             Value(std::static_pointer_cast<host::Object>(p2))});
    // The slots must exist before stored texts are put in, since those are written by position,
    // counted from 1.
    host().FormData = Value::array(host::Array(kFormDataSlots, Value(std::string())));
    for (const auto& [slot, text] : stored) host().FormData.at(slot) = Value(text);
  }

  // The reading ignores the record it is given and shows the current FormData, so slots set by
  // open play the part of the stored form. The writer takes a copy, which later changes to
  // FormData do not touch.
  void fill(FillChoice c) {
    const StoredFormCalls calls{[this](double) { showFormData(*form); },
                                [this] {
                                  ++saves;
                                  saved = host().FormData.items();
                                }};
    fillFromPayroll(*form, c, calls);
  }
  std::string f1(int n) const { return p1->Pole[n]->tresc; }
  double f2(int n) const { return p2->W(n); }
  // Slots count from 1 but the saved array from 0, hence n - 1. A value that is not text shows as
  // "?" and cannot pass for an empty slot.
  std::string slot(size_t n) const { return saved.at(n - 1).textOr("?"); }

  const CaptionedForm* form = nullptr;
  std::shared_ptr<host::FORMULARZ> p1, p2;
  int saves = 0;
  host::Array saved;
};

TEST_F(CaptionedFill, FirmPaysOn2009sPage1WithThePeriodAndTheReadersKinds) {
  open(taxslip::e2009::kForm);
  fill({.employees = 1, .payerRecord = 1, .payerIsFirm = true, .december = true, .samePerson = false});
  ASSERT_EQ(saves, 1);
  EXPECT_EQ(f1(1), "123-456-32-18");
  EXPECT_EQ(f1(2), "01012009");
  EXPECT_EQ(f1(3), "31122009");
  EXPECT_EQ(f1(4), "1471");
  EXPECT_EQ(f1(5), "1");
  EXPECT_EQ(f1(8), "1");
  // The full name goes into two fields; the field kinds checked further down decide that 12 is the
  // one for entry and 13 stays hidden.
  EXPECT_EQ(f1(12), "Piekarnia Alfa");
  EXPECT_EQ(f1(13), "Piekarnia Alfa");
  EXPECT_EQ(f1(14), "");
  EXPECT_EQ(f1(15), "123456785");
  EXPECT_EQ(f1(16), "");
  EXPECT_EQ(f1(19), "PL");
  EXPECT_EQ(f1(23), "Polna");
  EXPECT_EQ(f1(28), "Kraków");
  EXPECT_EQ(f1(29), "111-222-33-44");
  EXPECT_EQ(f1(30), "Kowalski");
  EXPECT_EQ(f1(32), "01011970");
  EXPECT_EQ(f1(34), "PL");
  EXPECT_EQ(f1(41), "Warszawa");
  // The reader's kinds: the firm's full name is the field the declaration reads.
  EXPECT_EQ(p1->Pole[12]->typ, host::kTypEntry);
  EXPECT_EQ(p1->Pole[13]->typ, host::kTypHidden);
  EXPECT_EQ(host().TaxslipFirma, Value(true));
  // Twelve pays of 1000: revenue, costs, income, advance, contributions.
  EXPECT_EQ(f2(1), 12000);
  // Costs are 12 x 10 = 120, so the income is 12000 - 120 = 11880; the advances are 12 x 100 =
  // 1200.
  EXPECT_EQ(f2(2), 120);
  EXPECT_EQ(f2(3), 11880);
  EXPECT_EQ(f2(5), 1200);
  EXPECT_EQ(f2(41), 120);
  EXPECT_EQ(f2(43), 60);
  // A firm leaves these two fields empty; for a partner they hold the first name and surname.
  EXPECT_EQ(p2->Pole[48]->tresc, "");
  EXPECT_EQ(p2->Pole[49]->tresc, "");
  // Page-1 fields do not all lie in the slot of their own number: the purpose, field 5, is kept in
  // slot 100 and the PESEL, field 33, in slot 103. Page 2 starts at slot 51.
  EXPECT_EQ(slot(100), "1");
  EXPECT_EQ(slot(2), "01012009");
  EXPECT_EQ(slot(103), "70010112345");
  EXPECT_EQ(slot(51), p2->Pole[1]->tresc);
}

TEST_F(CaptionedFill, PartnerPaysOn2011sPage1WithTheYear) {
  open(taxslip::e2011::kForm);
  fill({.employees = 3, .payerRecord = 1, .payerIsFirm = false, .december = true, .samePerson = false});
  ASSERT_EQ(saves, 1);
  EXPECT_EQ(f1(1), "7250001246");
  // One year field replaces the two dates of 2009, so each later page-1 field checked here has a
  // number one lower: the office is 3 instead of 4, the payer's kind 7 instead of 8.
  EXPECT_EQ(f1(2), "2009");
  EXPECT_EQ(f1(3), "1471");
  EXPECT_EQ(f1(4), "1");
  EXPECT_EQ(f1(7), "2");
  EXPECT_EQ(f1(11), "");
  // Surname and first name are trimmed before they are joined: "Nowak " and " Jan" give one blank
  // between them.
  EXPECT_EQ(f1(12), "Nowak Jan");
  EXPECT_EQ(f1(13), "12031975");
  EXPECT_EQ(f1(14), "");
  EXPECT_EQ(f1(15), "75031204315");
  EXPECT_EQ(f1(28), "1112223344");
  // For a person this field holds a birth date, so its kind has to change along with its content.
  EXPECT_EQ(p1->Pole[13]->typ, host::kTypDate);
  EXPECT_EQ(p2->Pole[48]->tresc, "Jan");
  EXPECT_EQ(p2->Pole[49]->tresc, "Nowak");
  EXPECT_EQ(f2(1), 2400);
  EXPECT_EQ(slot(100), "1");
  // The last page-1 field of this edition, 46, lies in slot 42, so slot 43 belongs to no field and
  // must stay empty.
  EXPECT_EQ(slot(43), "");
  EXPECT_EQ(slot(2), "2009");
}

TEST_F(CaptionedFill, DecemberAndThePeriodsEnd) {
  struct Case {
    const char* what;
    double employee;
    bool december;
    double revenue;
    const char* from;
    const char* to;
  };
  // The period is cut to the year: hiring in 2005 gives 1 January, leaving in 2019 gives 31
  // December. It does not limit the pays, so the employee who left in May still counts all 11 x
  // 300 = 3300. December off takes out month 12 alone: 12000 - 1000 = 11000 and 2400 - 200 = 2200.
  const Case cases[] = {
      {"employed to the year's end, December on", 1, true, 12000, "01012009", "31122009"},
      {"employed to the year's end, December off: the pay of month 12 left out", 1, false, 11000, "01012009",
       "31122009"},
      {"leaving in 2019: the period ends on 31 December, December off drops it", 3, false, 2200, "15032009",
       "31122009"},
      {"left in May, pays up to November: December off drops nothing", 4, false, 3300, "01012009", "31052009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New pages and empty slots for each case keep the result of the one before from being read
    // back as a stored form.
    open(taxslip::e2009::kForm);
    fill({.employees = c.employee, .payerRecord = 0, .payerIsFirm = true, .december = c.december, .samePerson = false});
    EXPECT_EQ(f2(1), c.revenue);
    EXPECT_EQ(f1(2), c.from);
    EXPECT_EQ(f1(3), c.to);
  }
}

TEST_F(CaptionedFill, TheSameNipOption) {
  struct Case {
    const char* what;
    double employee;
    double revenue;  // field 1: employment pay of the matched records
    double specificWork;  // field 25: row "S"
  };
  // For employee 2 the trimmed NIP also finds employee 3, whose 12 x 200 = 2400 is employment pay,
  // while the own 500 goes to field 25. Dashes are not removed before comparing, so employee 1
  // stays alone with 12000.
  const Case cases[] = {
      {"trimmed NIP matches, the dashed one does not", 2, 2400, 500},
      {"the dashed NIP matches only itself", 1, 12000, 0},
      {"an empty NIP matches only the employee's own record", 4, 3300, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(taxslip::e2009::kForm);
    fill({.employees = c.employee, .payerRecord = 0, .payerIsFirm = true, .december = true, .samePerson = true});
    EXPECT_EQ(f2(1), c.revenue);
    EXPECT_EQ(f2(25), c.specificWork);
  }
}

TEST_F(CaptionedFill, AStoredCorrectionKeepsItsPurposeAndTheAttachmentReachesFormData) {
  // Slot 100 holds the stored purpose and 109 the attachment's reason. A fill over empty slots
  // would set the purpose to "1"; here the "2" has to survive.
  open(taxslip::e2009::kForm, {{100, "2"}, {109, "the reason"}});
  fill({.employees = 1, .payerRecord = 0, .payerIsFirm = true, .december = true, .samePerson = false});
  // The helper open makes no attachment, so the page found here came into being during the fill.
  ASSERT_NE(host().FOrdZu.as<host::FORMULARZ>(), nullptr);
  EXPECT_EQ(f1(5), "2");
  EXPECT_EQ(slot(100), "2");
  // The attachment's slots receive the payer's data as the table has it, with the dashes of the
  // NIP and the "#" of the name.
  EXPECT_EQ(slot(104), "123-456-32-18");
  EXPECT_EQ(slot(105), "Piekarnia#Alfa");
  EXPECT_EQ(slot(109), "the reason");
  EXPECT_EQ(slot(118), "111-222-33-44");
  EXPECT_EQ(slot(121), "01011970");
}

TEST_F(CaptionedFill, AnEmployeeThatCannotBeReadIsToldAndNothingIsSaved) {
  open(taxslip::e2009::kForm);
  // Messages from the setup are cleared so that the single one counted below must come from the
  // fill.
  host().recordingUi().messages.clear();
  // The table has five employees, so record 9 does not exist. The fill must stop before it writes
  // even the payer's fields, hence the empty field 1.
  fill({.employees = 9, .payerRecord = 0, .payerIsFirm = true, .december = true, .samePerson = false});
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(f1(1), "");
  ASSERT_EQ(host().recordingUi().messages.size(), 1u);
  // The text is checked twice: against the shared function, which ties the message to the record
  // number, and against the literal, which fails if the wording itself changes.
  EXPECT_EQ(host().recordingUi().messages[0].text, taxslip::editions::fill::unreadEmployeeText(9));
  EXPECT_EQ(host().recordingUi().messages[0].text,
            "Nie udało się odczytać danych pracownika (rekord 9). Formularz PIT-11 nie został wypełniony.");
}

}  // namespace
