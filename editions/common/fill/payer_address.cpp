// File: editions/common/fill/payer_address.cpp
//
// The payer's address copied from the firm or a partner (fill/payer_address.h).
#include "editions/common/fill/payer_address.h"

#include "host/runtime/text.h"

namespace taxslip::editions {

void writePayerAddress(host::WorkArea& payer, host::FORMULARZ& page, int firstField) {
  int field = firstField;
  for (std::string_view name : kPayerAddressFields) page.Pole[field++]->tresc = host::trim(payer.text(name));
}

}  // namespace taxslip::editions
