// File: editions/common/fill/payer_address.h
//
// The payer's address of the fill of one employee at a time: the firm
// (FIRMA) and each partner (WSPOLNIK) keep an address in the same ten
// fields, which the fill copies, each trimmed, into ten page fields in a
// row (country, voivodeship, district, commune, street, house number, flat
// number, town, postal code, post office).
//
//   host::OTWORZZBIOR("Firma");
//   writePayerAddress(host::selected(), *page1, 10);   // fields 10 to 19
//   host::ZAMKNIJZBIOR();
#pragma once

#include <array>
#include <string_view>

#include "host/form/page.h"
#include "host/table/work_area.h"

namespace taxslip::editions {

// The address fields of FIRMA and WSPOLNIK, in the order of the page fields.
inline constexpr std::array<std::string_view, 10> kPayerAddressFields = {
    "KRAJ", "WOJEWODZTW", "POWIAT", "GMINA", "ULICA", "NRDOMU", "NRLOKALU", "MIEJSCOWOS", "KOD", "POCZTA"};

// Page fields firstField to firstField + 9 := the address of the current
// record of `payer`, each text trimmed at both ends. A table at its end
// (no such record) gives ten empty texts; one that did not open raises
// host::RuntimeError at the first read, before any field is written.
void writePayerAddress(host::WorkArea& payer, host::FORMULARZ& page, int firstField);

}  // namespace taxslip::editions
