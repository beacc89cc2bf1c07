// File: editions/common/fill_identity.cpp
//
// The payer's and the taxpayer's boxes of the fill from payroll (fill_identity.h).
#include "editions/common/fill_identity.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "editions/common/edeclaration_places.h"
#include "editions/common/edeclaration_tables.h"
#include "editions/common/open_form.h"
#include "host/runtime/error.h"
#include "host/runtime/text.h"
#include "host/table/tables.h"
#include "host/util/dates.h"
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
// The code cannot be computed from the stored number: 1 to 4 keep their digit, but 5 becomes "8"
// and 6 becomes "9".
constexpr ForeignIdKind kForeignIdKinds[] = {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "8"}, {6, "9"}};

// The form's text of a date: DDMMYYYY where the edition's pages hold dates
// so, else as the form library writes a date.
Value pageDate(const Edition& e, const host::Date& d) {
  // An edition without edeclaration falls through to the date value. With the flag set, 5 March
  // 1980 goes out as "05031980" and an empty date as "".
  if (e.edeclaration && e.edeclaration->pageDatesWithoutDashes) return Value(compactDate(d));
  return Value(d);
}

// Clearing is the default; an edition can turn it off only through its own edeclaration.
bool clearsOtherPayerKind(const Edition& e) { return !e.edeclaration || e.edeclaration->clearsOtherPayerKind; }

}  // namespace

void setOrdZuField(int n, const std::string& text) {
  // Looked up on each call, so callers need not check first whether the attachment is there; a
  // field number the page lacks is passed over as well.
  auto page = common::ordZuPage();
  if (!page) return;
  if (auto field = page->Pole.find(n)) field->tresc = text;
}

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
  kept.employedToYearEnd = pracow.date("DATA_ZW").empty();
  return kept;
}

std::string formYear(const host::Date& hired) {
  const Value year = host::current().RokKsiegowy;
  // With accounting year 2023, a start on 1 May 2021 gives "2023" and one on 1 February 2024 gives
  // "2024".
  return hired < host::PIERWSZYDZIENROKU(year) ? host::STRTRIM(year) : host::STRTRIM(double(hired.year()));
}

std::string_view foreignIdKind(host::WorkArea& pracow) {
  // The number is tested before its kind, so a RODZZNI stored without a ZAGRNUMID still gives "0".
  if (trim(pracow.text("ZAGRNUMID")).empty()) return "0";
  const double stored = pracow.number("RODZZNI");
  for (const ForeignIdKind& k : kForeignIdKinds)
    if (k.stored == stored) return k.code;
  return "0";
}

PartnerRecord readPartner(double record) {
  OpenedTable table("WSPOLNIK");
  host::WorkArea& wspolnik = table.area();
  wspolnik.setOrder(1);
  wspolnik.goTo(record);
  // The strings are copied out before the guard closes the table. NIP and PESEL are trimmed here
  // because fillPartnerPayer tests nip.empty(), which a blank-padded NIP would never satisfy.
  return {{wspolnik.text("NAZWISKO"), wspolnik.text("IMIE")}, trim(wspolnik.text("NIP")), trim(wspolnik.text("PESEL")),
          wspolnik.date("DATAURODZE")};
}

// Field 2 is left out because it holds the taxpayer's NIP; together with taxpayerIntoOrdZu this
// covers fields 1 to 10 without overlap.
void payerIntoOrdZu(const std::string& nip, const std::string& field3, const std::string& field4,
                    const std::string& born, const std::string& field6) {
  setOrdZuField(1, nip);
  setOrdZuField(3, field3);
  setOrdZuField(4, field4);
  setOrdZuField(5, born);
  setOrdZuField(6, field6);
}

void partnerIntoOrdZu(const PartnerRecord& partner) {
  payerIntoOrdZu(partner.nip, trim(partner.names.nazwisko), trim(partner.names.imie), compactDate(partner.born),
                 partner.pesel);
}

void taxpayerIntoOrdZu(const std::string& nip, const std::string& surname, const std::string& firstName,
                       const std::string& born, const std::string& pesel) {
  setOrdZuField(2, nip);
  setOrdZuField(7, surname);
  setOrdZuField(8, firstName);
  setOrdZuField(9, born);
  setOrdZuField(10, pesel);
}

std::string compactDate(const host::Date& d) { return d.empty() ? "" : d.textCompact(); }

// The comma operator opens the table before selected() is asked, so area_ is the work area
// selected once the opening is done.
OpenedTable::OpenedTable(std::string_view name) : area_((host::OTWORZZBIOR(name), host::selected())) {}
OpenedTable::~OpenedTable() { host::ZAMKNIJZBIOR(); }

void fillFirmPayer(const Edition& e) {
  const DeclarationPlaces& at = formPlaces(e);
  OpenedTable table("FIRMA");
  host::WorkArea& firma = table.area();
  const std::string nip = trim(firma.text("NIP"));
  const std::string name = firma.text("NAZWAPELNA");
  const std::string regon = trim(firma.text("REGON"));
  std::string nameOnForm = name;
  // Only the copy loses its "#": a stored "ABC#XYZ" goes to the form as "ABC XYZ" but to the
  // attachment with the "#" still in it.
  std::replace(nameOnForm.begin(), nameOnForm.end(), '#', ' ');
  writePlace(at.payerChoice, "0");
  writePlace(at.payerNip, nip);
  writePlace(at.payerPesel, "");
  writePlace(at.payerKind, "1");
  writePlace(at.payerFullName, trim(nameOnForm));
  writePlace(at.payerRegon, regon);
  if (clearsOtherPayerKind(e)) {
    writePlace(at.payerName, "");
    writePlace(at.payerBirthDate, "");
  }
  payerIntoOrdZu(nip, trim(name), trim(name), "", regon);
}

KeptPartner fillPartnerPayer(const Edition& e, double record) {
  const DeclarationPlaces& at = formPlaces(e);
  const PartnerRecord partner = readPartner(record);
  // The NIP goes first: "1" is chosen only when it is empty, whether or not the PESEL is filled.
  writePlace(at.payerChoice, partner.nip.empty() ? "1" : "0");
  writePlace(at.payerNip, partner.nip);
  writePlace(at.payerPesel, partner.pesel);
  writePlace(at.payerKind, "2");
  if (clearsOtherPayerKind(e)) writePlace(at.payerFullName, "");
  writePlace(at.payerName, trim(partner.names.nazwisko) + " " + trim(partner.names.imie));
  writePlace(at.payerBirthDate, pageDate(e, partner.born));
  partnerIntoOrdZu(partner);
  return partner.names;
}

std::optional<KeptEmployee> fillTaxpayer(const Edition& e) {
  const DeclarationPlaces& at = formPlaces(e);
  std::optional<KeptEmployee> kept;
  {
    // The inner block closes PRACOW before the purpose is looked at below.
    OpenedTable table("PRACOW");
    host::WorkArea& pracow = table.area();
    pracow.goTo(host::current().TaxslipPracownik);
    if (pracow.eof()) return kept;
    // A runtime error ends the lambda early. Since kept is set on its last line, it then stays
    // empty, which is how the caller tells a partial fill from a full one.
    host::guarded([&] {
      const KeptEmployee read = keptEmployeeOf(pracow);
      const std::string nip = trim(read.nip);
      const std::string pesel = trim(read.pesel);
      const host::Date born = pracow.date("DATA_UR");
      writePlace(at.year, formYear(read.dataZa));
      writePlace(at.informationNumber, "01");
      writePlace(at.office, trim(pracow.text("US")));
      writePlace(at.obligationKind, pracow.logical("OGROBPOD") ? "2" : "1");
      // Unlike the payer's choice, the PESEL goes first here: with both numbers present the
      // taxpayer gets "1", a partner who pays "0".
      writePlace(at.taxpayerChoice, pesel.empty() ? "0" : "1");
      writePlace(at.taxpayerNip, nip);
      writePlace(at.taxpayerPesel, pesel);
      writePlace(at.foreignId, trim(pracow.text("ZAGRNUMID")));
      writePlace(at.foreignIdKind, std::string(foreignIdKind(pracow)));
      writePlace(at.foreignIdCountry, trim(pracow.text("KRAJZNI")));
      writePlace(at.surname, trim(read.nazwisko));
      writePlace(at.firstName, trim(read.imie));
      writePlace(at.birthDate, pageDate(e, born));
      // The order and length must match kAddressFieldNames, since the loop pairs the two by index:
      // entry 0 is at.country with KRAJ, entry 8 at.postalCode with KOD_POCZT.
      const Place address[] = {at.country, at.voivodeship, at.county,     at.commune,    at.street,
                               at.houseNumber, at.flatNumber, at.town, at.postalCode, at.postOffice};
      for (size_t i = 0; i < kAddressFieldNames.size(); ++i)
        writePlace(address[i], trim(pracow.text(kAddressFieldNames[i])));
      taxpayerIntoOrdZu(nip, trim(read.nazwisko), trim(read.imie), compactDate(born), pesel);
      kept = read;
    });
  }
  // Done only after a completed read. A purpose of blanks counts as empty, while a stored "2" is
  // kept.
  if (kept && trim(placeTextOrEmpty(at.purpose)).empty()) writePlace(at.purpose, "1");
  return kept;
}

std::string unreadEmployeeText(double record) {
  return "Nie udało się odczytać danych pracownika (rekord " + trim(host::numberToText(record)) +
         "). Formularz PIT-11 nie został wypełniony.";
}

void emptyGreyFields(const Edition& e) {
  const PlaceRun& grey = formPlaces(e).greyFields;
  // The places of the run are counted from 1, and a count of 0 writes nothing.
  for (int k = 1; k <= grey.count; ++k) writePlace(nthOf(grey, k), "");
}

}  // namespace taxslip::editions::fill
