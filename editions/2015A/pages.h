// File: editions/2015A/pages.h
//
// What keeps edition 2015A's two pages consistent: the two-page forms'
// handlers, reading and ORD-ZU steps (editions/common/two_page_handlers.h)
// with the rules of the two-page forms with amounts
// (editions/common/two_page_amounts.h), and the payer's fields by kind
// (PIT1112015AUSTAWWIDOCZNOSCWGPOLA).
#pragma once

#include "editions/common/edition.h"
#include "editions/common/two_page_amounts.h"
#include "editions/common/two_page_form.h"

namespace taxslip::v2015a {

inline constexpr editions::TwoPageRules kTwoPageRules{
    .page1Rules = editions::kTwoPagePage1Rules,
    .page1ZeroRows = editions::kTwoPagePage1ZeroRows,
    .page1ReadZeroRows = editions::kTwoPagePage1ReadZeroRows,
    .page2Rules = editions::kTwoPagePage2Rules,
    .page2ZeroRows = editions::kTwoPagePage2ZeroRows,
    .page1SwitchesBeforeCheck = false,
};

// The payer's fields by the payer kind of page-1 field 5.
void showPayerFields(const editions::Edition& e);

}  // namespace taxslip::v2015a
