// File: editions/common/fill_identity_by_field.h
//
// The identification part of the fill from payroll for the editions that
// address their page fields by number (V24 and the editions before it): the
// payer's fields of page 1 from the firm table FIRMA or from a partner of
// WSPOLNIK, the taxpayer's fields from the open employee's record of
// PRACOW, and their copies into the ORD-ZU attachment page when one is
// open. An edition gives the page-1 fields of each item (0: the edition has
// no such field). Dates go into the page as DDMMYYYY ("" for no date).
#pragma once

#include <array>
#include <optional>

#include "editions/common/fill_identity.h"

namespace taxslip::editions::fill {

// Page-1 fields of the identification.
struct IdentityFields {
  int payerChoice, payerNip, payerPesel;  // "0" NIP, "1" PESEL
  int payerKind;                          // "1" a firm, "2" a natural person
  int fullName, regon;                    // a firm's
  int payerName, payerBirth;              // a person's: "surname first-name", the birth date
  int year, taxOffice;
  int obligation;                         // "2" limited, "1" unlimited
  int taxpayerChoice, nip, pesel;         // "1" when the PESEL is not empty, else "0"
  int foreignNumber, foreignKind, foreignCountry;
  int surname, firstName, birth;
  // Country, voivodeship, county, commune, street, house, flat, town, postal
  // code, post office.
  std::array<int, 10> address;
};

// The firm pays: NIP, the kind "1", the full name with every "#" read as a
// blank, the REGON; the attachment gets the full name as stored (trimmed).
// The person's fields are not written.
void fillFirmPayer(const IdentityFields& f);
// Partner `record` of WSPOLNIK (index order 1) pays: the choice by whether
// it has a NIP, NIP, PESEL, the kind "2", "surname first-name", the birth
// date. A number that names no record reads as a partner with empty fields.
// The firm's fields are not written.
KeptPartner fillPartnerPayer(const IdentityFields& f, double record);

// The taxpayer's fields from record TaxslipPracownik of PRACOW. Nothing
// when the record cannot be read: no such record, or a runtime error while
// reading it (the table is closed all the same); the fields written up to
// then stay.
std::optional<KeptEmployee> fillTaxpayer(const IdentityFields& f);

}  // namespace taxslip::editions::fill
