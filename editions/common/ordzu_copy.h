// File: editions/common/ordzu_copy.h
//
// The ORD-ZU attachment's copy of the payer's and the taxpayer's
// identification from page 1, for the editions that address page fields by
// number: each row of an edition's table fills one attachment field from a
// part of page 1, named by its place (edeclaration_places.h) and chosen by
// whether the payer kind reads as 2 (a natural person) or not (a firm; an
// empty or other kind too).
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "editions/common/edeclaration_places.h"
#include "host/form/page.h"

namespace taxslip::editions {

// Where an attachment field takes its text from: a page-1 field's text as
// it stands, the surname (the part before the field's last blank) or the
// first name (the part after it), each trimmed, a date field's text with an
// empty date (blanks or nothing) as the attachment keeps it
// (kFifteenFieldOrdZuNoDate), or "".
enum class OrdZuFrom { Field, SurnameOf, FirstNameOf, DateOf, Empty };

// How the 15-field attachment of editions 2012 to 2016 holds a birth date
// that is not known; the pages hold it as eight blanks.
inline constexpr std::string_view kFifteenFieldOrdZuNoDate = "00000000";

// The part of page 1 a row reads: a member of the edition's places (none
// for OrdZuFrom::Empty).
using PlaceMember = Place DeclarationPlaces::*;

struct OrdZuCopy {
  int attachmentField;
  OrdZuFrom naturalPerson;  // the payer kind reads as 2
  PlaceMember naturalPlace;
  OrdZuFrom otherPayer;     // any other payer kind
  PlaceMember otherPlace;
};

// The copy into the 15-field attachment of editions 2012 to 2016: the
// payer's NIP into field 2, the payer's name (split for a natural person,
// the full name twice for a firm), birth date and REGON into 7 to 10, the
// taxpayer's NIP and PESEL into 5 and 6, the name and birth date into 11 to
// 13 (an empty date as "00000000"); field 14 emptied. Fields 1 and 4 (the two choices), 3 (the payer's
// PESEL, which only the fill writes) and 15 (the user's reason) are not
// copied.
inline constexpr auto kFifteenFieldOrdZuCopy = [] {
  using enum OrdZuFrom;
  using P = DeclarationPlaces;
  return std::array<OrdZuCopy, 11>{{
      // attachment  natural person            other payer
      {2,  Field,       &P::payerNip,       Field, &P::payerNip},
      {5,  Field,       &P::taxpayerNip,    Field, &P::taxpayerNip},
      {6,  Field,       &P::taxpayerPesel,  Field, &P::taxpayerPesel},
      {7,  SurnameOf,   &P::payerName,      Field, &P::payerFullName},
      {8,  FirstNameOf, &P::payerName,      Field, &P::payerFullName},
      {9,  DateOf,      &P::payerBirthDate, Empty, nullptr},
      {10, Empty,       nullptr,            Field, &P::payerRegon},
      {11, Field,       &P::surname,        Field, &P::surname},
      {12, Field,       &P::firstName,      Field, &P::firstName},
      {13, DateOf,      &P::birthDate,      DateOf, &P::birthDate},
      {14, Empty,       nullptr,            Empty, nullptr},
  }};
}();

// The identifier choices that the copy into the 15-field attachment writes
// as fixed texts: the payer by NIP ("0") in field 1, the taxpayer by PESEL
// ("1") in field 4.
struct OrdZuFixedText {
  int attachmentField;
  std::string_view text;
};
inline constexpr OrdZuFixedText kFifteenFieldOrdZuChoices[] = {{1, "0"}, {4, "1"}};
// The 15-field attachment's last field, the user's reason for the
// correction: the copy from page 1 stores the fields before it.
inline constexpr int kFifteenFieldOrdZuReason = 15;

// Fills the fields of `attachment` that `table` names from `page1`, each
// part read at its page-1 field of `at` (an unused place as ""), the payer
// kind too. Fields the table does not name keep their texts.
void copyPage1IntoOrdZu(const host::FORMULARZ& page1, host::FORMULARZ& attachment, std::span<const OrdZuCopy> table,
                        const DeclarationPlaces& at);

}  // namespace taxslip::editions
