// File: editions/2015A/fill_tables.h
//
// Edition 2015A's update dialog and fill from payroll as data for the older
// editions' dialog and fill (editions/common/older_update.h): the five-field
// dialog with 2015A's captions; the payer and the taxpayer into the page-1
// fields of every two-page form, the first cost cell marked, the employee
// table walked once per record with December left out by the pay's month,
// the pay summed by 2015A's rules, the yes/no field and the signer on page
// 2, and the ORD-ZU page stored with the form.
#pragma once

#include "editions/2015A/form_tables.h"
#include "editions/2015A/pay_sums.h"
#include "editions/common/five_field_dialog.h"
#include "editions/common/older_update.h"

namespace taxslip::v2015a {

inline constexpr editions::older::IdentityFields kIdentityFields{
    .payerNip = page1::kPayerNip,
    .payerOffice = page1::kTaxOffice,  // the employee's office replaces the payer's
    .payerKind = page1::kPayerKind,
    .firmName = page1::kFullName,
    .firmRegon = page1::kRegon,
    .personName = page1::kPayerName,
    .personBirth = page1::kPayerBirth,
    .year = page1::kYear,
    .office = page1::kTaxOffice,
    .obligation = 0,
    .idChoice = page1::kTaxpayerChoice,
    .nip = page1::kNip,
    .pesel = page1::kPesel,
    .foreignId = 0,
    .foreignKind = 0,
    .foreignCountry = 0,
    .foreignFromRecord = false,
    .surname = page1::kSurname,
    .firstName = page1::kFirstName,
    .birth = page1::kBirth,
    .addressFirst = page1::kCountry,
};

inline constexpr editions::older::OlderUpdate kUpdate{
    .dialog = editions::fiveFieldDialog(editions::kFiveFieldCaptions2015),
    .fill =
        {
            .fields = kIdentityFields,
            .writesDialogDefaults = false,
            .walk = editions::older::PayrollWalk::EmployeeTable,
            .byPlaceholders = false,
            .sums = &kPaySums,
            .flagField = page2::kYesNo,
            .signerFirstName = page2::kSignerFirstName,
            .signerSurname = page2::kSignerSurname,
            .costFirst = page1::kCostFirst,
            .costSecond = page1::kCostFirst,
            .costLast = page1::kCostLast,
            .page1CopiedFields = kPage1Slots[1],
            .page2Fields = kPage2Fields,
            .page2SlotBase = kPage2Slots[2],
            .closing = editions::older::ClosingCopy::Page2IntoFormData,
            .page1HandlerField = kFillPage1Field,
            .page2HandlerField = kFillPage2Field,
            .costMark = editions::older::CostMark::FirstCellMarked,
            .storesOrdZu = true,
        },
};

}  // namespace taxslip::v2015a
