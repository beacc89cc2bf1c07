// File: tests/editions/2015A/fill_test.cpp
//
// Edition 2015A's update dialog and fill from payroll through its exported
// functions, on its own window over a small office of 2014: the payer (firm
// or partner) and the taxpayer on page 1, the year box, the first cost cell,
// the December pay and a leaving date, the same person, the page handlers'
// derived boxes, the ORD-ZU attachment stored with the form, the stored
// form equal to the pages, and an employee record that cannot be read. And
// the stored form's layout as the window reads and saves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/2015A/edition_2015a.h"
#include "editions/common/edition_registration.h"
#include "host/exports/exports.h"
#include "host/form/codec/form_data_codec.h"
#include "host/form/codec/value_serialisation.h"
#include "host/form/page.h"
#include "host/table/tables.h"
#include "host/table/writer.h"
#include "host/ui/scripted_driver.h"
#include "host/vars/host.h"
#include "tests/support/sample_office_host.h"

namespace {

using namespace host;

struct Employee {
  double id;
  std::string surname, firstName, nip, pesel, kind;
  Date hired = Date::of(2010, 1, 1);
  Date left = {};
};

struct Pay {
  double id, month;
  double basic, advance, social;
  std::string mark = "N";
};

void register2015A(ExportTable& t) { taxslip::editions::registerEdition(t, taxslip::e2015a::edition()); }

class Edition2015AFill : public ::testing::Test, protected taxslip_test::OfficeHost {
 protected:
  Edition2015AFill() : OfficeHost("fill2015a", "ALFA", 2014, {register2015A}) {
    host().Pit11ImiePodatnika = "";
    host().Pit11NazwiskoPodatnika = "";
  }

  void makeOffice(const std::vector<Employee>& employees, const std::vector<Pay>& pays) {
    const std::string dir = yearDir(2014);
    auto firma = TableWriter::create(dir, "FIRMA");
    ASSERT_TRUE(firma.isOk()) << firma.status().message();
    ASSERT_TRUE(firma->append({{"NAZWAPELNA", " Alfa#Sp. z o.o. "}, {"NIP", "123-456-32-18"}, {"REGON", "123456785"},
                               {"URZADSKARB", "1471"}}).isOk());
    ASSERT_TRUE(firma->finish().isOk());
    auto partner = TableWriter::create(dir, "WSPOLNIK");
    ASSERT_TRUE(partner->append({{"NAZWISKO", " Wspólnik "}, {"IMIE", "Adam"}, {"NIP", "5260000000"},
                                 {"PESEL", "70030512345"}, {"URZADSKARB", "1472"},
                                 {"DATAURODZE", Date::of(1980, 3, 5)}}).isOk());
    ASSERT_TRUE(partner->finish().isOk());
    auto pracow = TableWriter::create(dir, "PRACOW");
    for (const Employee& e : employees)
      ASSERT_TRUE(pracow->append({{"ID", e.id}, {"NAZWISKO", e.surname}, {"IMIE_P", e.firstName}, {"NIP", e.nip},
                                  {"PESEL", e.pesel}, {"RODZ_PRZ", e.kind}, {"KOSZT_UP", 2.0},
                                  {"DATA_ZA", e.hired}, {"DATA_ZW", e.left}, {"TYP_UMOWY", e.kind == " " ? "P" : "Z"},
                                  {"US", "1435"}, {"DATA_UR", Date::of(1980, 1, 2)}, {"KRAJ", "POLSKA"},
                                  {"MIEJSCOWOS", " Łódź "}, {"KOD_POCZT", "90-406"}})
                      .isOk());
    ASSERT_TRUE(pracow->finish().isOk());
    auto place = TableWriter::create(dir, "PLACE");
    for (const Pay& p : pays)
      ASSERT_TRUE(place->append({{"ID", p.id}, {"ROK", 2014.0}, {"MIESIAC", p.month},
                                 {"DATA_WYP", Date::of(2014, static_cast<int>(p.month), 10)}, {"STAWKA", 18.0},
                                 {"CRYCZALT", p.mark}, {"PRZYCHOD", p.basic}, {"PLACA_POD", p.basic},
                                 {"KOSZTY", 111.25}, {"ZALICZKA", p.advance}, {"UB_SPOL", p.social}})
                      .isOk());
    ASSERT_TRUE(place->finish().isOk());
  }

  // Kowalski by NIP (1), Kowalski by PESEL alone (2, a mandate), Nowak
  // without numbers (3), Kowalski with both (4), Zima who left in
  // September (5), Późny hired after the year (6).
  void makeAlfa() {
    makeOffice({{1, "Kowalski", "Jan", "111-111-11-11", "", " "},
                {2, "Kowalski", "Jan", "", "80010112345", "L"},
                {3, "Nowak", "Ewa", "", "", " "},
                {4, "Kowalski", "Jan", "111-111-11-11", "80010112345", " "},
                {5, "Zima", "Olga", "333-333-33-33", "", " ", Date::of(2010, 1, 1), Date::of(2014, 9, 30)},
                {6, "Późny", "Piotr", "444-444-44-44", "", " ", Date::of(2015, 2, 1)}},
               {{1, 3, 1000, 100, 10}, {1, 12, 500, 50, 5}, {2, 5, 300, 30, 3}, {3, 4, 700, 70, 7},
                {4, 6, 40, 4, 0.4}, {5, 12, 900, 90, 9}});
  }

  bool open(double record) {
    return exports().call("URUCHOMPIT112015A", {Value(), Value(), record}).isTrue();
  }
  void fill(double employee, double partner, bool firm, bool december, bool samePerson) {
    host().recordingUi().messages.clear();
    exports().call("PIT112015AAKTUALIZACJA", {employee, partner, firm, december, samePerson});
  }
  // The user's edit of a page field or of an attachment field, as the
  // page's change callback runs it, and the save.
  void edit(int p, int n, const char* text) {
    page(p).Pole[n]->tresc = text;
    exports().call("ZMIANAPIT11" + std::to_string(p) + "2015A", {Value(), double(n), Value()});
  }
  void editAttachment(int n, const char* text) {
    host().FOrdZu.as<FORMULARZ>()->Pole[n]->tresc = text;
    exports().call("ZMIANAPIT112015AORDZU", {Value(), double(n), Value()});
  }
  void save() { exports().call("PIT112015AZAPISZ", {}); }
  FORMULARZ& page(int n) { return *host().F.get(static_cast<size_t>(n)).as<FORMULARZ>(); }
  std::string field(int p, int n) { return page(p).Pole[n]->tresc; }
  Array stored(double record) {
    WorkArea& t = tables().open(host().KatalogDanych, "PRACOW");
    t.goTo(record);
    const Value v = deserializeValue(t.memo("TAXSLIP"));
    tables().close(t);
    return v.isArray() ? v.items() : Array{};
  }
  std::string storedText(double record, size_t slot) {
    const Array slots = stored(record);
    return slot <= slots.size() ? slots[slot - 1].textOr("?") : "<none>";
  }
  std::vector<std::string> messages() {
    std::vector<std::string> out;
    for (const auto& m : host().recordingUi().messages) out.push_back(m.text);
    return out;
  }
};

TEST_F(Edition2015AFill, TheFirmPaysThePersonsPayIsSummedAndTheFormIsSavedAsShown) {
  makeAlfa();
  ASSERT_TRUE(open(1));
  edit(1, 37, "1");  // a cost cell the user marked stays
  save();
  fill(1, 0, true, false, false);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(field(1, 1), "123-456-32-18");
  EXPECT_EQ(field(1, 2), "2014");
  EXPECT_EQ(field(1, 3), "1435");  // the payer's office, replaced by the taxpayer's
  EXPECT_EQ(field(1, 5), "1");
  EXPECT_EQ(field(1, 6), "Alfa Sp. z o.o.");
  EXPECT_EQ(field(1, 7), "123456785");
  EXPECT_EQ(field(1, 20), "0");  // no PESEL
  EXPECT_EQ(field(1, 21), "111-111-11-11");
  EXPECT_EQ(field(1, 23) + "|" + field(1, 24) + "|" + field(1, 25), "Kowalski|Jan|02011980");
  EXPECT_EQ(field(1, 26) + "|" + field(1, 33) + "|" + field(1, 34), "POLSKA|Łódź|90-406");
  EXPECT_EQ(field(1, 36) + field(1, 37), "11");
  // December left out: March alone, into page 1; the handler derives 42.
  EXPECT_EQ(page(1).W(40), 1000);
  EXPECT_EQ(page(1).W(41), 111.25);
  EXPECT_EQ(page(1).W(42), 888.75);
  EXPECT_EQ(page(1).W(44), 100);
  EXPECT_EQ(page(2).W(32), 10);
  EXPECT_EQ(field(2, 38), "2");
  EXPECT_EQ(field(2, 39) + field(2, 40), "");  // the firm pays and the host names no signer
  EXPECT_EQ(host().TaxslipPracownik, 1);
  EXPECT_EQ(host().TaxslipFirma, Value(true));
  const Array slots = stored(1);
  ASSERT_EQ(slots.size(), 152u);  // the layout mark after the form's 151 slots
  for (int n = 1; n <= 49; ++n) EXPECT_EQ(slots[static_cast<size_t>(n - 1)].textOr("?"), field(1, n)) << n;
  for (int n = 1; n <= 40; ++n) EXPECT_EQ(slots[static_cast<size_t>(50 + n - 1)].textOr("?"), field(2, n)) << n;
}

TEST_F(Edition2015AFill, APartnerPaysAndSignsUnlessTheHostNamesBothSigners) {
  makeAlfa();
  ASSERT_TRUE(open(1));
  fill(1, 1, false, true, false);
  EXPECT_EQ(field(1, 1), "5260000000");
  EXPECT_EQ(field(1, 5), "2");
  EXPECT_EQ(field(1, 8), "Wspólnik Adam");
  EXPECT_EQ(field(1, 9), "05031980");
  EXPECT_EQ(field(2, 39) + "|" + field(2, 40), "Adam|Wspólnik");
  EXPECT_EQ(page(1).W(40), 1500);  // December taken
  host().Pit11ImiePodatnika = "Zofia";
  host().Pit11NazwiskoPodatnika = "Zięba";
  fill(1, 1, false, true, false);
  EXPECT_EQ(field(2, 39) + "|" + field(2, 40), "Zofia|Zięba");
}

TEST_F(Edition2015AFill, YearDecemberAndTheSamePerson) {
  makeAlfa();
  struct Row {
    const char* what;
    double employee;
    bool december, samePerson;
    const char* year;
    double employment, contracts, social;
  };
  const Row rows[] = {
      {"own record only, December left out", 1, false, false, "2014", 1000, 0, 10},
      // record 1 (NIP) takes its PESEL from record 4, so record 2 (PESEL
      // alone, a mandate in the contract row) is the same person too
      {"same NIP or PESEL", 1, false, true, "2014", 1040, 300, 13.4},
      {"without NIP and PESEL the own record still counts", 3, true, true, "2014", 700, 0, 7},
      {"a leaver's December counts without the December box", 5, false, false, "2014", 900, 0, 9},
      {"hired after the year's first day: the year of hiring", 6, true, false, "2015", 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(open(row.employee));
    fill(row.employee, 0, true, row.december, row.samePerson);
    EXPECT_EQ(field(1, 2), row.year);
    EXPECT_EQ(page(1).W(40), row.employment);
    EXPECT_EQ(page(2).W(11), row.contracts);
    EXPECT_EQ(page(2).W(32), row.social);
  }
}

TEST_F(Edition2015AFill, TheAttachmentOfACorrectionIsStoredWithTheForm) {
  makeAlfa();
  ASSERT_TRUE(open(4));
  edit(1, 4, "2");
  ASSERT_TRUE(host().FOrdZu.as<FORMULARZ>());
  editAttachment(15, "Korekta kwot");
  save();
  fill(4, 1, false, true, false);
  FORMULARZ* ordzu = host().FOrdZu.as<FORMULARZ>().get();
  ASSERT_NE(ordzu, nullptr);
  EXPECT_EQ(ordzu->Pole[2]->tresc, "5260000000");
  EXPECT_EQ(ordzu->Pole[3]->tresc, "70030512345");
  EXPECT_EQ(ordzu->Pole[7]->tresc + "|" + ordzu->Pole[8]->tresc, "Wspólnik|Adam");
  EXPECT_EQ(ordzu->Pole[6]->tresc, "80010112345");
  for (size_t n = 1; n <= 15; ++n) EXPECT_EQ(storedText(4, 103 + n), ordzu->Pole[static_cast<int>(n)]->tresc) << n;
  EXPECT_EQ(storedText(4, 118), "Korekta kwot");
}

TEST_F(Edition2015AFill, AnEmployeeRecordThatCannotBeReadFillsAndSavesNothing) {
  makeAlfa();
  ASSERT_TRUE(open(1));
  page(1).Pole[23]->tresc = "typed";
  fill(9, 0, true, true, false);
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "Nie udało się odczytać danych pracownika (rekord 9). Formularz PIT-11 nie został "
                            "wypełniony."}));
  EXPECT_EQ(field(1, 23), "typed");
  EXPECT_EQ(host().TaxslipPracownik, 1);
  EXPECT_TRUE(stored(1).empty());
}

using Edition2015AStoredForm = Edition2015AFill;

TEST_F(Edition2015AStoredForm, ARecordNumberBelowOneOrNoneOpensRecordOne) {
  makeAlfa();
  for (const Value& record : {Value(0.0), Value(-1.0), Value()}) {
    host().TaxslipPracownik = 5;
    ASSERT_TRUE(exports().call("URUCHOMPIT112015A", {Value(), Value(), record}).isTrue());
    EXPECT_EQ(host().TaxslipPracownik, 1);
    EXPECT_EQ(field(1, 23), "");  // record 1 never saved
  }
}

TEST_F(Edition2015AStoredForm, The151SlotsOfItsLayoutReachThePagesAndOtherLayoutsOpenEmpty) {
  makeAlfa();
  Array slots;
  // Numbers fit every slot of a field but a date's; the slots where no field
  // lies up to 151 (50, 91 to 103, 119 to 129, 134 to 151) stay empty.
  auto noField = [](int n) {
    return n == 50 || (n >= 91 && n <= 103) || (n >= 119 && n <= 129) || (n >= 134 && n <= 151);
  };
  for (int n = 1; n <= 160; ++n) slots.push_back(Value(noField(n) ? "" : " " + std::to_string(n) + " "));
  slots[8] = slots[24] = Value("05111982");
  struct Row {
    const char* what;
    std::string stored;
    bool read;  // else the form opens empty and the user is told
  };
  const Row rows[] = {
      {"160 slots, cut to 151", serializeValue(Value::array(slots)), true},
      {"150 slots: another layout", serializeValue(Value::array(Array(slots.begin(), slots.begin() + 150))), false},
      {"a form of the codec: another edition", encodeFormData(Array(slots.begin(), slots.begin() + 151), "PIT11", "25"),
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    storeMemo(2, row.stored);
    host().recordingUi().messages.clear();
    ASSERT_TRUE(open(2));
    ASSERT_EQ(host().FormData.size(), 151u);
    EXPECT_EQ(field(1, 1), row.read ? "1" : "");
    EXPECT_EQ(field(1, 49), row.read ? "49" : "");
    EXPECT_EQ(field(1, 50), row.read ? "130" : "");  // page-1 fields 50 to 53 in slots 130 to 133
    EXPECT_EQ(field(1, 53), row.read ? "133" : "");
    EXPECT_EQ(field(2, 1), row.read ? "51" : "");
    EXPECT_EQ(field(2, 40), row.read ? "90" : "");
    EXPECT_EQ(messages().size(), row.read ? 0u : 1u);
  }
  // A record number past the table's end opens empty and is never written.
  ASSERT_TRUE(open(9));
  edit(1, 23, "Nikt");
  host().recordingUi().messages.clear();
  save();
  EXPECT_EQ(messages().size(), 1u);
  WorkArea& t = tables().open(host().KatalogDanych, "PRACOW");
  EXPECT_EQ(t.recCount(), 6);
  tables().close(t);
}

}  // namespace
