// File: editions/common/payer_address.cpp
//
// The payer's address copied from the firm or a partner (payer_address.h).
#include "editions/common/payer_address.h"

#include "host/runtime/text.h"

namespace taxslip::editions {

void writePayerAddress(host::WorkArea& payer, host::FORMULARZ& page, int firstField) {
  int field = firstField;
  for (std::string_view name : kPayerAddressFields) page.Pole[field++]->tresc = host::trim(payer.text(name));
}

}  // namespace taxslip::editions
