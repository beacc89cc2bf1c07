// File: editions/common/edeclaration_places.h
//
// Where an edition's form keeps each part that the shared algorithms read
// and write: the header's year, office and purpose, the payer, the taxpayer
// with the kind of tax obligation and the foreign identity number, the
// address, the four cost-choice cells, the amounts, the grey fields and the
// signer. Every edition states its places once (`Edition::places`): one with
// a box map names boxes (kBoxPlacesV25V27), one without names page fields;
// the functions below read and write a place either way, so the algorithms
// are the same for both. The
// e-declarations (collective_forms/edeclaration.h,
// field_number_forms/single_declaration.h, captioned_forms/edeclaration.h)
// read them and the preview (preview_refill.h) writes them back; the fill
// from payroll (fill/fill_identity.h) writes the payer and the taxpayer; the
// ORD-ZU attachment's copy (ordzu_copy.h) and the page-1 rules
// (page_handlers.h) read them.
#pragma once

#include <array>
#include <string>

#include "editions/common/edition.h"
#include "host/runtime/value.h"

namespace taxslip::editions {

// `count` places in a row from `first`: boxes first.box, first.box + 1, ...
// of a box map, or page fields first.field, first.field + 1, ... of one page.
struct PlaceRun {
  Place first;
  int count = 0;
};

// An unused place (box 0 and page 0) is a part the edition's form does not
// have: it reads as "" and a write to it does nothing.
struct DeclarationPlaces {
  Place year;
  Place periodTo;  // a form that declares a period: its last day (`year` holds its first)
  Place office, purpose;
  Place informationNumber;  // the number of the information, restored as two digits
  Place payerKind;          // 2: a natural person
  Place payerChoice, payerNip, payerPesel;
  Place payerFullName, payerRegon;    // a firm
  Place payerName, payerBirthDate;    // a natural person: "surname first-name" in one text
  // The payer's address in ten page fields (country .. post office, in the
  // taxpayer's order); count 0: the form has none.
  PlaceRun payerAddress;
  Place taxpayerChoice, taxpayerNip, taxpayerPesel;  // the choice: 0 the NIP, else the PESEL
  Place surname, firstName, birthDate;
  Place obligationKind, foreignId, foreignIdKind, foreignIdCountry;
  Place country, voivodeship, county, commune, street, houseNumber, flatNumber, town, postalCode, postOffice;
  Place costChoice;  // the first of the four cost-choice cells
  // The amounts of the income rows with costs: the cost choice is marked
  // only while one of them is not zero.
  PlaceRun costAmounts;
  Place firstAmount;  // the first amount box; the fill empties the amounts from it on
  // Page-1 fields shown grey and emptied by the fill.
  PlaceRun greyFields;
  // The page field that shows a previewed e-declaration's reference number,
  // greyed by the preview.
  Place referenceNumber;
  // The signer's first name and surname apart; both unused: the box the
  // edition's table names shows them together.
  Place signerFirstName, signerSurname;
};

// Editions V25 to V27: boxes of their box map.
inline constexpr DeclarationPlaces kBoxPlacesV25V27{
    .year = {.box = 4},
    .office = {.box = 6},
    .purpose = {.box = 7},
    .informationNumber = {.box = 5},
    .payerKind = {.box = 8},
    .payerChoice = {.box = 1, .cell = 1},
    .payerNip = {.box = 1, .cell = 2},
    .payerPesel = {.box = 1, .cell = 3},
    .payerFullName = {.box = 9},
    .payerRegon = {},
    .payerName = {.box = 10, .cell = 1},
    .payerBirthDate = {.box = 10, .cell = 2},
    .taxpayerChoice = {.box = 12, .cell = 1},
    .taxpayerNip = {.box = 12, .cell = 2},
    .taxpayerPesel = {.box = 12, .cell = 3},
    .surname = {.box = 16},
    .firstName = {.box = 17},
    .birthDate = {.box = 18},
    .obligationKind = {.box = 11},
    .foreignId = {.box = 13},
    .foreignIdKind = {.box = 14},
    .foreignIdCountry = {.box = 15},
    .country = {.box = 19},
    .voivodeship = {.box = 20},
    .county = {.box = 21},
    .commune = {.box = 22},
    .street = {.box = 23},
    .houseNumber = {.box = 24},
    .flatNumber = {.box = 25},
    .town = {.box = 26},
    .postalCode = {.box = 27},
    .postOffice = {},
    .costChoice = {.box = 28, .cell = 1},
    .costAmounts = {.first = {.box = 29}, .count = 14},
    .firstAmount = {.box = 29},
    .greyFields = {.first = {.page = 1, .field = 4}, .count = 4},
    .referenceNumber = {.page = 1, .field = 4},
};

inline constexpr bool isUsed(const Place& p) { return p.box != 0 || p.page != 0; }

// `p` with the taxpayer's address in ten fields of one page from `first` on:
// country, voivodeship, county, commune, street, house, flat, town, postal
// code, post office.
constexpr DeclarationPlaces withAddressFrom(DeclarationPlaces p, Place first) {
  Place* parts[] = {&p.country, &p.voivodeship, &p.county, &p.commune,    &p.street,
                    &p.houseNumber, &p.flatNumber, &p.town, &p.postalCode, &p.postOffice};
  for (Place* part : parts) {
    *part = first;
    ++first.field;
  }
  return p;
}

// Cell k (1-based) of the cells that start at `first`: the box's cell k, or
// the k-th page field from `first` on.
inline constexpr Place nthCell(const Place& first, int k) {
  Place p = first;
  if (p.box != 0)
    p.cell = k;
  else
    p.field += k - 1;
  return p;
}

// Place k (1-based) of a run.
inline constexpr Place nthOf(const PlaceRun& run, int k) {
  Place p = run.first;
  if (p.box != 0)
    p.box += k - 1;
  else
    p.field += k - 1;
  return p;
}

// The ten parts of an address, in the taxpayer's order: country,
// voivodeship, county, commune, street, house, flat, town, postal code, post
// office.
inline constexpr int kAddressParts = 10;
using AddressPlaces = std::array<Place, kAddressParts>;

// The taxpayer's address.
constexpr AddressPlaces taxpayerAddressOf(const DeclarationPlaces& p) {
  return {p.country, p.voivodeship, p.county,     p.commune,    p.street,
          p.houseNumber, p.flatNumber, p.town, p.postalCode, p.postOffice};
}

// The payer's address (every part unused where the form has none).
constexpr AddressPlaces payerAddressOf(const DeclarationPlaces& p) {
  AddressPlaces parts{};
  if (p.payerAddress.count == 0) return parts;
  for (int k = 1; k <= kAddressParts; ++k) parts[static_cast<size_t>(k - 1)] = nthOf(p.payerAddress, k);
  return parts;
}

// Where the edition's form keeps each part (`Edition::places`).
const DeclarationPlaces& formPlaces(const Edition& e);

// The text of a place on the open form ("" when unused).
std::string placeTextOrEmpty(const Place& p);
// Its number, as the form library reads a field (0 when unused).
double placeNumber(const Place& p);
// Writes `value` into the place as the form library writes a field's
// content (a text unchanged, a date as YYYY-MM-DD); nothing when unused.
void writePlace(const Place& p, const host::Value& value);
// The number of the page field that holds the place (through the box map
// for a box); 0 when unused.
int pageFieldOf(const Place& p);

}  // namespace taxslip::editions
