// File: editions/common/fill/fill_identity.h
//
// The identification part of the fill from payroll, for every edition: the
// payer's places from the firm table FIRMA or from a partner of WSPOLNIK,
// the taxpayer's places from the employee's record of PRACOW, and their
// copies into the ORD-ZU attachment page when one is open. The places are
// the edition's (edeclaration_places.h): boxes of its box map or page
// fields; what else tells the editions apart is an `IdentityRules`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "editions/common/edeclaration_places.h"
#include "editions/common/edition.h"
#include "editions/common/fill/fill_choice.h"
#include "editions/common/ordzu_copy.h"
#include "host/runtime/date.h"
#include "host/table/work_area.h"

namespace taxslip::editions::fill {

// What the fill keeps of the employee's record for the whole call. Texts as
// stored (blank-padded), not trimmed; the foreign number's kind as the form
// codes it (RODZZNI 1 to 6 as "1" to "4", "8", "9"; "0" for another kind or
// when ZAGRNUMID is empty).
struct KeptEmployee {
  double id = 0;
  std::string nip, pesel, typUmowy, imie, nazwisko;
  host::Date dataZa;
  double costKind = 0;
  bool employedToYearEnd = false;  // DATA_ZW is empty
  host::Date left, born;
  std::string office, foreignId, foreignIdKind, foreignIdCountry;
  bool limitedObligation = false;
  std::array<std::string, kAddressParts> address;  // country .. post office
};

// What the fill keeps of a partner who is the payer (as stored).
struct KeptPartner {
  std::string nazwisko, imie;
};

// How an edition's pages hold a date: as the form library writes a date
// (DD-MM-YYYY, "" for the empty date), or DDMMYYYY with "" or eight blanks
// for the empty date.
enum class PageDate { Dashed, Compact, CompactBlanks };

// Where a generation of the ORD-ZU attachment keeps one of its two subjects
// (0: a field it does not have). A firm's full name goes into both name
// fields; its REGON and a person's PESEL may share one field.
struct OrdZuSubject {
  int choice;
  std::string_view choiceText;
  int nip, pesel, surname, firstName, birthDate, regon;
};
struct OrdZuIdentity {
  OrdZuSubject payer, taxpayer;
  std::string_view emptyDate;  // a person's birth date when none is stored
};
// Editions 2009 and 2011: ten fields, dates DDMMYYYY, "00000000" for none.
inline constexpr OrdZuIdentity kOrdZuV2{
    .payer = {.choice = 0, .choiceText = "", .nip = 1, .pesel = 6, .surname = 3, .firstName = 4, .birthDate = 5,
              .regon = 6},
    .taxpayer = {.choice = 0, .choiceText = "", .nip = 2, .pesel = 10, .surname = 7, .firstName = 8,
                 .birthDate = 9, .regon = 0},
    .emptyDate = "00000000",
};
// Editions 2012 to 2016: fifteen fields, the payer by NIP, the taxpayer by
// PESEL, dates DDMMYYYY, "00000000" for none.
inline constexpr OrdZuIdentity kOrdZuV2V2012{
    .payer = {.choice = 1, .choiceText = "0", .nip = 2, .pesel = 3, .surname = 7, .firstName = 8, .birthDate = 9,
              .regon = 10},
    .taxpayer = {.choice = 4, .choiceText = "1", .nip = 5, .pesel = 6, .surname = 11, .firstName = 12,
                 .birthDate = 13, .regon = 14},
    .emptyDate = kFifteenFieldOrdZuNoDate,
};
// Editions V24 to V27: the ten fields of 2009's generation, "" for no date.
inline constexpr OrdZuIdentity kOrdZuV3{kOrdZuV2.payer, kOrdZuV2.taxpayer, ""};

// What tells the editions' identification apart besides their places.
struct IdentityRules {
  PageDate dates;
  // true: a firm payer empties the person's name and birth date, a person
  // the firm's full name and REGON; false: they keep their text.
  bool clearsOtherPayerKind;
  // With clearsOtherPayerKind: a firm's full name also fills the person's
  // name in place of emptying it.
  bool firmNameAsPersonName;
  // true: the kind of tax obligation is written (OGROBPOD); false: the
  // stored one stays.
  bool writesObligationKind;
  // true: the foreign number, its kind and country come from the record;
  // false: the stored ones stay, a number that is the first name is
  // dropped, and a kind of 0 empties the country.
  bool foreignFromRecord;
  // true: an empty purpose of filing becomes "1" (a stored correction stays).
  bool filesWhenPurposeEmpty;
  const OrdZuIdentity* ordZu;
};

// The rules of editions V24 to V27, by their e-declaration's tables (the
// pages' dates, whether the other payer kind's places are emptied).
IdentityRules identityRules(const Edition& e);

// The payer into its places and the attachment. The firm (`firm`): the
// record of FIRMA current once the table is open: the choice "0", the NIP,
// an empty PESEL, the kind "1", the full name with every "#" read as a blank
// (the attachment keeps the "#"), the REGON. A partner: record
// `partnerRecord` of WSPOLNIK in its index order 1 (a number that names no
// record reads as a partner with empty fields): the choice by whether it has
// a NIP, NIP, PESEL, the kind "2", "surname first-name", the birth date. The
// payer's address where the places have one (fill/payer_address.h). Answers the
// partner's names (empty for the firm).
KeptPartner writePayer(const DeclarationPlaces& at, const IdentityRules& rules, bool firm, double partnerRecord);

// Record `record` of PRACOW; nothing when it cannot be read: no such record,
// or a runtime error while reading it (the table is closed all the same).
std::optional<KeptEmployee> readEmployee(double record);

// The taxpayer into its places and the attachment: the year (a form with a
// period: from the later of the employment date and 1 January to the
// leaving date or 31 December, DDMMYYYY), the number of the information
// ("01"), the office, the kind of tax obligation, the NIP/PESEL choice and
// numbers, the foreign identity, the names, the birth date and the address.
void writeTaxpayer(const DeclarationPlaces& at, const IdentityRules& rules, const KeptEmployee& employee);

// Editions V24 to V27: the identification of one employee's fill. The host
// variables of the choice (TaxslipPracownik, TaxslipFirma, Pit11Firma, the
// pay rule, the December, merge and all-businesses flags), the employee's stored form read,
// page 1's grey fields emptied, the payer of the choice and the taxpayer of
// record TaxslipPracownik written, the payer's fields shown by their kind
// (`showPayer`) and the NIP/PESEL switch of the payer's choice told.
// Nothing more when the record cannot be read: the user is told and the
// stored form read again, since filling on would sum nobody's pay into this
// employee's form and save it.
struct FilledIdentity {
  KeptPartner partner;
  KeptEmployee employee;
};
std::optional<FilledIdentity> fillIdentity(const Edition& e, const FillChoice& c,
                                           void (*showPayer)(const Edition&));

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

}  // namespace taxslip::editions::fill
