// File: tests/editions/2013/fill_test.cpp
//
// The update dialog and the fill from payroll of editions 2013 and 2012,
// registered and driven through their exported functions over a small
// office of the edition's year: the person's records and December (2012's
// pays ending in November keep November; a later leaving date counts
// December), the flat-rate mark, the same person with and without numbers,
// the payer (firm or partner, 2012 with its address), the taxpayer, the
// first cost cell, the signer of each edition, the attachment's fields
// stored with the form, an employee record that cannot be read, and the
// five-field dialog with each edition's captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/2012/edition_2012.h"
#include "editions/2013/edition_2013.h"
#include "editions/common/edition_registration.h"
#include "editions/common/fill/fill_identity.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/open_form.h"
#include "host/exports/exports.h"
#include "host/form/codec/value_serialisation.h"
#include "host/form/form.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "host/ui/scripted_driver.h"
#include "tests/support/sample_office_host.h"

namespace {

using host::Date;
using host::Value;

// Where one edition keeps what the tests read: {page, field}.
struct At {
  // Both count from 1: the page goes to F.get, the field to that page's Pole.
  int page, field;
};
// One edition as the test parameter. The same rows sit at different places in the two editions, so
// the tests ask this table where to read and their bodies stay the same for both.
struct Form {
  // Also the year part of the exported names, as in URUCHOMPIT112013 or PIT112013AKTUALIZACJA, so
  // it must match what the edition registers.
  const char* label;
  int year;
  At wages, wagesAdvance, wagesIncome;  // the employment row and its income the handler derives
  At contracts, rowI, social, yesNo, signerFirst, signerSurname;
  // The town is read 7 fields further on and the postcode 8: from 10 that is 17 and 18.
  int payerAddress;         // page-1 field of the payer's country; 0: none
  bool hostNamesSign;       // the host's signer names before the partner's
  const char* firmCaption;  // the dialog's firm box
};

const Form k2013{"2013", 2013, {1, 40}, {1, 44}, {1, 42}, {2, 11}, {2, 28}, {2, 32}, {2, 38}, {2, 39}, {2, 40},
                 0, true, "w polu B będą umieszczone dane firmy"};
// The employment row opens page 2 here, with wages, income and advance in fields 1, 3 and 5,
// spaced as 40, 42 and 44 are on page 1 in 2013.
const Form k2012{"2012", 2012, {2, 1}, {2, 5}, {2, 3}, {2, 21}, {2, 37}, {2, 41}, {2, 47}, {2, 48}, {2, 49},
                 10, false, "w polu B.1 i B.2 będą umieszczone dane firmy"};

// Both editions are registered whichever one is under test; the label in the function's name picks
// the one that answers.
void registerBoth(host::ExportTable& t) {
  taxslip::editions::registerEdition(t, taxslip::e2013::edition());
  taxslip::editions::registerEdition(t, taxslip::e2012::edition());
}

// One PRACOW record. The kind goes to RODZ_PRZ, the contract to TYP_UMOWY, and an empty left date
// means the employee has not left.
struct Employee {
  double id;
  std::string surname, firstName, nip, pesel, kind, contract;
  Date hired, left;
};
// One PLACE record. The basic amount is written as both PRZYCHOD and PLACA_POD, and the pay is
// dated the 28th of its month.
struct Pay {
  double id, month;
  double basic, advance = 0, social = 0;
  // "N" counts whatever the amount, so only the pays that test the flat-rate rule need to name a
  // mark.
  std::string mark = "N";
};

class TwoPageFill : public ::testing::TestWithParam<Form>, protected taxslip_test::OfficeHost {
 protected:
  // The host's signer names are cleared so that a signer appears only where a test sets one. The
  // office is built in a separate void function because ASSERT macros cannot be used in a
  // constructor; when one fails there, gtest does not run the test body.
  TwoPageFill() : OfficeHost("fill2013", "ALFA", GetParam().year, {registerBoth}) {
    host().Pit11ImiePodatnika = "";
    host().Pit11NazwiskoPodatnika = "";
    makeOffice();
  }

  const Form& form() const { return GetParam(); }
  int year() const { return form().year; }
  Date in(int month, int day = 10) const { return Date::of(year(), month, day); }

  void makeOffice() {
    const std::string dir = yearDir(year());
    auto firma = host::TableWriter::create(dir, "FIRMA");
    // The values are chosen to leave traces: "#" must become a blank on page 1 but stay in the
    // attachment, the blank after "Warszawa" must go, and the tax office 1471 differs from the
    // employees' 1435, so the page shows which of the two was used.
    ASSERT_TRUE(firma->append({{"NAZWAPELNA", "Alfa#Sp. z o.o."}, {"NIP", "123-456-32-18"}, {"REGON", "123456785"},
                               {"URZADSKARB", "1471"}, {"KRAJ", "PL"}, {"MIEJSCOWOS", "Warszawa "}, {"KOD", "02-515"}})
                    .isOk());
    ASSERT_TRUE(firma->finish().isOk());
    auto partner = host::TableWriter::create(dir, "WSPOLNIK");
    // The padded names must come out as "Nowak Jan". No postcode is given, so a firm's postcode
    // left behind by an earlier fill would show.
    ASSERT_TRUE(partner->append({{"NAZWISKO", "Nowak  "}, {"IMIE", "Jan "}, {"NIP", "5260000000"},
                                 {"PESEL", "70050412345"}, {"DATAURODZE", Date::of(1970, 5, 4)}, {"KRAJ", "DE"},
                                 {"MIEJSCOWOS", "Berlin"}})
                    .isOk());
    ASSERT_TRUE(partner->finish().isOk());
    const Date before = Date::of(2010, 1, 1);
    // The records are appended in the order of their ids, so an id is also the record number that
    // goTo takes in stored(). A new employee belongs at the end.
    const std::vector<Employee> employees = {
        {1, "Kowalski", "Jan", "111-111-11-11", "", " ", "P", before, {}},
        {2, "Kowalski", "Jan", "", "80010212345", "Z", "Z", before, {}},  // the same person by PESEL
        {3, "Kowalski", "Jan", "111-111-11-11", "80010212345", " ", "P", Date::of(year() + 1, 2, 1), {}},
        {4, "Zając", "Ewa", "222-222-22-22", "", "B", "Z", before, {}},
        {5, "Nowicka", "Irena", "", "", "I", "I", before, {}},  // no number at all
        {6, "Wójcik", "Tadeusz", "333-333-33-33", "", " ", "P", before, Date::of(year() + 5, 6, 30)},
        {7, "Krótki", "Adam", "444-444-44-44", "", " ", "P", before, {}},  // paid up to November
        {8, "Dawny", "Piotr", "", "", " ", "P", before, Date::of(year() - 1, 12, 31)},
    };
    auto pracow = host::TableWriter::create(dir, "PRACOW");
    // These values are the same for every employee and are looked for on page 1: the office in
    // field 3, the birth date in field 25 as 02011980, the town in field 33.
    for (const Employee& e : employees)
      ASSERT_TRUE(pracow->append({{"ID", e.id}, {"NAZWISKO", e.surname}, {"IMIE_P", e.firstName}, {"NIP", e.nip},
                                  {"PESEL", e.pesel}, {"RODZ_PRZ", e.kind}, {"TYP_UMOWY", e.contract},
                                  {"KOSZT_UP", 2.0}, {"DATA_ZA", e.hired}, {"DATA_ZW", e.left}, {"US", "1435"},
                                  {"DATA_UR", Date::of(1980, 1, 2)}, {"MIEJSCOWOS", "Łódź"}})
                      .isOk());
    ASSERT_TRUE(pracow->finish().isOk());
    // The amounts differ so that a sum tells which pays went into it: wages of 1040 can only be
    // record 1's March pay of 1000 and record 3's 40, without the 500 of December.
    const std::vector<Pay> pays = {
        {1, 3, 1000, 100, 10}, {1, 12, 500, 50, 5}, {2, 5, 300, 30, 3}, {3, 6, 40, 4, 0.4},
        // the flat-rate mark: "A" counts above 200.00 only, "N" always, another mark never
        {4, 1, 200, 0, 1, "A"}, {4, 2, 200.01, 0, 1, "A"}, {4, 3, 50, 0, 1}, {4, 4, 70, 0, 1, "X"},
        {5, 2, 300, 30, 3},
        {6, 11, 100, 10, 1}, {6, 12, 200, 20, 2},
        {7, 10, 100, 10, 1}, {7, 11, 200, 20, 2},
    };
    auto place = host::TableWriter::create(dir, "PLACE");
    for (const Pay& p : pays)
      ASSERT_TRUE(place->append({{"ID", p.id}, {"ROK", double(year())}, {"MIESIAC", p.month},
                                 {"DATA_WYP", in(static_cast<int>(p.month), 28)}, {"STAWKA", 18.0},
                                 {"CRYCZALT", p.mark}, {"PRZYCHOD", p.basic}, {"PLACA_POD", p.basic},
                                 {"ZALICZKA", p.advance}, {"UB_SPOL", p.social}})
                      .isOk());
    ASSERT_TRUE(place->finish().isOk());
  }

  Value call(const std::string& name, std::vector<Value> args = {}) { return host::exports().call(name, args); }
  // The third argument is the record whose form is opened. The tests open a form before they fill.
  bool open(double record) { return call("URUCHOMPIT11" + std::string(form().label), {Value(), Value(), record}).isTrue(); }
  // Runs the fill directly, without the dialog. Partner 0 means the firm pays, and the third
  // argument says so; another number picks that partner. Earlier messages are dropped first, so
  // messages() afterwards tells of this fill alone.
  void fill(double record, bool december, bool samePerson, double partner = 0) {
    host().recordingUi().messages.clear();
    call("PIT11" + std::string(form().label) + "AKTUALIZACJA", {record, partner, partner == 0, december, samePerson});
  }
  // Fetched from F on each call, so a test that opens the form again reads the new pages.
  host::FORMULARZ& page(int n) { return *host().F.get(static_cast<size_t>(n)).as<host::FORMULARZ>(); }
  std::string text(At at) { return page(at.page).Pole[at.field]->tresc; }
  std::string text(int p, int field) { return text(At{p, field}); }
  double amount(At at) { return page(at.page).W(at.field); }
  int kind(int field) { return page(1).Pole[field]->typ; }
  // FormData's slot of a page field, as both editions lay out pages 1 and 2.
  static size_t slotOf(At at) { return static_cast<size_t>(at.page == 1 ? at.field : 50 + at.field); }
  // The stored slot n of `record`; "<none>" without a stored form.
  std::string stored(double record, size_t n) {
    // Reads the table itself and not the open form, so it shows what was really saved. The memo is
    // taken before the table is closed.
    host::WorkArea& t = host::tables().open(host().KatalogDanych, "PRACOW");
    t.goTo(record);
    const Value v = host::deserializeValue(t.memo("TAXSLIP"));
    host::tables().close(t);
    return v.isArray() ? v.get(n).textOr("<not text>") : "<none>";
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : host().recordingUi().messages) out.push_back(m.text);
    return out;
  }
};

TEST_P(TwoPageFill, ThePersonsRecordsDecemberAndTheFlatRateMark) {
  struct Row {
    const char* what;
    double record;
    bool december, samePerson;
    double wages, contracts, rowI;
  };
  // Each row gives the sums of one fill. Under the flat-rate mark, 200.00 with "A" and 70 with "X"
  // drop out, which leaves 200.01 + 50 = 250.01. Record 6 gets 100 + 200 = 300 although December
  // was not asked for.
  const Row rows[] = {
      {"own record, December left out", 1, false, false, 1000, 0, 0},
      {"own record, December taken", 1, true, false, 1500, 0, 0},
      // record 1 (NIP) completes its PESEL from record 3, so record 2 (the
      // PESEL alone) is the same person too
      {"same NIP or PESEL", 1, false, true, 1040, 300, 0},
      {"flat rate: 200.01 under A, 50.00 under N", 4, true, false, 0, 250.01, 0},
      {"no NIP, no PESEL, the same person asked: the own record still counts", 5, true, true, 0, 0, 300},
      {"no NIP, no PESEL, own record", 5, true, false, 0, 0, 300},
      {"a leaving date after the year takes December in", 6, false, false, 300, 0, 0},
      {"pays ending in November keep November", 7, false, false, 300, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Opened on record 1 again for each row, so no row starts from the form the last one filled;
    // the fill itself then moves the form to the row's record.
    ASSERT_TRUE(open(1));
    fill(row.record, row.december, row.samePerson);
    EXPECT_EQ(host().TaxslipPracownik, row.record);
    EXPECT_EQ(amount(form().wages), row.wages);
    // No pay carries costs, so the income equals the wages, but only if the handler ran after the
    // wages were put in.
    EXPECT_EQ(amount(form().wagesIncome), row.wages) << "the page's handler derived the income";
    EXPECT_EQ(amount(form().contracts), row.contracts);
    EXPECT_EQ(amount(form().rowI), row.rowI);
    // The saved text must equal the shown one, for the derived income too, so saving has to come
    // after the handler.
    EXPECT_EQ(stored(row.record, slotOf(form().wages)), text(form().wages)) << "saved as shown";
    EXPECT_EQ(stored(row.record, slotOf(form().wagesIncome)), text(form().wagesIncome));
  }
}

TEST_P(TwoPageFill, TheFirmOrThePartnerPaysAndSigns) {
  ASSERT_TRUE(open(1));
  // A cost cell marked by hand stays: the fill marks the first alone.
  taxslip::editions::setSlot(37, "1");
  // Saved before the fill, so the mark is in the stored form of record 1 as well; it must survive
  // both fills below.
  call("PIT11" + std::string(form().label) + "ZAPISZ");
  host().Pit11ImiePodatnika = "Zofia";
  host().Pit11NazwiskoPodatnika = "Kowalczyk";
  fill(1, false, false);
  EXPECT_EQ(text(1, 1), "123-456-32-18");
  EXPECT_EQ(text(1, 5), "1");
  EXPECT_EQ(text(1, 6), "Alfa Sp. z o.o.");
  EXPECT_EQ(text(1, 7), "123456785");
  // Fields 6 and 7 are the firm's and 8 and 9 the partner's. The pair not in use gets kind -2, and
  // the partner fill below must turn this round.
  EXPECT_EQ((std::vector<int>{kind(6), kind(7), kind(8), kind(9)}), (std::vector<int>{0, 0, -2, -2}));
  EXPECT_EQ(text(1, 2), std::to_string(year()));
  // The employee's tax office, not the firm's 1471.
  EXPECT_EQ(text(1, 3), "1435");
  // Record 1 has a NIP alone, so the NIP is chosen; record 3, which has both numbers, gives "1" in
  // the next test.
  EXPECT_EQ(text(1, 20), "0");
  EXPECT_EQ(text(1, 21), "111-111-11-11");
  EXPECT_EQ(text(1, 23), "Kowalski");
  EXPECT_EQ(text(1, 25), "02011980");
  EXPECT_EQ(text(1, 33), "Łódź");
  // The fill marks cell 36 and leaves the hand-marked 37 beside it.
  EXPECT_EQ(text(1, 36), "1");
  EXPECT_EQ(text(1, 37), "1");
  EXPECT_EQ(text(form().yesNo), "2");
  if (form().payerAddress != 0) {
    EXPECT_EQ(text(1, form().payerAddress), "PL");
    EXPECT_EQ(text(1, form().payerAddress + 7), "Warszawa");
    EXPECT_EQ(text(1, form().payerAddress + 8), "02-515");
  }
  // The host's names sign in 2013; in 2012 the paying partner, and the firm has none.
  EXPECT_EQ(text(form().signerFirst), form().hostNamesSign ? "Zofia" : "");
  EXPECT_EQ(text(form().signerSurname), form().hostNamesSign ? "Kowalczyk" : "");
  EXPECT_EQ(stored(1, 36), "1");
  EXPECT_EQ(stored(1, 37), "1");

  host().Pit11ImiePodatnika = "";  // half a signer: the partner signs in both
  // Filled over the firm's data in the same form, so this also shows that what the firm left is
  // replaced.
  fill(1, false, false, 1);
  EXPECT_EQ(text(1, 5), "2");
  EXPECT_EQ(text(1, 8), "Nowak Jan");
  EXPECT_EQ(text(1, 9), "04051970");
  EXPECT_EQ((std::vector<int>{kind(6), kind(7), kind(8), kind(9)}), (std::vector<int>{-2, -2, 0, 4}));
  EXPECT_EQ(text(form().signerFirst), "Jan");
  EXPECT_EQ(text(form().signerSurname), "Nowak");
  if (form().payerAddress != 0) {
    EXPECT_EQ(text(1, form().payerAddress), "DE");
    EXPECT_EQ(text(1, form().payerAddress + 7), "Berlin");
    // The partner has no postcode, so the firm's 02-515 must be cleared and not kept.
    EXPECT_EQ(text(1, form().payerAddress + 8), "");
  }
}

// Record 3 is hired in February of the following year, and that year goes into the box although
// the fill reads this year's office. Of its two numbers the PESEL is chosen.
TEST_P(TwoPageFill, TheYearBoxTakesALaterHiringYear) {
  ASSERT_TRUE(open(1));
  fill(3, false, false);
  EXPECT_EQ(text(1, 2), std::to_string(year() + 1));
  EXPECT_EQ(text(1, 20), "1");
}

TEST_P(TwoPageFill, ACorrectionsAttachmentIsFilledAndStoredWithTheForm) {
  ASSERT_TRUE(open(1));
  // Record 1 saved as a correction with its reason.
  taxslip::editions::setSlot(4, "2");
  // Slot 118 is the attachment's field 15, the reason. It is set and saved before the fill, which
  // must carry it through.
  taxslip::editions::setSlot(118, "powód");
  call("PIT11" + std::string(form().label) + "ZAPISZ");
  fill(1, false, false);
  auto attachment = host().FOrdZu.as<host::FORMULARZ>();
  ASSERT_TRUE(attachment);
  EXPECT_EQ(attachment->Pole[2]->tresc, "123-456-32-18");
  EXPECT_EQ(attachment->Pole[7]->tresc, "Alfa#Sp. z o.o.");  // the "#" kept
  EXPECT_EQ(attachment->Pole[11]->tresc, "Kowalski");
  // An attachment field is stored at its number plus 103: fields 2, 7, 11 and 15 land in slots
  // 105, 110, 114 and 118.
  EXPECT_EQ(stored(1, 105), "123-456-32-18");
  EXPECT_EQ(stored(1, 110), "Alfa#Sp. z o.o.");
  EXPECT_EQ(stored(1, 114), "Kowalski");
  EXPECT_EQ(stored(1, 118), "powód");
}

TEST_P(TwoPageFill, AnEmployeeRecordThatCannotBeReadFillsAndSavesNothing) {
  ASSERT_TRUE(open(1));
  // The office has eight employees, so record 20 does not exist.
  fill(20, true, false);
  // The whole list is compared, so a second message would fail the test too. The form must also
  // stay with record 1.
  EXPECT_EQ(messages(), std::vector<std::string>{taxslip::editions::fill::unreadEmployeeText(20)});
  EXPECT_EQ(host().TaxslipPracownik, 1);
}

bool shows(const std::string& shown, const std::string& what) { return shown.find(what) != std::string::npos; }

TEST_P(TwoPageFill, TheDialogListsTheYearsEmployeesWithTheEditionsCaptionsAndFills) {
  // Opened on record 4, so the dialog must start with Zając Ewa in its list.
  ASSERT_TRUE(open(4));
  // Set before the dialog opens, because it decides the firm box; with the firm paying, the
  // partner box is empty and disabled.
  host().Pit11Firma = true;
  const std::string transcript = play("in form: press \"Akt\"\nin \"Aktualizacja\": press \"OK\"\n");
  const std::string shown = taxslip_test::shownLine(transcript, "Aktualizacja");
  EXPECT_TRUE(shows(shown, "combo \"Pracownik\"=\"Zając Ewa\"")) << shown;
  EXPECT_TRUE(shows(shown, "check \"" + std::string(form().firmCaption) + "\"=\"yes\"")) << shown;
  EXPECT_TRUE(shows(shown, "check \"uwzględnianie wypłaty za miesiąc grudzień\"=\"yes\"")) << shown;
  EXPECT_TRUE(shows(shown, "check \"uwzględnianie wszystkich o tym samym NIP-ie lub numerze PESEL\"=\"no\"")) << shown;
  EXPECT_TRUE(shows(shown, "partner \"Płatnik podatku\"=\"\" (disabled)")) << shown;
  EXPECT_FALSE(shows(shown, "Dawny")) << "left before the year: " << shown;
  EXPECT_FALSE(shows(shown, "Wypłata")) << shown;
  // The same sum as the direct fill of record 4, so the dialog's OK leads to the same fill and the
  // same save.
  EXPECT_EQ(amount(form().contracts), 250.01);
  EXPECT_EQ(stored(4, slotOf(form().contracts)), text(form().contracts));
}

// Runs every test of the suite once per edition, under a name ending in E2013 or E2012, so a
// failure names its edition.
INSTANTIATE_TEST_SUITE_P(Editions, TwoPageFill, ::testing::Values(k2013, k2012),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string("E") + info.param.label; });

}  // namespace
