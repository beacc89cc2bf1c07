// File: editions/common/fill_identity.h
//
// The identification part of the fill from payroll (editions V24 to V27):
// the payer's places from the firm table FIRMA or from a partner of
// WSPOLNIK, the taxpayer's places from the open employee's record of
// PRACOW, and their copies into the ORD-ZU attachment page when one is open.
// The places are the edition's (edeclaration_places.h): boxes of its box map
// or page fields. Each opens its table, reads, writes the places and closes it.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <optional>

#include "editions/common/edition.h"
#include "host/runtime/date.h"
#include "host/table/work_area.h"

namespace taxslip::editions::fill {

// What the fill keeps of the open employee's record for the whole call.
// Texts as stored (blank-padded), not trimmed.
struct KeptEmployee {
  double id = 0;
  std::string nip, pesel, typUmowy, imie, nazwisko;
  host::Date dataZa;
  double costKind = 0;
  bool employedToYearEnd = false;  // DATA_ZW is empty
};

// What the fill keeps of a partner who is the payer (as stored).
struct KeptPartner {
  std::string nazwisko, imie;
};

// The firm is the payer: the firm's record of FIRMA (the record current once
// the table is open) into the payer's places: the choice "0", the NIP, the
// kind "1", the full name with every "#" read as a blank, the REGON.
void fillFirmPayer(const Edition& e);

// A partner is the payer: record `record` of WSPOLNIK (in its index order 1):
// the choice by whether it has a NIP, NIP, PESEL, the kind "2",
// "surname first-name", the birth date. A number that names no record reads
// as a partner with empty fields.
KeptPartner fillPartnerPayer(const Edition& e, double record);

// Where the edition's form clears the other payer kind's places (the firm's
// full name for a person, the person's name and birth date for a firm), the
// two payer fills write them empty.

// The taxpayer: record TaxslipPracownik of PRACOW into the year, the number of
// the information ("01"), the office, the kind of tax obligation, the
// NIP/PESEL choice and numbers, the foreign identity, the names, the birth
// date and the address; an empty purpose becomes "1" (a stored correction
// stays). Nothing when the record cannot be read: no such record, or a
// runtime error while reading it (the table is closed all the same); the
// places written up to then stay.
std::optional<KeptEmployee> fillTaxpayer(const Edition& e);

// What the fill tells when the employee's record cannot be read; the form is
// then not filled.
std::string unreadEmployeeText(double record);

// Empties the grey fields of page 1 (a previewed declaration's reference
// number among them) before a fill.
void emptyGreyFields(const Edition& e);

// A table of the current data directory opened with OTWORZZBIOR for the
// lifetime of the guard and closed with ZAMKNIJZBIOR on every path (a table
// that cannot be read raises a RuntimeError at its first field read).
class OpenedTable {
 public:
  explicit OpenedTable(std::string_view name);
  ~OpenedTable();
  OpenedTable(const OpenedTable&) = delete;
  OpenedTable& operator=(const OpenedTable&) = delete;
  host::WorkArea& area() { return area_; }

 private:
  host::WorkArea& area_;
};

// The ORD-ZU attachment page's field n becomes `text`; nothing when no
// attachment page is open.
void setOrdZuField(int n, const std::string& text);

// A partner's record of WSPOLNIK as the fill reads it: the names as stored,
// NIP and PESEL trimmed, the birth date.
struct PartnerRecord {
  KeptPartner names;
  std::string nip, pesel;
  host::Date born;
};
// Record `record` of WSPOLNIK in its index order 1 (a number that names no
// record reads as a partner with empty fields).
PartnerRecord readPartner(double record);

// The payer's fields 1, 3, 4, 5 and 6 of the ORD-ZU attachment page (NIP;
// surname and first name, or the full name twice; birth date; PESEL or
// REGON), the partner's as a paying person, and the taxpayer's fields 2, 7,
// 8, 9 and 10 (NIP, surname, first name, birth date, PESEL); nothing while
// no attachment page is open.
void payerIntoOrdZu(const std::string& nip, const std::string& field3, const std::string& field4,
                    const std::string& born, const std::string& field6);
void partnerIntoOrdZu(const PartnerRecord& partner);
void taxpayerIntoOrdZu(const std::string& nip, const std::string& surname, const std::string& firstName,
                       const std::string& born, const std::string& pesel);

// What the fill keeps of the current record of PRACOW.
KeptEmployee keptEmployeeOf(host::WorkArea& pracow);

// The form's year: the accounting year for an employment begun before it,
// else the year the employment began.
std::string formYear(const host::Date& hired);

// The kind of the current PRACOW record's foreign identity number as the
// form codes it: RODZZNI 1 to 6 as "1" to "4", "8", "9"; "0" for another
// kind or when ZAGRNUMID is empty.
std::string_view foreignIdKind(host::WorkArea& pracow);

// PRACOW's address fields in the form's order: country, voivodeship, county,
// commune, street, house, flat, town, postal code, post office.
inline constexpr std::array<std::string_view, 10> kAddressFieldNames = {
    "KRAJ", "WOJEWODZ", "POWIAT", "GMINA", "ULICA", "NR_DOMU", "NR_LOKALU", "MIEJSCOWOS", "KOD_POCZT", "POCZTA"};

// DDMMYYYY of a date as the ORD-ZU attachment holds birth dates; "" for the
// empty date.
std::string compactDate(const host::Date& d);

}  // namespace taxslip::editions::fill
