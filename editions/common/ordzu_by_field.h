// File: editions/common/ordzu_by_field.h
//
// The ORD-ZU attachment's copy of the payer's and the taxpayer's
// identification from page 1, for the editions that address page fields by
// number: each row of an edition's table fills one attachment field from a
// page-1 field, chosen by whether the payer kind reads as 2 (a natural
// person) or not (a firm; an empty or other kind too).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "host/form/page.h"

namespace taxslip::editions {

// Where an attachment field takes its text from: a page-1 field's text as
// it stands, the surname (the part before the field's last blank) or the
// first name (the part after it), each trimmed, or "".
enum class OrdZuFrom { Field, SurnameOf, FirstNameOf, Empty };

struct OrdZuCopy {
  int attachmentField;
  OrdZuFrom naturalPerson;  // the payer kind reads as 2
  int naturalField;
  OrdZuFrom otherPayer;     // any other payer kind
  int otherField;
};

// A name split at its last blank into (surname, first name), each trimmed;
// both "" when the name has no blank, or its last blank is its first or its
// last character.
std::pair<std::string, std::string> splitAtLastBlank(std::string_view name);

// Fills the fields of `attachment` that `table` names from `page1`, the
// payer kind read from page-1 field `payerKindField`. Fields the table does
// not name keep their texts.
void copyPage1IntoOrdZu(const host::FORMULARZ& page1, host::FORMULARZ& attachment, std::span<const OrdZuCopy> table,
                        int payerKindField);

}  // namespace taxslip::editions
