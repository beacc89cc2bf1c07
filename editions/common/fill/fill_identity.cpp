// File: editions/common/fill/fill_identity.cpp
//
// The payer's and the taxpayer's places of the fill from payroll
// (fill/fill_identity.h).
#include "editions/common/fill/fill_identity.h"

#include <algorithm>
#include <string_view>

#include "editions/common/edeclaration_tables.h"
#include "editions/common/open_form.h"
#include "editions/common/fill/payer_address.h"
#include "editions/common/stored_form/stored_form.h"
#include "host/form/nip_pesel.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/util/dates.h"
#include "host/util/messages.h"
#include "host/util/numbers.h"
#include "host/vars/host.h"

namespace taxslip::editions::fill {
namespace {

using host::Value;
using host::trim;
namespace common = taxslip::editions;

// RODZZNI, the kind of a foreign identity number, as the form codes it.
struct ForeignIdKind {
  double stored;
  std::string_view code;
};
// The codes are not the stored digits throughout (5 becomes "8", 6 becomes "9"), so the number
// cannot simply be written out as text.
constexpr ForeignIdKind kForeignIdKinds[] = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "8"}, {6, "9"}};

std::string foreignIdKind(host::WorkArea& pracow) {
  // The number decides before the kind: a record with RODZZNI 3 but a blank ZAGRNUMID still gives
  // "0", so the form never shows a kind without a number.
  if (trim(pracow.text("ZAGRNUMID")).empty()) return "0";
  const double stored = pracow.number("RODZZNI");
  for (const ForeignIdKind& k : kForeignIdKinds)
    if (k.stored == stored) return std::string(k.code);
  return "0";
}

// PRACOW's address fields in the form's order: country, voivodeship, county,
// commune, street, house, flat, town, postal code, post office.
constexpr std::string_view kAddressFieldNames[] = {"KRAJ",    "WOJEWODZ",  "POWIAT",     "GMINA",     "ULICA",
                                                   "NR_DOMU", "NR_LOKALU", "MIEJSCOWOS", "KOD_POCZT", "POCZTA"};

// Copies what the fill needs out of the current record, so that the result outlives the closing of
// PRACOW. The texts stay padded here; writeTaxpayer trims them as it writes.
KeptEmployee keptEmployeeOf(host::WorkArea& pracow) {
  KeptEmployee kept;
  kept.id = pracow.number("ID");
  kept.nip = pracow.text("NIP");
  kept.pesel = pracow.text("PESEL");
  kept.typUmowy = pracow.text("TYP_UMOWY");
  kept.dataZa = pracow.date("DATA_ZA");
  kept.imie = pracow.text("IMIE_P");
  kept.nazwisko = pracow.text("NAZWISKO");
  kept.costKind = pracow.number("KOSZT_UP");
  kept.left = pracow.date("DATA_ZW");
  // Looks only at whether a date is stored: somebody leaving on 31 December has one and so gets
  // false.
  kept.employedToYearEnd = kept.left.empty();
  kept.born = pracow.date("DATA_UR");
  kept.office = pracow.text("US");
  kept.limitedObligation = pracow.logical("OGROBPOD");
  kept.foreignId = pracow.text("ZAGRNUMID");
  kept.foreignIdKind = foreignIdKind(pracow);
  kept.foreignIdCountry = pracow.text("KRAJZNI");
  // Index i must mean the same part here and in taxpayerAddressOf, because writeTaxpayer pairs the
  // two by position alone. Reordering the names would put, say, the town into the street's place.
  for (size_t i = 0; i < kept.address.size(); ++i) kept.address[i] = pracow.text(kAddressFieldNames[i]);
  return kept;
}

// The attachment page's field n becomes `text`; nothing when no attachment
// page is open or n is 0.
void setOrdZuField(int n, const std::string& text) {
  if (n == 0) return;
  auto page = ordZuPage();
  if (!page) return;
  // A field number the open page does not have is passed over silently.
  if (auto field = page->Pole.find(n)) field->tresc = text;
}

// The form's year: the accounting year for an employment begun before it,
// else the year the employment began.
std::string formYear(const host::Date& hired) {
  const Value year = host::current().RokKsiegowy;
  // With accounting year 2020, an employment begun in 2015 gives "2020" and one begun in 2021
  // gives "2021".
  return hired < host::PIERWSZYDZIENROKU(year) ? host::STRTRIM(year) : host::STRTRIM(double(hired.year()));
}

// DDMMYYYY of a date; "" for the empty date.
std::string compactDate(const host::Date& d) { return d.empty() ? "" : d.textCompact(); }

void write(const Place& at, const std::string& text) { writePlace(at, Value(text)); }

Value pageDate(PageDate dates, const host::Date& d) {
  switch (dates) {
    case PageDate::Dashed: return Value(d);
    case PageDate::Compact: return Value(compactDate(d));
    // Leaves the switch for the return below, which formats even the empty date; Compact differs
    // only in turning that date into "".
    case PageDate::CompactBlanks: break;
  }
  return Value(d.textCompact());
}

// A person into one subject of the attachment.
void personIntoOrdZu(const OrdZuIdentity& ordZu, const OrdZuSubject& s, const std::string& nip,
                     const std::string& pesel, const KeptPartner& names, const host::Date& born) {
  setOrdZuField(s.choice, std::string(s.choiceText));
  setOrdZuField(s.nip, nip);
  // Must stay before the PESEL: in kOrdZuV2 and kOrdZuV3 the payer's REGON and PESEL are both
  // field 6, so emptying the REGON afterwards would wipe the PESEL just written.
  setOrdZuField(s.regon, "");
  setOrdZuField(s.pesel, pesel);
  setOrdZuField(s.surname, trim(names.nazwisko));
  setOrdZuField(s.firstName, trim(names.imie));
  // A person without a birth date gets the attachment's own text for none, "00000000" or "",
  // whatever the form's pages use.
  setOrdZuField(s.birthDate, born.empty() ? std::string(ordZu.emptyDate) : born.textCompact());
}

// The firm into the attachment's payer.
void firmIntoOrdZu(const OrdZuSubject& s, const std::string& nip, const std::string& name, const std::string& regon) {
  setOrdZuField(s.choice, std::string(s.choiceText));
  setOrdZuField(s.nip, nip);
  // The reverse order of personIntoOrdZu, for the same shared field 6: the PESEL is emptied first
  // so that the REGON survives.
  setOrdZuField(s.pesel, "");
  setOrdZuField(s.regon, regon);
  setOrdZuField(s.surname, name);
  setOrdZuField(s.firstName, name);
  setOrdZuField(s.birthDate, "");
}

void writeFirm(const DeclarationPlaces& at, const IdentityRules& rules, host::WorkArea& firma) {
  const std::string nip = trim(firma.text("NIP"));
  const std::string name = firma.text("NAZWAPELNA");
  const std::string regon = trim(firma.text("REGON"));
  std::string nameOnForm = name;
  // Works on a copy, since the attachment gets the name with its "#". Trimming comes after the
  // replacement, so that a "#" at either end leaves no blank: "ABC#XYZ#" becomes "ABC XYZ".
  std::replace(nameOnForm.begin(), nameOnForm.end(), '#', ' ');
  nameOnForm = trim(nameOnForm);
  // A firm is always entered by NIP, even when its NIP is empty; writePartner chooses by whether
  // there is one.
  write(at.payerChoice, "0");
  write(at.payerNip, nip);
  write(at.payerPesel, "");
  write(at.payerKind, "1");
  write(at.payerFullName, nameOnForm);
  write(at.payerRegon, regon);
  if (rules.clearsOtherPayerKind) {
    // The person's name is touched only under clearsOtherPayerKind; with that rule off,
    // firmNameAsPersonName has no effect.
    write(at.payerName, rules.firmNameAsPersonName ? nameOnForm : "");
    write(at.payerBirthDate, "");
  }
  firmIntoOrdZu(rules.ordZu->payer, nip, trim(name), regon);
}

KeptPartner writePartner(const DeclarationPlaces& at, const IdentityRules& rules, host::WorkArea& wspolnik) {
  const KeptPartner names{wspolnik.text("NAZWISKO"), wspolnik.text("IMIE")};
  const std::string nip = trim(wspolnik.text("NIP"));
  const std::string pesel = trim(wspolnik.text("PESEL"));
  const host::Date born = wspolnik.date("DATAURODZE");
  // Only the NIP is tested: a partner with both numbers gets "0", and one with neither gets "1".
  write(at.payerChoice, nip.empty() ? "1" : "0");
  write(at.payerNip, nip);
  write(at.payerPesel, pesel);
  write(at.payerKind, "2");
  if (rules.clearsOtherPayerKind) {
    write(at.payerFullName, "");
    write(at.payerRegon, "");
  }
  write(at.payerName, trim(names.nazwisko) + " " + trim(names.imie));
  writePlace(at.payerBirthDate, pageDate(rules.dates, born));
  personIntoOrdZu(*rules.ordZu, rules.ordZu->payer, nip, pesel, names, born);
  return names;
}

// The foreign number, its kind and its country as stored, unless the number
// is only the first name; without a number there is no kind, and without a
// kind no country.
void keepStoredForeignId(const DeclarationPlaces& at, const KeptEmployee& t) {
  // The three tests run as a chain, each reading back what the one before wrote. A stored number
  // "JAN" for the first name "JAN" is emptied, which sets the kind to "0", which in turn empties
  // the country. In another order a kind or country could be left behind.
  if (placeTextOrEmpty(at.foreignId) == trim(t.imie)) write(at.foreignId, "");
  if (placeTextOrEmpty(at.foreignId).empty()) write(at.foreignIdKind, "0");
  if (host::textToNumber(placeTextOrEmpty(at.foreignIdKind)) == 0) {
    write(at.foreignIdKind, "0");
    write(at.foreignIdCountry, "");
  }
}

// The year, or the period from and to where the places have its end.
void writeYear(const DeclarationPlaces& at, const KeptEmployee& t) {
  if (!isUsed(at.periodTo)) {
    write(at.year, formYear(t.dataZa));
    return;
  }
  const Value year = host::current().RokKsiegowy;
  const host::Date first = host::PIERWSZYDZIENROKU(year);
  const host::Date last = host::OSTATNIDZIENROKU(year);
  // Both ends are held within the accounting year. For 2020, employment from 15 March to 30 June
  // gives 15032020 and 30062020; employment since 2015 with no leaving date, or one in 2021, gives
  // 01012020 and 31122020.
  write(at.year, (t.dataZa < first ? first : t.dataZa).textCompact());
  write(at.periodTo, (t.left.empty() || t.left > last ? last : t.left).textCompact());
}

}  // namespace

// The comma operator opens the table first and only then takes the selected work area, which the
// reference is bound to.
OpenedTable::OpenedTable(std::string_view name) : area_((host::OTWORZZBIOR(name), host::selected())) {}
OpenedTable::~OpenedTable() { host::ZAMKNIJZBIOR(); }

IdentityRules identityRules(const Edition& e) {
  const EDeclarationTables* d = e.edeclaration;
  // An edition without e-declaration tables gets dashed dates and has the other payer kind's
  // places emptied.
  return {
      .dates = d && d->pageDatesWithoutDashes ? PageDate::Compact : PageDate::Dashed,
      .clearsOtherPayerKind = !d || d->clearsOtherPayerKind,
      .firmNameAsPersonName = false,
      .writesObligationKind = true,
      .foreignFromRecord = true,
      .filesWhenPurposeEmpty = true,
      .ordZu = &kOrdZuV3,
  };
}

KeptPartner writePayer(const DeclarationPlaces& at, const IdentityRules& rules, bool firm, double partnerRecord) {
  // The guard spans the whole function because the address is read from the same current record
  // after the names and numbers.
  OpenedTable table(firm ? "FIRMA" : "WSPOLNIK");
  host::WorkArea& payer = table.area();
  KeptPartner partner;
  if (firm) {
    writeFirm(at, rules, payer);
  } else {
    payer.setOrder(1);
    payer.goTo(partnerRecord);
    partner = writePartner(at, rules, payer);
  }
  // The payer's address lies in page fields where a form has one.
  if (at.payerAddress.count > 0) writePayerAddress(payer, *page(at.payerAddress.first.page), at.payerAddress.first.field);
  return partner;
}

std::optional<KeptEmployee> readEmployee(double record) {
  std::optional<KeptEmployee> kept;
  OpenedTable table("PRACOW");
  host::WorkArea& pracow = table.area();
  // The result is assigned only once keptEmployeeOf has read every field, so an error halfway
  // leaves it empty rather than partly filled. The guard stands outside this block and closes the
  // table afterwards.
  host::guarded([&] {
    pracow.goTo(record);
    if (!pracow.isOpen() || pracow.eof()) return;
    kept = keptEmployeeOf(pracow);
  });
  return kept;
}

void writeTaxpayer(const DeclarationPlaces& at, const IdentityRules& rules, const KeptEmployee& t) {
  const std::string nip = trim(t.nip);
  const std::string pesel = trim(t.pesel);
  writeYear(at, t);
  write(at.informationNumber, "01");
  write(at.office, trim(t.office));
  if (rules.writesObligationKind) write(at.obligationKind, t.limitedObligation ? "2" : "1");
  // The taxpayer is chosen by PESEL where a partner who pays is chosen by NIP: with both numbers
  // stored, the taxpayer gets "1" and the partner "0".
  write(at.taxpayerChoice, pesel.empty() ? "0" : "1");
  write(at.taxpayerNip, nip);
  write(at.taxpayerPesel, pesel);
  if (rules.foreignFromRecord) {
    write(at.foreignId, trim(t.foreignId));
    write(at.foreignIdKind, t.foreignIdKind);
    write(at.foreignIdCountry, trim(t.foreignIdCountry));
  } else {
    keepStoredForeignId(at, t);
  }
  write(at.surname, trim(t.nazwisko));
  write(at.firstName, trim(t.imie));
  writePlace(at.birthDate, pageDate(rules.dates, t.born));
  const AddressPlaces address = taxpayerAddressOf(at);
  // Relies on the order of kAddressFieldNames, in which keptEmployeeOf filled the array.
  for (size_t i = 0; i < t.address.size(); ++i) write(address[i], trim(t.address[i]));
  const OrdZuSubject& s = rules.ordZu->taxpayer;
  // The braces build a KeptPartner by position, surname before first name; swapped, the
  // attachment's two name fields would change places.
  personIntoOrdZu(*rules.ordZu, s, nip, pesel, {t.nazwisko, t.imie}, t.born);
  // Reads the purpose from the form as it stands, so the stored form must have been read before
  // this call.
  if (rules.filesWhenPurposeEmpty && trim(placeTextOrEmpty(at.purpose)).empty()) write(at.purpose, "1");
}

namespace {

// The dialog's choice in the host variables the fill and the employee
// enumerator read.
void setFillHostVariables(const FillChoice& c) {
  host::Host& h = host::current();
  // A list of employees gives 0 here, so the choice must already name a single record when it
  // reaches fillIdentity.
  h.TaxslipPracownik = c.employee();
  h.TaxslipFirma = c.payerIsFirm;
  h.Pit11Firma = c.payerIsFirm;
  h.PitPlaceWyplataWNastepnymMiesiacu = c.payRule;
  h.PitPlaceUwzgledniajGrudzien = c.december;
  h.FormPit11AktualizujWszystkieDzialalnosci = c.allSameNip;
  h.FormPit11AktualizujWszystkieDzialalnosciRoznyNIP = c.allAnyNip;
  h.FormPit11ScalajPoNIPPESEL = c.samePerson;
  h.FormPit11WyplataZaGrudzien = c.december;
}

}  // namespace

std::optional<FilledIdentity> fillIdentity(const Edition& e, const FillChoice& c,
                                           void (*showPayer)(const Edition&)) {
  // Has to come first: both reads of the employee below take the record number from
  // TaxslipPracownik, not from the choice.
  setFillHostVariables(c);
  host::Host& h = host::current();
  // This namesake reads the stored form, while the readEmployee further down reads the PRACOW
  // record. It precedes all writing, because the values written next go on top of the stored form.
  common::readEmployee(e, h.TaxslipPracownik);
  emptyGreyFields(e);
  const DeclarationPlaces& at = formPlaces(e);
  const IdentityRules rules = identityRules(e);
  const KeptPartner partner = writePayer(at, rules, c.payerIsFirm, c.payerRecord);
  const std::optional<KeptEmployee> kept = readEmployee(h.TaxslipPracownik);
  if (!kept) {
    host::NIEPOWODZENIE(unreadEmployeeText(h.TaxslipPracownik));
    // By now the grey fields are emptied and the payer is written, so reading the stored form
    // again replaces that half-made fill.
    common::readEmployee(e, h.TaxslipPracownik);
    return std::nullopt;
  }
  writeTaxpayer(at, rules, *kept);
  // Runs only after both writers, when the payer's kind it shows the fields by is already in
  // place.
  showPayer(e);
  host::ZMIANAFORMULARZNIPPESEL(Value(page(1)), pageFieldOf(at.payerChoice), 0);
  return FilledIdentity{partner, *kept};
}

std::string unreadEmployeeText(double record) {
  return "Nie udało się odczytać danych pracownika (rekord " + trim(host::numberToText(record)) +
         "). Formularz PIT-11 nie został wypełniony.";
}

void emptyGreyFields(const Edition& e) {
  const PlaceRun& grey = formPlaces(e).greyFields;
  // The run is counted from 1 to its count inclusive; an edition with a count of 0 has nothing
  // emptied.
  for (int k = 1; k <= grey.count; ++k) writePlace(nthOf(grey, k), "");
}

}  // namespace taxslip::editions::fill
