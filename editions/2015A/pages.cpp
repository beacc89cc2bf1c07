// File: editions/2015A/pages.cpp
//
// Edition 2015A's payer-field rule as an exported step of the edition.
#include "editions/2015A/pages.h"

#include "editions/common/two_page_forms/handlers.h"

namespace taxslip::e2015a {

void showPayerFields(const editions::Edition&) { editions::twoPageShowPayerFields(); }

}  // namespace taxslip::e2015a
