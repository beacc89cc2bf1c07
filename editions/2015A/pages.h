// File: editions/2015A/pages.h
//
// Edition 2015A's payer's fields by kind (PIT1112015AUSTAWWIDOCZNOSCWGPOLA),
// the two-page forms' rule as a step of the edition; its pages run the
// two-page forms' handlers with the rules of the forms with amounts
// (editions/common/two_page_forms/amounts.h `kTwoPageAmountRules`).
#pragma once

#include "editions/common/edition.h"

namespace taxslip::e2015a {

// The payer's fields by the payer kind of page-1 field 5.
void showPayerFields(const editions::Edition& e);

}  // namespace taxslip::e2015a
