// File: editions/common/early_form_fill.cpp
//
// The fill from payroll of editions 2009 and 2011 (early_form_fill.h).
#include "editions/common/early_form_fill.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "editions/common/early_form_pages.h"
#include "editions/common/edeclaration_places.h"
#include "editions/common/early_form_pay_sums.h"
#include "editions/common/fill_identity.h"
#include "editions/common/fill_signer.h"
#include "editions/common/older_update.h"
#include "editions/common/open_form.h"
#include "editions/common/payer_address.h"
#include "editions/common/run_tables.h"
#include "host/payroll/placa.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/util/dates.h"
#include "host/util/messages.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions::early {
namespace {

using fill::OpenedTable;
using host::Date;
using host::trim;

// Fills the open form from the payroll tables: the payer from FIRMA or WSPOLNIK, the taxpayer and
// the pay periods from PRACOW and PLACA, and with them the numbered fields of the attachment.
// fillFromPayroll at the end runs the steps, and their order matters: the employee is read into
// the pages first, the payer, taxpayer and pay are written over that, and the page-2 handler runs
// before the pages are stored and saved. Nothing is returned to the caller; a fill that cannot
// read its tables or the employee ends before the save.
constexpr int kAddressFields = 10;
// The taxpayer's address in PRACOW, in the order of the page: country ..
// post office.
constexpr std::array<std::string_view, kAddressFields> kTaxpayerAddress = {
    "KRAJ", "WOJEWODZ", "POWIAT", "GMINA", "ULICA", "NR_DOMU", "NR_LOKALU", "MIEJSCOWOS", "KOD_POCZT", "POCZTA"};

constexpr double kDecember = 12;
constexpr int kFillChangedField = 26;  // the field the fill's call of the page-2 handler names

// The taxpayer's record of PRACOW, as stored.
struct Taxpayer {
  // The ID column, not the record number that readTaxpayer is given; writePay matches records and
  // fetches pay by it.
  double id = 0;
  std::string nip, office, surname, firstName, pesel;
  // An empty `left` means employment without an end, so the period then runs to the last day of
  // the year.
  Date started, left, born;
  std::array<std::string, kAddressFields> address;
};

// Gives no taxpayer both for a record past the end and for a table or column that fails to read,
// so the caller has a single failure to handle. Texts keep their padding here; writeTaxpayer trims
// them.
std::optional<Taxpayer> readTaxpayer(double record) {
  try {
    OpenedTable table("PRACOW");
    host::WorkArea& a = table.area();
    a.goTo(record);
    if (a.eof()) return std::nullopt;
    Taxpayer t;
    t.id = a.number("ID");
    t.nip = a.text("NIP");
    t.office = a.text("US");
    t.surname = a.text("NAZWISKO");
    t.firstName = a.text("IMIE_P");
    t.pesel = a.text("PESEL");
    t.started = a.date("DATA_ZA");
    t.left = a.date("DATA_ZW");
    t.born = a.date("DATA_UR");
    for (size_t i = 0; i < t.address.size(); ++i) t.address[i] = a.text(kTaxpayerAddress[i]);
    return t;
  } catch (const host::RuntimeError&) {
    return std::nullopt;
  }
}

// A date in an attachment field: day, month and year with leading zeros
// ("00000000" for the empty date); in a page field DDMMYYYY, eight blanks
// for the empty date.
std::string attachmentDate(const Date& d) { return d.empty() ? "00000000" : d.textCompact(); }

using fill::setOrdZuField;

// writePlace ignores an unused place, so the writers below can set places without asking which
// ones the edition has.
void set(const Place& at, const std::string& text) { writePlace(at, host::Value(text)); }

// Answers the paying partner's names as stored (empty for the firm).
fill::KeptPartner writePayer(const EarlyForm& f, const FillChoice& c, host::FORMULARZ& p1) {
  const DeclarationPlaces& at = *f.places;
  fill::KeptPartner signer;
  // Must run with the payer's record current, since it reads the NIP and the address from the area
  // it is given.
  auto writeCommon = [&](host::WorkArea& a) {
    set(at.payerNip, trim(a.text("NIP")));
    writePayerAddress(a, p1, at.payerAddress.first.field);
    setOrdZuField(1, trim(a.text("NIP")));
  };
  if (c.payerIsFirm) {
    OpenedTable table("FIRMA");
    host::WorkArea& a = table.area();
    writeCommon(a);
    const std::string name = a.text("NAZWAPELNA");
    // The page shows a blank for each '#', while the attachment keeps the stored name: "ABC#XYZ"
    // appears as "ABC XYZ" on the form but goes unchanged into attachment fields 3 and 4.
    std::string shown = name;
    std::replace(shown.begin(), shown.end(), '#', ' ');
    set(at.payerKind, "1");
    set(at.payerFullName, trim(shown));
    set(at.payerName, trim(shown));
    set(at.payerBirthDate, "");
    set(at.payerRegon, trim(a.text("REGON")));
    set(at.payerPesel, "");
    setOrdZuField(3, trim(name));
    setOrdZuField(4, trim(name));
    setOrdZuField(5, "");
    setOrdZuField(6, trim(a.text("REGON")));
  } else {
    OpenedTable table("WSPOLNIK");
    host::WorkArea& a = table.area();
    a.setOrder(1);
    a.goTo(c.payerRecord);
    writeCommon(a);
    signer = {a.text("NAZWISKO"), a.text("IMIE")};
    const Date born = a.date("DATAURODZE");
    set(at.payerKind, "2");
    set(at.payerFullName, "");
    set(at.payerName, trim(signer.nazwisko) + " " + trim(signer.imie));
    set(at.payerBirthDate, born.textCompact());
    set(at.payerRegon, "");
    set(at.payerPesel, trim(a.text("PESEL")));
    setOrdZuField(3, trim(signer.nazwisko));
    setOrdZuField(4, trim(signer.imie));
    // A partner without a birth date gives "00000000" here but eight blanks on the page; for a
    // firm this attachment field is left empty instead.
    setOrdZuField(5, attachmentDate(born));
    setOrdZuField(6, trim(a.text("PESEL")));
  }
  // A purpose already on the form is kept, so a "2" survives a refill and just a blank one becomes
  // "1".
  if (trim(placeTextOrEmpty(at.purpose)).empty()) set(at.purpose, "1");
  showPayerBlock(f, p1);
  return signer;
}

void writeTaxpayer(const EarlyForm& f, const Taxpayer& t, double year) {
  const DeclarationPlaces& at = *f.places;
  const Date first = host::PIERWSZYDZIENROKU(year);
  const Date last = host::OSTATNIDZIENROKU(year);
  // The employment is clipped to the year. For 2011, a start on 01.06.2008 becomes 01.01.2011,
  // while one on 15.03.2011 stays.
  const Date start = t.started < first ? first : t.started;
  // With FromTo the year's place holds a full start date, such as 15032011, and an end after
  // 31.12.2011 is cut to 31122011; otherwise it holds just 2011.
  if (f.period == PeriodField::FromTo) {
    set(at.year, start.textCompact());
    set(at.periodTo, (t.left.empty() || t.left > last ? last : t.left).textCompact());
  } else {
    set(at.year, std::to_string(start.year()));
  }
  set(at.office, trim(t.office));
  set(at.taxpayerNip, trim(t.nip));
  set(at.surname, trim(t.surname));
  set(at.firstName, trim(t.firstName));
  set(at.birthDate, t.born.textCompact());
  set(at.taxpayerPesel, trim(t.pesel));
  // Paired by index with kTaxpayerAddress, so both lists must change together or a column lands in
  // the wrong place.
  const Place address[] = {at.country, at.voivodeship, at.county,     at.commune,    at.street,
                           at.houseNumber, at.flatNumber, at.town, at.postalCode, at.postOffice};
  for (size_t i = 0; i < t.address.size(); ++i) set(address[i], trim(t.address[i]));
  setOrdZuField(2, trim(t.nip));
  setOrdZuField(7, trim(t.surname));
  setOrdZuField(8, trim(t.firstName));
  setOrdZuField(9, attachmentDate(t.born));
  setOrdZuField(10, trim(t.pesel));
}

// The person's pay of the year summed into page 2.
void writePay(const FillChoice& c, const Taxpayer& t, host::FORMULARZ& p2, double year) {
  fill::IncomeKindSums sums(kPaySums, year);
  for (const fill::FieldWrite& w : sums.preparation()) p2.P(w.field, w.value);
  const std::string nip = trim(t.nip);
  // An empty NIP would match all records that have none, so the person is then found by ID even
  // when samePerson is set.
  const bool sameNip = c.samePerson && !nip.empty();
  // Still employed on the last day of the year.
  const bool employedAtYearEnd = t.left.empty() || t.left > host::OSTATNIDZIENROKU(year);
  // Someone who left on 31 December does not count as employed at year end, so their December pay
  // is summed whatever the choice says.
  const bool dropDecember = employedAtYearEnd && !c.december;
  {
    OpenedTable table("PRACOW");
    host::WorkArea& a = table.area();
    for (a.goTop(); !a.eof(); a.skip()) {
      sums.startRecord();
      const double id = a.number("ID");
      if (sameNip ? trim(a.text("NIP")) != nip : id != t.id) continue;
      for (const auto& pay : host::PLACA::dlaPracownika(id, host::Value(), host::Value(), "PIT11")) {
        if (dropDecember && pay->miesiac() == kDecember) continue;
        sums.add(*pay);
      }
      // The income kind belongs to the record, not to the payment: a person with one blank-kind
      // record and one "S" record gets sums in two different rows of kPaySums.
      sums.closeRecord(a.text("RODZ_PRZ"));
    }
  }
  for (const fill::FieldWrite& w : sums.placement()) p2.P(w.field, w.value);
}

}  // namespace

void fillFromPayroll(const EarlyForm& f, const FillChoice& c, const StoredFormCalls& calls) {
  // A fill from tables that cannot be read would save blanks or too little.
  if (!fill::runTablesReadable(fill::WalkReach::AccountingYear, c)) return;
  host::Host& h = host::current();
  h.TaxslipPracownik = c.employee();
  h.TaxslipFirma = host::Value(c.payerIsFirm);
  calls.readEmployee(c.employee());
  const std::optional<Taxpayer> taxpayer = readTaxpayer(h.TaxslipPracownik);
  if (!taxpayer) {
    host::NIEPOWODZENIE(fill::unreadEmployeeText(c.employee()));
    return;
  }
  const double year = h.RokKsiegowy.numberOr(0);
  const auto p1 = page(1);
  const auto p2 = page(2);
  const fill::KeptPartner partner = writePayer(f, c, *p1);
  writeTaxpayer(f, *taxpayer, year);
  // Stored after both writers, because writePayer sets attachment fields 1 and 3 to 6, and
  // writeTaxpayer sets 2 and 7 to 10.
  storeOrdZuFields();
  writePay(c, *taxpayer, *p2, year);
  fill::writeSigner(*f.places, fill::HostSigner::Never, partner);
  page2Change(host::Value(1.0), host::Value(double(kFillChangedField)), host::Value(true));
  storePage1(f, *p1);
  // Page 2's fields are refreshed from their slots after the handler has run and before the save;
  // field 1 takes slot 51.
  for (int n = 1; n <= f.page2Fields; ++n) p2->Pole[n]->tresc = slotText(static_cast<size_t>(kPage2SlotBase + n));
  calls.save();
}

}  // namespace taxslip::editions::early
