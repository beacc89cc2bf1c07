// File: editions/common/two_page_forms/update.h
//
// The update dialog and the fill from payroll of a two-page form (2012,
// 2013, 2015A): the five-field dialog (field_number_forms/five_field_dialog.h) and the one-employee
// fill (field_number_forms/one_employee_fill.h) over the employee table, with what every two-page
// form has alike: the identification at the edition's places
// (two_page_forms/form.h), "1" into the first cost-kind cell, the payer fields'
// kinds set by the fill, page 2 in slots 51 on and shown again from
// FormData after its handler, and the ORD-ZU attachment's fields stored
// with the form. The edition gives its dialog's check boxes, where its pages
// end, which handlers the closing runs, who signs and its pay sums.
//
//   inline constexpr one_employee::OneEmployeeUpdate kUpdate = twoPageUpdate({.captions = ..., ...});
#pragma once

#include "editions/common/field_number_forms/five_field_dialog.h"
#include "editions/common/field_number_forms/income_kind_sums.h"
#include "editions/common/field_number_forms/one_employee_fill.h"
#include "editions/common/two_page_forms/amounts.h"
#include "editions/common/two_page_forms/form.h"
#include "editions/common/two_page_forms/handlers.h"

namespace taxslip::editions {

struct TwoPageUpdate {
  FiveFieldCaptions captions;
  int page1CopiedFields;  // page-1 fields 1..n into slots 1..n at the closing
  int page2Fields;        // page-2 field n in slot 50 + n
  int yesNoField;         // page 2
  int page1HandlerField;  // 0: the closing runs page 2's handler alone
  fill::HostSigner signer;
  const fill::IncomeKindScheme* sums;
};

inline constexpr int kTwoPagePage2SlotBase = 50;
inline constexpr int kTwoPageFillPage2Field = 26;  // the field the closing's page-2 call names

constexpr one_employee::OneEmployeeUpdate twoPageUpdate(const TwoPageUpdate& v) {
  return {
      .dialog = fiveFieldDialog(v.captions),
      .fill =
          {
              .writesObligationKind = false,
              .foreignFromRecord = true,
              .writesDialogDefaults = false,
              .walk = one_employee::PayrollWalk::EmployeeTable,
              .byPlaceholders = false,
              .sums = v.sums,
              .flagField = v.yesNoField,
              .page1CopiedFields = v.page1CopiedFields,
              .page2Fields = v.page2Fields,
              .page2SlotBase = kTwoPagePage2SlotBase,
              .closing = one_employee::ClosingCopy::Page2FromFormData,
              .page1HandlerField = v.page1HandlerField,
              .page2HandlerField = kTwoPageFillPage2Field,
              .costMark = one_employee::CostMark::FirstCellMarked,
              .storesOrdZu = true,
              .signer = v.signer,
              .payerFieldKinds = twoPageShowPayerFields,
          },
  };
}

// The dialog and fill of the two-page forms with amounts (2013, 2015A): the
// check boxes of 2015A's dialog, page 1 copied up to its last amount field
// 49, page 2's 40 fields with the yes/no field 38 and the signer in 39 and
// 40 (the places'), both page handlers run at the closing, the host's
// signer names first, the pay summed by kTwoPageAmountPaySums.
inline constexpr one_employee::OneEmployeeUpdate kTwoPageAmountUpdate = twoPageUpdate({
    .captions = kFiveFieldCaptions2015,
    .page1CopiedFields = 49,
    .page2Fields = 40,
    .yesNoField = 38,
    .page1HandlerField = 49,
    .signer = fill::HostSigner::BothNamesSet,
    .sums = &kTwoPageAmountPaySums,
});

}  // namespace taxslip::editions
